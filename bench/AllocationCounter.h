// Counts every heap allocation of the benchmark binary at the malloc level: malloc, calloc,
// realloc, reallocarray and the aligned family (memalign, posix_memalign, aligned_alloc, valloc,
// pvalloc). operator new reaches malloc, so C++ allocations are counted as well, and so are the
// libraries' own (Bullet, Mesa, FreeType ...).
#pragma once

#include <cstdint>

namespace bench {

std::uint64_t HeapAllocations();

}  // namespace bench
