/*
 * Turns the catalogue's JSON into checked entries and derives the mission and challenge record for
 * a given day. ParseCatalogue walks the document with the small Read helpers, which throw
 * CatalogueError through Fail at the first fault, so a Catalogue is returned whole or not at all.
 * The record functions keep no state: they hash the day number to an index, so processes agree as
 * long as their catalogues have the same entries in the same order. UtcDay gives the day number
 * they expect.
 */
#include "Catalogue.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace trundelo::server {
namespace {

using nlohmann::json;

// Builds "file: place: why", for example "x.json: $.missions[3].count: missing". Callers rely on
// it not returning, as they use the value right after the check.
[[noreturn]] void Fail(const std::string& origin, const std::string& where, const std::string& why) {
  throw CatalogueError(origin + ": " + where + ": " + why);
}

int ReadInt(const json& object, const char* key, int low, int high, const std::string& origin, const std::string& where) {
  const auto found = object.find(key);
  if (found == object.end()) Fail(origin, where + "." + key, "missing");
  if (!found->is_number_integer()) Fail(origin, where + "." + key, "not an integer");
  // Read as 64 bits so that 4294967297 is seen as too large instead of being cut to 1. An unsigned
  // number beyond the signed range turns negative here and fails too, as no caller passes a lower
  // bound below 0.
  const auto value = found->get<std::int64_t>();
  if (value < low || value > high)
    Fail(origin, where + "." + key, "outside " + std::to_string(low) + ".." + std::to_string(high));
  return static_cast<int>(value);
}

std::string ReadText(const json& object, const char* key, const std::string& origin, const std::string& where) {
  const auto found = object.find(key);
  if (found == object.end()) Fail(origin, where + "." + key, "missing");
  if (!found->is_string()) Fail(origin, where + "." + key, "not a text");
  return found->get<std::string>();
}

// Codes go into records split by semicolons, so the allowed set has none; table names pass the
// same test.
bool IsCode(const std::string& code) {
  return !code.empty() && code.size() <= 32 && std::all_of(code.begin(), code.end(), [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
  });
}

std::string ReadCode(const json& entry, const std::string& origin, const std::string& where) {
  std::string code = ReadText(entry, "code", origin, where);
  if (!IsCode(code)) Fail(origin, where + ".code", "1 to 32 letters, digits, - or _");
  return code;
}

std::string ReadTable(const json& root, const char* key, const std::string& fallback, const std::string& origin) {
  // Only an absent key falls back to the default; one that is present but invalid is an error.
  if (!root.contains(key)) return fallback;
  std::string table = ReadText(root, key, origin, "$");
  if (!IsCode(table)) Fail(origin, std::string("$.") + key, "1 to 32 letters, digits, - or _");
  return table;
}

// Some refusal texts spell out the word and entry limits as numbers, so kMaxWord and kMaxEntries
// must change together with them.
constexpr int kMaxCount = 1000;
constexpr int kMaxAmount = 100000;
constexpr std::size_t kMaxWord = 16;
constexpr std::size_t kMaxEntries = 1000;

MissionEntry ReadMission(const json& entry, int itemKinds, const std::string& origin, const std::string& where) {
  if (!entry.is_object()) Fail(origin, where, "not an object");
  // Braced initialisers run left to right, so the first bad field in this order is the one
  // reported.
  return {ReadCode(entry, origin, where), ReadInt(entry, "item", 0, itemKinds - 1, origin, where),
          ReadInt(entry, "count", 1, kMaxCount, origin, where), ReadInt(entry, "reward", 0, kRewardKinds - 1, origin, where),
          ReadInt(entry, "amount", 1, kMaxAmount, origin, where)};
}

ChallengeEntry ReadChallenge(const json& entry, const std::string& origin, const std::string& where) {
  if (!entry.is_object()) Fail(origin, where, "not an object");
  ChallengeEntry challenge;
  challenge.code = ReadCode(entry, origin, where);
  challenge.word = ReadText(entry, "word", origin, where);
  if (challenge.word.empty() || challenge.word.size() > kMaxWord ||
      !std::all_of(challenge.word.begin(), challenge.word.end(), [](char c) { return c >= 'A' && c <= 'Z'; }))
    Fail(origin, where + ".word", "1 to 16 capital letters A-Z");
  challenge.reward = ReadInt(entry, "reward", 0, kRewardKinds - 1, origin, where);
  challenge.minimum = ReadInt(entry, "minimum", 1, kMaxAmount, origin, where);
  // The minimum just read is the lower bound, so maximum can equal it but not fall below.
  challenge.maximum = ReadInt(entry, "maximum", challenge.minimum, kMaxAmount, origin, where);
  return challenge;
}

const json& ReadList(const json& root, const char* key, const std::string& origin) {
  const auto found = root.find(key);
  if (found == root.end()) Fail(origin, std::string("$.") + key, "missing");
  if (!found->is_array()) Fail(origin, std::string("$.") + key, "not a list");
  if (found->size() > kMaxEntries) Fail(origin, std::string("$.") + key, "more than 1000 entries");
  // Refers into root, which must outlive the returned list.
  return *found;
}

// splitmix64: a well-spread pick of the day's entry, the same in every process.
std::uint64_t Mix(std::uint64_t x) {
  x += 0x9E3779B97F4A7C15ull;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}

// count must not be zero; the record functions return early for an empty list. The salt lets
// missions and challenges of one day land on different indexes, and a changed count can move
// today's pick.
std::size_t PickIndex(std::int64_t day, std::uint64_t salt, std::size_t count) {
  return static_cast<std::size_t>(Mix(static_cast<std::uint64_t>(day) ^ salt) % count);
}

std::string DateText(std::int64_t day) {
  // The calendar date in UTC: day 0 gives 19700101 and day 19723 gives 20240101.
  const std::chrono::year_month_day date{std::chrono::sys_days{std::chrono::days{day}}};
  char text[16];
  std::snprintf(text, sizeof text, "%04d%02u%02u", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                static_cast<unsigned>(date.day()));
  return text;
}

}  // namespace

