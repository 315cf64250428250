#pragma once

#include <veltrix/compiler/core/parser/ast/CowHandle.hpp>
#include <veltrix/compiler/core/parser/ast/Family.hpp>

namespace veltrix::compiler::core {

class NamedArgumentName;

// The copy-on-write link through which a named argument holds its name.
// Include NamedArgumentName.hpp to make or read one.
using NamedArgumentNameHandle = detail::CowHandle<NamedArgumentName>;

VELTRIX_AST_FAMILY(NamedArgumentNameHandle);

}  // namespace veltrix::compiler::core
