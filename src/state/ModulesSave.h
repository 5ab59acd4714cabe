// The small save operations of Modules. Each save writes one field (or one record) as text with its per-device check copy and
// flushes the settings store at once. Without a settings store they log and store nothing.
#pragma once

#include <string>
#include <string_view>

#include "state/ModulesFields.h"

namespace Modules {

// "SaveScore": totalScore rounded to an integer, halves to even.
void SaveScore();
// A run's score above the best becomes the best and is saved; true when it did.
bool KeepBestScore();
// "SaveCoin": totalCoin.
void SaveCoin();
// "SaveKey": totalKey.
void SaveKey();
// "SaveSkis": totalSkis (hoverboards owned).
void SaveSkis();
// "SaveHeadStart": totalHeadStart.
void SaveHeadStart();
// "SaveScoreBooster": totalScoreBooster.
void SaveScoreBooster();
// "SaveBodyHero": codeHeroUse, the selected character's code.
void SaveBodyHero();
// "SaveSkisHero": codeSkisUse, the selected board's code.
void SaveSkisHero();

// "SaveLevelRocket": levelUpgradeRocket.
void SaveLevelRocket();
// "SaveLevelPower": levelUpgradePower.
void SaveLevelPower();
// "SaveLevelMagnet": levelUpgradeMagnet.
void SaveLevelMagnet();
// "SaveLevelXPoint": levelUpgradeXPoint.
void SaveLevelXPoint();
// "SaveLevelCable": levelUpgradeCable.
void SaveLevelCable();
// "SaveLevelSkis": levelUpgradeSkis.
void SaveLevelSkis();

// "SaveHeroUnlock": listHeroUnlock joined with ";".
void SaveListHeroUnlock();
// "SaveSkisUnlock": listSkisUnlock joined with ";".
void SaveListSkisUnlock();

// "SaveBonusFacebook": bonusFacebook.
void SaveBonusFacebook();
// "SaveCheckLanguage": autoCheckLang.
void SaveCheckLanguage();
// "SaveCheckInviteFB": coinMaxInvite.
void SaveCheckInviteFB();
// "SaveRateGame": clickRate.
void SaveRateGame();
// "SaveGameGuide": gameGuide ("YES" or "NO").
void SaveGameGuide();
// "SaveBonusWinFirst": bonusFirst;bonusWin;totalWin.
void SaveBonusWinFirst();

// "SaveDataMissions": dataMissionsUse, the running mission record.
void SaveDataMissions();
// "SaveDataChallenge": dataChallengeUse, the running challenge record.
void SaveDataChallenge();
// "SaveDataMissionsOld": dataMissionsOld, the last completed mission record.
void SaveDataMissionsOld();
// "SaveDataChallengeOld": dataChallengeOld, the last completed challenge record.
void SaveDataChallengeOld();

// The track's resume point, one entry each.
// "SaveIndexTypeTerrain": indexTypeTerrain.
void SaveIndexTypeTerrain();
// "SaveIndexRunTerrain": indexRunTerrain.
void SaveIndexRunTerrain();
// "SavePointRunTerrain": pointRunTerrain x 1000, rounded halves to even.
void SavePointRunTerrain();
// "SavePointHeroTerrain": pointHeroTerrain x 1000, rounded halves to even.
void SavePointHeroTerrain();
// "SaveCodeRunTerrain": listCodeTerrain as it stands (codes already joined with ";").
void SaveCodeRunTerrain();

// The eight settings in this order: "SaveSetLanguage" (short code of indexLanguage),
// "SaveSetVolumeBG", "SaveSetVolumeAT", "SaveReducedEffect", "SaveSkyEffect", "SaveSensitivity",
// "SaveCountryEnemy", "SaveCurvedWorld".
void SaveSettingValue();
// Only the chosen language ("SaveSetLanguage").
void SaveLanguageSetting();

// The text forms and checked writes the saves share with the start-up load.
namespace stored {
// Rounded to an integer, halves to even, saturated to the int range; NaN gives 0.
std::string RoundedText(double value);
// A resume-point float in thousandths, rounded as above.
std::string ThousandthsText(float value);
// The parts joined with ';'.
std::string Join(const StringList& parts);
// Writes `text` under `key` with its check copy and flushes the store.
void SaveText(std::string_view key, std::string_view text);
void SaveNumber(std::string_view key, int value);
}  // namespace stored

}  // namespace Modules
