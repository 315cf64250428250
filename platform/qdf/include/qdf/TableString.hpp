#pragma once

#pragma GCC visibility push(default)

#include <compare>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace qdf {
namespace detail {

template <class Char>
struct TableEntry {
  std::uint64_t hash;
  std::size_t size;
  Char const* text;  // size units and a NUL, stored right after the entry
};

template <class Char>
TableEntry<Char> const* intern(Char const* text, std::size_t length);

template <class Char>
TableEntry<Char> const* empty_entry() noexcept;

extern template TableEntry<char> const* intern(char const*, std::size_t);
extern template TableEntry<char16_t> const* intern(char16_t const*, std::size_t);
extern template TableEntry<char> const* empty_entry() noexcept;
extern template TableEntry<char16_t> const* empty_entry() noexcept;

}  // namespace detail

// A handle to text interned in one process-wide table: equal texts give the
// same handle, so copying and equality cost a pointer. Entries are never
// freed, so a handle stays valid for the life of the process and may be used
// from any thread.
template <class Char>
class BasicTableString {
 public:
  BasicTableString() noexcept : entry_(detail::empty_entry<Char>()) {}
  BasicTableString(Char const* text, std::size_t length) : entry_(detail::intern(text, length)) {}
  explicit BasicTableString(std::basic_string_view<Char> text) : BasicTableString(text.data(), text.size()) {}

  // Never null; the text is followed by a NUL.
  Char const* data() const noexcept { return entry_->text; }
  std::size_t size() const noexcept { return entry_->size; }
  bool empty() const noexcept { return entry_->size == 0; }
  std::basic_string_view<Char> view() const noexcept { return {entry_->text, entry_->size}; }
  std::basic_string<Char> str() const { return std::basic_string<Char>(view()); }

  // FNV-1a over the text's bytes (UTF-16 units low byte first): the same in
  // every process.
  std::uint64_t hash() const noexcept { return entry_->hash; }

  bool equal_(BasicTableString const& other) const noexcept { return entry_ == other.entry_; }
  // -1, 0 or 1. Narrow text compares as signed bytes, UTF-16 as unsigned
  // units; a proper prefix orders first.
  int compare_(BasicTableString const& other) const noexcept;

  friend bool operator==(BasicTableString const& a, BasicTableString const& b) noexcept { return a.equal_(b); }
  friend std::strong_ordering operator<=>(BasicTableString const& a, BasicTableString const& b) noexcept {
    return a.compare_(b) <=> 0;
  }

 private:
  detail::TableEntry<Char> const* entry_;
};

template <class Char>
int BasicTableString<Char>::compare_(BasicTableString const& other) const noexcept {
  if (entry_ == other.entry_) return 0;
  using Unit = std::conditional_t<sizeof(Char) == 1, signed char, Char>;
  std::size_t const n = size() < other.size() ? size() : other.size();
  for (std::size_t i = 0; i < n; ++i) {
    auto const a = static_cast<Unit>(data()[i]);
    auto const b = static_cast<Unit>(other.data()[i]);
    if (a != b) return a < b ? -1 : 1;
  }
  return size() < other.size() ? -1 : size() > other.size() ? 1 : 0;
}

using TableString = BasicTableString<char>;
using UTableString = BasicTableString<char16_t>;

}  // namespace qdf

#pragma GCC visibility pop
