// Counts every heap allocation of the benchmark binary at the malloc level: malloc, calloc,
// realloc, reallocarray and the aligned family (memalign, posix_memalign, aligned_alloc, valloc,
// pvalloc). operator new reaches malloc, so C++ allocations are counted as well, and so are the
// libraries' own (Bullet, Mesa, FreeType ...).
#pragma once

#include <cstdint>

namespace bench {

// Every thread's allocations.
std::uint64_t HeapAllocations();
// The main thread's only (the frame's own), without the worker threads' (web requests, the
// settings store's writer), which allocate off the frame at their own times.
std::uint64_t MainThreadHeapAllocations();

}  // namespace bench
