/*
 * Builds an if expression whose condition and items sit behind handles made on construction. Two
 * macro expansions then supply matching item accessors, one set for the if part and one for the
 * else part. Elseif branches are stored directly and have their own count and indexed access.
 */
#include <cassert>
#include <veltrix/compiler/core/parser/ast/EqnItem.hpp>
#include <veltrix/compiler/core/parser/ast/Expr.hpp>
#include <veltrix/compiler/core/parser/ast/IfExpr.hpp>
#include <veltrix/compiler/core/parser/ast/detail/EqnItemLists.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Family.hpp>

namespace veltrix::compiler::core {

// Delegates so that a default node gets its handles the same way as a full one; the three empty
// lists are the if items, the else items and the elseif branches, in that order.
IfExpr::IfExpr() : IfExpr(Expr(), {}, {}, {}, qdf::Range()) {}
IfExpr::IfExpr(Expr const& condition, std::vector<EqnItem> const& ifItems, std::vector<EqnItem> const& elseItems,
               std::vector<ElseifBranch> const& elseifBranches, qdf::Range const& range)
    : RecordNode(std::in_place, ExprHandle(condition), detail::to_handles(ifItems), detail::to_handles(elseItems),
                 elseifBranches, range) {}
VELTRIX_AST_DEFINE_RECORD_NODE(IfExpr);
VELTRIX_AST_DEFINE_LOCATED(IfExpr);
VELTRIX_AST_DEFINE_FAMILY(IfExpr);

Expr const& IfExpr::condition() const { return field<"condition">().get(); }
std::vector<EqnItemHandle> const& IfExpr::ifEqnItems() const { return field<"ifEqnItems">(); }
std::vector<EqnItemHandle> const& IfExpr::elseEqnItems() const { return field<"elseEqnItems">(); }
std::vector<ElseifBranch> const& IfExpr::elseifBranches() const { return field<"elseifBranches">(); }

// The names are matched by position, so keep them in the order of the header's macro; the else set
// below follows the same order.
VELTRIX_AST_DEFINE_EQN_ITEM_ACCESSORS(IfExpr, ifEqnItems, numOfIfEqnItems, ifEqnItem, numOfIfEqnExprs,
                                      numOfIfEqnAssertions, ifEqnExprs, ifEqnAssertions);
VELTRIX_AST_DEFINE_EQN_ITEM_ACCESSORS(IfExpr, elseEqnItems, numOfElseEqnItems, elseEqnItem, numOfElseEqnExprs,
                                      numOfElseEqnAssertions, elseEqnExprs, elseEqnAssertions);

unsigned long IfExpr::numOfElseifBranches() const { return elseifBranches().size(); }
ElseifBranch const& IfExpr::elseifBranch(unsigned long i) const {
  // The assert is gone when NDEBUG is defined, so the caller must keep the bound: with two
  // branches, only 0 and 1 are valid.
  assert(i < numOfElseifBranches());
  return elseifBranches()[i];
}

}  // namespace veltrix::compiler::core
