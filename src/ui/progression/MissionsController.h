// The mission dialog, on the main page's camera: the day's mission (the item to collect and how
// many, the reward and its amount), accepted with Apply and given up with Cancel.
#pragma once

#include "ui/progression/DailyOfferDialog.h"

class MissionsController : public platform::ComponentT<MissionsController, DailyOfferDialog> {
 public:
  inline static constexpr const char* kTable = "MissionsBrimvo";

  platform::Ref<platform::Image> iconRequire{"iconRequire"}, iconResult{"iconResult"};
  platform::Ref<platform::Text> numRequire{"numRequire"}, numResult{"numResult"};

  void GetNewMissions() { AcceptOffer(); }
  void SetValueContent(std::string_view record) override;

  static void RegisterMethods(platform::MethodTable& t);
  const char* TypeName() const override { return "MissionsController"; }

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
  const Message Tables::*TitleText() const override { return &Tables::menuMissions; }
  const Message Tables::*InfoText() const override { return &Tables::menuTitleMissions; }
  const Message Tables::*NoteText() const override { return &Tables::menuNoteMissions; }
  const Message Tables::*NoContentText() const override { return &Tables::menuNoMissions; }
  const char* KindName() const override { return "mission"; }
};
