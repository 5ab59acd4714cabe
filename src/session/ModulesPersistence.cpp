// The start-up load of the player's progress and settings and the small save operations, all
// through SaveLoadData with the per-device check copy. Reading never writes: only the steps of
// the load that say so (a store of another key kept aside, the language choice, the data
// version, a new day) store anything. Every value read is brought into its range.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "state/Modules.h"
#include "session/ModulesLoad.h"
#include "state/LanguageCodes.h"
#include "state/ModulesSave.h"
#include "ui/localisation/AllLanguages.h"
#include "ui/online/GetCountryPlayer.h"
#include "platform/DeviceServices.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/SettingsStore.h"
#include "state/SaveLoadData.h"

namespace Modules {

using stored::RoundedText;
using stored::SaveNumber;
using stored::SaveText;

namespace {

// The invitation allowance a new day restores.
constexpr int kDailyInviteCoins = 5000;
// Characters of the device identifier that make the scrambling key.
constexpr std::size_t kDeviceKeyLength = 5;
// Stored track positions beyond this are damage (a scene list is a few dozen codes long).
constexpr int kMaxTrackIndex = 1000000;

template <class System>
System* FindSystem() {
  platform::Engine* engine = platform::Engine::TryGet();
  return engine ? engine->FindSystem<System>() : nullptr;
}

// ---- Text forms -------------------------------------------------------------------------------


// Every part between ';', empty ones included: "" gives one empty part.
StringList Split(std::string_view text) {
  StringList parts;
  for (;;) {
    const std::size_t end = text.find(';');
    parts.emplace_back(text.substr(0, end));
    if (end == std::string_view::npos) return parts;
    text.remove_prefix(end + 1);
  }
}

// Part `index` of a split record; a record with fewer parts reads the missing ones as "".
std::string_view PartOf(const StringList& parts, std::size_t index) {
  return index < parts.size() ? std::string_view(parts[index]) : std::string_view{};
}

// ---- Checked entries ----------------------------------------------------------------------------


// The stored text, or `fallback` when it is missing or fails its check.
std::string LoadText(std::string_view key, std::string_view fallback) {
  std::string text = SaveLoadData::LoadData(key, true);
  return text.empty() ? std::string(fallback) : text;
}

// The decimal digits the game writes for a non-negative int, with no wrap: the fast reader
// (IntParseFast) then reads them exactly.
bool IsStoredNumber(std::string_view text) {
  if (text.empty() || text.size() > 10) return false;
  std::int64_t value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  return value <= std::numeric_limits<int>::max();
}

// A stored integer within [low, high]. Text that is not such a number gives the default; a number
// outside the range is brought to its nearest end. Either way one log line names the key, so that
// no stored value can put the game in a state the player cannot leave.
int LoadNumber(std::string_view key, std::string_view fallback, int low, int high) {
  const std::string text = LoadText(key, fallback);
  if (!IsStoredNumber(text)) {
    const int value = IsStoredNumber(fallback) ? std::clamp(IntParseFast(fallback), low, high) : low;
    platform::Log().warn("stored value {}: '{}' is not a number from {} to {}; using {}", key, text, low, high, value);
    return value;
  }
  const int value = IntParseFast(text);
  if (value < low || value > high) {
    const int held = std::clamp(value, low, high);
    platform::Log().warn("stored value {}: {} lies outside {} to {}; using {}", key, value, low, high, held);
    return held;
  }
  return value;
}

constexpr int kIntMax = std::numeric_limits<int>::max();

// A stored code (character, board): letters and digits, as the catalogues write them.
std::string LoadCode(std::string_view key, std::string_view fallback) {
  std::string code = LoadText(key, fallback);
  const bool plain = !code.empty() && code.size() <= 16 &&
                     std::all_of(code.begin(), code.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
  if (plain) return code;
  platform::Log().warn("stored value {}: '{}' is not a code; using {}", key, code, fallback);
  return std::string(fallback);
}

// A stored text that must be one of `allowed` (the first is the default).
std::string LoadChoice(std::string_view key, std::initializer_list<std::string_view> allowed) {
  std::string text = LoadText(key, *allowed.begin());
  if (std::find(allowed.begin(), allowed.end(), text) != allowed.end()) return text;
  platform::Log().warn("stored value {}: '{}' is not a choice the game knows; using {}", key, text, *allowed.begin());
  return std::string(*allowed.begin());
}

// A resume-point float kept in thousandths: a leading '-' marks it negative (every '-' is
// dropped before parsing). The negation is taken in 64 bits, so no parsed value overflows.
float LoadThousandths(std::string_view key) {
  std::string text = LoadText(key, "0");
  const bool negative = !text.empty() && text.front() == '-';
  if (negative) std::erase(text, '-');
  std::int64_t parsed = IntParseFast(text);
  if (negative) parsed = -parsed;
  return static_cast<float>(parsed) / 1000.0f;
}

// ---- Steps of the start-up load -------------------------------------------------------------------

void BindChecksToDevice() {
  auto* device = FindSystem<platform::DeviceServices>();
  const std::string identifier = device ? device->UniqueIdentifier() : std::string();
  if (identifier.empty()) {
    platform::Log().warn("no device identifier: the check copies keep the built-in key");
    return;
  }
  SaveLoadData::khoaBiMat = identifier.substr(0, kDeviceKeyLength);
}

// A cap read from the tunables, never below 0 (kIntMax when the tunable says "no cap").
int CapOf(int cap) { return cap < 0 ? kIntMax : cap; }

// The integer entry marking that the store was kept aside for the current check key.
constexpr std::string_view kUnboundCopyKey = "SaveUnboundCopyKept";

std::int64_t KeyFingerprint(std::string_view key) {
  std::uint64_t hash = 14695981039346656037ull;
  for (const char c : key) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  return static_cast<std::int64_t>(hash >> 1);
}

// Check copies made with another key (another device identifier, a lost identifier file) make
// the stored progress read as defaults, and the next saves overwrite it. The device binding
// stays, but before anything is overwritten the store as it was is kept beside it (once per key)
// and the entries that fell back are logged once: nothing is lost beyond recovery.
void KeepStoreOfAnotherKey() {
  auto* store = FindSystem<platform::SettingsStore>();
  if (!store) return;
  const std::vector<std::string> unmatched = SaveLoadData::UnmatchedValues();
  const std::int64_t fingerprint = KeyFingerprint(SaveLoadData::khoaBiMat);
  if (unmatched.empty() || store->GetInt(kUnboundCopyKey, 0) == fingerprint) return;
  const std::string kept = store->KeepCopy(".unbound");
  std::string listed;
  for (const std::string& entry : unmatched) listed += (listed.empty() ? "" : ", ") + entry;
  platform::Log().warn(
      "{} stored values do not match their check copies (another device key, or an edit) and fall back to their "
      "defaults: {}; the store as it was is kept as '{}'",
      unmatched.size(), listed, kept.empty() ? std::string("(the copy failed)") : kept);
  if (!kept.empty()) store->SetInt(kUnboundCopyKey, fingerprint);
}

void LoadProgress() {
  totalScore = static_cast<float>(LoadNumber("SaveScore", RoundedText(std::max(totalScore, 0.0f)), 0, kIntMax));
  totalCoin = LoadNumber("SaveCoin", "0", 0, kIntMax);
  totalKey = LoadNumber("SaveKey", "0", 0, kIntMax);
  totalSkis = LoadNumber("SaveSkis", "5", 0, CapOf(maxHoverboard));
  totalHeadStart = LoadNumber("SaveHeadStart", "3", 0, CapOf(maxHeadstart));
  totalScoreBooster = LoadNumber("SaveScoreBooster", "0", 0, CapOf(maxScorebooster));
  codeHeroUse = LoadCode("SaveBodyHero", "001");
  codeSkisUse = LoadCode("SaveSkisHero", "001");
  const int maxLevel = CapOf(maxLevelItem);
  levelUpgradeRocket = LoadNumber("SaveLevelRocket", "0", 0, maxLevel);
  levelUpgradePower = LoadNumber("SaveLevelPower", "0", 0, maxLevel);
  levelUpgradeMagnet = LoadNumber("SaveLevelMagnet", "0", 0, maxLevel);
  levelUpgradeXPoint = LoadNumber("SaveLevelXPoint", "0", 0, maxLevel);
  levelUpgradeCable = LoadNumber("SaveLevelCable", "0", 0, maxLevel);
  levelUpgradeSkis = LoadNumber("SaveLevelSkis", "0", 0, maxLevel);
}

void LoadUnlockLists() {
  listHeroUnlock = Split(LoadText("SaveHeroUnlock", "001"));
  listSkisUnlock = Split(LoadText("SaveSkisUnlock", "001"));
}

// The position of `code` among the language short codes, or -1.
int LanguageOfShortCode(std::string_view code) {
  const auto& shortCodes = kLanguageShortCodes;
  for (std::size_t i = 0; i < shortCodes.size(); ++i) {
    if (shortCodes[i] == code) return static_cast<int>(i);
  }
  return -1;
}

bool IsSupportedLanguage(int index) {
  const auto& support = localisation::AllLanguages::Get().listSupport;
  return index >= 0 && static_cast<std::size_t>(index) < support.size() &&
         support[static_cast<std::size_t>(index)];
}

// The automatic choice from the system language; false when it finds no supported language.
bool ChooseSystemLanguage() {
  auto* device = FindSystem<platform::DeviceServices>();
  const std::string systemLanguage = device ? device->SystemLanguage() : std::string("Unknown");
  const int index = LanguageOfShortCode(GetCountryPlayer::ToCountryCode(systemLanguage));
  if (!IsSupportedLanguage(index)) return false;
  indexLanguage = index;
  autoCheckLang = 0;
  SaveCheckLanguage();
  // Only the language is saved here: the other settings are not loaded yet, and saving them all
  // would overwrite the player's stored choices with their start values.
  SaveLanguageSetting();
  return true;
}

// The stored choice; an unknown code selects the first language.
void ChooseStoredLanguage() {
  const int found = LanguageOfShortCode(LoadText("SaveSetLanguage", "EN"));
  const int index = found >= 0 ? found : 0;
  if (IsSupportedLanguage(index)) indexLanguage = index;
}

void LoadLanguage() {
  autoCheckLang = LoadNumber("SaveCheckLanguage", "1", 0, 1);
  if (autoCheckLang != 1 || !ChooseSystemLanguage()) ChooseStoredLanguage();
  if (indexLanguage < 0) indexLanguage = 0;
}

void NamePlayerWithoutAccount() {
  if (fbName == "Null") fbName = localisation::Text(localisation::AllLanguages::Get().topNoName, indexLanguage);
}

void LoadSettings() {
  volumeBackground = LoadNumber("SaveSetVolumeBG", "1", 0, 1);
  volumeAction = LoadNumber("SaveSetVolumeAT", "1", 0, 1);
  reducedEffect = LoadNumber("SaveReducedEffect", "0", 0, 2);
  valueSensitivity = LoadNumber("SaveSensitivity", "60", 0, 100);
  countryEnemy = LoadNumber("SaveCountryEnemy", "1", 0, 1);
  curvedWorld = LoadNumber("SaveCurvedWorld", "1", 0, 1);
  clickRate = LoadNumber("SaveRateGame", "0", 0, 1);
  coinMaxInvite = LoadNumber("SaveCheckInviteFB", "5000", 0, kDailyInviteCoins);
}

// A resume point stored by another data version no longer matches the track: it is dropped so
// that the track starts from its beginning. The runner's height is kept.
void DiscardResumePointOfOtherVersion() {
  auto* store = FindSystem<platform::SettingsStore>();
  if (!store) {
    platform::Log().warn("no settings store: the data version is not checked");
    return;
  }
  if (store->GetInt("SaveVersionCode", 0) == versionCode) return;
  store->SetInt("SaveVersionCode", versionCode);
  SaveLoadData::DeleteVar("SaveIndexTypeTerrain");
  SaveLoadData::DeleteVar("SaveIndexRunTerrain");
  SaveLoadData::DeleteVar("SavePointRunTerrain");
  SaveLoadData::DeleteVar("SaveCodeRunTerrain");
}

void LoadResumePoint() {
  indexTypeTerrain = LoadNumber("SaveIndexTypeTerrain", "0", 0, kMaxTrackIndex);
  indexRunTerrain = LoadNumber("SaveIndexRunTerrain", "0", 0, kMaxTrackIndex);
  pointRunTerrain = LoadThousandths("SavePointRunTerrain");
  pointHeroTerrain = LoadThousandths("SavePointHeroTerrain");
  listCodeTerrain = LoadText("SaveCodeRunTerrain", "");
}

void LoadGameGuide() { gameGuide = LoadChoice("SaveGameGuide", {"YES", "NO"}); }

std::string DateText(const DateTime& date) {
  return std::to_string(date.day) + ";" + std::to_string(date.month) + ";" + std::to_string(date.year);
}

// The first start on a calendar day offers a new mission and challenge and restores the day's
// invitation allowance.
void StartNewDay() {
  const StringList lastDay = Split(LoadText("SaveOldDay", "1;1;2000"));
  const int day = IntParseFast(PartOf(lastDay, 0));
  const int month = IntParseFast(PartOf(lastDay, 1));
  const int year = IntParseFast(PartOf(lastDay, 2));
  const DateTime today = DateTime::Now();
  const bool newDay = today.year != year || today.day != day || today.month != month;
  newMissions = newDay;
  newChallenge = newDay;
  if (!newDay) return;
  SaveText("SaveOldDay", DateText(today));
  coinMaxInvite = kDailyInviteCoins;
  SaveCheckInviteFB();
}

void LoadMissionRecords() {
  dataMissionsUse = LoadText("SaveDataMissions", "");
  dataChallengeUse = LoadText("SaveDataChallenge", "");
  dataMissionsOld = LoadText("SaveDataMissionsOld", "");
  dataChallengeOld = LoadText("SaveDataChallengeOld", "");
}

void LoadBonusWinFirst() {
  const StringList parts = Split(LoadText("SaveBonusWinFirst", "0;0;0"));
  // Each part as a stored number of its own range; a damaged part reads as 0.
  const auto part = [&](std::size_t index, int high) {
    const std::string_view text = PartOf(parts, index);
    if (IsStoredNumber(text) && IntParseFast(text) <= high) return IntParseFast(text);
    platform::Log().warn("stored value SaveBonusWinFirst: part {} '{}' is not a number from 0 to {}; using 0",
                         index + 1, text, high);
    return 0;
  };
  bonusFirst = part(0, 1);
  bonusWin = part(1, kIntMax);
  totalWin = part(2, kIntMax);
}

}  // namespace

void LoadDataSave() {
  BindChecksToDevice();
  KeepStoreOfAnotherKey();
  LoadProgress();
  LoadUnlockLists();
  bonusFacebook = LoadText("SaveBonusFacebook", "No");
  LoadLanguage();
  NamePlayerWithoutAccount();
  LoadSettings();
  DiscardResumePointOfOtherVersion();
  LoadResumePoint();
  LoadGameGuide();
  StartNewDay();
  LoadMissionRecords();
  LoadBonusWinFirst();
}

}  // namespace Modules
