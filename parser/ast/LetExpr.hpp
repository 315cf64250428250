#pragma once

#include <qdf/Location.hpp>
#include <qdf/Range.hpp>
#include <vector>
#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/ast/EqnItemHandle.hpp>
#include <veltrix/compiler/core/parser/ast/IdListValuePair.hpp>
#include <veltrix/compiler/core/parser/ast/IgnoreValue.hpp>
#include <veltrix/compiler/core/parser/ast/Node.hpp>

namespace veltrix::compiler::core {

class EqnAssertion;

// let declarations in items end. Include EqnItem.hpp to make one or to read
// its items.
class VELTRIX_CORE_API LetExpr : public detail::RecordNode<LetExpr,
                                                           std::vector<IdListValuePair>,       // declarations
                                                           std::vector<EqnItemHandle>,         // eqnItemList
                                                           detail::IgnoreValue<qdf::Range>> {  // range
 public:
  // The declarations are shared; each item is copied into a new handle.
  LetExpr(std::vector<IdListValuePair> const& declarations, std::vector<EqnItem> const& items, qdf::Range const& range);
  VELTRIX_AST_RECORD_NODE(LetExpr);

  std::vector<IdListValuePair> const& declarations() const;
  unsigned long numOfDeclarations() const;
  // `i` below numOfDeclarations().
  IdListValuePair const& declarationAt(unsigned long i) const;

  std::vector<EqnItemHandle> const& eqnItemList() const;
  unsigned long numOfEqnItems() const;
  // `i` below numOfEqnItems().
  EqnItem const& eqnItem(unsigned long i) const;

  // The items that are expressions and those that are assertions: counted,
  // or copied out in order.
  unsigned long numOfEqnExprs() const;
  unsigned long numOfAssertions() const;
  std::vector<Expr> eqnExprs() const;
  std::vector<EqnAssertion> eqnAssertions() const;

  qdf::Range range() const;
  // The begin of the range.
  qdf::Location location() const;
};

}  // namespace veltrix::compiler::core
