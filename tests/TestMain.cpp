// Test entry point: every suite starts from a known random seed and a quiet log.
// TRUNDELO_TEST_LOG=1 shows the log on stderr while debugging a test.
#include <cstdlib>

#include <gtest/gtest.h>

#include "platform/Log.h"
#include "platform/Random.h"

namespace {

constexpr std::uint64_t kTestSeed = 20240611;

class KnownStart : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override { platform::Random::Seed(kTestSeed); }
};

}  // namespace

// Leak checks skip fontconfig: Debian 12's libfontconfig loses a few hundred bytes while it
// parses its configuration files, once per process, outside our control.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (std::getenv("TRUNDELO_TEST_LOG") == nullptr) platform::SetStderrLogLevel(spdlog::level::off);
  testing::UnitTest::GetInstance()->listeners().Append(new KnownStart);
  return RUN_ALL_TESTS();
}
