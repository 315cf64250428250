#pragma once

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
struct NumberStringCheck {
  static bool valid(std::string_view text) noexcept;
  static bool valid(std::u16string_view text) noexcept;
  // The number spelled by `text`; throws InvalidNumberString when it is none.
  static NumberString make(std::string_view text);
  static NumberString make(std::u16string_view text);
};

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
  friend struct detail::NumberStringCheck;
  explicit NumberString(TableString checked) : TableString(checked) {}
};

}  // namespace qdf
