#include <cassert>
#include <veltrix/compiler/core/parser/ast/EqnItem.hpp>
#include <veltrix/compiler/core/parser/ast/Expr.hpp>
#include <veltrix/compiler/core/parser/ast/IfExpr.hpp>
#include <veltrix/compiler/core/parser/ast/detail/EqnItemLists.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Record.hpp>

namespace veltrix::compiler::core {

IfExpr::IfExpr() : IfExpr(Expr(), {}, {}, {}, qdf::Range()) {}
IfExpr::IfExpr(Expr const& condition, std::vector<EqnItem> const& ifItems, std::vector<EqnItem> const& elseItems,
               std::vector<ElseifBranch> const& elseifBranches, qdf::Range const& range)
    : RecordNode(std::in_place, ExprHandle(condition), detail::to_handles(ifItems), detail::to_handles(elseItems),
                 elseifBranches, range) {}
VELTRIX_AST_DEFINE_RECORD_NODE(IfExpr);

Expr const& IfExpr::condition() const { return std::get<0>(fields()).get(); }
std::vector<EqnItemHandle> const& IfExpr::ifEqnItems() const { return std::get<1>(fields()); }
std::vector<EqnItemHandle> const& IfExpr::elseEqnItems() const { return std::get<2>(fields()); }
std::vector<ElseifBranch> const& IfExpr::elseifBranches() const { return std::get<3>(fields()); }

unsigned long IfExpr::numOfIfEqnItems() const { return ifEqnItems().size(); }
unsigned long IfExpr::numOfElseEqnItems() const { return elseEqnItems().size(); }
unsigned long IfExpr::numOfElseifBranches() const { return elseifBranches().size(); }
EqnItem const& IfExpr::ifEqnItem(unsigned long i) const {
  assert(i < numOfIfEqnItems());
  return ifEqnItems()[i].get();
}
EqnItem const& IfExpr::elseEqnItem(unsigned long i) const {
  assert(i < numOfElseEqnItems());
  return elseEqnItems()[i].get();
}
ElseifBranch const& IfExpr::elseifBranch(unsigned long i) const {
  assert(i < numOfElseifBranches());
  return elseifBranches()[i];
}

unsigned long IfExpr::numOfIfEqnExprs() const { return detail::count_exprs(ifEqnItems()); }
unsigned long IfExpr::numOfIfEqnAssertions() const { return numOfIfEqnItems() - numOfIfEqnExprs(); }
unsigned long IfExpr::numOfElseEqnExprs() const { return detail::count_exprs(elseEqnItems()); }
unsigned long IfExpr::numOfElseEqnAssertions() const { return numOfElseEqnItems() - numOfElseEqnExprs(); }
std::vector<Expr> IfExpr::ifEqnExprs() const { return detail::exprs_of(ifEqnItems()); }
std::vector<Expr> IfExpr::elseEqnExprs() const { return detail::exprs_of(elseEqnItems()); }
std::vector<EqnAssertion> IfExpr::ifEqnAssertions() const { return detail::assertions_of(ifEqnItems()); }
std::vector<EqnAssertion> IfExpr::elseEqnAssertions() const { return detail::assertions_of(elseEqnItems()); }

qdf::Range IfExpr::range() const { return std::get<4>(fields()).value(); }
qdf::Location IfExpr::location() const { return range().begin(); }

}  // namespace veltrix::compiler::core
