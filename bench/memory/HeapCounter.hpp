#pragma once

#include <cstddef>
#include <cstdint>

namespace veltrix::compiler::core::bench {

// The heap this thread holds through operator new, counted in the
// allocator's chunk sizes (what a block really takes, not what was asked
// for: its usable size and the allocator's size word before it): blocks
// taken on this thread less those given back on it. The
// benchmark program replaces the global operator new and delete to keep it.
std::int64_t thread_heap_bytes() noexcept;

// The chunk the allocator gives for a request of `bytes`.
std::int64_t chunk_bytes(std::size_t bytes);

}  // namespace veltrix::compiler::core::bench
