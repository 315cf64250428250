#pragma once

#include <veltrix/compiler/core/parser/ast/MemberAnnotation.hpp>
#include <veltrix/compiler/core/parser/ast/detail/InternalRelations.hpp>

namespace veltrix::compiler::core {

// Unequal cached hashes first; then the members' texts pair by pair, then
// the pairs.
VELTRIX_AST_INTERNAL_RELATIONS(MemberAnnotation, equal, hash);

}  // namespace veltrix::compiler::core
