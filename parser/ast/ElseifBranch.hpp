#pragma once

#include <string>
#include <vector>
#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/ast/EqnItemHandle.hpp>
#include <veltrix/compiler/core/parser/ast/EqnItemList.hpp>
#include <veltrix/compiler/core/parser/ast/ExprHandle.hpp>
#include <veltrix/compiler/core/parser/ast/Family.hpp>
#include <veltrix/compiler/core/parser/ast/Node.hpp>

namespace veltrix::compiler::core {

class ToStringContext;
class EqnAssertion;

// One "elseif condition, items" part of an if-expression; it has no range of
// its own. Include EqnItem.hpp to make one or to read its items.
class VELTRIX_CORE_API ElseifBranch : public detail::RecordNode<ElseifBranch, detail::Field<"condition", ExprHandle>,
                                                                detail::Field<"eqnItems", std::vector<EqnItemHandle>>> {
 public:
  // The condition and each item are copied into new handles.
  ElseifBranch(Expr const& condition, std::vector<EqnItem> const& items);
  VELTRIX_AST_RECORD_NODE(ElseifBranch);

  Expr const& condition() const;
  std::vector<EqnItemHandle> const& eqnItems() const;
  VELTRIX_AST_EQN_ITEM_ACCESSORS(numOfEqnItems, eqnItem, numOfEqnExprs, numOfEqnAssertions, eqnExprs, eqnAssertions);

  // elseif condition, then each item and ";", at the context's indentation.
  std::u16string string(ToStringContext const& context) const;
};

VELTRIX_AST_FAMILY(ElseifBranch);

}  // namespace veltrix::compiler::core
