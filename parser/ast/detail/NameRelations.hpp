#pragma once

#include <veltrix/compiler/core/parser/ast/Name.hpp>
#include <veltrix/compiler/core/parser/ast/detail/InternalRelations.hpp>

namespace veltrix::compiler::core {

// The same record, the same list, or the identifiers' texts pair by pair.
VELTRIX_AST_INTERNAL_RELATIONS(Name, equal, hash);

}  // namespace veltrix::compiler::core
