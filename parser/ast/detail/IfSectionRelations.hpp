#pragma once

#include <veltrix/compiler/core/parser/ast/IfSection.hpp>
#include <veltrix/compiler/core/parser/ast/detail/InternalRelations.hpp>

namespace veltrix::compiler::core {

// Unequal cached hashes first; then the predicates, then the bodies by
// value (two branches with distinct but equal bodies are equal).
VELTRIX_AST_INTERNAL_RELATIONS(IfSection, equal, hash);

}  // namespace veltrix::compiler::core
