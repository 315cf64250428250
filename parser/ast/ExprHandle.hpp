#pragma once

#include <veltrix/compiler/core/parser/ast/CowHandle.hpp>
#include <veltrix/compiler/core/parser/ast/Family.hpp>

namespace veltrix::compiler::core {

class Expr;

// The copy-on-write link through which nodes hold a single sub-expression.
// Include Expr.hpp to make, copy or read one.
using ExprHandle = detail::CowHandle<Expr>;

VELTRIX_AST_FAMILY(ExprHandle);

}  // namespace veltrix::compiler::core
