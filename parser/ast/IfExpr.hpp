#pragma once

#include <qdf/Range.hpp>
#include <vector>
#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/ast/ElseifBranch.hpp>
#include <veltrix/compiler/core/parser/ast/EqnItemHandle.hpp>
#include <veltrix/compiler/core/parser/ast/ExprHandle.hpp>
#include <veltrix/compiler/core/parser/ast/IgnoreValue.hpp>
#include <veltrix/compiler/core/parser/ast/Node.hpp>

namespace veltrix::compiler::core {

// if condition, items, elseif branches, else items, end. Without an else
// part the else items are empty.
class VELTRIX_CORE_API IfExpr : public detail::RecordNode<IfExpr,
                                                          ExprHandle,                         // condition
                                                          std::vector<EqnItemHandle>,         // ifEqnItems
                                                          std::vector<EqnItemHandle>,         // elseEqnItems
                                                          std::vector<ElseifBranch>,          // elseifBranches
                                                          detail::IgnoreValue<qdf::Range>> {  // range
 public:
  // The condition Time(), no items, no branches, an empty range.
  IfExpr();
  // The condition is copied into a new handle; items and branches are shared.
  IfExpr(Expr const& condition, std::vector<EqnItemHandle> const& ifItems, std::vector<EqnItemHandle> const& elseItems,
         std::vector<ElseifBranch> const& elseifBranches, qdf::Range const& range);
  VELTRIX_AST_RECORD_NODE(IfExpr);

  Expr const& condition() const;
  std::vector<EqnItemHandle> const& ifEqnItems() const;
  std::vector<EqnItemHandle> const& elseEqnItems() const;
  std::vector<ElseifBranch> const& elseifBranches() const;
  qdf::Range range() const;
};

}  // namespace veltrix::compiler::core
