#pragma once

#include <veltrix/compiler/core/parser/ast/ImportStmt.hpp>
#include <veltrix/compiler/core/parser/ast/detail/InternalRelations.hpp>

namespace veltrix::compiler::core {

// The same record, or equal names and then equal flags.
VELTRIX_AST_INTERNAL_RELATIONS(ImportStmt, equal, hash);

}  // namespace veltrix::compiler::core
