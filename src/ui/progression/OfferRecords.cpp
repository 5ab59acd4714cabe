// Checking the mission server's records field by field.
#include "ui/progression/OfferRecords.h"

#include <climits>
#include <cstdint>
#include <utility>
#include <algorithm>

#include <fmt/format.h>

#include "state/SaveLoadData.h"
#include "ui/progression/ModulesMissions.h"

namespace offers {
namespace {

// INT_MAX, 2147483647, has ten digits, and the largest ten-digit field, 9999999999, still fits the
// 64-bit sum in ParseCount. Leading zeros count too, so an eleven-digit "00000000005" is refused.
constexpr std::size_t kMaxDigits = 10;

// The result is false in every case, so a check can give its reason and leave in one statement. A
// null `why` just drops the text.
bool Fail(std::string* why, std::string text) {
  if (why != nullptr) *why = std::move(text);
  return false;
}

// Every character has a place in the check copy's table; others would make the stored record
// read back as missing at the next start.
bool Storable(std::string_view text, std::string* why) {
  for (char c : text)
    if (SaveLoadData::TablePosition(c) < 0)
      return Fail(why, fmt::format("it holds the character {:#04x}, which cannot be stored", static_cast<unsigned char>(c)));
  return true;
}

// The common checks of both records: a short, storable text of exactly `fields` fields.
bool ReadFields(std::string_view text, std::size_t fields, std::vector<std::string_view>& out, std::string* why) {
  // The length is tested before the character scan and the split, so both work on a bounded text.
  // The views put in `out` point into `text`, which must outlive them.
  if (text.empty()) return Fail(why, "it is empty");
  if (text.size() > kMaxRecordLength) return Fail(why, fmt::format("it is {} characters long", text.size()));
  if (!Storable(text, why)) return false;
  out = SplitFields(text, ';');
  if (out.size() != fields) return Fail(why, fmt::format("it has {} fields instead of {}", out.size(), fields));
  return true;
}

// Both bounds are inclusive. `value` is written only after the field has parsed and passed them,
// so a refused field leaves the caller's number as it was.
bool ReadNumber(std::string_view field, const char* name, int low, int high, int& value, std::string* why) {
  const std::optional<int> number = ParseCount(field);
  if (!number) return Fail(why, fmt::format("its {} '{}' is not a whole number", name, field));
  if (*number < low || *number > high) return Fail(why, fmt::format("its {} {} is not from {} to {}", name, *number, low, high));
  value = *number;
  return true;
}

}  // namespace

// Empty fields are kept, so the count is the number of separators plus one: "a;;b" gives "a", ""
// and "b", and a trailing separator adds an empty last field. The exact field counts checked by
// ReadFields rely on this.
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

std::optional<int> ParseCount(std::string_view field) {
  if (field.empty() || field.size() > kMaxDigits) return std::nullopt;
  std::int64_t value = 0;
  for (char c : field) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  // Ten digits can still be too large: "2147483648" passes the loop and is refused here, before
  // the narrowing cast.
  if (value > INT_MAX) return std::nullopt;
  return static_cast<int>(value);
}

std::optional<MissionRecord> ParseMission(std::string_view text, std::size_t itemKinds, std::string* why) {
  std::vector<std::string_view> fields;
  if (!ReadFields(text, kMissionFields, fields, why)) return std::nullopt;
  if (itemKinds == 0) {
    Fail(why, "there is no mission item kind");
    return std::nullopt;
  }
  MissionRecord record;
  // The catalogue size is capped before the cast to int, and zero has already been refused, so
  // this is at least 0. With 12 item kinds the accepted range is 0 to 11.
  const int lastKind = static_cast<int>(std::min<std::size_t>(itemKinds, INT_MAX)) - 1;
  // The chain stops at the first bad field, so `why` describes that one. Fields 0 and 1 get only
  // the common checks of ReadFields.
  if (!ReadNumber(fields[2], "item kind", 0, lastKind, record.itemKind, why) ||
      !ReadNumber(fields[3], "count", 1, INT_MAX, record.count, why) ||
      !ReadNumber(fields[4], "reward kind", 0, kRewardKinds - 1, record.rewardKind, why) ||
      !ReadNumber(fields[5], "reward amount", 0, INT_MAX, record.amount, why))
    return std::nullopt;
  return record;
}

std::optional<ChallengeRecord> ParseChallenge(std::string_view text, const std::function<bool(std::string_view)>& hasLetter,
                                              std::string* why) {
  std::vector<std::string_view> fields;
  if (!ReadFields(text, kChallengeFields, fields, why)) return std::nullopt;
  ChallengeRecord record;
  record.letters = Modules::SplitLetters(fields[2]);
  // The limit counts letters, not bytes, because SplitLetters keeps a character of several bytes
  // whole.
  if (fields[2].empty() || record.letters.size() > kMaxWordLetters) {
    Fail(why, fmt::format("its word '{}' is not 1 to {} letters", fields[2], kMaxWordLetters));
    return std::nullopt;
  }
  for (const std::string& letter : record.letters)
    if (!hasLetter(letter)) {
      Fail(why, fmt::format("its word '{}' has the letter '{}', which has no model", fields[2], letter));
      return std::nullopt;
    }
  if (!ReadNumber(fields[3], "reward kind", 0, kRewardKinds - 1, record.rewardKind, why)) return std::nullopt;
  // "100,500" gives a minimum of 100 and a maximum of 500, while a lone "100" is refused. Each
  // bound is checked by itself, not against the other.
  const std::vector<std::string_view> range = SplitFields(fields[4], ',');
  if (range.size() != 2) {
    Fail(why, fmt::format("its reward range '{}' is not 'min,max'", fields[4]));
    return std::nullopt;
  }
  if (!ReadNumber(range[0], "reward minimum", 0, INT_MAX, record.minimum, why) ||
      !ReadNumber(range[1], "reward maximum", 0, INT_MAX, record.maximum, why))
    return std::nullopt;
  return record;
}

}  // namespace offers
