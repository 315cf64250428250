/*
 * Builds a let expression from declarations and equation items and gives indexed access to both.
 * The items are turned into handles once, in the constructor, and the macro-made accessors read
 * that stored list.
 */
#include <cassert>
#include <veltrix/compiler/core/parser/ast/EqnItem.hpp>
#include <veltrix/compiler/core/parser/ast/Expr.hpp>
#include <veltrix/compiler/core/parser/ast/LetExpr.hpp>
#include <veltrix/compiler/core/parser/ast/detail/EqnItemLists.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Family.hpp>

namespace veltrix::compiler::core {

LetExpr::LetExpr(std::vector<IdListValuePair> const& declarations, std::vector<EqnItem> const& items,
                 qdf::Range const& range)
    : RecordNode(std::in_place, declarations, detail::to_handles(items), range) {}
VELTRIX_AST_DEFINE_RECORD_NODE(LetExpr);
VELTRIX_AST_DEFINE_LOCATED(LetExpr);
VELTRIX_AST_DEFINE_FAMILY(LetExpr);

std::vector<IdListValuePair> const& LetExpr::declarations() const { return field<"declarations">(); }
unsigned long LetExpr::numOfDeclarations() const { return declarations().size(); }
IdListValuePair const& LetExpr::declarationAt(unsigned long i) const {
  // Checked only in builds without NDEBUG; an empty declaration list has no valid index at all.
  assert(i < numOfDeclarations());
  // Refers into the node's own vector, so the reference must not outlive the node's data.
  return declarations()[i];
}

std::vector<EqnItemHandle> const& LetExpr::eqnItemList() const { return field<"eqnItemList">(); }
// The names are positional and must stay in the order of the header's macro.
VELTRIX_AST_DEFINE_EQN_ITEM_ACCESSORS(LetExpr, eqnItemList, numOfEqnItems, eqnItem, numOfEqnExprs, numOfAssertions,
                                      eqnExprs, eqnAssertions);

}  // namespace veltrix::compiler::core
