/*
 * Declares the node for a relative member reference: how far, which identifier, and optional
 * subscripts, along with the source range. The class combines the record base, which holds the
 * fields, with the Located base.
 */
#pragma once

#include <boost/optional.hpp>
#include <qdf/Location.hpp>
#include <qdf/NbId.hpp>
#include <qdf/Positive.hpp>
#include <qdf/Range.hpp>
#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/ast/Family.hpp>
#include <veltrix/compiler/core/parser/ast/IgnoreValue.hpp>
#include <veltrix/compiler/core/parser/ast/Located.hpp>
#include <veltrix/compiler/core/parser/ast/Node.hpp>
#include <veltrix/compiler/core/parser/ast/ParenSubs.hpp>

namespace veltrix::compiler::core {

// A member named by a depth and an identifier, optionally subscripted;
// printed as the reserved call internal_relative_path__.
class VELTRIX_CORE_API RelativePathVariable
    : public detail::RecordNode<RelativePathVariable, detail::Field<"depth", qdf::Positive<unsigned long>>,
                                detail::Field<"id", qdf::NbId>, detail::Field<"subs", boost::optional<ParenSubs>>,
                                detail::Field<"range", detail::IgnoreValue<qdf::Range>>>,
      public detail::Located<RelativePathVariable> {
 public:
  // The depth arrives already wrapped as qdf::Positive, so the constructor makes no check of its
  // own. The order of the arguments is that of the fields.
  RelativePathVariable(qdf::Positive<unsigned long> const& depth, qdf::NbId const& id,
                       boost::optional<ParenSubs> const& subs, qdf::Range const& range);
  VELTRIX_AST_RECORD_NODE(RelativePathVariable);

  qdf::Positive<unsigned long> const& depth() const;
  qdf::NbId const& id() const;
  // At most one subscript list, belonging to the identifier; test it before dereferencing.
  boost::optional<ParenSubs> const& subs() const;

  // "internal_relative_path__", the name of the reserved call.
  static qdf::NbId const& ctor();
};

// Paired with VELTRIX_AST_DEFINE_FAMILY in the source; the two must name the same class.
VELTRIX_AST_FAMILY(RelativePathVariable);

}  // namespace veltrix::compiler::core
