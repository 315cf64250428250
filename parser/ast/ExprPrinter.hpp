#pragma once

#include <iosfwd>
#include <string>
#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/ast/EqnItem.hpp>
#include <veltrix/compiler/core/parser/ast/Expr.hpp>
#include <veltrix/compiler/core/parser/ast/ToStringContext.hpp>

namespace veltrix::compiler::core {

// The source text of `expr` under `context`: the context's output function
// decides first; otherwise the expression prints in the form the parser
// reads back, internal kinds as calls of their reserved names. Exceptions of
// the context's functions pass through.
VELTRIX_CORE_API std::u16string to_string(Expr const& expr, ToStringContext const& context);
// Under a default context.
VELTRIX_CORE_API std::u16string to_string(Expr const& expr);
// Under a default context in user wording: internal kinds without their
// reserved calls, converted references as the variable they came from.
VELTRIX_CORE_API std::u16string to_user_string(Expr const& expr);
// The default-context text in the local narrow encoding.
VELTRIX_CORE_API std::ostream& operator<<(std::ostream& out, Expr const& expr);

// An equation item as a statement at the context's indentation, without
// terminator.
VELTRIX_CORE_API std::u16string to_string(EqnItem const& item, ToStringContext context);
VELTRIX_CORE_API std::ostream& operator<<(std::ostream& out, EqnItem const& item);

// An assert item at the context's indentation; nothing else of the context
// applies.
VELTRIX_CORE_API std::u16string to_string(EqnAssertion const& assertion, ToStringContext context);
VELTRIX_CORE_API std::ostream& operator<<(std::ostream& out, EqnAssertion const& assertion);

}  // namespace veltrix::compiler::core
