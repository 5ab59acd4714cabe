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

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (std::getenv("TRUNDELO_TEST_LOG") == nullptr) platform::SetStderrLogLevel(spdlog::level::off);
  testing::UnitTest::GetInstance()->listeners().Append(new KnownStart);
  return RUN_ALL_TESTS();
}
