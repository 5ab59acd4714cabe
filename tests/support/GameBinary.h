// The real game binary, run headless on a profile folder with a scenario, for tests that span
// restarts of the game.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace testing_support {

// One headless run of `seconds` of game time on `folder`/profile, playing `scenario` (written to
// `folder`/`name`.json) with the extra command-line `flags`; its trace.
inline std::string RunGameBinary(const std::string& folder, const std::string& scenario, const std::string& name,
                                 int seconds = 8, const std::string& flags = "") {
  const std::string scenarioFile = folder + "/" + name + ".json";
  std::ofstream(scenarioFile) << scenario;
  const std::string trace = folder + "/" + name + ".trace";
  const std::string command = std::string("ALSOFT_DRIVERS=null '") + TRUNDELO_BINARY + "' --headless --seed 1 --seconds " +
                              std::to_string(seconds) + " " + flags + " --profile '" + folder + "/profile' --scenario '" +
                              scenarioFile + "' --trace '" + trace + "' >/dev/null 2>&1";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  std::ifstream in(trace);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace testing_support
