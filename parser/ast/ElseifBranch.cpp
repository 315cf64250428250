/*
 * Builds and reads one elseif part of an if-expression, keeping the condition and the items behind
 * handles and giving the condition back as a plain Expr.
 */
#include <veltrix/compiler/core/parser/ast/ElseifBranch.hpp>
#include <veltrix/compiler/core/parser/ast/EqnItem.hpp>
#include <veltrix/compiler/core/parser/ast/Expr.hpp>
#include <veltrix/compiler/core/parser/ast/detail/EqnItemLists.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Family.hpp>

namespace veltrix::compiler::core {

ElseifBranch::ElseifBranch(Expr const& condition, std::vector<EqnItem> const& items)
    : RecordNode(std::in_place, ExprHandle(condition), detail::to_handles(items)) {}
VELTRIX_AST_DEFINE_RECORD_NODE(ElseifBranch);
VELTRIX_AST_DEFINE_FAMILY(ElseifBranch);

Expr const& ElseifBranch::condition() const { return field<"condition">().get(); }
std::vector<EqnItemHandle> const& ElseifBranch::eqnItems() const { return field<"eqnItems">(); }
// Defines the accessors declared by the matching macro in the class, so the names must agree with
// that list; eqnItems names the accessor they read from.
VELTRIX_AST_DEFINE_EQN_ITEM_ACCESSORS(ElseifBranch, eqnItems, numOfEqnItems, eqnItem, numOfEqnExprs, numOfEqnAssertions,
                                      eqnExprs, eqnAssertions);

}  // namespace veltrix::compiler::core
