#pragma once

#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/ast/Family.hpp>
#include <veltrix/compiler/core/parser/ast/Ident.hpp>
#include <veltrix/compiler/core/parser/ast/ParenSubs.hpp>
#include <veltrix/compiler/core/parser/ast/TaggedUnion.hpp>

namespace veltrix::compiler::core {

// What follows the final identifier of a value reference: 0 a subscript
// list, 1 one more identifier.
class VELTRIX_CORE_API ValueRefTail : public detail::TaggedUnion<ParenSubs, Ident> {
 public:
  // An empty subscript list with an empty range.
  ValueRefTail();
  using TaggedUnion::TaggedUnion;
};

VELTRIX_AST_FAMILY(ValueRefTail);

}  // namespace veltrix::compiler::core
