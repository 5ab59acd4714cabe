// The daily mission and challenge: records in the formats the game reads, chosen by UTC date,
// from a catalogue whose faults are named.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "Catalogue.h"
#include "Form.h"

namespace trundelo::server {
namespace {

// Keeps empty fields, including a last one: "a;b;" gives three parts, although getline alone would
// stop at two. Empty text gives no parts. Without this the field counts checked below could miss a
// trailing separator.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream stream(text);
  while (std::getline(stream, part, separator)) parts.push_back(part);
  if (!text.empty() && text.back() == separator) parts.push_back("");
  return parts;
}

// Days since 1 January 1970, the unit the record functions take: Day(1970, 1, 2) is 1.
std::int64_t Day(int y, unsigned m, unsigned d) {
  return std::chrono::sys_days{std::chrono::year{y} / m / d}.time_since_epoch().count();
}

TEST(Catalogue, TheShippedFileIsTheBuiltInDefaultAndReads) {
  // Read in binary from the source tree, so that a changed line ending or an edit made in only one
  // of the two copies fails the comparison.
  std::ifstream file(std::string(TRUNDELO_SERVER_SOURCE_DIR) + "/catalogue.json", std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  EXPECT_EQ(text.str(), DefaultCatalogueText());
  const Catalogue catalogue = ParseCatalogue(DefaultCatalogueText(), "default");
  EXPECT_EQ(catalogue.missionTable, "MissionsBrimvo");
  EXPECT_EQ(catalogue.challengeTable, "ChallengeBrimvo");
  EXPECT_GE(catalogue.missions.size(), 7u);
  EXPECT_GE(catalogue.challenges.size(), 7u);
}

TEST(Catalogue, RecordsHaveTheFieldsTheGameReads) {
  const Catalogue catalogue = ParseCatalogue(DefaultCatalogueText(), "default");
  // Sixty fixed days rather than today, so that many different picks are checked and a failure can
  // be repeated.
  for (std::int64_t day = Day(2027, 1, 1); day < Day(2027, 1, 1) + 60; ++day) {
    const auto mission = Split(MissionRecord(catalogue, day), ';');
    // In order: code, date, item, count, reward kind, amount. Item and reward are zero-based, so
    // they must stay strictly below their number of kinds.
    ASSERT_EQ(mission.size(), 6u);
    EXPECT_LT(std::stoi(mission[2]), catalogue.missionItemKinds);
    EXPECT_GE(std::stoi(mission[3]), 1);
    EXPECT_LT(std::stoi(mission[4]), kRewardKinds);
    EXPECT_GE(std::stoi(mission[5]), 1);
    const auto challenge = Split(ChallengeRecord(catalogue, day), ';');
    ASSERT_EQ(challenge.size(), 5u);
    // The word may hold capital letters only; a separator inside it would already have broken the
    // field count above.
    for (char c : challenge[2]) EXPECT_TRUE(c >= 'A' && c <= 'Z');
    EXPECT_LT(std::stoi(challenge[3]), kRewardKinds);
    // The last field is itself a pair, "minimum,maximum", split by a comma so that it stays one
    // field of the record. Equal ends are allowed.
    const auto range = Split(challenge[4], ',');
    ASSERT_EQ(range.size(), 2u);
    EXPECT_LE(std::stoi(range[0]), std::stoi(range[1]));
  }
}

TEST(Catalogue, TheDayDecidesTheRecord) {
  const Catalogue catalogue = ParseCatalogue(DefaultCatalogueText(), "default");
  const std::int64_t day = Day(2027, 3, 14);
  EXPECT_EQ(MissionRecord(catalogue, day), MissionRecord(catalogue, day));
  // The date is written as year, month and day without separators, with the month padded to two
  // digits.
  EXPECT_EQ(Split(MissionRecord(catalogue, day), ';')[1], "20270314");
  // Two days may pick the same mission, so only the date is sure to make the records differ.
  EXPECT_NE(MissionRecord(catalogue, day), MissionRecord(catalogue, day + 1)) << "the date field differs";
  std::set<std::string> codes;
  // A set keeps each code once, so its size is the number of different missions met in sixty
  // consecutive days; a pick stuck on a few entries would fall short of six.
  for (int i = 0; i < 60; ++i) codes.insert(Split(MissionRecord(catalogue, day + i), ';')[0]);
  EXPECT_GE(codes.size(), 6u) << "the pick should spread over the catalogue";
  const auto midnight = std::chrono::sys_days{std::chrono::year{2027} / 3 / 14};
  EXPECT_EQ(UtcDay(midnight), day);
  // One millisecond before midnight still belongs to the day before, so the time is rounded down,
  // not to the nearest day.
  EXPECT_EQ(UtcDay(midnight - std::chrono::milliseconds(1)), day - 1);
}

TEST(Catalogue, AnEmptyCatalogueOffersNothing) {
  const Catalogue catalogue =
      ParseCatalogue(R"({"missionItemKinds": 3, "missions": [], "challenges": []})", "empty.json");
  // An empty list is accepted by the parser and answered with the word null, so the pick must not
  // divide by or index into a list of size zero.
  EXPECT_EQ(MissionRecord(catalogue, 1), "null");
  EXPECT_EQ(ChallengeRecord(catalogue, 1), "null");
}

TEST(Catalogue, FaultsAreNamedWithTheirPlace) {
  struct Case {
    std::string json;
    std::string message;
  };
  // The shared members without "missions" and without braces, so each case can add its own list
  // and close the object.
  const std::string ok = R"("missionItemKinds": 3, "challenges": [])";
  // Each case has a single fault, so the place in the message is unambiguous. Some bounds depend
  // on the same file: with 3 item kinds, item 3 is outside 0..2, and a minimum of 5 makes 5 the
  // lowest maximum.
  const Case cases[] = {
      {"not json", "c.json: $: not JSON"},
      {"[]", "c.json: $: not an object"},
      {R"({"missions": [], "challenges": []})", "c.json: $.missionItemKinds: missing"},
      {R"({"missionItemKinds": 3, "challenges": []})", "c.json: $.missions: missing"},
      {"{" + ok + R"(, "missions": {}})", "c.json: $.missions: not a list"},
      {"{" + ok + R"(, "missions": [{"code": "M", "item": 3, "count": 1, "reward": 0, "amount": 1}]})",
       "c.json: $.missions[0].item: outside 0..2"},
      {"{" + ok + R"(, "missions": [{"code": "M", "item": 0, "count": 1, "reward": 5, "amount": 1}]})",
       "c.json: $.missions[0].reward: outside 0..4"},
      {"{" + ok + R"(, "missions": [{"code": "M", "item": 0, "count": 0, "reward": 0, "amount": 1}]})",
       "c.json: $.missions[0].count: outside 1..1000"},
      {"{" + ok + R"(, "missions": [{"code": "M;1", "item": 0, "count": 1, "reward": 0, "amount": 1}]})",
       "c.json: $.missions[0].code"},
      {"{" + ok + R"(, "missions": [{"code": "M", "item": "0", "count": 1, "reward": 0, "amount": 1}]})",
       "c.json: $.missions[0].item: not an integer"},
      {R"({"missionItemKinds": 3, "missions": [], "challenges": [{"code": "C", "word": "run", "reward": 0, "minimum": 1, "maximum": 2}]})",
       "c.json: $.challenges[0].word"},
      {R"({"missionItemKinds": 3, "missions": [], "challenges": [{"code": "C", "word": "RUN", "reward": 0, "minimum": 5, "maximum": 2}]})",
       "c.json: $.challenges[0].maximum: outside 5..100000"},
  };
  for (const Case& c : cases) {
    try {
      ParseCatalogue(c.json, "c.json");
      // Reached only when the parser accepted the text; the loop goes on, so one run shows every
      // case that fails.
      ADD_FAILURE() << "accepted: " << c.json;
    } catch (const CatalogueError& error) {
      // Compares the start only, which lets the cases for code and word fix the place but leave
      // the wording of the reason open.
      EXPECT_EQ(std::string(error.what()).rfind(c.message, 0), 0u) << error.what();
    }
  }
  // A file that cannot be read raises the same type as a faulty one, so a caller needs one handler
  // for both.
  EXPECT_THROW(LoadCatalogue("/no/such/catalogue.json"), CatalogueError);
}

}  // namespace
}  // namespace trundelo::server
