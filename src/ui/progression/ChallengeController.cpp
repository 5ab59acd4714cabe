// The challenge dialog's records, texts and content.
#include "ui/progression/ChallengeController.h"

#include <utility>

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

// Keeps the offer in memory only; the accepted record is what AcceptChallenge saves.
void KeepOffer(const std::string& record) { Modules::dataChallengeNew = record; }

}  // namespace

void ChallengeController::RegisterMethods(platform::MethodTable& t) {
  RegisterDialogMethods<ChallengeController>(t);
  t.Add("GetNewChallenge", &ChallengeController::GetNewChallenge);
}

const DailyOfferDialog::OfferKind& ChallengeController::Kind() const {
  // Built once, yet it does not go stale: it holds the addresses of the Modules records, so a
  // later change shows through the pointers. The const views leave all writing to the listed
  // functions.
  static const OfferKind kind{&std::as_const(Modules::dataChallengeUse), &std::as_const(Modules::dataChallengeNew), KeepOffer,
                              &std::as_const(Modules::dataChallengeOld), &std::as_const(Modules::newChallenge),
                              Modules::AcceptChallenge, Modules::DropChallenge, Modules::SaveDataChallenge, Modules::ResetChallenge, kTable,
                              &std::as_const(Modules::linkGetChallenge), &Tables::menuChallenge, &Tables::menuTitleChallenge,
                              &Tables::menuNoteChallenge, &Tables::menuNoChallenge, "challenge"};
  return kind;
}

bool ChallengeController::Valid(std::string_view record, std::string& why) const {
  // HasLetterModel is handed over as the letter test, tying what counts as playable to the
  // catalogue.
  const auto challenge = offers::ParseChallenge(record, HasLetterModel, &why);
  if (!challenge) return false;
  // The cast turns a negative kind into a huge number, so one comparison rejects both ends: with 5
  // icons, kinds 0 to 4 pass, while 5 and -1 fail.
  if (static_cast<std::size_t>(challenge->rewardKind) >= Modules::listIconBonus.size()) {
    why = fmt::format("its reward kind {} has no icon", challenge->rewardKind);
    return false;
  }
  return true;
}

void ChallengeController::SetValueContent(std::string_view record) {
  const auto fields = offers::SplitFields(record, ';');
  if (fields.size() != offers::kChallengeFields) return;  // only valid records reach the content
  // Field 2 is the word, the same field ResetChallenge cuts into letters.
  textValueText->SetText(fields[2]);
}
