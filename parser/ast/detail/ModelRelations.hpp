#pragma once

#include <veltrix/compiler/core/parser/ast/Model.hpp>
#include <veltrix/compiler/core/parser/ast/detail/InternalRelations.hpp>

namespace veltrix::compiler::core {

// The same record; else type, name, base class, body, attributes, source
// kind and setup function (equal when compare gives 0, so positions count).
VELTRIX_AST_INTERNAL_RELATIONS(Model, equal);

}  // namespace veltrix::compiler::core
