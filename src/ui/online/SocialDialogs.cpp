/*
 * Fills, opens and closes the share, invitation and login boxes. The main page's buttons enter
 * through social_buttons, which either runs the action at once or has the box write its texts and
 * then opens it. Inside the share and invitation boxes, the action button starts the matching
 * Modules call and closes the box. The login box works differently: it fills itself whenever it is
 * enabled and then asks the social network each frame until a code is there.
 */
#include "ui/online/SocialDialogs.h"

#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/RequiredParts.h"
#include "state/Modules.h"
#include "state/ModulesEffects.h"
#include "ui/localisation/AllLanguages.h"
#include "ui/localisation/AllLanguagesSocial.h"
#include "ui/localisation/LocalisedText.h"
#include "ui/online/SocialRewards.h"

namespace {

// A dialog without an Animator is accepted; the trigger is just not sent.
void Fire(platform::GameObject& dialog, const char* trigger) {
  if (auto* animator = dialog.GetComponent<platform::Animator>()) animator->SetTrigger(trigger);
}

// Activation comes first, so the trigger goes to an animator whose object is already active.
void Open(platform::GameObject& dialog) {
  dialog.SetActive(true);
  Fire(dialog, "TriOpen");
}

// Only the animator is told to close; SetActive(false) is not called here.
void CloseDialog(platform::GameObject& dialog) {
  Fire(dialog, "TriClose");
  Modules::PlayButtonSound();
}

void SetText(const platform::Ref<platform::Text>& label, const std::string& text) {
  if (platform::Text* shown = label.Get()) shown->SetText(text);
}

}  // namespace

// ---- Share ----

void MessageShareFB::RegisterMethods(platform::MethodTable& table) {
  table.Add("ButtonShareClick", &MessageShareFB::ButtonShareClick);
  table.Add("ButtonCloseClick", &MessageShareFB::ButtonCloseClick);
}

void MessageShareFB::StartShowMessage() {
  const auto& texts = localisation::AllLanguages::Get();
  localisation::ShowMessage(textTitle, texts.menuShare);
  localisation::ShowMessage(textNote, texts.menuNoteShare, localisation::FontList::running);
  localisation::ShowMessage(textButton, texts.menuButtonShare);
}

void MessageShareFB::ButtonShareClick() {
  // The share dialog carries its own handler, RewardShareFB, so closing this box does not cancel
  // the share or its reward.
  Modules::ClickShareFB();
  ButtonCloseClick();
}

void MessageShareFB::ButtonCloseClick() { CloseDialog(*gameObject()); }

// ---- Invite ----

void MessageInviteFB::RegisterMethods(platform::MethodTable& table) {
  table.Add("ButtonInviteClick", &MessageInviteFB::ButtonInviteClick);
  table.Add("ButtonCloseClick", &MessageInviteFB::ButtonCloseClick);
}

void MessageInviteFB::StartShowMessage() {
  const auto& texts = localisation::AllLanguages::Get();
  localisation::ShowMessage(textTitle, texts.menuInvite);
  localisation::ShowMessage(textNote, texts.menuNoteInvite, localisation::FontList::running);
  localisation::ShowMessage(textButton, texts.menuButtonInvite);
}

void MessageInviteFB::ButtonInviteClick() {
  // `true` attaches the handler that pays coins for the reply; InviteFacebook passes `false` once
  // the allowance is spent.
  Modules::OpenInviteRequest(true);
  ButtonCloseClick();
}

void MessageInviteFB::ButtonCloseClick() { CloseDialog(*gameObject()); }

// Only the raw reply is passed on; it pays nothing unless it is a JSON object with a non-empty
// "to" string.
void MessageInviteFB::RewardInviteFB(const platform::DialogResult& result) { Modules::RewardInviteFB(result.raw); }

// ---- Login code ----

void MessageLoginFB::RegisterMethods(platform::MethodTable& table) {
  table.Add("ButtonCancelClick", &MessageLoginFB::ButtonCancelClick);
}

void MessageLoginFB::StartShowMessage() {
  const auto& texts = localisation::SocialTexts();
  const int language = Modules::indexLanguage;
  // The pairs hold pointers, so neither labels nor messages are copied, and a label that is not
  // set is skipped. The title and button use the default font list, the three labels of the next
  // loop the running one.
  for (auto [label, message] : {std::pair{&textTitle, &texts.loginTitle}, std::pair{&textButton, &texts.loginCancel}})
    if (platform::Text* shown = label->Get()) localisation::ShowMessage(*shown, *message, language);
  for (auto [label, message] : {std::pair{&textVisit, &texts.loginVisit}, std::pair{&textEnter, &texts.loginEnter},
                                std::pair{&textWaiting, &texts.loginWaiting}})
    if (platform::Text* shown = label->Get()) localisation::ShowMessage(*shown, *message, language, localisation::FontList::running);
  // Clearing the flag lets Update look for a prompt again, so a new login replaces the placeholder
  // with its own code.
  showingCode_ = false;
  SetText(textCode, "...");
  SetText(textAddress, "");
}

void MessageLoginFB::Update() {
  const platform::DeviceLoginPrompt* prompt = platform::FindSocialNetwork().LoginPrompt();
  // No prompt yet means the placeholder stays. Once the code has been written, the flag spares
  // later frames from setting the same texts again.
  if (prompt == nullptr || showingCode_) return;
  SetText(textCode, prompt->userCode);
  SetText(textAddress, prompt->verificationUri);
  showingCode_ = true;
}

void MessageLoginFB::ButtonCancelClick() {
  platform::FindSocialNetwork().CancelLogIn();  // the login's handler closes this screen
  CloseDialog(*gameObject());
}

// ---- Main page buttons ----

namespace social_buttons {

void ShareFacebook(platform::GameObject& shareBox) {
  Modules::PlayButtonSound();
  if (Modules::CheckReceivedFB()) {
    Modules::ClickShareFB();
    return;
  }
  // The texts are written before the box opens, so it appears in the current language.
  platform::RequiredComponent<MessageShareFB>(shareBox, "MessageShareFB").StartShowMessage();
  Open(shareBox);
}

void InviteFacebook(platform::GameObject& inviteBox) {
  Modules::PlayButtonSound();
  // The allowance is counted in coins, not in invitations: RewardInviteFB lowers it by what it
  // pays. Below 1 there is nothing left to offer.
  if (Modules::coinMaxInvite < 1) {
    Modules::OpenInviteRequest(false);
    return;
  }
  platform::RequiredComponent<MessageInviteFB>(inviteBox, "MessageInviteFB").StartShowMessage();
  Open(inviteBox);
}

}  // namespace social_buttons
