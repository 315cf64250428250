#pragma once

#pragma GCC visibility push(default)

#include <qdf/CheckedText.hpp>
#include <qdf/Exception.hpp>
#include <qdf/TableString.hpp>
#include <string>
#include <string_view>

namespace qdf {

class NumberString;

// A text that is no number was made into one; the argument is the text.
class InvalidNumberString : public MessageException {
 public:
  explicit InvalidNumberString(std::u16string text);
};

namespace detail {

// The number rule, which every number text of the scanner passes: an
// optional "-", digits with an optional "." and more digits (or "." and at
// least one digit), an optional exponent ("e", "E", "d" or "D", an optional
// sign, at least one digit), then an optional imaginary unit "i" or "j".
// So "1.", ".5", "1d3" and "2.5e-3j" are numbers.
struct NumberStringRule {
  using Error = InvalidNumberString;
  static bool accepts(std::string_view text) noexcept;
  static bool accepts(std::u16string_view text) noexcept;
};
// valid(text), and make(text), which gives the number spelled by `text` or
// throws InvalidNumberString.
using NumberStringCheck = TextCheck<NumberString, NumberStringRule>;

}  // namespace detail

// The text of a number literal as written: interned narrow text that passed
// the number rule.
class NumberString : public TableString {
 public:
  // The shortest text that reads back as `value`; throws InvalidNumberString
  // for an infinity or not-a-number, which have no number text.
  explicit NumberString(double value);

  // The value, read the same in every locale; an imaginary unit is dropped
  // (the coefficient is the value). Never throws: a magnitude too large for
  // a double gives an infinity, one too small gives zero.
  double number() const noexcept;

 private:
  friend detail::NumberStringCheck;
  explicit NumberString(TableString checked) : TableString(checked) {}
};

}  // namespace qdf

#pragma GCC visibility pop
