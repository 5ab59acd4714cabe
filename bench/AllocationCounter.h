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

// Finding what allocates: while a trace is on, the call stacks of the main thread's allocations
// are kept (up to a few thousand, in fixed storage, so tracing allocates nothing itself).
// PrintAllocationTrace writes them grouped, most frequent first, to stderr as "object+offset"
// lines for addr2line (scripts/symbolise-allocations turns them into function names).
void StartAllocationTrace();
void StopAllocationTrace();
// How many stacks are kept; dropping back to a mark forgets those kept since (a frame that turned
// out not to be of the kind traced).
int AllocationTraceMark();
void DropAllocationTraceSince(int mark);
void PrintAllocationTrace(const char* title, int stacks = 20);

}  // namespace bench
