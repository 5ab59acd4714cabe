// The start-up load of the player's progress and settings and the small save operations of
// Modules. Each save writes one field (or one record) as text with its per-device check copy and
// flushes the settings store at once. Without a settings store they log and store nothing.
#pragma once

namespace Modules {

// Start-up: binds the check copies to this device, then reads every stored value into its field
// (defaults for missing or failed values), chooses the language, discards a resume point of
// another data version and starts a new day's missions and invitation allowance.
void LoadDataSave();

// "SaveScore": totalScore rounded to an integer, halves to even.
void SaveScore();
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

}  // namespace Modules
