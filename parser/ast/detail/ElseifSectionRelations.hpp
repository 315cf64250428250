#pragma once

#include <veltrix/compiler/core/parser/ast/ElseifSection.hpp>
#include <veltrix/compiler/core/parser/ast/detail/InternalRelations.hpp>

namespace veltrix::compiler::core {

// As the if branch's: hashes first, the predicates, the bodies by value.
VELTRIX_AST_INTERNAL_RELATIONS(ElseifSection, equal, hash);

}  // namespace veltrix::compiler::core
