// The game binary under faults from outside: a scenario naming what does not exist fails the run
// with a non-zero exit; SIGTERM ends the game even while it waits in a blocking open; a profile
// whose store is a FIFO starts anyway.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// Runs the game headless with `arguments`; its exit status as std::system gives it.
int RunGame(const std::string& arguments) {
  const std::string command =
      std::string("ALSOFT_DRIVERS=null '") + TRUNDELO_BINARY + "' --headless " + arguments + " >/dev/null 2>&1";
  return std::system(command.c_str());
}

std::string Quoted(const fs::path& path) { return "'" + path.string() + "'"; }

TEST(ProcessFaults, AScenarioNamingWhatDoesNotExistExitsNonZero) {
  const std::string inputs[] = {
      R"({"at": 0.5, "do": "call", "object": "NoSuchObject", "method": "Anything"})",
      R"({"at": 0.5, "do": "button", "object": "NoSuchButton"})",
      R"({"at": 0.5, "do": "modules", "operation": "NoSuchOperation"})",
  };
  for (const std::string& input : inputs) {
    SCOPED_TRACE(input);
    testing_support::TempFolder folder;
    std::ofstream(folder / "scenario.json") << R"({"inputs": [)" << input << "]}";
    const int status = RunGame("--seconds 1 --scenario " + Quoted(folder / "scenario.json") + " --profile " +
                               Quoted(folder / "profile"));
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 0) << "status " << status;
  }
  testing_support::TempFolder folder;
  std::ofstream(folder / "scenario.json") << R"({"inputs": [{"at": 0.5, "do": "tap"}]})";
  EXPECT_EQ(RunGame("--seconds 1 --scenario " + Quoted(folder / "scenario.json") + " --profile " +
                    Quoted(folder / "profile")),
            0)
      << "a sound scenario still exits 0";
}

// Starts the game, sends SIGTERM after `delay` and gives it five seconds to end.
bool EndsOnSigterm(const std::vector<std::string>& arguments, std::chrono::milliseconds delay) {
  const pid_t child = fork();
  if (child == 0) {
    ::setenv("ALSOFT_DRIVERS", "null", 1);
    std::vector<char*> argv{const_cast<char*>(TRUNDELO_BINARY), const_cast<char*>("--headless")};
    for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    const int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, 1);
    ::dup2(null, 2);
    ::execv(TRUNDELO_BINARY, argv.data());
    ::_exit(127);
  }
  std::this_thread::sleep_for(delay);
  ::kill(child, SIGTERM);
  for (int waited = 0; waited < 50; ++waited) {
    int status = 0;
    if (::waitpid(child, &status, WNOHANG) == child) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
  return false;
}

TEST(ProcessFaults, SigtermEndsTheGameWhileItWaitsOnABlockingOpen) {
  testing_support::TempFolder folder;
  ASSERT_EQ(::mkfifo((folder / "trace.fifo").c_str(), 0600), 0);  // no reader: opening it blocks
  EXPECT_TRUE(EndsOnSigterm({"--trace", (folder / "trace.fifo").string(), "--profile", (folder / "p").string()},
                            std::chrono::milliseconds(1500)));
}

TEST(ProcessFaults, AStoreThatIsAFifoIsMovedAsideAndTheGameRuns) {
  testing_support::TempFolder folder;
  fs::create_directories(folder / "profile");
  ASSERT_EQ(::mkfifo((folder / "profile" / "settings.store").c_str(), 0600), 0);
  EXPECT_EQ(RunGame("--seconds 1 --profile " + Quoted(folder / "profile")), 0);
  EXPECT_TRUE(fs::is_fifo(folder / "profile" / "settings.store.damaged"));
  EXPECT_FALSE(fs::is_fifo(folder / "profile" / "settings.store"));
  EXPECT_TRUE(EndsOnSigterm({"--profile", (folder / "profile").string()}, std::chrono::milliseconds(1500)))
      << "a running game ends on SIGTERM";
}

}  // namespace
