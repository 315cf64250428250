#pragma once

#include <kerv/core/tmpl/Expressions.hpp>
#include <qdf/Location.hpp>
#include <qdf/Range.hpp>
#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/ast/Family.hpp>
#include <veltrix/compiler/core/parser/ast/IdentValuePair.hpp>
#include <veltrix/compiler/core/parser/ast/IgnoreValue.hpp>
#include <veltrix/compiler/core/parser/ast/Located.hpp>
#include <veltrix/compiler/core/parser/ast/Node.hpp>

namespace veltrix::compiler::core {

// A structure-like array {a = 1, b = 2}.
class VELTRIX_CORE_API FieldValueArrayExpr
    : public detail::RecordNode<FieldValueArrayExpr,
                                detail::Field<"pairList", kerv::core::tmpl::Expressions<IdentValuePair>>,
                                detail::Field<"range", detail::IgnoreValue<qdf::Range>>>,
      public detail::Located<FieldValueArrayExpr> {
 public:
  // Shares the list.
  FieldValueArrayExpr(kerv::core::tmpl::Expressions<IdentValuePair> const& pairs, qdf::Range const& range);
  VELTRIX_AST_RECORD_NODE(FieldValueArrayExpr);

  kerv::core::tmpl::Expressions<IdentValuePair> const& pairList() const;
  // 0 for either form of the empty list.
  unsigned long numPairs() const;
  // `i` below numPairs().
  IdentValuePair const& pair(unsigned long i) const;
};

VELTRIX_AST_FAMILY(FieldValueArrayExpr);

}  // namespace veltrix::compiler::core
