#pragma once

#include <veltrix/compiler/core/parser/ast/ClassInitializer.hpp>
#include <veltrix/compiler/core/parser/ast/detail/InternalRelations.hpp>

namespace veltrix::compiler::core {

// Unequal cached hashes first; then the names, then the arguments pair by
// pair.
VELTRIX_AST_INTERNAL_RELATIONS(ClassInitializer, equal, hash);

}  // namespace veltrix::compiler::core
