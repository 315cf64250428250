#pragma once

#include <qdf/Range.hpp>
#include <vector>
#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/ast/ElseifBranch.hpp>
#include <veltrix/compiler/core/parser/ast/EqnItemHandle.hpp>
#include <veltrix/compiler/core/parser/ast/EqnItemList.hpp>
#include <veltrix/compiler/core/parser/ast/ExprHandle.hpp>
#include <veltrix/compiler/core/parser/ast/Family.hpp>
#include <veltrix/compiler/core/parser/ast/IgnoreValue.hpp>
#include <veltrix/compiler/core/parser/ast/Located.hpp>
#include <veltrix/compiler/core/parser/ast/Node.hpp>

namespace veltrix::compiler::core {

class EqnAssertion;

// if condition, items, elseif branches, else items, end. Without an else
// part the else items are empty. Include EqnItem.hpp to make one or to read
// its items.
class VELTRIX_CORE_API IfExpr : public detail::RecordNode<IfExpr, detail::Field<"condition", ExprHandle>,
                                                          detail::Field<"ifEqnItems", std::vector<EqnItemHandle>>,
                                                          detail::Field<"elseEqnItems", std::vector<EqnItemHandle>>,
                                                          detail::Field<"elseifBranches", std::vector<ElseifBranch>>,
                                                          detail::Field<"range", detail::IgnoreValue<qdf::Range>>>,
                                public detail::Located<IfExpr> {
 public:
  // The condition Time(), no items, no branches, an empty range.
  IfExpr();
  // The condition and each item are copied into new handles; the branches
  // are shared.
  IfExpr(Expr const& condition, std::vector<EqnItem> const& ifItems, std::vector<EqnItem> const& elseItems,
         std::vector<ElseifBranch> const& elseifBranches, qdf::Range const& range);
  VELTRIX_AST_RECORD_NODE(IfExpr);

  Expr const& condition() const;
  std::vector<EqnItemHandle> const& ifEqnItems() const;
  std::vector<EqnItemHandle> const& elseEqnItems() const;
  std::vector<ElseifBranch> const& elseifBranches() const;

  VELTRIX_AST_EQN_ITEM_ACCESSORS(numOfIfEqnItems, ifEqnItem, numOfIfEqnExprs, numOfIfEqnAssertions, ifEqnExprs,
                                 ifEqnAssertions);
  VELTRIX_AST_EQN_ITEM_ACCESSORS(numOfElseEqnItems, elseEqnItem, numOfElseEqnExprs, numOfElseEqnAssertions,
                                 elseEqnExprs, elseEqnAssertions);

  unsigned long numOfElseifBranches() const;
  // `i` below numOfElseifBranches().
  ElseifBranch const& elseifBranch(unsigned long i) const;
};

VELTRIX_AST_FAMILY(IfExpr);

}  // namespace veltrix::compiler::core
