#pragma once

#include <boost/optional.hpp>
#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/ast/Expr.hpp>
#include <veltrix/compiler/core/parser/parse/ParseTree.hpp>

namespace veltrix::compiler::core {

// The expression of a setup function's parse tree, or none when the tree
// holds anything outside the small language a setup function may compute
// with: names, dotted and subscripted (a call f(x) is a subscripted name),
// real numbers, the operators but der, colon ranges, parentheses, matrices,
// unit expressions {x, 'unit'}, value(x, 'unit') with an optional text, and
// field-value arrays. No diagnostic is raised: an unsupported expression is
// the caller's to report. Chains of operators and dotted names convert in
// loops; only nesting recurses.
VELTRIX_CORE_API boost::optional<Expr> to_setup_expr(ParseTree const& tree);

}  // namespace veltrix::compiler::core
