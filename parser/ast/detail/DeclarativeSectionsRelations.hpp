#pragma once

#include <veltrix/compiler/core/parser/ast/DeclarativeSections.hpp>
#include <veltrix/compiler/core/parser/ast/detail/InternalRelations.hpp>

namespace veltrix::compiler::core {

// Unequal cached hashes first; then the blocks (the same record, or list by
// list), then the annotations blocks.
VELTRIX_AST_INTERNAL_RELATIONS(DeclarativeSections, equal, hash);

}  // namespace veltrix::compiler::core
