#include <sanitizer/asan_interface.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <new>
#include <vector>
#include <veltrix/compiler/core/parser/parse/detail/NodePool.hpp>

namespace veltrix::compiler::core::detail::node_pool {

namespace {

// Pooled blocks are 24 to 256 bytes in steps of 8: the smallest node takes
// 24, and a free block must hold the three words of a batch head.
constexpr std::size_t smallest = 24;
constexpr std::size_t step = 8;
constexpr std::size_t class_count = (max_pooled - smallest) / step + 1;
// Memory is taken from the system this much at a time.
constexpr std::size_t chunk_bytes = 64 * 1024;
// Blocks pass between a thread and the depot in batches of about this many
// bytes.
constexpr std::size_t batch_bytes = 16 * 1024;

constexpr std::size_t class_of(std::size_t bytes) {
  return bytes <= smallest ? 0 : (bytes - smallest + step - 1) / step;
}
constexpr std::size_t block_bytes(std::size_t size_class) { return smallest + size_class * step; }
constexpr std::uint32_t batch_length(std::size_t size_class) {
  return static_cast<std::uint32_t>(std::max<std::size_t>(8, batch_bytes / block_bytes(size_class)));
}

// Free blocks stay poisoned under AddressSanitizer, so that a node used after
// its release is caught as it would be on the heap; the pool opens a block
// only while it reads or writes its links.
void poison(void const* memory, std::size_t bytes) { ASAN_POISON_MEMORY_REGION(memory, bytes); }
void unpoison(void const* memory, std::size_t bytes) { ASAN_UNPOISON_MEMORY_REGION(memory, bytes); }

// A free block; the first of a batch also links the batches of the depot.
struct FreeBlock {
  FreeBlock* next;
  FreeBlock* nextBatch;
  std::uint32_t batchLength;
};
static_assert(sizeof(FreeBlock) <= smallest);

// Free blocks of one size, linked through their first word.
struct Batch {
  FreeBlock* head = nullptr;
  std::uint32_t length = 0;

  void push(void* memory, std::size_t bytes) noexcept {
    auto* const block = static_cast<FreeBlock*>(memory);
    block->next = head;
    poison(block, bytes);
    head = block;
    ++length;
  }
  void* pop(std::size_t bytes) noexcept {
    FreeBlock* const block = head;
    unpoison(block, bytes);
    head = block->next;
    --length;
    return block;
  }
};

// A stretch of memory not yet cut into blocks.
struct Region {
  std::byte* begin = nullptr;
  std::size_t bytes = 0;

  void* cut(std::size_t size) noexcept {
    std::byte* const block = begin;
    begin += size;
    bytes -= size;
    unpoison(block, size);
    return block;
  }
};

// What all threads share: batches of free blocks by size, the ends of
// chunks that threads left uncut, and every chunk ever taken (so that the memory
// stays reachable, and leak checkers see none lost).
class Depot {
 public:
  Batch take(std::size_t size_class) {
    std::lock_guard const lock(mutex_);
    FreeBlock* const head = batches_[size_class];
    if (head == nullptr) return {};
    unpoison(head, sizeof(FreeBlock));
    batches_[size_class] = head->nextBatch;
    Batch const batch{head, head->batchLength};
    poison(head, sizeof(FreeBlock));
    return batch;
  }

  void put(std::size_t size_class, Batch batch) noexcept {
    if (batch.head == nullptr) return;
    std::lock_guard const lock(mutex_);
    unpoison(batch.head, sizeof(FreeBlock));
    batch.head->nextBatch = batches_[size_class];
    batch.head->batchLength = batch.length;
    poison(batch.head, sizeof(FreeBlock));
    batches_[size_class] = batch.head;
  }

  // A region of at least `bytes` left over by a thread, or a new chunk.
  Region region(std::size_t bytes) {
    {
      std::lock_guard const lock(mutex_);
      auto const found = std::ranges::find_if(spare_, [bytes](Region const& r) { return r.bytes >= bytes; });
      if (found != spare_.end()) {
        Region const taken = *found;
        *found = spare_.back();
        spare_.pop_back();
        return taken;
      }
    }
    auto* const chunk = static_cast<std::byte*>(::operator new(chunk_bytes));
    poison(chunk, chunk_bytes);
    std::lock_guard const lock(mutex_);
    try {
      chunks_.push_back(chunk);
    } catch (...) {
      ::operator delete(chunk);
      throw;
    }
    return {chunk, chunk_bytes};
  }

  void keep(Region left) noexcept {
    if (left.bytes < smallest) return;
    std::lock_guard const lock(mutex_);
    try {
      spare_.push_back(left);
    } catch (...) {
      // Without room to note it, the rest of the chunk stays unused.
    }
  }

