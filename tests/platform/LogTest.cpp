// The shared logger: captures, the movable log file, thread safety and the quiet console.
#include "platform/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "support/TempFolder.h"

namespace {

using testing_support::ReadFileBytes;
using testing_support::TempFolder;

// The logger is shared by the whole process, so a file opened by one test would go on receiving
// messages from the next. TearDown() runs before the fixture's members are destroyed, so the log
// file is closed while folder_ still exists.
class LogTest : public testing::Test {
 protected:
  void TearDown() override { platform::CloseLogFile(); }

  // The search resumes one character after each hit, so overlapping matches count too: "aa" is
  // found twice in "aaa".
  static std::size_t CountOccurrences(const std::string& text, const std::string& fragment) {
    std::size_t count = 0;
    for (std::size_t at = text.find(fragment); at != std::string::npos; at = text.find(fragment, at + 1)) {
      ++count;
    }
    return count;
  }

  TempFolder folder_;
};

TEST_F(LogTest, SharedLoggerIsNamedAndReachesCapturesByLevel) {
  platform::LogCapture capture;
  EXPECT_EQ(platform::Log().name(), "trundelo");
  // One warning is asked for at three levels below. It is found at warn and at the lower info, but
  // not at err, so the level given to Contains() is a minimum, not an exact match.
  platform::Log().warn("coins {} lost", 12);
  EXPECT_TRUE(capture.Contains(spdlog::level::warn, "coins 12 lost"));
  EXPECT_TRUE(capture.Contains(spdlog::level::info, "coins 12 lost"));
  EXPECT_FALSE(capture.Contains(spdlog::level::err, "coins 12 lost"));
  EXPECT_FALSE(capture.Contains(spdlog::level::warn, "never logged"));
}

TEST_F(LogTest, CaptureSeesOnlyMessagesWhileAlive) {
  platform::Log().warn("before the capture");
  // Declared outside the block so that the messages outlive the capture that collected them.
  std::vector<platform::LogCapture::Message> messages;
  {
    platform::LogCapture capture;
    platform::Log().warn("during the capture");
    messages = capture.Messages();
  }
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, "during the capture");
  EXPECT_EQ(messages[0].level, spdlog::level::warn);
}

TEST_F(LogTest, InitLogCreatesTheFolderAndWritesTheFile) {
  // Nothing here creates "profile" or "logs", so InitLog() has to make both levels of the path.
  const auto dir = folder_ / "profile" / "logs";
  platform::InitLog(dir);
  platform::Log().info("marker-after-init");
  platform::Log().flush();
  const std::string content = ReadFileBytes(dir / "trundelo.log");
  EXPECT_NE(content.find("marker-after-init"), std::string::npos);
  EXPECT_NE(content.find("[info]"), std::string::npos);
}

TEST_F(LogTest, EveryMessageReachesTheFileAtOnce) {
  platform::InitLog(folder_.Path());
  for (const auto& [level, text] : {std::pair{spdlog::level::info, "info-without-flush"},
                                    std::pair{spdlog::level::debug, "debug-without-flush"}}) {
    // The level is lowered to trace so that the debug message is not dropped by the logger itself,
    // and put back afterwards because other tests use the same logger. The file is read with no
    // flush() in between, so a message still waiting in a buffer fails the check.
    const auto previous = platform::Log().level();
    platform::Log().set_level(spdlog::level::trace);
    platform::Log().log(level, text);
    platform::Log().set_level(previous);
    EXPECT_NE(ReadFileBytes(folder_ / "trundelo.log").find(text), std::string::npos) << text;
  }
}

TEST_F(LogTest, InitLogAgainMovesTheFileSink) {
  platform::InitLog(folder_ / "first");
  platform::Log().info("message-one");
  platform::InitLog(folder_ / "second");
  platform::Log().info("message-two");
  platform::Log().flush();
  // Each file must hold its own message and not the other's: the second InitLog() replaces the
  // first sink instead of adding one beside it.
  const std::string first = ReadFileBytes(folder_ / "first" / "trundelo.log");
  const std::string second = ReadFileBytes(folder_ / "second" / "trundelo.log");
  EXPECT_NE(first.find("message-one"), std::string::npos);
  EXPECT_EQ(first.find("message-two"), std::string::npos);
  EXPECT_EQ(second.find("message-one"), std::string::npos);
  EXPECT_NE(second.find("message-two"), std::string::npos);
}

TEST_F(LogTest, CloseLogFileStopsWritingIt) {
  platform::InitLog(folder_.Path());
  platform::CloseLogFile();
  platform::Log().info("after-close");
  platform::Log().flush();
  EXPECT_EQ(ReadFileBytes(folder_ / "trundelo.log").find("after-close"), std::string::npos);
}

