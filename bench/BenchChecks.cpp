/*
 * Latches a failed check in a flag that nothing clears; each failure prints its own line.
 */
#include "BenchChecks.h"

#include <cstdio>

namespace bench {

namespace {
bool failed = false;
}

void FailCheck(std::string_view what) {
  failed = true;
  std::fprintf(stderr, "check failed: %.*s\n", static_cast<int>(what.size()), what.data());
}

bool AnyCheckFailed() { return failed; }

}  // namespace bench
