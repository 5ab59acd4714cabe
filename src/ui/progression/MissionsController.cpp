// The mission dialog's records, texts and content.
#include "ui/progression/MissionsController.h"

#include <fmt/format.h>

#include "state/Modules.h"
#include "state/ModulesSave.h"
#include "ui/progression/ModulesMissions.h"
#include "ui/progression/OfferRecords.h"

void MissionsController::RegisterMethods(platform::MethodTable& t) {
  t.Add("StartShowMessage", &MissionsController::StartShowMessage);
  t.Add("UpdateLanguage", &MissionsController::UpdateLanguage);
  t.Add("ButtonApplyCancelClick", &MissionsController::ButtonApplyCancelClick);
  t.Add("ButtonCloseClick", &MissionsController::ButtonCloseClick);
  t.Add("GetNewMissions", &MissionsController::GetNewMissions);
  t.Add("HandleFailLoad", &MissionsController::HandleFailLoad);
}

std::string& MissionsController::Accepted() const { return Modules::dataMissionsUse; }
std::string& MissionsController::Offered() const { return Modules::dataMissionsNew; }
const std::string& MissionsController::CompletedToday() const { return Modules::dataMissionsOld; }
bool MissionsController::NewDay() const { return Modules::newMissions; }
void MissionsController::SaveAccepted() const { Modules::SaveDataMissions(); }
void MissionsController::ResetRun() const { Modules::ResetMissions(); }
const std::string& MissionsController::Link() const { return Modules::linkGetMissions; }

bool MissionsController::Valid(std::string_view record, std::string& why) const {
  const auto mission = offers::ParseMission(record, Modules::listMissions.size(), &why);
  if (!mission) return false;
  if (static_cast<std::size_t>(mission->rewardKind) >= Modules::listIconBonus.size()) {
    why = fmt::format("its reward kind {} has no icon", mission->rewardKind);
    return false;
  }
  return true;
}

void MissionsController::SetValueContent(std::string_view record) {
  const auto mission = offers::ParseMission(record, Modules::listMissions.size());
  if (!mission) return;  // only valid records reach the content
  const auto fields = offers::SplitFields(record, ';');
  iconRequire->sprite = Modules::listMissions[static_cast<std::size_t>(mission->itemKind)].icon;
  numRequire->SetText(fmt::format("x{}", fields[3]));
  const auto reward = static_cast<std::size_t>(mission->rewardKind);
  iconResult->sprite = reward < Modules::listIconBonus.size() ? Modules::listIconBonus[reward] : nullptr;
  numResult->SetText(fmt::format("x{}", fields[5]));
}
