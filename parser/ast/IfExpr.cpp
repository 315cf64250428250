#include <veltrix/compiler/core/parser/ast/Expr.hpp>
#include <veltrix/compiler/core/parser/ast/IfExpr.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Record.hpp>

namespace veltrix::compiler::core {

IfExpr::IfExpr() : IfExpr(Expr(), {}, {}, {}, qdf::Range()) {}
IfExpr::IfExpr(Expr const& condition, std::vector<EqnItemHandle> const& ifItems,
               std::vector<EqnItemHandle> const& elseItems, std::vector<ElseifBranch> const& elseifBranches,
               qdf::Range const& range)
    : RecordNode(std::in_place, ExprHandle(condition), ifItems, elseItems, elseifBranches, range) {}
VELTRIX_AST_DEFINE_RECORD_NODE(IfExpr);

Expr const& IfExpr::condition() const { return std::get<0>(fields()).get(); }
std::vector<EqnItemHandle> const& IfExpr::ifEqnItems() const { return std::get<1>(fields()); }
std::vector<EqnItemHandle> const& IfExpr::elseEqnItems() const { return std::get<2>(fields()); }
std::vector<ElseifBranch> const& IfExpr::elseifBranches() const { return std::get<3>(fields()); }
qdf::Range IfExpr::range() const { return std::get<4>(fields()).value(); }

}  // namespace veltrix::compiler::core
