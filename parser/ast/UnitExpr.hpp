#pragma once

#include <qdf/Range.hpp>
#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/ast/ExprHandle.hpp>
#include <veltrix/compiler/core/parser/ast/IgnoreValue.hpp>
#include <veltrix/compiler/core/parser/ast/Literal.hpp>
#include <veltrix/compiler/core/parser/ast/Node.hpp>

namespace veltrix::compiler::core {

// An expression with a unit, written {expr, 'unit'}.
class VELTRIX_CORE_API UnitExpr : public detail::RecordNode<UnitExpr,
                                                            ExprHandle,                         // expr
                                                            UnitLiteral,                        // unit
                                                            detail::IgnoreValue<qdf::Range>> {  // range
 public:
  // The expression is copied into a new handle.
  UnitExpr(Expr const& expr, UnitLiteral const& unit, qdf::Range const& range);
  VELTRIX_AST_RECORD_NODE(UnitExpr);

  Expr const& expr() const;
  UnitLiteral const& unit() const;
  qdf::Range range() const;
};

}  // namespace veltrix::compiler::core
