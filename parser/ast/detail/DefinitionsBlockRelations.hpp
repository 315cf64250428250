#pragma once

#include <veltrix/compiler/core/parser/ast/DefinitionsBlock.hpp>
#include <veltrix/compiler/core/parser/ast/detail/InternalRelations.hpp>

namespace veltrix::compiler::core {

// The same record; else the items pair by pair, then the attributes.
VELTRIX_AST_INTERNAL_RELATIONS(DefinitionsBlock, equal);

}  // namespace veltrix::compiler::core
