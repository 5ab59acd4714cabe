// What the mission and the challenge dialogs share: fetching the day's offer from the mission
// server, showing it or the no-content state, Apply (accept), Cancel (drop the accepted one and
// fetch again) and close. MissionsController and ChallengeController supply the records, keys and
// texts of their kind.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/Text.h"
#include "ui/localisation/AllLanguages.h"

class DailyOfferDialog : public platform::Component {
 public:
  // Scene references and looks, set by the dialog's builder.
  platform::Ref<platform::GameObject> messageBox{"messageBox"};     // the dialog, with its animator
  platform::Ref<platform::GameObject> parentContent{"parentContent"};  // the offer's content group
  platform::Ref<platform::Text> textNoContent{"textNoContent"};
  platform::Ref<platform::Text> textApplyCancel{"textApplyCancel"};
  platform::Ref<platform::Image> imageButApplyCancel{"imageButApplyCancel"};
  platform::Ref<platform::Text> textTitle{"textTitle"}, textInfo{"textInfo"}, textNote{"textNote"};
  platform::Vec4 colorApply{0.36f, 0.85f, 0.55f, 1.0f};
  platform::Vec4 colorCancel{0.96f, 0.42f, 0.40f, 1.0f};
  float requestTime = 0.1f;  // seconds between looks at the request
  float maxTime = 10.0f;     // after this much looking, the routine only waits for the end

  // Prepares the dialog: the accepted record shown with Cancel, or a fetch of the day's offer.
  void StartShowMessage(bool updateLanguages);
  // Fonts and texts of the current language.
  void UpdateLanguage();
  void ButtonApplyCancelClick();
  void ButtonCloseClick();
  // The no-offer state: Apply, which then only closes, and the no-content text.
  void HandleFailLoad();
  // Whether a fetch is waiting for the server.
  bool Fetching() const { return fetching_; }

 protected:
  using Message = localisation::Message;
  using Tables = localisation::AllLanguages;

  // What tells the two kinds apart: their records in Modules, their saves, the request and the
  // dialog's texts.
  struct OfferKind {
    const std::string* accepted;   // dataMissionsUse
    const std::string* offered;    // dataMissionsNew
    void (*offer)(const std::string& record);  // keeps the day's offer in dataMissionsNew
    const std::string* completed;  // dataMissionsOld
    const bool* newDay;            // newMissions
    void (*accept)(const std::string& record);  // AcceptMission
    void (*drop)();                // DropMission
    void (*saveAccepted)();        // SaveDataMissions
    void (*resetRun)();            // ResetMissions
    const char* table;             // the form's "table"
    const std::string* link;       // linkGetMissions
    const Message Tables::*title;
    const Message Tables::*info;
    const Message Tables::*note;
    const Message Tables::*noContent;
    const char* name;              // "mission", for the log
  };
  virtual const OfferKind& Kind() const = 0;
  // Whether a record is one this game can show, play and store; `why` says what is wrong.
  virtual bool Valid(std::string_view record, std::string& why) const = 0;
  // Fills the content group from a valid record.
  virtual void SetValueContent(std::string_view record) = 0;

  // The dialog's methods callable by name, for each kind's table.
  template <class Dialog>
  static void RegisterDialogMethods(platform::MethodTable& t) {
    t.Add("StartShowMessage", &Dialog::StartShowMessage);
    t.Add("UpdateLanguage", &Dialog::UpdateLanguage);
    t.Add("ButtonApplyCancelClick", &Dialog::ButtonApplyCancelClick);
    t.Add("ButtonCloseClick", &Dialog::ButtonCloseClick);
    t.Add("HandleFailLoad", &Dialog::HandleFailLoad);
  }

  // Accepts the offer shown (GetNewMissions).
  void AcceptOffer();
  // The routine that fetches the day's offer (GetValueMissions).
  platform::Routine FetchOffer(std::uint64_t generation);
  void StartFetch();

 private:
  const std::string& Accepted() const { return *Kind().accepted; }
  const std::string& Offered() const { return *Kind().offered; }
  void ShowContent(std::string_view record);
  void SetButton(const Message Tables::*label, platform::Vec4 colour);
  bool ButtonSaysCancel() const;
  void TakeReply(const std::string& reply);

  std::uint64_t generation_ = 0;  // a reply to an earlier fetch is dropped
  bool fetching_ = false;
};
