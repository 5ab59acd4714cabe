// The game binary's command line: every bad use is one line and exit status 2, numbers are
// bounded, a lost trace or a missing display is a fault with a non-zero status, and the log is
// written as the game goes.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <string>
#include <thread>

#include <spawn.h>

#include <gtest/gtest.h>

#include "support/TempFolder.h"

// Runs the built game as a child process and judges it from outside, by exit status, by what it
// prints and by the files it leaves. Most tests go through RunGame, which hands a command line to
// the shell, waits for the end and returns status, stdout and stderr together. The two tests that
// must act on a game still running start it with posix_spawn instead, because they need its
// process id to signal it and to poll it. They pass `environ` on, so that the child sees the same
// environment as the test.
extern char** environ;

namespace {

using testing_support::ReadFileBytes;
using testing_support::TempFolder;

struct Result {
  // -1 means the command did not end by exiting; real exit statuses run from 0 to 255, so no
  // expectation can mistake it for one.
  int status = -1;
  std::string out;
  std::string err;
};

// Runs the game with `arguments` (shell words) after `environment` (e.g. "env -u DISPLAY").
Result RunGame(const std::string& arguments, const std::string& environment = "") {
  // The result is built before this folder goes out of scope, so both output files are read while
  // it still exists.
  TempFolder folder;
  // `environment` comes before the assignment on purpose. When it is empty the shell itself takes
  // ALSOFT_DRIVERS=null as a variable for the game; after "env -u DISPLAY" the same word becomes
  // an argument of env, which sets it too. The null driver lets OpenAL Soft run without a sound
  // device. `arguments` stays unquoted so that the shell splits it, so paths inside it must bring
  // their own quotes.
  const std::string command = environment + " ALSOFT_DRIVERS=null '" + TRUNDELO_BINARY + "' " + arguments + " >'" +
                              (folder / "out").string() + "' 2>'" + (folder / "err").string() + "'";
  const int status = std::system(command.c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFileBytes(folder / "out"), ReadFileBytes(folder / "err")};
}

// Counts newline characters, so a last line without one is not counted: "a\nb" gives 1. Expecting
// 1 therefore also demands that the message ends its line.
int Lines(const std::string& text) {
  int lines = 0;
  for (char c : text) lines += c == '\n';
  return lines;
}

// Several values sit just past a limit: 1000000001 is one above the largest frame count, and
// 18446744073709551616 is 2^64, one more than 64 unsigned bits hold. 1e-400 is too small for a
// double, while 1e300 fits one and must fail on the range alone.
TEST(CommandLine, EveryBadUseIsOneLineAndStatusTwo) {
  struct Case {
    const char* arguments;
    // A part of the message, not the whole. Where it is only a flag, the wording is free but that
    // flag must be named: --accept-revives alone has to mention --bot.
    const char* says;
  } cases[] = {
      {"--frames -1", "--frames: '-1' is not a whole number from 0 to 1000000000"},
      {"--frames 1e30", "--frames: '1e30' is not a whole number"},
      {"--frames 1000000001", "'1000000001' is not a whole number from 0 to 1000000000"},
      {"--seconds nan", "--seconds: 'nan' is not a number from 0 to 1000000"},
      {"--seconds inf", "'inf' is not a number"},
      {"--seconds 1e300", "'1e300' is not a number"},
      {"--seconds -1", "'-1' is not a number"},
      {"--frame-time nan", "--frame-time: 'nan' is not a number from 0.001 to 0.5"},
      {"--frame-time 0", "'0' is not a number from 0.001 to 0.5"},
      {"--frame-time 1e-400", "'1e-400' is not a number"},
      {"--seed -1", "--seed: '-1' is not a whole number"},
      {"--seed 18446744073709551616", "'18446744073709551616' is not a whole number"},
      {"--log-level loud", "--log-level"},
      {"--ads sometimes", "--ads"},
      {"--no-such-flag", "--no-such-flag"},
      {"--frames", "--frames"},
      {"--headless --offscreen", "--offscreen"},
      {"--accept-revives", "--bot"},
      {"--frames 5 --seconds 5", "--seconds"},
      {"--scenario /no/such/file.json", "/no/such/file.json"},
  };
  for (const Case& c : cases) {
    const Result result = RunGame(c.arguments);
    EXPECT_EQ(result.status, 2) << c.arguments;
    EXPECT_EQ(Lines(result.err), 1) << c.arguments << ": " << result.err;
    // rfind with position 0 can match only at the very start, so this is a "starts with" test.
    EXPECT_EQ(result.err.rfind("trundelo: ", 0), 0u) << result.err;
    EXPECT_NE(result.err.find(c.says), std::string::npos) << c.arguments << ": " << result.err;
    EXPECT_EQ(result.out, "") << c.arguments;
  }
}

TEST(CommandLine, VersionAndHelpSayWhatTheyShould) {
  const Result version = RunGame("--version");
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out.rfind("trundelo ", 0), 0u) << version.out;
  EXPECT_EQ(Lines(version.out), 1);
  const Result help = RunGame("--help");
  EXPECT_EQ(help.status, 0);
  for (const char* part : {"--log-level", "--offscreen", "--version", "settings.store", "trundelo.log",
                           "gamecontrollerdb.txt", "TRUNDELO_CONTENT_DIR", "Exit status"})
    EXPECT_NE(help.out.find(part), std::string::npos) << part;
}

