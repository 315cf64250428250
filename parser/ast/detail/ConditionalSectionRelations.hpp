#pragma once

#include <veltrix/compiler/core/parser/ast/ConditionalSection.hpp>
#include <veltrix/compiler/core/parser/ast/detail/InternalRelations.hpp>

namespace veltrix::compiler::core {

// Unequal cached hashes first; then the if branch, the elseif branches pair
// by pair, and the else branches (both absent, or both present and equal).
VELTRIX_AST_INTERNAL_RELATIONS(ConditionalSection, equal, hash);

}  // namespace veltrix::compiler::core
