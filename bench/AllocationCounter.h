// Counts every heap allocation made through operator new in the benchmark binary.
#pragma once

#include <cstdint>

namespace bench {

std::uint64_t HeapAllocations();

}  // namespace bench
