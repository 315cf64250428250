#include <algorithm>
#include <array>
#include <cassert>
#include <string_view>
#include <veltrix/compiler/core/parser/parse/Kind.hpp>
#include <veltrix/compiler/core/parser/parse/detail/KindTable.hpp>

namespace veltrix::compiler::core {

namespace {

using detail::kind_rows;
using detail::reserved_word_entry;

#define VELTRIX_CORE_CATEGORY_NAME(name) u"" #name,
constexpr char16_t const* category_names[] = {VELTRIX_CORE_KIND_CATEGORIES(VELTRIX_CORE_CATEGORY_NAME)};
#undef VELTRIX_CORE_CATEGORY_NAME

detail::KindRow const& row(Kind kind) {
  assert(kind < kind_count);
  return kind_rows[kind];
}

bool has_flag(Kind kind, detail::KindFlag flag) { return (row(kind).flags & flag) != 0; }

// Calls f(kind, word) for each reserved word in kind order.
template <class F>
constexpr void for_each_reserved_word(F f) {
  for (std::size_t k = 0; k < kind_count; ++k) {
    if (auto const word = reserved_word_entry(Kind(k)); !word.empty()) {
      f(Kind(k), word);
    }
  }
}

constexpr std::size_t longest_reserved_word = [] {
  std::size_t longest = 0;
  for_each_reserved_word([&](Kind, std::u16string_view word) { longest = std::max(longest, word.size()); });
  return longest;
}();
static_assert(longest_reserved_word == 13);  // "intermediates"

// The reserved words grouped by length, each group in kind order, so that a
// lookup compares only texts of the right length.
struct ReservedWordIndex {
  // The group of length L is kinds[group_start[L]] up to kinds[group_start[L + 1]].
  std::array<std::size_t, longest_reserved_word + 2> group_start{};
  std::array<Kind, kind_count> kinds{};
};

constexpr ReservedWordIndex reserved_word_index = [] {
  ReservedWordIndex index;
  // Count the words of each length, turn the counts into group starts, then
  // place the words; placing them in kind order keeps each group in order.
  for_each_reserved_word([&](Kind, std::u16string_view word) { ++index.group_start[word.size() + 1]; });
  for (std::size_t length = 1; length < index.group_start.size(); ++length) {
    index.group_start[length] += index.group_start[length - 1];
  }
  auto next = index.group_start;
  for_each_reserved_word([&](Kind kind, std::u16string_view word) { index.kinds[next[word.size()]++] = kind; });
  return index;
}();

}  // namespace

char16_t const* kind_name(Kind kind) { return row(kind).name; }

char16_t const* kind_uname(Kind kind) { return kind_name(kind); }

char16_t const* kind_image(Kind kind) { return row(kind).image; }

KindCategory::Value kind_category(Kind kind) { return row(kind).category; }

char16_t const* kind_category_name(KindCategory::Value category) {
  assert(category >= 0 && static_cast<std::size_t>(category) < std::size(category_names));
  return category_names[category];
}

bool is_implicit_eol(Kind kind) { return has_flag(kind, detail::IMPLICIT_EOL); }

bool can_modify_whitespace(Kind kind) { return has_flag(kind, detail::MODIFIES_WS); }

bool is_statement_start(Kind kind) { return has_flag(kind, detail::STMT_START); }

bool is_statement_end(Kind kind) { return has_flag(kind, detail::STMT_END); }

bool is_bracket_skip(Kind kind) { return has_flag(kind, detail::BRACKET_SKIP); }

bool is_reserved_word(Kind kind) {
  assert(kind < kind_count);
  return !reserved_word_entry(kind).empty();
}

Kind reserved_word(char16_t const* text, std::size_t length) {
  // No reserved word is that long, so the text need not be read.
  if (length > longest_reserved_word) {
    return no_kind;
  }
  std::u16string_view const wanted(text, length);
  auto const& starts = reserved_word_index.group_start;
  for (auto i = starts[length]; i < starts[length + 1]; ++i) {
    if (auto const kind = reserved_word_index.kinds[i]; reserved_word_entry(kind) == wanted) {
      return kind;
    }
  }
  return no_kind;
}

std::vector<std::u16string> reserved_words() {
  static std::vector<std::u16string> const words = [] {
    std::vector<std::u16string> result;
    for_each_reserved_word([&](Kind, std::u16string_view word) { result.emplace_back(word); });
    return result;
  }();
  return words;
}

}  // namespace veltrix::compiler::core
