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
#include <veltrix/compiler/core/parser/ast/ValueRefTail.hpp>
#include <veltrix/compiler/core/parser/ast/Variable.hpp>

namespace veltrix::compiler::core {

// A reference to a model value at evaluated positions: the leading path,
// the final identifier and an optional tail. Printed as the reserved call
// internal_value_ref__.
class VELTRIX_CORE_API ValueRef
    : public detail::RecordNode<ValueRef, detail::Field<"id", Ident>,
                                detail::Field<"leadingPath", kerv::core::tmpl::Expressions<IdValueIndices>>,
                                detail::Field<"tail", boost::optional<ValueRefTail>>,
                                detail::Field<"originalVariable", detail::IgnoreValue<boost::optional<Variable>>>,
                                detail::Field<"range", detail::IgnoreValue<qdf::Range>>>,
      public detail::Ranged<ValueRef> {
 public:
  // The identifier "x" with an empty range; no path, tail or variable.
  ValueRef();
  ValueRef(Ident const& id, kerv::core::tmpl::Expressions<IdValueIndices> const& leadingPath,
           boost::optional<ValueRefTail> const& tail, boost::optional<Variable> const& originalVariable,
           qdf::Range const& range);
  VELTRIX_AST_RECORD_NODE(ValueRef);

  Ident const& id() const;
  kerv::core::tmpl::Expressions<IdValueIndices> const& leadingPath() const;
  boost::optional<ValueRefTail> const& tail() const;
  // The variable this reference was converted from, when known.
  boost::optional<Variable> originalVariable() const;
  // The identifier of the first component of the leading path, else id().
  Ident firstId() const;

  // The reserved names under which a reference prints:
  // "internal_value_ref__" for the reference, "internal_value_ref_id_tail__"
  // for an identifier tail and "internal_value_ref_subs_tail__" for a
  // subscript tail.
  static qdf::NbId const& ctor();
  static qdf::NbId const& idTailCtor();
  static qdf::NbId const& subsTailCtor();
};

VELTRIX_AST_FAMILY(ValueRef);

}  // namespace veltrix::compiler::core
