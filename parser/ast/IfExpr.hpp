#pragma once

#include <qdf/Location.hpp>
#include <qdf/Range.hpp>
#include <vector>
#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/ast/ElseifBranch.hpp>
#include <veltrix/compiler/core/parser/ast/EqnItemHandle.hpp>
#include <veltrix/compiler/core/parser/ast/ExprHandle.hpp>
#include <veltrix/compiler/core/parser/ast/IgnoreValue.hpp>
#include <veltrix/compiler/core/parser/ast/Node.hpp>

namespace veltrix::compiler::core {

class EqnAssertion;

// if condition, items, elseif branches, else items, end. Without an else
// part the else items are empty. Include EqnItem.hpp to make one or to read
// its items.
class VELTRIX_CORE_API IfExpr : public detail::RecordNode<IfExpr,
                                                          ExprHandle,                         // condition
                                                          std::vector<EqnItemHandle>,         // ifEqnItems
                                                          std::vector<EqnItemHandle>,         // elseEqnItems
                                                          std::vector<ElseifBranch>,          // elseifBranches
                                                          detail::IgnoreValue<qdf::Range>> {  // range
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

  unsigned long numOfIfEqnItems() const;
  unsigned long numOfElseEqnItems() const;
  unsigned long numOfElseifBranches() const;
  // `i` below the matching count.
  EqnItem const& ifEqnItem(unsigned long i) const;
  EqnItem const& elseEqnItem(unsigned long i) const;
  ElseifBranch const& elseifBranch(unsigned long i) const;

  // The items of a part that are expressions and those that are assertions:
  // counted, or copied out in order.
  unsigned long numOfIfEqnExprs() const;
  unsigned long numOfIfEqnAssertions() const;
  unsigned long numOfElseEqnExprs() const;
  unsigned long numOfElseEqnAssertions() const;
  std::vector<Expr> ifEqnExprs() const;
  std::vector<Expr> elseEqnExprs() const;
  std::vector<EqnAssertion> ifEqnAssertions() const;
  std::vector<EqnAssertion> elseEqnAssertions() const;

  qdf::Range range() const;
  // The begin of the range.
  qdf::Location location() const;
};

}  // namespace veltrix::compiler::core
