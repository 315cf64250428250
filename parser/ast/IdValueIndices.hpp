#pragma once

#include <boost/optional.hpp>
#include <kerv/core/tmpl/Expressions.hpp>
#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/ast/ConcreteValueExpr.hpp>
#include <veltrix/compiler/core/parser/ast/Ident.hpp>
#include <veltrix/compiler/core/parser/ast/Node.hpp>

namespace veltrix::compiler::core {

// One component of a value or object reference path: an identifier and,
// when it was written with parentheses, the evaluated index values.
class VELTRIX_CORE_API IdValueIndices
    : public detail::RecordNode<IdValueIndices,
                                Ident,                                                                // ident
                                boost::optional<kerv::core::tmpl::Expressions<ConcreteValueExpr>>> {  // indices
 public:
  IdValueIndices(Ident const& ident, boost::optional<kerv::core::tmpl::Expressions<ConcreteValueExpr>> indices);
  VELTRIX_AST_RECORD_NODE(IdValueIndices);

  Ident const& ident() const;
  boost::optional<kerv::core::tmpl::Expressions<ConcreteValueExpr>> indices() const;
};

}  // namespace veltrix::compiler::core
