#pragma once

#include <boost/shared_ptr.hpp>
#include <qdf/NbId.hpp>
#include <qdf/Range.hpp>
#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/ast/Family.hpp>
#include <veltrix/compiler/core/parser/ast/Node.hpp>

namespace veltrix::compiler::core {

class Expr;

// A modechart transition condition with its precondition, held by value;
// printed as the reserved call internal_transition_expr__. Copies share
// both expressions.
class VELTRIX_CORE_API TransitionExpr
    : public detail::ValueNode<TransitionExpr, detail::Field<"expr", boost::shared_ptr<Expr>>,
                               detail::Field<"preCondition", boost::shared_ptr<Expr>>> {
 public:
  // Heap copies of both expressions.
  TransitionExpr(Expr const& expr, Expr const& preCondition);

  Expr const& expr() const noexcept { return *field<"expr">(); }
  Expr const& preCondition() const noexcept { return *field<"preCondition">(); }
  // The range of expr().
  qdf::Range range() const;

  // The reserved name "internal_transition_expr__".
  static qdf::NbId const& ctor();
};

VELTRIX_AST_FAMILY(TransitionExpr);

}  // namespace veltrix::compiler::core
