/*
 * Keeps a value(...) form as one node with an expression, a unit and an optional text. Both
 * written forms share this type, so code that must tell them apart asks cvLiteral(). The
 * expression is held through an ExprHandle and handed out as a plain Expr.
 */
#pragma once

#include <boost/optional.hpp>
#include <qdf/Range.hpp>
#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/ast/ExprHandle.hpp>
#include <veltrix/compiler/core/parser/ast/Family.hpp>
#include <veltrix/compiler/core/parser/ast/IgnoreValue.hpp>
#include <veltrix/compiler/core/parser/ast/Literal.hpp>
#include <veltrix/compiler/core/parser/ast/Located.hpp>
#include <veltrix/compiler/core/parser/ast/Node.hpp>

namespace veltrix::compiler::core {

// The form value(expr, 'unit') or value(expr, 'unit', 'text'); the
// character vector is the third argument, absent in the first form.
class VELTRIX_CORE_API ValueExpr
    : public detail::RecordNode<ValueExpr, detail::Field<"expr", ExprHandle>, detail::Field<"unit", UnitLiteral>,
                                detail::Field<"cvLiteral", boost::optional<CharacterVectorLiteral>>,
                                detail::Field<"range", detail::IgnoreValue<qdf::Range>>>,
      public detail::Ranged<ValueExpr> {
 public:
  // No third argument.
  ValueExpr(Expr const& expr, UnitLiteral const& unit, qdf::Range const& range);
  // The text counts as present even when it is empty, since the literal itself is stored.
  ValueExpr(Expr const& expr, UnitLiteral const& unit, CharacterVectorLiteral const& cvLiteral,
            qdf::Range const& range);
  VELTRIX_AST_RECORD_NODE(ValueExpr);

  Expr const& expr() const;
  UnitLiteral const& unit() const;
  // Test it before reading: it is boost::none for a node built without the third argument.
  boost::optional<CharacterVectorLiteral> const& cvLiteral() const;
};

VELTRIX_AST_FAMILY(ValueExpr);

}  // namespace veltrix::compiler::core
