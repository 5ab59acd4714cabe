// The small save operations of Modules: each writes one field (or one record) as text with its
// per-device check copy, through SaveLoadData, which flushes the settings store at once.
#include "state/ModulesSave.h"

#include <cmath>
#include <limits>
#include <string>
#include <string_view>

#include "state/LanguageCodes.h"
#include "state/Modules.h"
#include "state/SaveLoadData.h"

namespace Modules {

namespace stored {

// Rounded to an integer, halves to even, saturated to the int range (the reader parses it back
// into an int); NaN gives 0.
std::string RoundedText(double value) {
  // NaN has to be caught before anything else: every ordered comparison with it is false, so it
  // would pass both range checks below and reach the cast to int, which is undefined for it.
  if (std::isnan(value)) return "0";
  // Halves go to even because that is the default floating-point rounding mode, which nearbyint
  // follows: 2.5 gives 2 and 3.5 gives 4. A change of the mode elsewhere in the program would
  // change the stored numbers.
  const double rounded = std::nearbyint(value);
  // Both range checks must come before the cast, since converting a double outside the int range
  // is undefined. Infinity also ends here; with a 32-bit int, 3e9 is stored as 2147483647.
  if (rounded >= static_cast<double>(std::numeric_limits<int>::max()))
    return std::to_string(std::numeric_limits<int>::max());
  if (rounded <= static_cast<double>(std::numeric_limits<int>::min()))
    return std::to_string(std::numeric_limits<int>::min());
  // The value is now whole and in range, so the text has no decimal point and no exponent. A small
  // negative such as -0.4 rounds to minus zero, and the cast turns that into a plain "0".
  return std::to_string(static_cast<int>(rounded));
}

// The resume-point floats are kept in thousandths; the product is taken in the field's float.
std::string ThousandthsText(float value) { return RoundedText(static_cast<double>(value * 1000.0f)); }

// Parts are copied as they are, without escaping, so a part must not contain ';' itself. {"000",
// "002"} gives "000;002"; an empty list gives an empty text, as does a list holding one empty
// part.
std::string Join(const StringList& parts) {
  std::string joined;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    // The separator goes in front of every part except the first, so the text never ends in a
    // stray ';' that would split into one more, empty part.
    if (i > 0) joined += ';';
    joined += parts[i];
  }
  return joined;
}

// Each save of this file ends in this call, numbers by way of SaveNumber, so the form in which
// entries reach the store is decided in one place.
void SaveText(std::string_view key, std::string_view text) { SaveLoadData::SaveData(key, text, true); }
void SaveNumber(std::string_view key, int value) { SaveText(key, std::to_string(value)); }

}  // namespace stored

using stored::Join;
using stored::RoundedText;
using stored::SaveNumber;
using stored::SaveText;
using stored::ThousandthsText;

// Only the text is rounded. A totalScore of 1200.6 is stored as 1201 while the field itself keeps
// its fraction, so comparisons during the session still use the exact value.
void SaveScore() { SaveText("SaveScore", RoundedText(totalScore)); }

bool KeepBestScore() {
  // A score equal to the best is not a new best and causes no write. Because the test is a negated
  // "greater than", a NaN on either side also ends here and cannot replace the best.
  if (!(scorePlayer > totalScore)) return false;
  // The field is set before the save because SaveScore takes no argument and reads totalScore; the
  // other way round would store the old best again.
  totalScore = scorePlayer;
  SaveScore();
  return true;
}
void SaveCoin() { SaveNumber("SaveCoin", totalCoin); }
void SaveKey() { SaveNumber("SaveKey", totalKey); }
// The count is written as it stands. The cap maxHoverboard is not applied here, so it has to be
// enforced where totalSkis is changed, before this call.
void SaveSkis() { SaveNumber("SaveSkis", totalSkis); }
void SaveHeadStart() { SaveNumber("SaveHeadStart", totalHeadStart); }
void SaveScoreBooster() { SaveNumber("SaveScoreBooster", totalScoreBooster); }
void SaveBodyHero() { SaveText("SaveBodyHero", codeHeroUse); }
void SaveSkisHero() { SaveText("SaveSkisHero", codeSkisUse); }

