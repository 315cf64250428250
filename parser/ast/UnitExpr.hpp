/*
 * Pairs an expression with a unit literal in one syntax node whose three fields are looked up by
 * name. The child sits behind an ExprHandle, and expr() looks through it, so callers work with a
 * plain Expr.
 */
#pragma once

#include <qdf/Range.hpp>
#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/ast/ExprHandle.hpp>
#include <veltrix/compiler/core/parser/ast/Family.hpp>
#include <veltrix/compiler/core/parser/ast/IgnoreValue.hpp>
#include <veltrix/compiler/core/parser/ast/Literal.hpp>
#include <veltrix/compiler/core/parser/ast/Located.hpp>
#include <veltrix/compiler/core/parser/ast/Node.hpp>

namespace veltrix::compiler::core {

// An expression with a unit, written {expr, 'unit'}.
class VELTRIX_CORE_API UnitExpr
    : public detail::RecordNode<UnitExpr, detail::Field<"expr", ExprHandle>, detail::Field<"unit", UnitLiteral>,
                                detail::Field<"range", detail::IgnoreValue<qdf::Range>>>,
      public detail::Ranged<UnitExpr> {
 public:
  // The expression is copied into a new handle.
  UnitExpr(Expr const& expr, UnitLiteral const& unit, qdf::Range const& range);
  VELTRIX_AST_RECORD_NODE(UnitExpr);

  // Refers to the expression inside the node's handle, not to the object once passed to the
  // constructor, which may be gone by then.
  Expr const& expr() const;
  UnitLiteral const& unit() const;
};

VELTRIX_AST_FAMILY(UnitExpr);

}  // namespace veltrix::compiler::core
