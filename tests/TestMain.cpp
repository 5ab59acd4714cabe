// Test entry point: every suite starts from a known random seed and a quiet log.
// TRUNDELO_TEST_LOG=1 shows the log on stderr while debugging a test.
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "platform/Log.h"
#include "platform/Random.h"
#include "session/SessionServices.h"

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#endif

namespace {

// Mesa unloads its GL driver at exit while the driver's caches are still allocated, so the leak
// check would see them as lost. Holding the software driver loaded keeps them reachable.
void KeepGlDriverLoaded() {
#if defined(__SANITIZE_ADDRESS__)
  for (const char* dir : {"/usr/lib/x86_64-linux-gnu/dri", "/usr/lib/aarch64-linux-gnu/dri", "/usr/lib64/dri", "/usr/lib/dri"}) {
    const std::string path = std::string(dir) + "/swrast_dri.so";
    if (dlopen(path.c_str(), RTLD_NOW | RTLD_NODELETE)) return;
  }
#endif
}

constexpr std::uint64_t kTestSeed = 20240611;

class KnownStart : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override { platform::Random::Seed(kTestSeed); }
};

}  // namespace

// Leak checks skip fontconfig: Debian 12's libfontconfig loses a few hundred bytes while it
// parses its configuration files, once per process, outside our control.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

// GCC 12's sanitizer runtime takes a dynamic TLS block whose start lies 16 bytes past a page
// boundary for an old glibc layout and reads a bogus range from before it; the leak checker's
// scan then crashes now and then at exit in tests that load the GL driver. Its TLS interception
// is only needed for that layout, long gone from glibc.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

int main(int argc, char** argv) {
  KeepGlDriverLoaded();
  testing::InitGoogleTest(&argc, argv);
  if (std::getenv("TRUNDELO_TEST_LOG") == nullptr) platform::SetStderrLogLevel(spdlog::level::off);
  testing::UnitTest::GetInstance()->listeners().Append(new KnownStart);
  session::InstallServices();  // the game installs them with its scenes; fixtures may build scenes without
  return RUN_ALL_TESTS();
}
