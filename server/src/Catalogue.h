// The daily mission and challenge: a catalogue file the operator edits, and the record of the
// day (UTC date) that every server process picks alike.
#pragma once

#include <chrono>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace trundelo::server {

// Reward kinds the game grants: 0 coins, 1 keys, 2 hoverboards, 3 head starts, 4 score boosters.
inline constexpr int kRewardKinds = 5;

struct MissionEntry {
  std::string code;
  int item = 0;    // index into the game's list of mission item kinds
  int count = 0;   // items to collect in one run
  int reward = 0;  // reward kind
  int amount = 0;
};

struct ChallengeEntry {
  std::string code;
  std::string word;  // capital letters A-Z, each one collected in order
  int reward = 0;
  int minimum = 0;  // the game draws the amount from [minimum, maximum), minimum when equal
  int maximum = 0;
};

struct Catalogue {
  std::string missionTable = "MissionsBrimvo";
  std::string challengeTable = "ChallengeBrimvo";
  int missionItemKinds = 0;  // how many mission item kinds the game knows
  std::vector<MissionEntry> missions;
  std::vector<ChallengeEntry> challenges;
};

// A catalogue that does not read: the message names the file, the place inside it and why.
class CatalogueError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

Catalogue ParseCatalogue(std::string_view json, const std::string& origin);
Catalogue LoadCatalogue(const std::string& path);

// Days since 1970-01-01 in UTC.
std::int64_t UtcDay(std::chrono::system_clock::time_point when);

// The day's records as the game reads them, or "null" when the catalogue has none:
// mission "code;YYYYMMDD;item;count;reward;amount", challenge "code;YYYYMMDD;WORD;reward;min,max".
std::string MissionRecord(const Catalogue& catalogue, std::int64_t day);
std::string ChallengeRecord(const Catalogue& catalogue, std::int64_t day);

// The catalogue built into the server (the default file).
std::string_view DefaultCatalogueText();

}  // namespace trundelo::server
