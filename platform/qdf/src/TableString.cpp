/*
 * Interns strings so that equal texts of one character type share one entry. intern() hashes the
 * text and picks a shard, which finds or adds the entry under its own lock. Entries and their
 * characters lie in blocks that the shard keeps; growing moves only the slot pointers, so entry
 * addresses handed out stay valid. The empty text bypasses the table and has one static entry per
 * character type.
 */
#include <array>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>
#include <qdf/TableString.hpp>
#include <vector>

namespace qdf::detail {
namespace {

template <class Char>
std::uint64_t fnv1a(Char const* text, std::size_t length) noexcept {
  std::uint64_t h = 0xcbf29ce484222325ULL;
  for (std::size_t i = 0; i < length; ++i) {
    // Going through the unsigned type stops a negative char from sign-extending: '\xE9' becomes
    // 0xE9 and not 0xFFFFFFE9.
    auto unit = static_cast<std::uint32_t>(static_cast<std::make_unsigned_t<Char>>(text[i]));
    for (std::size_t byte = 0; byte < sizeof(Char); ++byte) {
      h ^= (unit >> (8 * byte)) & 0xFF;
      h *= 0x100000001b3ULL;
    }
  }
  return h;
}

// One part of the table: its own lock, an open-addressing set of entries and
// the blocks the entries are carved from.
template <class Char>
class Shard {
 public:
  TableEntry<Char> const* intern(Char const* text, std::size_t length, std::uint64_t hash) {
    std::lock_guard lock(mutex_);
    // Keeping a quarter of the slots free guarantees that the probe below meets an empty one and
    // ends. With no slots yet, 4 > 0 holds and the first call allocates; with 64 slots, a call
    // that finds 48 entries doubles them.
    if ((count_ + 1) * 4 > slots_.size() * 3) grow();
    std::size_t const mask = slots_.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
      TableEntry<Char> const* e = slots_[i];
      if (!e) return slots_[i] = make(text, length, hash);
      // The cheap tests of hash and size come first, so memcmp runs only on texts of the same
      // length.
      if (e->hash == hash && e->size == length && std::memcmp(e->text, text, length * sizeof(Char)) == 0) return e;
    }
  }

 private:
  void grow() {
    // Starting at 64 and doubling keeps the size a power of two, which the masks need.
    std::vector<TableEntry<Char> const*> old(slots_.empty() ? 64 : slots_.size() * 2, nullptr);
    old.swap(slots_);
    std::size_t const mask = slots_.size() - 1;
    for (auto const* e : old) {
      if (!e) continue;
      // The old entries are all distinct, so each just takes the first free slot and no texts are
      // compared.
      std::size_t i = e->hash & mask;
      while (slots_[i]) i = (i + 1) & mask;
      slots_[i] = e;
    }
  }

  TableEntry<Char> const* make(Char const* text, std::size_t length, std::uint64_t hash) {
    std::size_t const bytes = sizeof(TableEntry<Char>) + (length + 1) * sizeof(Char);
    // Rounding up keeps the next entry in the block aligned: with an alignment of 8, 30 bytes
    // become 32.
    std::size_t const aligned = (bytes + alignof(TableEntry<Char>) - 1) & ~(alignof(TableEntry<Char>) - 1);
    // A text above a quarter block gets a block of its own; next_ and remaining_ stay as they are,
    // so the current block goes on filling.
    if (aligned > blockSize / 4) {
      blocks_.push_back(std::make_unique<std::byte[]>(aligned));
      ++count_;
      return fill(blocks_.back().get(), text, length, hash);
    }
    if (aligned > remaining_) {
      blocks_.push_back(std::make_unique<std::byte[]>(blockSize));
      next_ = blocks_.back().get();
      remaining_ = blockSize;
    }
    std::byte* where = next_;
    next_ += aligned;
    remaining_ -= aligned;
    ++count_;
    return fill(where, text, length, hash);
  }

  static TableEntry<Char> const* fill(std::byte* where, Char const* text, std::size_t length, std::uint64_t hash) {
    // The characters sit directly behind their entry in the same allocation, with a closing zero
    // that size does not count.
    auto* stored = new (where + sizeof(TableEntry<Char>)) Char[length + 1];
    std::memcpy(stored, text, length * sizeof(Char));
    stored[length] = Char();
    return new (where) TableEntry<Char>{hash, length, stored};
  }

  static constexpr std::size_t blockSize = 64 * 1024;
  std::mutex mutex_;
  std::vector<TableEntry<Char> const*> slots_;
  std::size_t count_ = 0;
  std::vector<std::unique_ptr<std::byte[]>> blocks_;
  std::byte* next_ = nullptr;
  std::size_t remaining_ = 0;
};

template <class Char>
struct Table {
  static constexpr std::size_t shardCount = 64;
  std::array<Shard<Char>, shardCount> shards;
};

template <class Char>
Table<Char>& table() {
  // Never destroyed: handles held by other static objects outlive any order
  // of destruction at exit.
  static Table<Char>* const instance = new Table<Char>;
  return *instance;
}

}  // namespace

template <class Char>
TableEntry<Char> const* empty_entry() noexcept {
  static constexpr Char nothing[1] = {};
  static TableEntry<Char> const entry{fnv1a<Char>(nothing, 0), 0, nothing};
  return &entry;
}

template <class Char>
TableEntry<Char> const* intern(Char const* text, std::size_t length) {
  if (length == 0) return empty_entry<Char>();
  std::uint64_t const hash = fnv1a(text, length);
  // The top six bits give a shard from 0 to 63, matching shardCount. Slots use the low bits, so
  // entries of one shard still spread out.
  return table<Char>().shards[hash >> 58].intern(text, length, hash);
}

// The template bodies are visible only in this source, so another character type needs its own
// instantiations here.
template TableEntry<char> const* intern(char const*, std::size_t);
template TableEntry<char16_t> const* intern(char16_t const*, std::size_t);
template TableEntry<char> const* empty_entry() noexcept;
template TableEntry<char16_t> const* empty_entry() noexcept;

}  // namespace qdf::detail
