#pragma once

#include <veltrix/compiler/core/parser/ast/ForLoop.hpp>
#include <veltrix/compiler/core/parser/ast/detail/InternalRelations.hpp>

namespace veltrix::compiler::core {

// The same record; else the pair, then the body.
VELTRIX_AST_INTERNAL_RELATIONS(ForLoop, equal, hash);

}  // namespace veltrix::compiler::core
