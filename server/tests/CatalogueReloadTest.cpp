// The operator's catalogue in the running server: copied on first start, refused with its fault
// named, read again on SIGHUP (a faulty edit keeps the catalogue in force).
#include <gtest/gtest.h>
#include <signal.h>

#include <fstream>
#include <thread>

#include "Catalogue.h"
#include "TestSupport.h"

namespace trundelo::server {
namespace {

using namespace std::chrono_literals;

// Truncates first, so a shorter catalogue leaves no tail of the previous one; binary mode writes
// the bytes as given.
void Write(const std::filesystem::path& path, const std::string& text) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << text;
}

// Item 1 is valid because there are two kinds (0 and 1). No table names are given, so the server
// uses its defaults, which the request below relies on.
std::string OneMission(const std::string& code, int count) {
  return R"({"missionItemKinds": 2, "missions": [{"code": ")" + code + R"(", "item": 1, "count": )" +
         std::to_string(count) + R"(, "reward": 2, "amount": 3}], "challenges": []})";
}

std::string Mission(int port) { return test::PostForm(port, "/GetMissions.php", "table=MissionsBrimvo").body; }

TEST(CatalogueReload, TheDefaultIsCopiedIntoTheDataFolderOnFirstStart) {
  test::TempDir dir;
  test::ServerProcess server;
  ASSERT_TRUE(server.Start(dir.path())) << server.Log();
  // Binary, because the copy is compared byte for byte with the built-in text.
  std::ifstream copy(dir.path() / "catalogue.json", std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(copy)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text, DefaultCatalogueText());
}

TEST(CatalogueReload, SighupTakesInAnEditAndKeepsTheOldOneOnAFault) {
  test::TempDir dir;
  const auto file = dir.path() / "mine.json";
  Write(file, OneMission("FIRST", 4));
  test::ServerProcess server;
  ASSERT_TRUE(server.Start(dir.path(), {"--catalogue", file.string()})) << server.Log();
  const std::string first = Mission(server.port());
  EXPECT_EQ(first.substr(0, 6), "FIRST;");
  // The tail is item 1, count 4, reward 2, amount 3. The date between code and item is skipped, as
  // it changes with the day.
  EXPECT_EQ(first.substr(first.size() - 8), ";1;4;2;3");

  Write(file, OneMission("SECOND", 9));
  ASSERT_TRUE(server.Signal(SIGHUP));
  std::string second;
  // The signal returns before the reload is done, so the test polls for up to five seconds and
  // leaves as soon as the new code appears.
  for (auto end = std::chrono::steady_clock::now() + 5s; std::chrono::steady_clock::now() < end;) {
    second = Mission(server.port());
    if (second.rfind("SECOND;", 0) == 0) break;
    std::this_thread::sleep_for(20ms);
  }
  EXPECT_EQ(second.rfind("SECOND;", 0), 0u) << second;

  Write(file, OneMission("THIRD", 0));  // a count of 0 is a fault
  ASSERT_TRUE(server.Signal(SIGHUP));
  // A refused edit changes no reply, so the log is the only sign that the signal was handled;
  // checking the mission earlier would prove nothing.
  for (auto end = std::chrono::steady_clock::now() + 5s;
       std::chrono::steady_clock::now() < end && server.Log().find("catalogue_refused") == std::string::npos;)
    std::this_thread::sleep_for(20ms);
  EXPECT_NE(server.Log().find("$.missions[0].count"), std::string::npos) << server.Log();
  // The whole record must match the one served before the faulty edit.
  EXPECT_EQ(Mission(server.port()), second);
}

TEST(CatalogueReload, AFaultyCatalogueStopsTheStartWithItsPlace) {
  test::TempDir dir;
  const auto file = dir.path() / "broken.json";
  // The 11 characters replaced are exactly "reward": 2 with its quotes; 9 lies outside the allowed
  // reward kinds, while the JSON itself stays well formed.
  Write(file, OneMission("X", 1).replace(OneMission("X", 1).find("\"reward\": 2"), 11, "\"reward\": 9"));
  test::ServerProcess server;
  EXPECT_FALSE(server.Start(dir.path(), {"--catalogue", file.string()}));
  EXPECT_NE(server.Log().find("$.missions[0].reward"), std::string::npos) << server.Log();
}

}  // namespace
}  // namespace trundelo::server
