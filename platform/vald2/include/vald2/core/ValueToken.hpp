#pragma once

#pragma GCC visibility push(default)

#include <string>
#include <variant>

namespace vald2::core {

// A number as written in source: digits with an optional fraction and
// exponent, or inf or nan, after any number of minus signs.
class NumericValueToken {
 public:
  explicit NumericValueToken(std::string text) : text_(std::move(text)) {}
  std::string const& text() const noexcept { return text_; }
  friend bool operator==(NumericValueToken const&, NumericValueToken const&) = default;

 private:
  std::string text_;
};

// A quoted text as written in source, without its quotes (a quote inside
// stays doubled).
class StringValueToken {
 public:
  explicit StringValueToken(std::string text) : text_(std::move(text)) {}
  std::string const& text() const noexcept { return text_; }
  friend bool operator==(StringValueToken const&, StringValueToken const&) = default;

 private:
  std::string text_;
};

// One argument of the printed form of a value.
using ValueToken = std::variant<NumericValueToken, StringValueToken>;

// The token as source text (UTF-8): a number as its text, a quoted text
// between single quotes.
std::string as_numbra(ValueToken const& token);

}  // namespace vald2::core

#pragma GCC visibility pop
