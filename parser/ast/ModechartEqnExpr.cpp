#include <veltrix/compiler/core/parser/ast/ModechartEqnExpr.hpp>
#include <veltrix/compiler/core/parser/ast/detail/ReservedName.hpp>

namespace veltrix::compiler::core {

qdf::NbId const& ModechartEqnExpr::ctor() { return detail::reserved_name<"internal_modechart_eqn_expr__">(); }

}  // namespace veltrix::compiler::core
