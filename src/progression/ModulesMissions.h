// The run counters of the accepted mission and challenge, read from their stored records at
// every run reset, when a dialog prepares and when an offer is accepted.
#pragma once

#include <string>
#include <string_view>
#include <vector>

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

// The letters of a word, one UTF-8 character each (a character of several bytes stays whole).
std::vector<std::string> SplitLetters(std::string_view word);

}  // namespace Modules