void SaveLevelRocket() { SaveNumber("SaveLevelRocket", levelUpgradeRocket); }
void SaveLevelPower() { SaveNumber("SaveLevelPower", levelUpgradePower); }
void SaveLevelMagnet() { SaveNumber("SaveLevelMagnet", levelUpgradeMagnet); }
void SaveLevelXPoint() { SaveNumber("SaveLevelXPoint", levelUpgradeXPoint); }
void SaveLevelCable() { SaveNumber("SaveLevelCable", levelUpgradeCable); }
void SaveLevelSkis() { SaveNumber("SaveLevelSkis", levelUpgradeSkis); }

// The whole list is rewritten on each save, so a newly unlocked code must be in the list before
// the call. The key has no "List" in it, unlike the function's name, and a reader has to use the
// key.
void SaveListHeroUnlock() { SaveText("SaveHeroUnlock", Join(listHeroUnlock)); }
void SaveListSkisUnlock() { SaveText("SaveSkisUnlock", Join(listSkisUnlock)); }

void SaveBonusFacebook() { SaveText("SaveBonusFacebook", bonusFacebook); }
void SaveCheckLanguage() { SaveNumber("SaveCheckLanguage", autoCheckLang); }
void SaveCheckInviteFB() { SaveNumber("SaveCheckInviteFB", coinMaxInvite); }
void SaveRateGame() { SaveNumber("SaveRateGame", clickRate); }
void SaveGameGuide() { SaveText("SaveGameGuide", gameGuide); }
void SaveBonusWinFirst() {
  // The three numbers share one entry and are told apart only by position, so their order is part
  // of the stored format: bonusFirst 1, bonusWin 3 and totalWin 250 give "1;3;250".
  SaveText("SaveBonusWinFirst",
           std::to_string(bonusFirst) + ";" + std::to_string(bonusWin) + ";" + std::to_string(totalWin));
}

void SaveDataMissions() { SaveText("SaveDataMissions", dataMissionsUse); }
void SaveDataChallenge() { SaveText("SaveDataChallenge", dataChallengeUse); }
void SaveDataMissionsOld() { SaveText("SaveDataMissionsOld", dataMissionsOld); }
void SaveDataChallengeOld() { SaveText("SaveDataChallengeOld", dataChallengeOld); }

void SaveIndexTypeTerrain() { SaveNumber("SaveIndexTypeTerrain", indexTypeTerrain); }
void SaveIndexRunTerrain() { SaveNumber("SaveIndexRunTerrain", indexRunTerrain); }
// Scaling before rounding keeps three decimals in an integer text: 12.3456 becomes "12346", which
// stands for 12.346. With a 32-bit int the saturation sets in at about 2.1 million units.
void SavePointRunTerrain() { SaveText("SavePointRunTerrain", ThousandthsText(pointRunTerrain)); }
void SavePointHeroTerrain() { SaveText("SavePointHeroTerrain", ThousandthsText(pointHeroTerrain)); }
void SaveCodeRunTerrain() { SaveText("SaveCodeRunTerrain", listCodeTerrain); }

// The entry holds the language's short code and not its index, so the stored choice does not
// depend on the order of the language tables.
void SaveLanguageSetting() {
  SaveText("SaveSetLanguage",
           LanguageShortCode(indexLanguage));
}

// These are eight independent writes, not one transaction: if the program ends half-way, the
// settings written so far are new and the rest keep their old entries.
void SaveSettingValue() {
  SaveLanguageSetting();
  SaveNumber("SaveSetVolumeBG", volumeBackground);
  SaveNumber("SaveSetVolumeAT", volumeAction);
  SaveNumber("SaveReducedEffect", reducedEffect);
  SaveNumber("SaveSkyEffect", skyEffect);
  SaveNumber("SaveSensitivity", valueSensitivity);
  SaveNumber("SaveCountryEnemy", countryEnemy);
  SaveNumber("SaveCurvedWorld", curvedWorld);
}


}  // namespace Modules
