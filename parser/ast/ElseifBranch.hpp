#pragma once

#include <string>
#include <vector>
#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/ast/EqnItemHandle.hpp>
#include <veltrix/compiler/core/parser/ast/ExprHandle.hpp>
#include <veltrix/compiler/core/parser/ast/Node.hpp>

namespace veltrix::compiler::core {

class ToStringContext;
class EqnAssertion;

// One "elseif condition, items" part of an if-expression; it has no range of
// its own. Include EqnItem.hpp to make one or to read its items.
class VELTRIX_CORE_API ElseifBranch : public detail::RecordNode<ElseifBranch,
                                                                ExprHandle,                    // condition
                                                                std::vector<EqnItemHandle>> {  // eqnItems
 public:
  // The condition and each item are copied into new handles.
  ElseifBranch(Expr const& condition, std::vector<EqnItem> const& items);
  VELTRIX_AST_RECORD_NODE(ElseifBranch);

  Expr const& condition() const;
  std::vector<EqnItemHandle> const& eqnItems() const;
  unsigned long numOfEqnItems() const;
  // `i` below numOfEqnItems().
  EqnItem const& eqnItem(unsigned long i) const;

  // The items that are expressions and those that are assertions: counted,
  // or copied out in order.
  unsigned long numOfEqnExprs() const;
  unsigned long numOfEqnAssertions() const;
  std::vector<Expr> eqnExprs() const;
  std::vector<EqnAssertion> eqnAssertions() const;
  // elseif condition, then each item and ";", at the context's indentation.
  std::u16string string(ToStringContext const& context) const;
};

}  // namespace veltrix::compiler::core
