#pragma once

#include <qdf/Range.hpp>
#include <string>
#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/ast/IgnoreValue.hpp>
#include <veltrix/compiler/core/parser/ast/Located.hpp>
#include <veltrix/compiler/core/parser/ast/Node.hpp>

namespace veltrix::compiler::core {

// "*", written for a branch end or a connection argument that the model
// leaves implicit. Held by value; every star is equal to every other and
// hashes alike, whatever its range. It has no public comparison: the unions
// that hold it apply its internal members
// (detail/ImplicitReferenceRelations.hpp).
class VELTRIX_CORE_API ImplicitReference
    : public detail::ValueNode<ImplicitReference, detail::Field<"range", detail::IgnoreValue<qdf::Range>>>,
      public detail::Ranged<ImplicitReference> {
 public:
  // `range` is where the star stands.
  explicit ImplicitReference(qdf::Range const& range);

  // "*".
  std::u16string string() const;
};

}  // namespace veltrix::compiler::core
