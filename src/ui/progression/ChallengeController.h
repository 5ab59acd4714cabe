// The challenge dialog, on the main page's camera: the day's word to collect letter by letter,
// accepted with Apply and given up with Cancel.
#pragma once

#include "ui/progression/DailyOfferDialog.h"

class ChallengeController : public platform::ComponentT<ChallengeController, DailyOfferDialog> {
 public:
  inline static constexpr const char* kTable = "ChallengeBrimvo";

  platform::Ref<platform::Text> textValueText{"textValueText"};  // the word

  void GetNewChallenge() { AcceptOffer(); }
  void SetValueContent(std::string_view record) override;

  static void RegisterMethods(platform::MethodTable& t);
  const char* TypeName() const override { return "ChallengeController"; }

 protected:
  std::string& Accepted() const override;
  std::string& Offered() const override;
  const std::string& CompletedToday() const override;
  bool NewDay() const override;
  void SaveAccepted() const override;
  void ResetRun() const override;
  bool Valid(std::string_view record, std::string& why) const override;
  const char* Table() const override { return kTable; }
  const std::string& Link() const override;
  const Message Tables::*TitleText() const override { return &Tables::menuChallenge; }
  const Message Tables::*InfoText() const override { return &Tables::menuTitleChallenge; }
  const Message Tables::*NoteText() const override { return &Tables::menuNoteChallenge; }
  const Message Tables::*NoContentText() const override { return &Tables::menuNoChallenge; }
  const char* KindName() const override { return "challenge"; }
};
