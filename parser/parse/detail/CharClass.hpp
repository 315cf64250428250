#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// The classification of the 128 ASCII characters that drives the scanner.
namespace veltrix::compiler::core::detail {

struct CharClass {
  enum Value : std::uint32_t {
    Other,        // control characters that start no token, and all from 128 up
    Letter,       // A to Z, a to z
    Digit,        // 0 to 9
    Underscore,   // _
    LParen,       // (
    RParen,       // )
    LBrace,       // {
    RBrace,       // }
    LBracket,     // [
    RBracket,     // ]
    At,           // @
    Plus,         // +
    Minus,        // -
    Star,         // *
    Slash,        // /
    Backslash,    // the backslash
    Caret,        // ^
    Colon,        // :
    Dot,          // .
    Amp,          // &
    Bar,          // |
    Less,         // <
    Greater,      // >
    Tilde,        // ~
    Quote,        // '
    Semi,         // ;
    Comma,        // ,
    LineEnd,      // LF, VT, FF, CR
    Equals,       // =
    Percent,      // % and NUL, which the scanner reads as "%"
    Sharp,        // #
    Blank,        // TAB and space
    Bang,         // !
    Question,     // ?
    Dollar,       // $
    Backquote,    // `
    DoubleQuote,  // "
    CtrlZ,        // SUB (26)
  };

  CharClass() = delete;
};

inline constexpr std::size_t char_class_count = CharClass::CtrlZ + 1;
static_assert(char_class_count == 38);

namespace char_class_detail {

// The characters first to last (inclusive) are of class cls.
struct Span {
  char16_t first;
  char16_t last;
  CharClass::Value cls;
};

constexpr Span span(char16_t c, CharClass::Value cls) { return {c, c, cls}; }
constexpr Span span(char16_t first, char16_t last, CharClass::Value cls) { return {first, last, cls}; }

constexpr Span spans[] = {
    span(1, 8, CharClass::Other),        span(14, 25, CharClass::Other),
    span(27, 31, CharClass::Other),      span(127, CharClass::Other),
    span(u'A', u'Z', CharClass::Letter), span(u'a', u'z', CharClass::Letter),
    span(u'0', u'9', CharClass::Digit),  span(u'_', CharClass::Underscore),
    span(u'(', CharClass::LParen),       span(u')', CharClass::RParen),
    span(u'{', CharClass::LBrace),       span(u'}', CharClass::RBrace),
    span(u'[', CharClass::LBracket),     span(u']', CharClass::RBracket),
    span(u'@', CharClass::At),           span(u'+', CharClass::Plus),
    span(u'-', CharClass::Minus),        span(u'*', CharClass::Star),
    span(u'/', CharClass::Slash),        span(u'\\', CharClass::Backslash),
    span(u'^', CharClass::Caret),        span(u':', CharClass::Colon),
    span(u'.', CharClass::Dot),          span(u'&', CharClass::Amp),
    span(u'|', CharClass::Bar),          span(u'<', CharClass::Less),
    span(u'>', CharClass::Greater),      span(u'~', CharClass::Tilde),
    span(u'\'', CharClass::Quote),       span(u';', CharClass::Semi),
    span(u',', CharClass::Comma),        span(u'\n', u'\r', CharClass::LineEnd),  // 10 to 13
    span(u'=', CharClass::Equals),       span(0, CharClass::Percent),
    span(u'%', CharClass::Percent),      span(u'#', CharClass::Sharp),
    span(u'\t', CharClass::Blank),       span(u' ', CharClass::Blank),
    span(u'!', CharClass::Bang),         span(u'?', CharClass::Question),
    span(u'$', CharClass::Dollar),       span(u'`', CharClass::Backquote),
    span(u'"', CharClass::DoubleQuote),  span(26, CharClass::CtrlZ),
};

// Fails to compile unless the spans give every character below 128 exactly
// one class.
consteval std::array<CharClass::Value, 128> build() {
  std::array<CharClass::Value, 128> table{};
  std::array<bool, 128> seen{};
  for (auto const& s : spans) {
    for (auto c = s.first; c <= s.last; ++c) {
      if (c >= table.size() || seen[c]) {
        throw "character outside the table or classified twice";
      }
      seen[c] = true;
      table[c] = s.cls;
    }
  }
  for (bool const classified : seen) {
    if (!classified) {
      throw "character without a class";
    }
  }
  return table;
}

}  // namespace char_class_detail

inline constexpr std::array<CharClass::Value, 128> char_classes = char_class_detail::build();

// Characters from 128 up have no entry; they classify as Other.
constexpr CharClass::Value char_class(char16_t c) {
  return c < char_classes.size() ? char_classes[c] : CharClass::Other;
}

}  // namespace veltrix::compiler::core::detail
