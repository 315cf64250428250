#pragma once

#include <veltrix/compiler/core/parser/ast/ElseSection.hpp>
#include <veltrix/compiler/core/parser/ast/detail/InternalRelations.hpp>

namespace veltrix::compiler::core {

// Unequal cached hashes first; then the bodies by value.
VELTRIX_AST_INTERNAL_RELATIONS(ElseSection, equal, hash);

}  // namespace veltrix::compiler::core
