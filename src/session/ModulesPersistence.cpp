// The start-up load of the player's progress and settings and the small save operations, all
// through SaveLoadData with the per-device check copy. Reading never writes: only the steps of
// the load that say so (the language choice, the data version, a new day) store anything.
#include <cmath>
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

int LoadNumber(std::string_view key, std::string_view fallback) { return IntParseFast(LoadText(key, fallback)); }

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

void LoadProgress() {
  totalScore = static_cast<float>(LoadNumber("SaveScore", RoundedText(totalScore)));
  totalCoin = LoadNumber("SaveCoin", "0");
  totalKey = LoadNumber("SaveKey", "0");
  totalSkis = LoadNumber("SaveSkis", "5");
  totalHeadStart = LoadNumber("SaveHeadStart", "3");
  totalScoreBooster = LoadNumber("SaveScoreBooster", "0");
  codeHeroUse = LoadText("SaveBodyHero", "001");
  codeSkisUse = LoadText("SaveSkisHero", "001");
  levelUpgradeRocket = LoadNumber("SaveLevelRocket", "0");
  levelUpgradePower = LoadNumber("SaveLevelPower", "0");
  levelUpgradeMagnet = LoadNumber("SaveLevelMagnet", "0");
  levelUpgradeXPoint = LoadNumber("SaveLevelXPoint", "0");
  levelUpgradeCable = LoadNumber("SaveLevelCable", "0");
  levelUpgradeSkis = LoadNumber("SaveLevelSkis", "0");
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
  autoCheckLang = LoadNumber("SaveCheckLanguage", "1");
  if (autoCheckLang != 1 || !ChooseSystemLanguage()) ChooseStoredLanguage();
  if (indexLanguage < 0) indexLanguage = 0;
}

void NamePlayerWithoutAccount() {
  if (fbName == "Null") fbName = localisation::Text(localisation::AllLanguages::Get().topNoName, indexLanguage);
}

void LoadSettings() {
  volumeBackground = LoadNumber("SaveSetVolumeBG", "1");
  volumeAction = LoadNumber("SaveSetVolumeAT", "1");
  reducedEffect = LoadNumber("SaveReducedEffect", "0");
  valueSensitivity = LoadNumber("SaveSensitivity", "60");
  countryEnemy = LoadNumber("SaveCountryEnemy", "1");
  curvedWorld = LoadNumber("SaveCurvedWorld", "1");
  clickRate = LoadNumber("SaveRateGame", "0");
  coinMaxInvite = LoadNumber("SaveCheckInviteFB", "5000");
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
  indexTypeTerrain = LoadNumber("SaveIndexTypeTerrain", "0");
  indexRunTerrain = LoadNumber("SaveIndexRunTerrain", "0");
  pointRunTerrain = LoadThousandths("SavePointRunTerrain");
  pointHeroTerrain = LoadThousandths("SavePointHeroTerrain");
  listCodeTerrain = LoadText("SaveCodeRunTerrain", "");
}

void LoadGameGuide() { gameGuide = LoadText("SaveGameGuide", "YES"); }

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
  bonusFirst = IntParseFast(PartOf(parts, 0));
  bonusWin = IntParseFast(PartOf(parts, 1));
  totalWin = IntParseFast(PartOf(parts, 2));
}

}  // namespace

void LoadDataSave() {
  BindChecksToDevice();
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