TEST(CommandLine, ALostTraceIsAFaultAtTheEnd) {
  TempFolder folder;
  const std::string profile = " --profile '" + (folder / "profile").string() + "'";
  // /dev/full opens normally but refuses what is written to it, so this failure shows up in
  // writing; the next run, with a folder that does not exist, fails in opening the file. Both must
  // give status 1, not the 2 of a bad command line.
  const Result full = RunGame("--headless --seconds 2 --trace /dev/full" + profile);
  EXPECT_EQ(full.status, 1);
  EXPECT_NE(full.err.find("the trace could not be written to /dev/full"), std::string::npos) << full.err;
  const Result missing = RunGame("--headless --frames 1 --trace '" + (folder / "no/such/trace.jsonl").string() + "'" + profile);
  EXPECT_EQ(missing.status, 1);
  EXPECT_NE(missing.err.find("cannot write the trace"), std::string::npos) << missing.err;
  // The same kind of run with a writable path must succeed, which shows that the two failures
  // above come from the trace and not from the other arguments.
  const Result written = RunGame("--headless --seconds 2 --trace '" + (folder / "trace.jsonl").string() + "'" + profile);
  EXPECT_EQ(written.status, 0) << written.err;
  EXPECT_GT(ReadFileBytes(folder / "trace.jsonl").size(), 0u);
}

TEST(CommandLine, AScenarioInputThatFailsFailsTheRun) {
  struct Case {
    const char* input;
    const char* logged;
  } cases[] = {
      {R"({"at": 1, "do": "call", "object": "NoSuchObject", "method": "Play"})", "no object 'NoSuchObject'"},
      {R"({"at": 1, "do": "modules", "operation": "NoSuchOperation"})", "no Modules operation 'NoSuchOperation'"},
      {R"({"at": 1, "do": "button", "object": "NoSuchButton"})", "no clickable button 'NoSuchButton'"},
  };
  for (const Case& c : cases) {
    TempFolder folder;
    // Each scenario holds exactly one input, which is why the summary expected below counts 1
    // failed.
    testing_support::WriteFileBytes(folder / "scenario.json", std::string(R"({"inputs": [)") + c.input + "]}");
    const Result result = RunGame("--headless --seconds 2 --scenario '" + (folder / "scenario.json").string() +
                                  "' --profile '" + (folder / "profile").string() + "'");
    EXPECT_EQ(result.status, 1) << c.input;
    EXPECT_NE(result.err.find(c.logged), std::string::npos) << result.err;
    EXPECT_NE(result.err.find("trundelo: 1 scenario inputs failed"), std::string::npos) << result.err;
  }
}

