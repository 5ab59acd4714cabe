// Reading the accepted mission and challenge records into the run counters.
#include "ui/progression/ModulesMissions.h"

#include "state/Wallet.h"
#include "ui/frontend/PageMainGame.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include <fmt/format.h>

#include "state/ModulesHelpers.h"
#include "state/ModulesProgress.h"
#include "state/ModulesResources.h"
#include "state/ModulesRun.h"
#include "state/ModulesSave.h"
#include "state/ModulesScene.h"
#include "state/ModulesSettings.h"
#include "state/ModulesTunables.h"
#include "ui/localisation/LanguageResources.h"
#include "ui/progression/OfferRecords.h"
#include "platform/ContentError.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "platform/Log.h"
#include "platform/Random.h"

namespace Modules {
namespace {

constexpr std::size_t kMissionFields = 6;
constexpr std::size_t kChallengeFields = 5;

using offers::SplitFields;

// The amount of a challenge's reward, drawn from "min,max" at every reset.
int DrawChallengeAmount(std::string_view range) {
  const std::vector<std::string_view> bounds = SplitFields(range, ',');
  const int low = IntParseFast(bounds[0]);
  // One number means a fixed amount: "300" sets both bounds to 300, while "200,500" sets 200 and
  // 500.
  const int high = bounds.size() > 1 ? IntParseFast(bounds[1]) : low;
  return platform::Random::Range(low, high);  // low when high <= low
}

constexpr std::size_t kRewardKinds = 5;
constexpr int kCoinStep = 100;
const platform::Vec4 kLetterCollected{1.0f, 0.92f, 0.016f, 1.0f};  // yellow
const platform::Vec4 kLetterMissing{0.0f, 40.0f / 255.0f, 70.0f / 255.0f, 1.0f};
const platform::Vec4 kOutlineCollected{0.06f, 0.07f, 0.16f, 0.9f};
const platform::Vec4 kOutlineMissing{1.0f, 1.0f, 1.0f, 0.9f};

// The error names both objects, so a renamed scene object is reported rather than dereferenced as
// null.
platform::GameObject& RequireChild(platform::GameObject& parent, std::string_view name) {
  if (platform::GameObject* child = parent.FindChild(name)) return *child;
  throw platform::ContentError(fmt::format("'{}' has no child '{}'", parent.name(), name));
}

platform::GameObject& RequireChildAt(platform::GameObject& parent, std::size_t index) {
  if (index < parent.children().size()) return *parent.children()[index];
  throw platform::ContentError(fmt::format("'{}' has no child {}", parent.name(), index));
}

platform::Image& RequireImage(platform::GameObject& object) {
  if (auto* image = object.GetComponent<platform::Image>()) return *image;
  throw platform::ContentError(fmt::format("'{}' has no Image", object.name()));
}

platform::Text& RequireText(platform::GameObject& object) {
  if (auto* text = object.GetComponent<platform::Text>()) return *text;
  throw platform::ContentError(fmt::format("'{}' has no Text", object.name()));
}

// A stock raised by `amount` up to `cap`; a stock already above the cap is not lowered.
void AddCapped(int& stock, int amount, int cap) { wallet::AddCapped(stock, amount, cap); }

// A coin reward: at least 100, then the nearest multiple of 100 (halves to even).
int RoundCoins(int amount) {
  // A remainder of exactly 50 goes to the even hundred: 250 is 2.5 and gives 200, 350 is 3.5 and
  // gives 400. An amount of 40, or one below zero, is first raised to 100.
  const double hundreds = std::nearbyint(static_cast<double>(std::max(amount, kCoinStep)) / kCoinStep);
  return static_cast<int>(hundreds) * kCoinStep;
}

// The main page rebuilds its in-run item buttons after a head-start or booster reward.
// A reward of head starts or score boosters during a run shows at once on the item buttons.
void RebuildItemButtons() {
  if (PageMainGame* page = PageMainGame::OnMainCamera(); page != nullptr && statusGame == StatusGame::play)
    page->ReCreateButtonItemBuys();
}

}  // namespace

void UpdateValueMissions() {
  platform::GameObject& panel = *panelMissions;
  auto& icon = RequireImage(RequireChild(panel, "IconMissions"));
  // The kind comes from a stored record, so it is checked before indexing; an unknown one clears
  // the icon, but the count is still written.
  const bool known = indexItemMissions >= 0 && static_cast<std::size_t>(indexItemMissions) < listMissions.size();
  icon.sprite = known ? listMissions[static_cast<std::size_t>(indexItemMissions)].icon : nullptr;
  if (!known) platform::Log().warn("mission item kind {} is not in the catalogue", indexItemMissions);
  auto& count = RequireText(RequireChild(RequireChild(panel, "TextMissions"), "TextMissions"));
  char buffer[32];
  const auto written = fmt::format_to_n(buffer, sizeof buffer, "{}/{}", runItemMissions, totalItemMissions);
  // format_to_n reports the full length even when it cuts the text, so the view is held to the
  // buffer's size.
  count.SetText(std::string_view(buffer, std::min(written.size, sizeof buffer)));
}

void UpdateValueChallenge() {
  platform::GameObject& content = RequireChild(*panelChallenge, "Content");
  platform::GameObject& first = RequireChild(content, "Text");
  // The first letter stays because it is the template for the rest. Children already awaiting
  // destruction can still be in the list after an earlier rebuild and are passed over.
  for (const auto& child : content.children())
    if (child.get() != &first && !child->destroyPending()) platform::GameObject::Destroy(child.get());
  for (std::size_t i = 0; i < listTextRequire.size(); ++i) {
    platform::GameObject* letter = &first;
    // Letter 0 reuses the template and later ones are copies of it, so text and colour are set on
    // each: a copy made for index 1 starts out looking like letter 0.
    if (i > 0) {
      letter = platform::GameObject::Instantiate(first, &content);
      letter->SetName("Letter");
    }
    auto& text = RequireText(*letter);
    text.SetText(listTextRequire[i]);
    // TakeChallengeLetter takes letters strictly in order, so the collected ones are a prefix:
    // with 2 collected out of 5, indices 0 and 1 are yellow.
    const bool collected = i < listTextColect.size();
    text.SetColor(collected ? kLetterCollected : kLetterMissing);
    // The outline keeps either colour readable: dark around yellow, light around dark blue.
    text.outlineColor = collected ? kOutlineCollected : kOutlineMissing;
  }
}

void BonusMissionsChallenge(int indexBonus, std::string_view title, int valueBonus, platform::Vec3 /*location*/) {
  platform::GameObject& panel = *panelBonus;
  panel.SetActive(true);
  // Children are found by position: the panel's child 1 holds the icon at 0, the amount at 1 and
  // the title at 2. Reordering them in the scene breaks this lookup.
  platform::GameObject& holder = RequireChildAt(panel, 1);
  platform::GameObject& titleObject = RequireChildAt(holder, 2);
  if (title.empty()) {
    titleObject.SetActive(false);
  } else {
    titleObject.SetActive(true);
    auto& titleText = RequireText(titleObject);
    titleText.fontSlot = localisation::FontSlotA(indexLanguage);
    titleText.SetText(title);
  }
  // A negative amount (a damaged record) would take away keys or stocks: none are granted
  // instead. Coins are raised to their minimum anyway.
  if (valueBonus < 0 && indexBonus != 0) {
    platform::Log().warn("a reward of {} is negative; nothing is granted", valueBonus);
    valueBonus = 0;
  }
  // What the panel shows at the end. Only the coin case changes it, so the text matches the coins
  // paid: 250 shows as x200.
  int amount = valueBonus;
  switch (indexBonus) {
    case 0:
      amount = RoundCoins(valueBonus);
      wallet::Add(totalCoin, amount);
      SaveCoin();
      break;
    case 1:
      wallet::Add(totalKey, amount);
      SaveKey();
      break;
    case 2:
      AddCapped(totalSkis, amount, maxHoverboard);
      SaveSkis();
      break;
    case 3:
      AddCapped(totalHeadStart, amount, maxHeadstart);
      SaveHeadStart();
      RebuildItemButtons();
      break;
    case 4:
      AddCapped(totalScoreBooster, amount, maxScorebooster);
      SaveScoreBooster();
      RebuildItemButtons();
      break;
    default: platform::Log().warn("reward kind {} is unknown; nothing is granted", indexBonus); break;
  }
  // Both limits matter: the kind must be one granted above and have an icon in the list; otherwise
  // the icon is cleared.
  const bool known = indexBonus >= 0 && static_cast<std::size_t>(indexBonus) < std::min(kRewardKinds, listIconBonus.size());
  RequireImage(RequireChildAt(holder, 0)).sprite =
      known ? listIconBonus[static_cast<std::size_t>(indexBonus)] : nullptr;
  char buffer[24];
  const auto written = fmt::format_to_n(buffer, sizeof buffer, "x{}", amount);
  RequireText(RequireChildAt(holder, 1)).SetText(std::string_view(buffer, std::min(written.size, sizeof buffer)));
}

std::vector<std::string> SplitLetters(std::string_view word) {
  std::vector<std::string> letters;
  for (char byte : word) {
    // UTF-8 continuation bytes have the form 10xxxxxx and join the letter before them: C3 A9 gives
    // one letter, since C3 starts it and A9 masks to 80. A continuation byte with nothing before
    // it stands alone.
    const bool continuation = (static_cast<unsigned char>(byte) & 0xC0u) == 0x80u;
    if (continuation && !letters.empty()) {
      letters.back().push_back(byte);
    } else {
      letters.emplace_back(1, byte);
    }
  }
  return letters;
}

void ResetMissions() {
  if (dataMissionsUse.empty()) return;
  const std::vector<std::string_view> fields = SplitFields(dataMissionsUse, ';');
  // Progress is cleared before the field check, so a short record still restarts the count at 0
  // while the kind, total and reward keep their values.
  runItemMissions = 0;
  if (fields.size() < kMissionFields) {
    platform::Log().warn("mission record '{}' has {} fields instead of {}; its counters are left as they were",
                         dataMissionsUse, fields.size(), kMissionFields);
    return;
  }
  indexItemMissions = IntParseFast(fields[2]);
  totalItemMissions = IntParseFast(fields[3]);
  indexBonusMissions = IntParseFast(fields[4]);
  totalBonusMissions = IntParseFast(fields[5]);
}

void ResetChallenge() {
  if (dataChallengeUse.empty()) return;
  const std::vector<std::string_view> fields = SplitFields(dataChallengeUse, ';');
  // Cleared before the field check, so a damaged record leaves no letters from the previous one.
  listTextRequire.clear();
  listTextColect.clear();
  if (fields.size() < kChallengeFields) {
    platform::Log().warn("challenge record '{}' has {} fields instead of {}; no letters are asked for",
                         dataChallengeUse, fields.size(), kChallengeFields);
    return;
  }
  listTextRequire = SplitLetters(fields[2]);
  indexBonusChallenge = IntParseFast(fields[3]);
  totalBonusChallenge = DrawChallengeAmount(fields[4]);
}

void AcceptMission(const std::string& record) {
  // Stored first, because ResetMissions reads the counters out of dataMissionsUse.
  dataMissionsUse = record;
  SaveDataMissions();
  ResetMissions();
}

void DropMission() {
  // An empty record is what marks that no mission is accepted; the run counters stay, and
  // ResetMissions then returns without touching them.
  dataMissionsUse.clear();
  SaveDataMissions();
}

void AcceptChallenge(const std::string& record) {
  dataChallengeUse = record;
  SaveDataChallenge();
  ResetChallenge();
}

void DropChallenge() {
  dataChallengeUse.clear();
  SaveDataChallenge();
}

void TakeMissionItem() {
  ++runItemMissions;
  // Equality makes the reward fire once: with a total of 3 the third item pays, and a fourth gives
  // 4, finds the record empty and does nothing.
  if (runItemMissions == totalItemMissions) {
    newMissions = false;
    // Copied before the clear below, or the completed record would be lost; with newMissions
    // false, the dialog uses it to refuse the same offer again.
    dataMissionsOld = dataMissionsUse;
    SaveDataMissionsOld();
    dataMissionsUse.clear();
    SaveDataMissions();
    if (platform::GameObject* panel = panelMissions.Get()) panel->SetActive(false);
    BonusMissionsChallenge(indexBonusMissions, "", totalBonusMissions, platform::Vec3(0.0f));
  } else if (!dataMissionsUse.empty()) {
    UpdateValueMissions();
    if (platform::GameObject* panel = panelMissions.Get()) panel->SetActive(true);
  }
}

// Returns true when the letter was taken and the word is still open; a rejected letter, the
// finishing one, and one taken without an accepted challenge give false.
bool TakeChallengeLetter(const std::string& letter, int index) {
  // Only the next letter counts: with 2 collected, index 2 is accepted and 0, 1 or 3 are turned
  // away, so a repeated pickup cannot count twice.
  if (index < 0 || static_cast<std::size_t>(index) != listTextColect.size()) return false;
  listTextColect.push_back(letter);
  if (listTextColect.size() == listTextRequire.size()) {
    newChallenge = false;
    // The finished record moves to dataChallengeOld before it is cleared, the order
    // TakeMissionItem follows too.
    dataChallengeOld = dataChallengeUse;
    SaveDataChallengeOld();
    dataChallengeUse.clear();
    SaveDataChallenge();
    if (platform::GameObject* panel = panelChallenge.Get()) panel->SetActive(false);
    BonusMissionsChallenge(indexBonusChallenge, "", totalBonusChallenge, platform::Vec3(0.0f));
    return false;
  }
  if (dataChallengeUse.empty()) return false;
  UpdateValueChallenge();
  if (platform::GameObject* panel = panelChallenge.Get()) panel->SetActive(true);
  return true;
}

}  // namespace Modules
