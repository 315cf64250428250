#include <algorithm>
#include <bit>
#include <veltrix/compiler/core/parser/parse/detail/TextCache.hpp>

namespace veltrix::compiler::core::detail {

namespace {

// About one distinct word in 16 units of source, at most half the slots
// used; a large text starts with a bounded table and grows.
std::size_t slots_for(std::size_t length) {
  return std::bit_ceil(std::clamp<std::size_t>(length / 8, 256, std::size_t{1} << 16));
}

std::uint64_t hash_units(char16_t const* text, std::size_t length) {
  std::uint64_t hash = 0xcbf29ce484222325ULL;
  for (std::size_t i = 0; i < length; ++i) hash = (hash ^ text[i]) * 0x100000001b3ULL;
  return hash ^ (hash >> 29);
}

bool same_units(char16_t const* a, char16_t const* b, std::size_t length) {
  for (std::size_t i = 0; i < length; ++i)
    if (a[i] != b[i]) return false;
  return true;
}

}  // namespace

// Every slot is a copy of one free slot: the empty text is looked up once.
TextCache::TextCache(std::size_t length) : slots_(slots_for(length), Slot{0, qdf::UTableString()}) {}

qdf::UTableString TextCache::intern(char16_t const* text, std::size_t length) {
  if (length == 0) return qdf::UTableString();
  if (2 * (used_ + 1) > slots_.size()) grow();
  std::uint64_t const hash = hash_units(text, length);
  std::size_t const mask = slots_.size() - 1;
  for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
    Slot& slot = slots_[i];
    if (slot.text.empty()) {
      slot.text = qdf::UTableString(text, length);
      slot.hash = hash;
      ++used_;
      return slot.text;
    }
    if (slot.hash == hash && slot.text.size() == length && same_units(slot.text.data(), text, length)) return slot.text;
  }
}

void TextCache::grow() {
  std::vector<Slot> old(2 * slots_.size(), Slot{0, qdf::UTableString()});
  old.swap(slots_);
  std::size_t const mask = slots_.size() - 1;
  for (Slot const& slot : old) {
    if (slot.text.empty()) continue;
    std::size_t i = slot.hash & mask;
    while (!slots_[i].text.empty()) i = (i + 1) & mask;
    slots_[i] = slot;
  }
}

}  // namespace veltrix::compiler::core::detail
