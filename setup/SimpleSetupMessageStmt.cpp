/*
 * Holds the family definitions of both message statements; the template's own members are in the
 * header.
 */
#include <veltrix/compiler/core/parser/ast/detail/Family.hpp>
#include <veltrix/compiler/core/setup/SimpleSetupMessageStmt.hpp>

namespace veltrix::compiler::core {

VELTRIX_AST_DEFINE_FAMILY(SimpleSetupErrorStmt);
VELTRIX_AST_DEFINE_FAMILY(SimpleSetupWarningStmt);

}  // namespace veltrix::compiler::core
