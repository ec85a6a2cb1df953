#include "faults/tools/allocation_meter.h"

#include "engine/base/sanitizer.h"

namespace {
thread_local std::size_t total = 0;
thread_local std::size_t blocks = 0;
}  // namespace

std::size_t BytesAllocated() { return total; }
std::size_t BlocksAllocated() { return blocks; }

#ifdef OSTREL_ADDRESS_SANITIZER

// The sanitizer owns the heap, and calls this for each block.
extern "C" void __sanitizer_malloc_hook(const volatile void* /*block*/, std::size_t size) {
  total += size;
  ++blocks;
}

#else

extern "C" void* __libc_malloc(std::size_t size);

extern "C" void* malloc(std::size_t size) noexcept {
  total += size;
  ++blocks;
  return __libc_malloc(size);
}

#endif
