#pragma once

#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/ast/Family.hpp>
#include <veltrix/compiler/core/parser/ast/ImplicitReference.hpp>
#include <veltrix/compiler/core/parser/ast/TaggedUnion.hpp>
#include <veltrix/compiler/core/parser/ast/ValueRef.hpp>
#include <veltrix/compiler/core/parser/ast/Variable.hpp>

namespace veltrix::compiler::core {

// One end of a through statement: 0 the star, 1 a member as written, 2 a
// member named by a value reference.
class VELTRIX_CORE_API ThroughLeaf : public detail::TaggedUnion<ImplicitReference, Variable, ValueRef> {
 public:
  // The star with an empty range.
  ThroughLeaf();
  using TaggedUnion::TaggedUnion;
};

// Alternatives order by index; two stars are equal. The star's hash is
// stored in it by equality as well as by the hash.
VELTRIX_AST_FAMILY(ThroughLeaf);

}  // namespace veltrix::compiler::core
