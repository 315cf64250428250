#pragma once

#pragma GCC visibility push(default)

#include <qdf/TableString.hpp>
#include <string_view>

namespace quant2::core {

// The interned text of a unit expression, as written. Whoever makes one from
// outside text checks it first with detail::CheckExprString.
class ExprString : public qdf::BasicTableString<char> {
 public:
  ExprString() = default;
  explicit ExprString(qdf::BasicTableString<char> const& text) : BasicTableString(text) {}
  explicit ExprString(std::string_view text) : BasicTableString(text) {}
};

}  // namespace quant2::core

#pragma GCC visibility pop
