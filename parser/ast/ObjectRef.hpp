#pragma once

#include <boost/optional.hpp>
#include <kerv/core/tmpl/Expressions.hpp>
#include <qdf/NbId.hpp>
#include <qdf/Range.hpp>
#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/ast/Family.hpp>
#include <veltrix/compiler/core/parser/ast/IdValueIndices.hpp>
#include <veltrix/compiler/core/parser/ast/Ident.hpp>
#include <veltrix/compiler/core/parser/ast/IgnoreValue.hpp>
#include <veltrix/compiler/core/parser/ast/Located.hpp>
#include <veltrix/compiler/core/parser/ast/Node.hpp>
#include <veltrix/compiler/core/parser/ast/Variable.hpp>

namespace veltrix::compiler::core {

// A reference to a model member at evaluated positions: a path that is
// never empty. Printed as the reserved call internal_object_ref__.
class VELTRIX_CORE_API ObjectRef
    : public detail::RecordNode<ObjectRef, detail::Field<"ref", kerv::core::tmpl::Expressions1<IdValueIndices>>,
                                detail::Field<"originalVariable", detail::IgnoreValue<boost::optional<Variable>>>,
                                detail::Field<"range", detail::IgnoreValue<qdf::Range>>>,
      public detail::Ranged<ObjectRef> {
 public:
  ObjectRef(kerv::core::tmpl::Expressions1<IdValueIndices> const& ref,
            boost::optional<Variable> const& originalVariable, qdf::Range const& range);
  VELTRIX_AST_RECORD_NODE(ObjectRef);

  kerv::core::tmpl::Expressions1<IdValueIndices> const& ref() const;
  // The variable this reference was converted from, when known.
  boost::optional<Variable> originalVariable() const;
  // The identifier of the first component.
  Ident firstId() const;

  // "internal_object_ref__", the name of the reserved call.
  static qdf::NbId const& ctor();
};

VELTRIX_AST_FAMILY(ObjectRef);

}  // namespace veltrix::compiler::core
