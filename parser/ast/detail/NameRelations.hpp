#pragma once

#include <veltrix/compiler/core/parser/ast/Name.hpp>
#include <veltrix/compiler/core/parser/ast/detail/InternalRelations.hpp>

namespace veltrix::compiler::core {

// By the identifiers' texts pair by pair (the same record or list counts as
// equal at once); the digest is the texts' bytes; stripping copies shared
// records. The setup assignments reach all six.
VELTRIX_AST_INTERNAL_FAMILY(Name);

}  // namespace veltrix::compiler::core