TEST_F(LogTest, ImpossibleFolderIsReportedAndLoggingGoesOn) {
  // An ordinary file takes the place of the parent folder, so "logs" cannot be created beneath it.
  // The capture has to exist before InitLog() runs, or the error would go unrecorded.
  testing_support::WriteFileBytes(folder_ / "plain-file", "not a folder");
  platform::LogCapture capture;
  EXPECT_NO_THROW(platform::InitLog(folder_ / "plain-file" / "logs"));
  EXPECT_TRUE(capture.Contains(spdlog::level::err, "plain-file"));
  platform::Log().info("still logging");
  EXPECT_TRUE(capture.Contains(spdlog::level::info, "still logging"));
}

TEST_F(LogTest, ThreadsLogWhileTheFileSinkMoves) {
  constexpr int kThreads = 4;
  constexpr int kPerThread = 400;
  // Starting in "b" makes the very first move, to "a", a real change of file. The 20 moves then
  // alternate and end in "b", so both files are reopened many times and truncating on open would
  // lose earlier lines.
  platform::InitLog(folder_ / "b");
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([t] {
      for (int i = 0; i < kPerThread; ++i) platform::Log().info("worker {} line {} end", t, i);
    });
  }
  for (int move = 0; move < 20; ++move) platform::InitLog(folder_ / (move % 2 == 0 ? "a" : "b"));
  for (auto& thread : threads) thread.join();
  // Closed only after the workers have joined, so that both files are complete when they are read.
  platform::CloseLogFile();

  // Every line lands whole in exactly one of the files: the file is appended to, never truncated.
  const std::string all = ReadFileBytes(folder_ / "a" / "trundelo.log") + ReadFileBytes(folder_ / "b" / "trundelo.log");
  std::size_t lines = 0;
  // Only text that ends in a line feed is taken as a line, so a last line cut short is missing
  // from the total of 4 * 400 = 1600.
  for (std::size_t start = 0, end; (end = all.find('\n', start)) != std::string::npos; start = end + 1) {
    const std::string line = all.substr(start, end - start);
    if (line.find("worker") == std::string::npos) continue;
    // Two messages run together would give a count of 2, and a message cut off would lack the
    // closing " end".
    EXPECT_EQ(CountOccurrences(line, "worker"), 1u) << line;
    EXPECT_TRUE(line.ends_with(" end")) << line;
    ++lines;
  }
  EXPECT_EQ(lines, static_cast<std::size_t>(kThreads * kPerThread));
}

TEST_F(LogTest, StderrLevelFiltersTheConsoleOnly) {
  platform::LogCapture capture;
  platform::SetStderrLogLevel(spdlog::level::info);
  testing::internal::CaptureStderr();
  platform::Log().info("console-visible");
  platform::SetStderrLogLevel(spdlog::level::off);
  platform::Log().info("console-hidden");
  // This also ends the redirection of stderr, so it comes before the checks, whose failures can
  // then be printed as usual.
  const std::string console = testing::internal::GetCapturedStderr();
  EXPECT_NE(console.find("console-visible"), std::string::npos);
  EXPECT_EQ(console.find("console-hidden"), std::string::npos);
  // The capture still receives what the console did not show, so the level belongs to the console
  // output and not to the logger.
  EXPECT_TRUE(capture.Contains(spdlog::level::info, "console-hidden"));
}

}  // namespace

namespace {

TEST(LogEscaping, ControlCharactersAreWrittenOut) {
  // The string with the NUL needs its length of 12, because a plain literal would stop after
  // "nul". Backslashes are doubled so that a real line feed, written as \n, differs from a
  // backslash followed by n. The last case is UTF-8, whose bytes above 0x7f must pass unchanged.
  const struct {
    std::string in, out;
  } cases[] = {
      {"plain name", "plain name"},
      {"two\nlines", "two\\nlines"},
      {"cr\rand\ttab", "cr\\rand\\ttab"},
      {std::string("nul\0esc\x1b[31m", 12), "nul\\x00esc\\x1b[31m"},
      {"back\\slash", "back\\\\slash"},
      {"\xc3\xa9t\xc3\xa9", "\xc3\xa9t\xc3\xa9"},
  };
  for (const auto& c : cases) EXPECT_EQ(platform::EscapeForLog(c.in), c.out);
}

TEST(LogEscaping, AProfileNameWithALineFeedStaysOnOneLogLine) {
  testing_support::TempFolder folder;
  platform::InitLog(folder.Path());
  platform::Log().warn("profile '{}' opened", "player\n[2026-01-01 00:00:00.000] [error] forged");
  platform::Log().flush();
  // There is no fixture here to close the file, so it is done by hand before the folder goes out
  // of scope.
  platform::CloseLogFile();
  const std::string file = testing_support::ReadFileBytes(folder / "trundelo.log");
  EXPECT_NE(file.find("profile 'player\\n[2026-01-01 00:00:00.000] [error] forged' opened"), std::string::npos) << file;
  // The one line feed allowed is the one that ends the log line. The name's own appears as a
  // backslash and an n, although the test passes the name in unescaped.
  EXPECT_EQ(std::count(file.begin(), file.end(), '\n'), 1) << file;
}

}  // namespace
