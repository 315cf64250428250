#pragma once

#include <veltrix/compiler/core/parser/ast/AnnotationsBlock.hpp>
#include <veltrix/compiler/core/parser/ast/detail/InternalRelations.hpp>

namespace veltrix::compiler::core {

// Unequal cached hashes first; then the class annotations pair by pair,
// then the member annotations.
VELTRIX_AST_INTERNAL_RELATIONS(AnnotationsBlock, equal, hash);

}  // namespace veltrix::compiler::core
