// Reading the accepted mission and challenge records into the run counters.
#include "progression/ModulesMissions.h"

#include <cstddef>

#include "core/ModulesHelpers.h"
#include "core/ModulesProgress.h"
#include "core/ModulesRun.h"
#include "platform/Log.h"
#include "platform/Random.h"

namespace Modules {
namespace {

constexpr std::size_t kMissionFields = 6;
constexpr std::size_t kChallengeFields = 5;

// Empty fields are kept, and there is at least one field even for empty text: "a;;b" gives "a",
// "", "b". The views point into `text`, which has to outlive them.
std::vector<std::string_view> SplitFields(std::string_view text, char separator) {
  std::vector<std::string_view> fields;
  std::size_t begin = 0;
  for (std::size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, begin)) {
    fields.push_back(text.substr(begin, at - begin));
    begin = at + 1;
  }
  fields.push_back(text.substr(begin));
  return fields;
}

// The amount of a challenge's reward, drawn from "min,max" at every reset.
int DrawChallengeAmount(std::string_view range) {
  const std::vector<std::string_view> bounds = SplitFields(range, ',');
  // bounds[0] exists for any input, as SplitFields returns at least one field. "5,9" gives the
  // bounds 5 and 9, a plain "5" gives 5 and 5.
  const int low = IntParseFast(bounds[0]);
  const int high = bounds.size() > 1 ? IntParseFast(bounds[1]) : low;
  return platform::Random::Range(low, high);  // low when high <= low
}

}  // namespace

std::vector<std::string> SplitLetters(std::string_view word) {
  std::vector<std::string> letters;
  for (char byte : word) {
    // UTF-8 continuation bytes have the form 10xxxxxx and join the letter before them. "né" is 6E
    // C3 A9: 6E and C3 each begin a letter, A9 is added to C3, so two letters result.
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
  runItemMissions = 0;
  if (fields.size() < kMissionFields) {
    platform::Log().warn("mission record '{}' has {} fields instead of {}; its counters are left as they were",
                         dataMissionsUse, fields.size(), kMissionFields);
    return;
  }
  // Fields 0 and 1 are not used here. "x;y;3;20;1;500" sets the item index to 3, its total to 20,
  // the bonus index to 1 and the bonus total to 500.
  indexItemMissions = IntParseFast(fields[2]);
  totalItemMissions = IntParseFast(fields[3]);
  indexBonusMissions = IntParseFast(fields[4]);
  totalBonusMissions = IntParseFast(fields[5]);
}

void ResetChallenge() {
  if (dataChallengeUse.empty()) return;
  const std::vector<std::string_view> fields = SplitFields(dataChallengeUse, ';');
  // Cleared before the length check, so a short record leaves no letters over from the previous
  // challenge.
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

}  // namespace Modules
