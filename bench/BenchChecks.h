// Checks that benchmarks make: a failed one is reported on stderr and makes the benchmark binary
// exit with status 1, so that CTest can run a benchmark as a test.
#pragma once

#include <string_view>

namespace bench {

void FailCheck(std::string_view what);
bool AnyCheckFailed();

}  // namespace bench
