#pragma once

#include <qdf/Range.hpp>
#include <string>
#include <type_traits>
#include <veltrix/compiler/core/parser/ast/Expr.hpp>
#include <veltrix/compiler/core/parser/ast/ImplicitReference.hpp>
#include <veltrix/compiler/core/parser/ast/ToStringContext.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Printing.hpp>

// What the two argument unions of a connect statement share: the text and
// the range of the held argument, whichever union holds it.

namespace veltrix::compiler::core::detail {

// The star after the context's leading indentation, as an expression would
// stand; anything else printed as the expression it is or makes.
template <class Argument>
void append_argument(std::u16string& out, Argument const& argument, ToStringContext const& context) {
  argument.visit([&](auto const& held) {
    using Held = std::remove_cvref_t<decltype(held)>;
    if constexpr (std::is_same_v<Held, ImplicitReference>) {
      append_leading_indent(out, context);
      out += held.string();
    } else if constexpr (std::is_same_v<Held, Expr>) {
      append(out, held, context);
    } else {
      append(out, Expr(held), context);
    }
  });
}

template <class Argument>
qdf::Range argument_range(Argument const& argument) {
  return argument.visit([](auto const& held) -> qdf::Range {
    if constexpr (std::is_same_v<std::remove_cvref_t<decltype(held)>, Expr>)
      return expr_range(held);
    else
      return held.range();
  });
}

}  // namespace veltrix::compiler::core::detail
