#pragma once

#include <veltrix/compiler/core/parser/ast/CowHandle.hpp>
#include <veltrix/compiler/core/parser/ast/Family.hpp>

namespace veltrix::compiler::core {

class EqnItem;

// The copy-on-write link to one equation item, through which if- and
// let-expressions hold their items. Include EqnItem.hpp to make or read one.
using EqnItemHandle = detail::CowHandle<EqnItem>;

VELTRIX_AST_FAMILY(EqnItemHandle);

}  // namespace veltrix::compiler::core
