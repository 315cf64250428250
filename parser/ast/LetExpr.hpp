#pragma once

#include <qdf/Range.hpp>
#include <vector>
#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/ast/EqnItemHandle.hpp>
#include <veltrix/compiler/core/parser/ast/EqnItemList.hpp>
#include <veltrix/compiler/core/parser/ast/Family.hpp>
#include <veltrix/compiler/core/parser/ast/IdListValuePair.hpp>
#include <veltrix/compiler/core/parser/ast/IgnoreValue.hpp>
#include <veltrix/compiler/core/parser/ast/Located.hpp>
#include <veltrix/compiler/core/parser/ast/Node.hpp>

namespace veltrix::compiler::core {

class EqnAssertion;

// let declarations in items end. Include EqnItem.hpp to make one or to read
// its items.
class VELTRIX_CORE_API LetExpr
    : public detail::RecordNode<LetExpr, detail::Field<"declarations", std::vector<IdListValuePair>>,
                                detail::Field<"eqnItemList", std::vector<EqnItemHandle>>,
                                detail::Field<"range", detail::IgnoreValue<qdf::Range>>>,
      public detail::Located<LetExpr> {
 public:
  // The declarations are shared; each item is copied into a new handle.
  LetExpr(std::vector<IdListValuePair> const& declarations, std::vector<EqnItem> const& items, qdf::Range const& range);
  VELTRIX_AST_RECORD_NODE(LetExpr);

  std::vector<IdListValuePair> const& declarations() const;
  unsigned long numOfDeclarations() const;
  // `i` below numOfDeclarations().
  IdListValuePair const& declarationAt(unsigned long i) const;

  std::vector<EqnItemHandle> const& eqnItemList() const;
  VELTRIX_AST_EQN_ITEM_ACCESSORS(numOfEqnItems, eqnItem, numOfEqnExprs, numOfAssertions, eqnExprs, eqnAssertions);
};

VELTRIX_AST_FAMILY(LetExpr);

}  // namespace veltrix::compiler::core
