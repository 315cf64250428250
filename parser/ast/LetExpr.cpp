#include <cassert>
#include <veltrix/compiler/core/parser/ast/EqnItem.hpp>
#include <veltrix/compiler/core/parser/ast/Expr.hpp>
#include <veltrix/compiler/core/parser/ast/LetExpr.hpp>
#include <veltrix/compiler/core/parser/ast/detail/EqnItemLists.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Record.hpp>

namespace veltrix::compiler::core {

LetExpr::LetExpr(std::vector<IdListValuePair> const& declarations, std::vector<EqnItem> const& items,
                 qdf::Range const& range)
    : RecordNode(std::in_place, declarations, detail::to_handles(items), range) {}
VELTRIX_AST_DEFINE_RECORD_NODE(LetExpr);

std::vector<IdListValuePair> const& LetExpr::declarations() const { return std::get<0>(fields()); }
unsigned long LetExpr::numOfDeclarations() const { return declarations().size(); }
IdListValuePair const& LetExpr::declarationAt(unsigned long i) const {
  assert(i < numOfDeclarations());
  return declarations()[i];
}

std::vector<EqnItemHandle> const& LetExpr::eqnItemList() const { return std::get<1>(fields()); }
unsigned long LetExpr::numOfEqnItems() const { return eqnItemList().size(); }
EqnItem const& LetExpr::eqnItem(unsigned long i) const {
  assert(i < numOfEqnItems());
  return eqnItemList()[i].get();
}

unsigned long LetExpr::numOfEqnExprs() const { return detail::count_exprs(eqnItemList()); }
unsigned long LetExpr::numOfAssertions() const { return numOfEqnItems() - numOfEqnExprs(); }
std::vector<Expr> LetExpr::eqnExprs() const { return detail::exprs_of(eqnItemList()); }
std::vector<EqnAssertion> LetExpr::eqnAssertions() const { return detail::assertions_of(eqnItemList()); }

qdf::Range LetExpr::range() const { return std::get<2>(fields()).value(); }
qdf::Location LetExpr::location() const { return range().begin(); }

}  // namespace veltrix::compiler::core
