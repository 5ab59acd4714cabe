// The social network's rewards and dialogs for Modules: the share (it grants the share character
// once), the invitation (coins per invited friend within the daily allowance) and the first-login
// bonus. A reward is paid only by a dialog's real completion, and each payment is stored in one
// atomic save with the mark that it was paid, so a restart never pays it again.
#pragma once

#include <string>

#include "platform/SocialNetwork.h"

namespace Modules {

// The first-login bonus in coins.
inline constexpr int kFirstLoginBonus = 10000;

// Opens the share-link dialog (the store link, the title, the best score) with RewardShareFB.
void ClickShareFB();
// Any completion of the share dialog grants codeHeroReward when it is not owned yet; a dialog
// that could not be shown grants nothing.
void RewardShareFB(const platform::DialogResult& result);
// Whether the share character is owned.
bool CheckReceivedFB();

// Pays the first-login bonus when bonusFacebook is "No": coins and "Yes" saved together. True
// when it paid.
bool PayFirstLoginBonus();

// The invitation request dialog; `rewarded` pays for the friends invited (RewardInviteFB).
void OpenInviteRequest(bool rewarded);
// Pays coinBonusInvite per comma-separated part of the reply's "to", at most coinMaxInvite; the
// coins and the lowered allowance saved together. Returns the coins paid.
int RewardInviteFB(const std::string& raw);

}  // namespace Modules
