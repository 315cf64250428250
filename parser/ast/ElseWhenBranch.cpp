/*
 * Defines equality and hash for the elsewhen branch; its constructors come from EventBranch.
 */
#include <veltrix/compiler/core/parser/ast/ElseWhenBranch.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Family.hpp>

namespace veltrix::compiler::core {

VELTRIX_AST_DEFINE_RELATIONS(ElseWhenBranch, equal, hash);

}  // namespace veltrix::compiler::core