// A stop signal ends the game even while it waits in an open that never returns (a FIFO with no
// writer as the scenario): the frame loop cannot see the request, a timer after it can.
TEST(CommandLine, SigtermEndsTheGameEvenWhileItWaitsOnABlockingOpen) {
  TempFolder folder;
  const std::string fifo = (folder / "scenario.json").string();
  // Opening a FIFO for reading blocks until some process opens it for writing, and nobody here
  // does.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string binary = TRUNDELO_BINARY;
  const std::string profile = (folder / "profile").string();
  // The array borrows the characters of the strings above, so they must live until the spawn, and
  // it has to end with a null pointer. No shell is involved, so the paths need no quotes and `pid`
  // is the game itself.
  const char* argv[] = {binary.c_str(), "--headless", "--frames", "10", "--scenario", fifo.c_str(),
                        "--profile", profile.c_str(), nullptr};
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  // Descriptor 2 is stderr: the game's log would otherwise mix with the test's own output.
  posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, binary.c_str(), &quiet, nullptr, const_cast<char**>(argv), environ);
  // Released before the assertion, which leaves the test at once when it fails.
  posix_spawn_file_actions_destroy(&quiet);
  ASSERT_EQ(spawned, 0);
  // Gives the game time to start and reach the blocking open; a signal sent too early would test
  // something else.
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  kill(pid, SIGTERM);
  int status = 0;
  pid_t ended = 0;
  // Up to 150 waits of 100 ms, 15 s in all. With WNOHANG waitpid returns 0 while the child runs
  // and its process id once it has ended, which also stops the loop.
  for (int i = 0; i < 150 && ended == 0; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ended = waitpid(pid, &status, WNOHANG);
  }
  // A game that ignored the signal is killed and reaped so that it does not outlive the test.
  // `ended` stays 0, so the expectation below still fails.
  if (ended == 0) {
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
  }
  EXPECT_EQ(ended, pid) << "the game was still waiting 15 s after SIGTERM";
}

TEST(CommandLine, AWindowWithoutADisplayIsRefusedWithTheWayOut) {
  TempFolder folder;
  const std::string run = "--frames 5 --profile '" + (folder / "profile").string() + "'";
  // Both words are arguments of env: the first removes the variable, the second names a display
  // that no server is expected to answer. Unset and unreachable must be refused alike.
  for (const char* display : {"-u DISPLAY", "DISPLAY=:987"}) {
    // These two variables could otherwise let SDL find another way to open a window on the machine
    // that runs the test.
    const Result result = RunGame(run, std::string("env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ") + display);
    EXPECT_EQ(result.status, 1) << display;
    EXPECT_NE(result.err.find("trundelo: no display"), std::string::npos) << display << ": " << result.err;
    EXPECT_NE(result.err.find("--headless"), std::string::npos) << result.err;
    EXPECT_EQ(result.err.find("offscreen, "), std::string::npos) << "never drawn offscreen unasked: " << result.err;
  }
}

TEST(CommandLine, TheLogLevelChoosesWhatIsLogged) {
  TempFolder folder;
  const std::string run = "--headless --frames 3 --profile '" + (folder / "profile").string() + "'";
  const Result quiet = RunGame(run + " --log-level warn");
  EXPECT_EQ(quiet.status, 0);
  EXPECT_EQ(quiet.err.find("[info]"), std::string::npos) << quiet.err;
  // The second run proves that "[info]" is how such lines are marked; without it, the first check
  // would also pass if the marker were spelled differently.
  const Result chatty = RunGame(run + " --log-level info");
  EXPECT_NE(chatty.err.find("[info]"), std::string::npos) << chatty.err;
}

// The log file holds the start-up lines while the game still runs (no flush at exit needed).
TEST(CommandLine, TheLogFileIsWrittenAsTheGameGoes) {
  TempFolder folder;
  const std::string profile = (folder / "profile").string();
  const std::string binary = TRUNDELO_BINARY;
  // The long duration is there to keep the game running until the test has looked at its log.
  const char* argv[] = {binary.c_str(), "--headless", "--seconds", "100000", "--profile", profile.c_str(), nullptr};
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, binary.c_str(), &quiet, nullptr, const_cast<char**>(argv), environ);
  posix_spawn_file_actions_destroy(&quiet);
  ASSERT_EQ(spawned, 0);
  bool seen = false;
  // Polls for up to 30 s, 300 times 100 ms, and stops as soon as the line appears.
  for (int i = 0; i < 300 && !seen; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    seen = ReadFileBytes(folder / "profile" / "trundelo.log").find("scene 'Loading' ready") != std::string::npos;
  }
  int status = 0;
  // A result of 0 means the child has not ended, so the line found above cannot come from a flush
  // at exit.
  EXPECT_EQ(waitpid(pid, &status, WNOHANG), 0) << "the game still runs";
  kill(pid, SIGTERM);
  // Waits without WNOHANG so that the child is reaped before its profile folder goes out of scope.
  waitpid(pid, &status, 0);
  EXPECT_TRUE(seen) << "the log file was empty while the game ran";
}

}  // namespace
