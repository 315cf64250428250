#include "HeapCounter.hpp"

#include <malloc.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace veltrix::compiler::core::bench {
namespace {

thread_local std::int64_t held_bytes = 0;

// What a block takes of the heap: its usable size and the size word the
// allocator keeps in front of it.
std::int64_t chunk_of(void* block) noexcept {
  return static_cast<std::int64_t>(malloc_usable_size(block) + sizeof(std::size_t));
}

// Asks the new-handler for memory until the allocation succeeds, as the
// standard operator new does.
template <class Allocate>
void* take(Allocate allocate) {
  for (;;) {
    if (void* const block = allocate()) {
      held_bytes += chunk_of(block);
      return block;
    }
    std::new_handler const handler = std::get_new_handler();
    if (!handler) throw std::bad_alloc();
    handler();
  }
}

void* take_aligned(std::size_t bytes, std::align_val_t alignment) {
  return take([&]() -> void* {
    void* block = nullptr;
    std::size_t const align = std::max(static_cast<std::size_t>(alignment), sizeof(void*));
    return posix_memalign(&block, align, bytes == 0 ? 1 : bytes) == 0 ? block : nullptr;
  });
}

void give_back(void* block) noexcept {
  if (!block) return;
  held_bytes -= chunk_of(block);
  std::free(block);
}

}  // namespace

std::int64_t thread_heap_bytes() noexcept { return held_bytes; }

std::int64_t chunk_bytes(std::size_t bytes) {
  void* const probe = std::malloc(bytes == 0 ? 1 : bytes);
  if (!probe) throw std::bad_alloc();
  std::int64_t const chunk = chunk_of(probe);
  std::free(probe);
  return chunk;
}

}  // namespace veltrix::compiler::core::bench

// The replacements. The array, nothrow and sized forms of the standard
// library call these.
void* operator new(std::size_t bytes) {
  return veltrix::compiler::core::bench::take([bytes] { return std::malloc(bytes == 0 ? 1 : bytes); });
}
void* operator new(std::size_t bytes, std::align_val_t alignment) {
  return veltrix::compiler::core::bench::take_aligned(bytes, alignment);
}
void operator delete(void* block) noexcept { veltrix::compiler::core::bench::give_back(block); }
void operator delete(void* block, std::size_t) noexcept { veltrix::compiler::core::bench::give_back(block); }
void operator delete(void* block, std::align_val_t) noexcept { veltrix::compiler::core::bench::give_back(block); }
void operator delete(void* block, std::size_t, std::align_val_t) noexcept {
  veltrix::compiler::core::bench::give_back(block);
}
