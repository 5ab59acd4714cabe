// The mission dialog's records, texts and content.
#include "ui/progression/MissionsController.h"

#include <utility>

#include <fmt/format.h>

#include "state/Modules.h"
#include "state/ModulesSave.h"
#include "ui/progression/ModulesMissions.h"
#include "ui/progression/OfferRecords.h"

namespace {

// Memory only: the offer becomes a saved record through AcceptMission.
void KeepOffer(const std::string& record) { Modules::dataMissionsNew = record; }

}  // namespace

void MissionsController::RegisterMethods(platform::MethodTable& t) {
  RegisterDialogMethods<MissionsController>(t);
  t.Add("GetNewMissions", &MissionsController::GetNewMissions);
}

const DailyOfferDialog::OfferKind& MissionsController::Kind() const {
  // Built on first use and shared by later calls. It stores addresses, not copies, so the dialog
  // reads the current records through it. The order must match OfferKind's fields: several
  // neighbours have the same type, and a swap would still compile.
  static const OfferKind kind{&std::as_const(Modules::dataMissionsUse), &std::as_const(Modules::dataMissionsNew), KeepOffer,
                              &std::as_const(Modules::dataMissionsOld), &std::as_const(Modules::newMissions),
                              Modules::AcceptMission, Modules::DropMission, Modules::SaveDataMissions, Modules::ResetMissions, kTable,
                              &std::as_const(Modules::linkGetMissions), &Tables::menuMissions, &Tables::menuTitleMissions,
                              &Tables::menuNoteMissions, &Tables::menuNoMissions, "mission"};
  return kind;
}

bool MissionsController::Valid(std::string_view record, std::string& why) const {
  const auto mission = offers::ParseMission(record, Modules::listMissions.size(), &why);
  if (!mission) return false;
  // ParseMission is not given the icon list, so the reward kind is checked here. With 5 icons,
  // kind 5 fails, and a negative kind fails too because the cast makes it huge.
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
  // No bounds check here: the index relies on the parse above, which was given the catalogue's
  // size.
  iconRequire->sprite = Modules::listMissions[static_cast<std::size_t>(mission->itemKind)].icon;
  // The record's own digits are shown: field 3 holding 20 gives x20.
  numRequire->SetText(fmt::format("x{}", fields[3]));
  const auto reward = static_cast<std::size_t>(mission->rewardKind);
  iconResult->sprite = reward < Modules::listIconBonus.size() ? Modules::listIconBonus[reward] : nullptr;
  numResult->SetText(fmt::format("x{}", fields[5]));
}
