#pragma once

#include <veltrix/compiler/core/parser/ast/VLXFunction.hpp>
#include <veltrix/compiler/core/parser/ast/detail/InternalRelations.hpp>

namespace veltrix::compiler::core {

// The same record; else the fields in order. Locations take no part, and
// nothing hashes a function.
VELTRIX_AST_INTERNAL_RELATIONS(VLXFunction, equal);

}  // namespace veltrix::compiler::core
