// The mission server's two records, checked before an offer is shown or a stored record is used.
// A mission is "code;date;item;count;reward;amount" (six fields), a challenge
// "code;date;WORD;reward;min,max" (five fields). The server's replies are outside input: a record
// is taken only when every field the game reads is a plain decimal number in its range, its item
// kind, letters and reward kind are in the game's catalogues, and every character can be stored
// with its check copy (so that it reads back at the next start).
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace offers {

// Longer replies are refused before they are split (a record is a few dozen characters).
inline constexpr std::size_t kMaxRecordLength = 200;
inline constexpr std::size_t kMissionFields = 6;
inline constexpr std::size_t kChallengeFields = 5;
inline constexpr std::size_t kMaxWordLetters = 16;
// Reward kinds: 0 coins, 1 keys, 2 hoverboards, 3 head starts, 4 score boosters.
inline constexpr int kRewardKinds = 5;

struct MissionRecord {
  int itemKind = 0;
  int count = 0;  // at least 1
  int rewardKind = 0;
  int amount = 0;  // 0 to INT_MAX
};

struct ChallengeRecord {
  std::vector<std::string> letters;  // one character each
  int rewardKind = 0;
  int minimum = 0;  // the reward is drawn from [minimum, maximum), minimum when they are equal
  int maximum = 0;
};

// `text` split at `separator`; an empty text is one empty field.
std::vector<std::string_view> SplitFields(std::string_view text, char separator);

// A whole decimal number of 1 to 10 digits that fits an int; anything else (signs, spaces,
// letters, an empty field, overflow) is nullopt.
std::optional<int> ParseCount(std::string_view field);

// The record when it is a valid mission for a catalogue of `itemKinds` item kinds; else nullopt
// and `why` (when given) says what was wrong.
std::optional<MissionRecord> ParseMission(std::string_view text, std::size_t itemKinds, std::string* why = nullptr);

// The record when it is a valid challenge whose every letter `hasLetter` knows; else nullopt.
std::optional<ChallengeRecord> ParseChallenge(std::string_view text, const std::function<bool(std::string_view)>& hasLetter,
                                              std::string* why = nullptr);

}  // namespace offers
