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
  const OfferKind& Kind() const override;
  bool Valid(std::string_view record, std::string& why) const override;
};
