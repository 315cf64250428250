/*
 * Supplies the node's family definitions and the reserved name it prints under; the rest is inline
 * in the header.
 */
#include <veltrix/compiler/core/parser/ast/ModechartEqnExpr.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Family.hpp>
#include <veltrix/compiler/core/parser/ast/detail/ReservedName.hpp>

namespace veltrix::compiler::core {

VELTRIX_AST_DEFINE_FAMILY(ModechartEqnExpr);

qdf::NbId const& ModechartEqnExpr::ctor() { return detail::reserved_name<"internal_modechart_eqn_expr__">(); }

}  // namespace veltrix::compiler::core
