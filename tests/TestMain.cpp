// Test entry point. The engine's log stays quiet unless TRUNDELO_TEST_LOG is set, since many
// tests provoke logged errors on purpose.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/Log.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (!std::getenv("TRUNDELO_TEST_LOG")) platform::Log().set_level(spdlog::level::off);
  return RUN_ALL_TESTS();
}