 private:
  std::mutex mutex_;
  std::array<FreeBlock*, class_count> batches_{};
  std::vector<Region> spare_;
  std::vector<std::byte*> chunks_;
};

Depot& depot() {
  // Never destroyed: trees held by static objects are released after every
  // other object of the process may be gone.
  static Depot* const instance = new Depot;
  return *instance;
}

// One thread's supply. Trivially destructible, so that a block given back
// while the thread ends, after its owner has handed everything to the
// depot, still finds it and is passed on directly.
struct Cache {
  enum Phase : unsigned char { UNUSED, LIVE, GONE };

  // Blocks are taken from `free`; `spare` holds one batch more, so that
  // taking and giving back around a batch boundary does not go to the
  // depot each time.
  std::array<Batch, class_count> free{};
  std::array<Batch, class_count> spare{};
  Region region;
  std::int64_t inUse = 0;
  Phase phase = UNUSED;

  // The slow paths, kept out of line so that the common ones stay short.
  [[gnu::noinline]] void* refill(std::size_t size_class);
  [[gnu::noinline]] void overflow(std::size_t size_class) noexcept;
  [[gnu::noinline]] void giveBackUnlisted(void* block, std::size_t size_class) noexcept;
  void handOver() noexcept;
};

constinit thread_local Cache cache;

// Gives the thread's supply to the depot when the thread ends.
struct CacheOwner {
  CacheOwner() { cache.phase = Cache::LIVE; }
  ~CacheOwner() { cache.handOver(); }
};

void adopt() { thread_local CacheOwner const owner; }

void* Cache::refill(std::size_t size_class) {
  std::size_t const bytes = block_bytes(size_class);
  if (phase == UNUSED) adopt();
  if (phase == GONE) {
    // The thread is ending: one block, and the rest of its batch back.
    Batch batch = depot().take(size_class);
    if (batch.head != nullptr) {
      void* const block = batch.pop(bytes);
      depot().put(size_class, batch);
      return block;
    }
    Region single = depot().region(bytes);
    void* const block = single.cut(bytes);
    depot().keep(single);
    return block;
  }
  if (spare[size_class].head != nullptr) {
    std::swap(free[size_class], spare[size_class]);
  } else if (Batch batch = depot().take(size_class); batch.head != nullptr) {
    free[size_class] = batch;
  } else {
    // The end of a chunk too short for the block, at most 0.4 % of it,
    // stays unused.
    if (region.bytes < bytes) region = depot().region(bytes);
    return region.cut(bytes);
  }
  return free[size_class].pop(bytes);
}

void Cache::overflow(std::size_t size_class) noexcept {
  depot().put(size_class, spare[size_class]);
  spare[size_class] = free[size_class];
  free[size_class] = {};
}

// A block given back by a thread without a live supply: one that never took
// a block yet, or one that is ending.
void Cache::giveBackUnlisted(void* block, std::size_t size_class) noexcept {
  Batch single;
  single.push(block, block_bytes(size_class));
  if (phase == UNUSED) {
    // Adopting may fail to register the owner; the block then goes to the
    // depot.
    try {
      adopt();
      free[size_class] = single;
      return;
    } catch (...) {
    }
  }
  depot().put(size_class, single);
}

void Cache::handOver() noexcept {
  for (std::size_t c = 0; c < class_count; ++c) {
    depot().put(c, free[c]);
    depot().put(c, spare[c]);
    free[c] = spare[c] = {};
  }
  depot().keep(region);
  region = {};
  phase = GONE;
}

}  // namespace

void* allocate(std::size_t bytes) {
  Cache& own = cache;
  if (bytes > max_pooled) {
    void* const block = ::operator new(bytes);
    own.inUse += static_cast<std::int64_t>(bytes);
    return block;
  }
  std::size_t const size_class = class_of(bytes);
  Batch& free = own.free[size_class];
  void* const block = free.head != nullptr ? free.pop(block_bytes(size_class)) : own.refill(size_class);
  own.inUse += static_cast<std::int64_t>(block_bytes(size_class));
  return block;
}

void deallocate(void* block, std::size_t bytes) noexcept {
  Cache& own = cache;
  if (bytes > max_pooled) {
    ::operator delete(block);
    own.inUse -= static_cast<std::int64_t>(bytes);
    return;
  }
  std::size_t const size_class = class_of(bytes);
  own.inUse -= static_cast<std::int64_t>(block_bytes(size_class));
  if (own.phase != Cache::LIVE) return own.giveBackUnlisted(block, size_class);
  Batch& free = own.free[size_class];
  free.push(block, block_bytes(size_class));
  if (free.length >= batch_length(size_class)) own.overflow(size_class);
}

std::int64_t thread_bytes_in_use() noexcept { return cache.inUse; }

}  // namespace veltrix::compiler::core::detail::node_pool
