#pragma once

#include <veltrix/compiler/core/parser/ast/CowHandle.hpp>

namespace veltrix::compiler::core {

class NamedArgumentName;

// The copy-on-write link through which a named argument holds its name.
// Include NamedArgumentName.hpp to make or read one.
using NamedArgumentNameHandle = detail::CowHandle<NamedArgumentName>;

}  // namespace veltrix::compiler::core
