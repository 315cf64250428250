#include <algorithm>
#include <cstring>
#include <veltrix/compiler/core/parser/parse/detail/TextCache.hpp>

namespace veltrix::compiler::core::detail {

namespace {

std::uint64_t hash_units(char16_t const* text, std::size_t length) {
  std::uint64_t hash = 0xcbf29ce484222325ULL;
  for (std::size_t i = 0; i < length; ++i) hash = (hash ^ text[i]) * 0x100000001b3ULL;
  return hash ^ (hash >> 29);
}

}  // namespace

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
    if (slot.hash == hash && slot.text.size() == length &&
        std::memcmp(slot.text.data(), text, length * sizeof(char16_t)) == 0)
      return slot.text;
  }
}

void TextCache::grow() {
  std::vector<Slot> old(std::max<std::size_t>(256, 2 * slots_.size()));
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
