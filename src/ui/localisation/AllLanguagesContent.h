// The pieces that fill the language tables, one per group of screens. Internal to the
// localisation folder: other code reads the finished table through AllLanguages::Get().
#pragma once

#include <string_view>

#include "ui/localisation/AllLanguages.h"

namespace localisation::detail {

void FillMenuTexts(AllLanguages& tables, int coinBonusInvite);  // main page, dialogs, settings
void FillPlayTexts(AllLanguages& tables);  // the run, character page, leaderboards
void FillShopTexts(AllLanguages& tables);  // shop, rewards, reminders
void FillDescriptions(AllLanguages& tables);  // character and board descriptions
void FillDeviceTexts(AllLanguages& tables);  // the device's services: the location switch
void FillAdsTexts(AllLanguages& tables);  // the house adverts

// Joins, per language, `before[i]` + `middle` + `after[i]`.
Message Compose(const Message& before, std::string_view middle, const Message& after);

}  // namespace localisation::detail
