#pragma once

#include <veltrix/compiler/core/parser/ast/IdParenIds.hpp>
#include <veltrix/compiler/core/parser/ast/detail/InternalRelations.hpp>

namespace veltrix::compiler::core {

// By the name's text, then the indices' texts.
VELTRIX_AST_INTERNAL_FAMILY(IdParenIds);

}  // namespace veltrix::compiler::core
