#pragma once

#include <boost/optional.hpp>
#include <kerv/core/tmpl/Expressions.hpp>
#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/ast/ConcreteValueExpr.hpp>
#include <veltrix/compiler/core/parser/ast/Family.hpp>
#include <veltrix/compiler/core/parser/ast/Ident.hpp>
#include <veltrix/compiler/core/parser/ast/Node.hpp>

namespace veltrix::compiler::core {

// One component of a value or object reference path: an identifier and,
// when it was written with parentheses, the evaluated index values.
class VELTRIX_CORE_API IdValueIndices
    : public detail::RecordNode<
          IdValueIndices, detail::Field<"ident", Ident>,
          detail::Field<"indices", boost::optional<kerv::core::tmpl::Expressions<ConcreteValueExpr>>>> {
 public:
  IdValueIndices(Ident const& ident, boost::optional<kerv::core::tmpl::Expressions<ConcreteValueExpr>> indices);
  VELTRIX_AST_RECORD_NODE(IdValueIndices);

  Ident const& ident() const;
  boost::optional<kerv::core::tmpl::Expressions<ConcreteValueExpr>> indices() const;
};

VELTRIX_AST_FAMILY(IdValueIndices);

// Two paths of value-reference components pairwise (identifier, then the
// index values); the shorter first.
VELTRIX_CORE_API int compare_id_value_indices(IdValueIndices const* first1, IdValueIndices const* last1,
                                              IdValueIndices const* first2, IdValueIndices const* last2);

}  // namespace veltrix::compiler::core
