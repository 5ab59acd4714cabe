// Replaces the C allocation functions of the benchmark binary (and so of every library it loads)
// with counting versions that forward to glibc's own. Defined in the executable, they take
// precedence over libc's for every shared object through the dynamic linker's symbol order.
#include "AllocationCounter.h"

#include <pthread.h>

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstdint>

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

void Count() {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (pthread_equal(pthread_self(), mainThread)) mainThreadAllocations.fetch_add(1, std::memory_order_relaxed);
}

bool IsPowerOfTwo(std::size_t value) { return value != 0 && (value & (value - 1)) == 0; }

}  // namespace

std::uint64_t bench::HeapAllocations() { return allocations.load(std::memory_order_relaxed); }
std::uint64_t bench::MainThreadHeapAllocations() { return mainThreadAllocations.load(std::memory_order_relaxed); }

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
