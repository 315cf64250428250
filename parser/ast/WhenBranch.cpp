/*
 * Defines the equality and hash relations declared for WhenBranch, using the family macro.
 */
#include <veltrix/compiler/core/parser/ast/WhenBranch.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Family.hpp>

namespace veltrix::compiler::core {

VELTRIX_AST_DEFINE_RELATIONS(WhenBranch, equal, hash);

}  // namespace veltrix::compiler::core
