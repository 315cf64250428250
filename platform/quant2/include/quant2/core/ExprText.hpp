#pragma once

#pragma GCC visibility push(default)

#include <qdf/Exception.hpp>
#include <quant2/core/Factors.hpp>
#include <string>
#include <string_view>

namespace quant2::core {

// A text is no unit expression; the argument is the text.
class InvalidUnitExpression : public qdf::MessageException {
 public:
  explicit InvalidUnitExpression(std::string_view text);
};

// The unit expression syntax:
//   expression := term { ("*" | "/") term }
//   term       := primary [ "^" exponent ]
//   primary    := symbol | "1" | "(" expression ")"
//   exponent   := integer | "(" integer [ "/" digits ] ")"
//   integer    := [ "-" ] digits
// with blanks allowed between the parts. Numerators and denominators of
// exponents, as written and as they result, stay within 32-bit integers.

// The factors a text spells; throws InvalidUnitExpression when it spells none.
Factors parse_factors(std::string_view text);

// The canonical text of factors: the symbols with positive exponents joined by
// "*" (or "1" when there are none), then "/" and each symbol with a negative
// exponent, in symbol order; an exponent other than 1 follows as "^2" or
// "^(1/2)". It parses back to the same factors.
std::string to_raw_expr(Factors const& factors);

namespace detail {

// The text to keep for a unit expression written as `text`: the text
// unchanged. Throws InvalidUnitExpression when it is no unit expression.
std::string CheckExprString(std::string_view text);

}  // namespace detail

}  // namespace quant2::core

#pragma GCC visibility pop
