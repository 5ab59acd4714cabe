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
  const OfferKind& Kind() const override;
  bool Valid(std::string_view record, std::string& why) const override;
};
