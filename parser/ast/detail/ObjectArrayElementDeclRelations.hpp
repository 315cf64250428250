#pragma once

#include <veltrix/compiler/core/parser/ast/ObjectArrayElementDecl.hpp>
#include <veltrix/compiler/core/parser/ast/detail/InternalRelations.hpp>

namespace veltrix::compiler::core {

// By the element, then the right side.
VELTRIX_AST_INTERNAL_FAMILY(ObjectArrayElementDecl);

}  // namespace veltrix::compiler::core
