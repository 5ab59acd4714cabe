// Replaces the C allocation functions of the benchmark binary (and so of every library it loads)
// with counting versions that forward to glibc's own. Defined in the executable, they take
// precedence over libc's for every shared object through the dynamic linker's symbol order.
#include "AllocationCounter.h"

#include <dlfcn.h>
#include <execinfo.h>
#include <pthread.h>

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>

extern "C" {
void* __libc_malloc(std::size_t size) noexcept;
void* __libc_calloc(std::size_t count, std::size_t size) noexcept;
void* __libc_realloc(void* pointer, std::size_t size) noexcept;
void* __libc_memalign(std::size_t alignment, std::size_t size) noexcept;
void* __libc_valloc(std::size_t size) noexcept;
void* __libc_pvalloc(std::size_t size) noexcept;
}

namespace {

std::atomic<std::uint64_t> allocations{0};
std::atomic<std::uint64_t> mainThreadAllocations{0};
// The thread that runs static initialisers: the benchmarks' main thread, which runs the frames.
const pthread_t mainThread = pthread_self();

constexpr int kTraceDepth = 24;
constexpr int kTraceCapacity = 32768;
// Trivially constructible, so that the array stays in untouched zero pages (6.4 MB) until a trace
// writes to it: a member initialiser made start-up touch every page, and the drawn benchmarks'
// resident memory counted them.
struct TracedStack {
  int depth;
  void* frames[kTraceDepth];
};
TracedStack tracedStacks[kTraceCapacity];
int tracedCount = 0;
int tracedDropped = 0;
bool tracing = false;
thread_local bool insideTrace = false;

void Record() {
  if (insideTrace) return;  // backtrace's own first call may allocate
  insideTrace = true;
  if (tracedCount < kTraceCapacity) {
    TracedStack& stack = tracedStacks[tracedCount++];
    stack.depth = backtrace(stack.frames, kTraceDepth);
  } else {
    ++tracedDropped;
  }
  insideTrace = false;
}

void Count() {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (!pthread_equal(pthread_self(), mainThread)) return;
  mainThreadAllocations.fetch_add(1, std::memory_order_relaxed);
  if (tracing) Record();
}

bool SameStack(const TracedStack& a, const TracedStack& b) {
  return a.depth == b.depth && std::memcmp(a.frames, b.frames, sizeof(void*) * static_cast<std::size_t>(a.depth)) == 0;
}

bool IsPowerOfTwo(std::size_t value) { return value != 0 && (value & (value - 1)) == 0; }

}  // namespace

std::uint64_t bench::HeapAllocations() { return allocations.load(std::memory_order_relaxed); }
std::uint64_t bench::MainThreadHeapAllocations() { return mainThreadAllocations.load(std::memory_order_relaxed); }

void bench::StartAllocationTrace() {
  void* warm[2];
  insideTrace = true;
  backtrace(warm, 2);  // loads the unwinder now, outside the trace
  insideTrace = false;
  tracedCount = 0;
  tracedDropped = 0;
  tracing = true;
}

void bench::StopAllocationTrace() { tracing = false; }

int bench::AllocationTraceMark() { return tracedCount; }

void bench::DropAllocationTraceSince(int mark) {
  if (mark >= 0 && mark <= tracedCount) tracedCount = mark;
}

void bench::PrintAllocationTrace(const char* title, int stacks) {
  const bool wasTracing = tracing;
  tracing = false;
  // Groups in place: each distinct stack once, with its count (quadratic, fine for a few thousand).
  static int counts[kTraceCapacity];
  static int firsts[kTraceCapacity];
  int groups = 0;
  for (int i = 0; i < tracedCount; ++i) {
    int g = 0;
    while (g < groups && !SameStack(tracedStacks[firsts[g]], tracedStacks[i])) ++g;
    if (g == groups) {
      firsts[groups] = i;
      counts[groups++] = 0;
    }
    ++counts[g];
  }
  std::fprintf(stderr, "== allocation trace: %s: %d allocations (%d not kept), %d stacks\n", title,
               tracedCount + tracedDropped, tracedDropped, groups);
  for (int shown = 0; shown < stacks && shown < groups; ++shown) {
    int best = 0;
    for (int g = 1; g < groups; ++g)
      if (counts[g] > counts[best]) best = g;
    if (counts[best] == 0) break;
    std::fprintf(stderr, "-- %d x\n", counts[best]);
    const TracedStack& stack = tracedStacks[firsts[best]];
    for (int f = 1; f < stack.depth; ++f) {  // frame 0 is Record itself
      Dl_info info{};
      if (dladdr(stack.frames[f], &info) != 0 && info.dli_fname != nullptr) {
        const auto offset = reinterpret_cast<std::uintptr_t>(stack.frames[f]) - reinterpret_cast<std::uintptr_t>(info.dli_fbase);
        std::fprintf(stderr, "   %s+0x%zx\n", info.dli_fname, static_cast<std::size_t>(offset - 1));
      }
    }
    counts[best] = 0;
  }
  tracing = wasTracing;
}

extern "C" {

void* malloc(std::size_t size) noexcept {
  Count();
  return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size) noexcept {
  Count();
  return __libc_calloc(count, size);
}

void* realloc(void* pointer, std::size_t size) noexcept {
  Count();
  return __libc_realloc(pointer, size);
}

void* reallocarray(void* pointer, std::size_t count, std::size_t size) noexcept {
  std::size_t bytes = 0;
  if (__builtin_mul_overflow(count, size, &bytes)) {
    errno = ENOMEM;
    return nullptr;
  }
  return realloc(pointer, bytes);
}

void* memalign(std::size_t alignment, std::size_t size) noexcept {
  Count();
  return __libc_memalign(alignment, size);
}

void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept {
  Count();
  return __libc_memalign(alignment, size);
}

int posix_memalign(void** out, std::size_t alignment, std::size_t size) noexcept {
  if (!IsPowerOfTwo(alignment) || alignment % sizeof(void*) != 0) return EINVAL;
  Count();
  void* pointer = __libc_memalign(alignment, size);
  if (pointer == nullptr && size != 0) return ENOMEM;
  *out = pointer;
  return 0;
}

void* valloc(std::size_t size) noexcept {
  Count();
  return __libc_valloc(size);
}

void* pvalloc(std::size_t size) noexcept {
  Count();
  return __libc_pvalloc(size);
}

}  // extern "C"
