#pragma once

#include <cstddef>
#include <cstdint>

// The memory of parse-tree nodes: a great many small blocks, most of them
// dropped again soon (the parser's temporaries), the rest living as long as
// their tree. Each thread keeps free blocks of its own, sorted by size, so
// that taking or giving back a block costs a few instructions and no lock. A
// block given back on another thread than the one that took it joins that
// thread's supply; a supply grown large passes whole batches to a depot that
// all threads share and refill from, so that a tree built on one thread and
// dropped on another feeds the first again. Memory taken from the system is
// kept for later trees, never given back.
namespace veltrix::compiler::core::detail::node_pool {

// Blocks up to this size come from the pool, in steps of 8 bytes; larger
// ones from operator new.
inline constexpr std::size_t max_pooled = 256;

// A block of at least `bytes` bytes, aligned for any node. Throws
// std::bad_alloc.
void* allocate(std::size_t bytes);
// Gives back a block that allocate(bytes) returned, with the same `bytes`.
void deallocate(void* block, std::size_t bytes) noexcept;

// The bytes in blocks this thread has taken and not given back, less those
// it has given back for other threads: with one thread, the node memory in
// use.
std::int64_t thread_bytes_in_use() noexcept;

}  // namespace veltrix::compiler::core::detail::node_pool
