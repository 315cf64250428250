#include <cassert>
#include <veltrix/compiler/core/parser/ast/ElseifBranch.hpp>
#include <veltrix/compiler/core/parser/ast/EqnItem.hpp>
#include <veltrix/compiler/core/parser/ast/Expr.hpp>
#include <veltrix/compiler/core/parser/ast/detail/EqnItemLists.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Record.hpp>

namespace veltrix::compiler::core {

ElseifBranch::ElseifBranch(Expr const& condition, std::vector<EqnItem> const& items)
    : RecordNode(std::in_place, ExprHandle(condition), detail::to_handles(items)) {}
VELTRIX_AST_DEFINE_RECORD_NODE(ElseifBranch);

Expr const& ElseifBranch::condition() const { return std::get<0>(fields()).get(); }
std::vector<EqnItemHandle> const& ElseifBranch::eqnItems() const { return std::get<1>(fields()); }
unsigned long ElseifBranch::numOfEqnItems() const { return eqnItems().size(); }
EqnItem const& ElseifBranch::eqnItem(unsigned long i) const {
  assert(i < numOfEqnItems());
  return eqnItems()[i].get();
}

unsigned long ElseifBranch::numOfEqnExprs() const { return detail::count_exprs(eqnItems()); }
unsigned long ElseifBranch::numOfEqnAssertions() const { return numOfEqnItems() - numOfEqnExprs(); }
std::vector<Expr> ElseifBranch::eqnExprs() const { return detail::exprs_of(eqnItems()); }
std::vector<EqnAssertion> ElseifBranch::eqnAssertions() const { return detail::assertions_of(eqnItems()); }

}  // namespace veltrix::compiler::core
