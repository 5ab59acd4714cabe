// The run counters of the accepted mission and challenge, read from their stored records at
// every run reset, when a dialog prepares and when an offer is accepted.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Math.h"

namespace Modules {

// From the accepted mission record (dataMissionsUse, six fields joined with ";"): the item kind,
// the number to collect, the reward kind and amount; the items picked up back to 0. Nothing
// without an accepted mission. A record of fewer than six fields only clears the items picked
// up (and logs), so no progress survives into the next run.
void ResetMissions();

// From the accepted challenge record (dataChallengeUse, five fields): the word's letters, none
// collected, the reward kind, and the reward amount drawn from the "min,max" range (min included,
// max excluded; min when max is not above it, or when only one number is given). Nothing without
// an accepted challenge. A record of fewer than five fields only empties both letter lists (and
// logs).
void ResetChallenge();

// The mission offer the player accepts becomes the running mission (dataMissionsUse): stored at
// once and read into the run counters (ResetMissions).
void AcceptMission(const std::string& record);
// The running mission is dropped (cancelled, or a record this build cannot play), stored at once.
void DropMission();
// The same two for the challenge (dataChallengeUse, ResetChallenge).
void AcceptChallenge(const std::string& record);
void DropChallenge();

// The run's mission panel (panelMissions): the child "IconMissions" shows the item kind's icon,
// the text "TextMissions/TextMissions" the items picked up over the number asked for.
void UpdateValueMissions();

// The run's challenge panel (panelChallenge): under "Content", one letter text per letter of the
// word, the first being the child "Text" itself and the others copies of it (earlier copies are
// removed first); collected letters are yellow, the others dark blue.
void UpdateValueChallenge();

// Grants a reward and shows it on panelBonus: kind 0 coins (at least 100, rounded to hundreds),
// 1 keys, 2 hoverboards, 3 head starts, 4 score boosters (the last three at their caps), each
// saved at once. Another kind grants nothing. The panel's child 1 holds the reward icon (child
// 0), "x" and the amount (child 1) and the title (child 2, hidden when `title` is empty).
// `location` is not used.
void BonusMissionsChallenge(int indexBonus, std::string_view title, int valueBonus, platform::Vec3 location);

// A mission item picked up in the run: the running mission counts it; the last one completes the
// mission (the record becomes the old one, both saved, the panel hides, the reward is granted),
// another shows the panel with the new count.
void TakeMissionItem();
// A challenge letter picked up: `letter`, at `index` of the word, counts only when it is the next
// one missing. The last one completes the challenge as a mission's last item does; another shows
// the panel with the new letters, and the function returns true (the runner hides the panel again
// a little later).
bool TakeChallengeLetter(const std::string& letter, int index);

// The letters of a word, one UTF-8 character each (a character of several bytes stays whole).
std::vector<std::string> SplitLetters(std::string_view word);

}  // namespace Modules
