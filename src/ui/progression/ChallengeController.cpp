// The challenge dialog's records, texts and content.
#include "ui/progression/ChallengeController.h"

#include <fmt/format.h>

#include "state/Modules.h"
#include "state/ModulesSave.h"
#include "ui/progression/ModulesMissions.h"
#include "ui/progression/OfferRecords.h"

namespace {

// A letter can be collected when the catalogue has its model.
bool HasLetterModel(std::string_view letter) {
  for (const ListChallengeClass& entry : Modules::listChallenge)
    if (entry.value == letter) return true;
  return false;
}

}  // namespace

void ChallengeController::RegisterMethods(platform::MethodTable& t) {
  t.Add("StartShowMessage", &ChallengeController::StartShowMessage);
  t.Add("UpdateLanguage", &ChallengeController::UpdateLanguage);
  t.Add("ButtonApplyCancelClick", &ChallengeController::ButtonApplyCancelClick);
  t.Add("ButtonCloseClick", &ChallengeController::ButtonCloseClick);
  t.Add("GetNewChallenge", &ChallengeController::GetNewChallenge);
  t.Add("HandleFailLoad", &ChallengeController::HandleFailLoad);
}

std::string& ChallengeController::Accepted() const { return Modules::dataChallengeUse; }
std::string& ChallengeController::Offered() const { return Modules::dataChallengeNew; }
const std::string& ChallengeController::CompletedToday() const { return Modules::dataChallengeOld; }
bool ChallengeController::NewDay() const { return Modules::newChallenge; }
void ChallengeController::SaveAccepted() const { Modules::SaveDataChallenge(); }
void ChallengeController::ResetRun() const { Modules::ResetChallenge(); }
const std::string& ChallengeController::Link() const { return Modules::linkGetChallenge; }

bool ChallengeController::Valid(std::string_view record, std::string& why) const {
  const auto challenge = offers::ParseChallenge(record, HasLetterModel, &why);
  if (!challenge) return false;
  if (static_cast<std::size_t>(challenge->rewardKind) >= Modules::listIconBonus.size()) {
    why = fmt::format("its reward kind {} has no icon", challenge->rewardKind);
    return false;
  }
  return true;
}

void ChallengeController::SetValueContent(std::string_view record) {
  const auto fields = offers::SplitFields(record, ';');
  if (fields.size() != offers::kChallengeFields) return;  // only valid records reach the content
  textValueText->SetText(fields[2]);
}
