#pragma once

#include <veltrix/compiler/core/parser/ast/ImplicitReference.hpp>
#include <veltrix/compiler/core/parser/ast/detail/InternalRelations.hpp>

namespace veltrix::compiler::core {

// No field counts: stars are equal and hash to the fold of the one ignored
// range. Equality compares the cached hashes first, so it also stores them.
VELTRIX_AST_INTERNAL_FAMILY(ImplicitReference);

}  // namespace veltrix::compiler::core