Catalogue ParseCatalogue(std::string_view text, const std::string& origin) {
  json root;
  try {
    root = json::parse(text);
  } catch (const json::parse_error& error) {
    Fail(origin, "$", std::string("not JSON: ") + error.what());
  }
  if (!root.is_object()) Fail(origin, "$", "not an object");
  Catalogue catalogue;
  catalogue.missionTable = ReadTable(root, "missionTable", catalogue.missionTable, origin);
  catalogue.challengeTable = ReadTable(root, "challengeTable", catalogue.challengeTable, origin);
  // Read before the missions, whose item index must stay below it: with 12 kinds, items 0 to 11
  // pass.
  catalogue.missionItemKinds = ReadInt(root, "missionItemKinds", 1, 1000, origin, "$");
  const json& missions = ReadList(root, "missions", origin);
  for (std::size_t i = 0; i < missions.size(); ++i)
    catalogue.missions.push_back(
        ReadMission(missions[i], catalogue.missionItemKinds, origin, "$.missions[" + std::to_string(i) + "]"));
  const json& challenges = ReadList(root, "challenges", origin);
  for (std::size_t i = 0; i < challenges.size(); ++i)
    catalogue.challenges.push_back(ReadChallenge(challenges[i], origin, "$.challenges[" + std::to_string(i) + "]"));
  return catalogue;
}

Catalogue LoadCatalogue(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw CatalogueError(path + ": cannot be read");
  std::ostringstream text;
  // An empty file copies nothing and is then refused by ParseCatalogue as not JSON.
  text << file.rdbuf();
  if (text.str().size() > 4 * 1024 * 1024) throw CatalogueError(path + ": larger than 4 MiB");
  return ParseCatalogue(text.str(), path);
}

std::int64_t UtcDay(std::chrono::system_clock::time_point when) {
  // floor rounds down before 1970 as well: one second before the epoch is day -1, where truncation
  // would give 0.
  return std::chrono::floor<std::chrono::days>(when).time_since_epoch().count();
}

std::string MissionRecord(const Catalogue& catalogue, std::int64_t day) {
  if (catalogue.missions.empty()) return "null";
  const MissionEntry& m = catalogue.missions[PickIndex(day, 0x6D697373ull, catalogue.missions.size())];
  // Day 19723 with code run, item 2, count 50, reward 0 and amount 300 gives
  // "run;20240101;2;50;0;300".
  return m.code + ";" + DateText(day) + ";" + std::to_string(m.item) + ";" + std::to_string(m.count) + ";" +
         std::to_string(m.reward) + ";" + std::to_string(m.amount);
}

std::string ChallengeRecord(const Catalogue& catalogue, std::int64_t day) {
  if (catalogue.challenges.empty()) return "null";
  const ChallengeEntry& c = catalogue.challenges[PickIndex(day, 0x6368616Cull, catalogue.challenges.size())];
  return c.code + ";" + DateText(day) + ";" + c.word + ";" + std::to_string(c.reward) + ";" +
         std::to_string(c.minimum) + "," + std::to_string(c.maximum);
}

}  // namespace trundelo::server
