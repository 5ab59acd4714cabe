// The social network's dialog boxes: the share offer (MessageShareFB), the invitation offer
// (MessageInviteFB) and the login code screen (MessageLoginFB), which shows the code and the
// address of a device login, big, with a cancel button.
#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/SocialNetwork.h"
#include "platform/Text.h"

class MessageShareFB : public platform::ComponentT<MessageShareFB> {
 public:
  const char* TypeName() const override { return "MessageShareFB"; }
  static void RegisterMethods(platform::MethodTable& table);

  platform::Ref<platform::Text> textTitle{"textTitle"}, textNote{"textNote"}, textButton{"textButton"};

  void StartShowMessage();
  void ButtonShareClick();
  void ButtonCloseClick();
};

class MessageInviteFB : public platform::ComponentT<MessageInviteFB> {
 public:
  const char* TypeName() const override { return "MessageInviteFB"; }
  static void RegisterMethods(platform::MethodTable& table);

  platform::Ref<platform::Text> textTitle{"textTitle"}, textNote{"textNote"}, textButton{"textButton"};

  void StartShowMessage();
  void ButtonInviteClick();
  void ButtonCloseClick();
  // The invitation dialog's reply: coins for the friends invited.
  static void RewardInviteFB(const platform::DialogResult& result);
};

class MessageLoginFB : public platform::ComponentT<MessageLoginFB> {
 public:
  const char* TypeName() const override { return "MessageLoginFB"; }
  static void RegisterMethods(platform::MethodTable& table);

  platform::Ref<platform::Text> textTitle{"textTitle"}, textVisit{"textVisit"}, textAddress{"textAddress"},
      textEnter{"textEnter"}, textCode{"textCode"}, textWaiting{"textWaiting"}, textButton{"textButton"};

  void OnEnable() override { StartShowMessage(); }
  // Follows the login: the code and the address once they came.
  void Update() override;
  void StartShowMessage();
  void ButtonCancelClick();

 private:
  bool showingCode_ = false;
};

// The main page's share and invite buttons.
namespace social_buttons {
// Shares at once when the share character is owned; otherwise opens the share offer.
void ShareFacebook(platform::GameObject& shareBox);
// Opens the invitation request at once (no coins) when today's allowance is spent; otherwise
// opens the invitation offer.
void InviteFacebook(platform::GameObject& inviteBox);
}  // namespace social_buttons
