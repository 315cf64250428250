#pragma once

#include <qdf/Location.hpp>
#include <qdf/Range.hpp>
#include <vector>
#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/ast/Family.hpp>
#include <veltrix/compiler/core/parser/ast/IgnoreValue.hpp>
#include <veltrix/compiler/core/parser/ast/Located.hpp>
#include <veltrix/compiler/core/parser/ast/Node.hpp>

namespace veltrix::compiler::core {

class Expr;

// A matrix literal [a b; c d]: rows in source order, which may differ in
// length.
class VELTRIX_CORE_API MatrixExpr
    : public detail::RecordNode<MatrixExpr, detail::Field<"rows", std::vector<std::vector<Expr>>>,
                                detail::Field<"range", detail::IgnoreValue<qdf::Range>>>,
      public detail::Located<MatrixExpr> {
 public:
  MatrixExpr(std::vector<std::vector<Expr>> const& rows, qdf::Range const& range);
  VELTRIX_AST_RECORD_NODE(MatrixExpr);

  std::vector<std::vector<Expr>> const& rows() const;
  unsigned long numOfRows() const;
  // `i` below numOfRows(), `j` below the row's size.
  std::vector<Expr> const& row(unsigned long i) const;
  Expr const& element(unsigned long i, unsigned long j) const;
};

VELTRIX_AST_FAMILY(MatrixExpr);

}  // namespace veltrix::compiler::core
