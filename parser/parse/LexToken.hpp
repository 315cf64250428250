#pragma once

#include <cstddef>
#include <iosfwd>
#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/parse/Kind.hpp>

namespace veltrix::compiler::core {

// One token of the scanner: a length in UTF-16 units and a kind. Tokens carry
// no position: each starts where the previous one ended, so a consumer adds
// up the lengths. Error markers, implicit commas and the line end at the end
// of the input have length 0.
struct VELTRIX_CORE_API LexToken {
  std::size_t length = 0;
  Kind kind = EMPTY;

  // {0, EMPTY}: what Tokenizer::next returns at the end of the input.
  static LexToken const INVALID_TOKEN;

  // The longest dump, its terminating NUL included, fits this many units.
  static constexpr std::size_t dump_capacity = 64;
  // Writes "NAME (length ) ", NUL-terminated, and returns a pointer to the NUL.
  char16_t* dump(char16_t* out) const;

  friend bool operator==(LexToken const&, LexToken const&) = default;
};

inline constexpr LexToken LexToken::INVALID_TOKEN{0, EMPTY};

// Writes the dump, ends the line and flushes.
VELTRIX_CORE_API std::ostream& operator<<(std::ostream& out, LexToken const& token);

}  // namespace veltrix::compiler::core
