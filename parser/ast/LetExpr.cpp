#include <veltrix/compiler/core/parser/ast/Expr.hpp>
#include <veltrix/compiler/core/parser/ast/LetExpr.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Record.hpp>

namespace veltrix::compiler::core {

LetExpr::LetExpr(std::vector<IdListValuePair> const& declarations, std::vector<EqnItemHandle> const& items,
                 qdf::Range const& range)
    : RecordNode(std::in_place, declarations, items, range) {}
VELTRIX_AST_DEFINE_RECORD_NODE(LetExpr);

std::vector<IdListValuePair> const& LetExpr::declarations() const { return std::get<0>(fields()); }
std::vector<EqnItemHandle> const& LetExpr::eqnItemList() const { return std::get<1>(fields()); }
qdf::Range LetExpr::range() const { return std::get<2>(fields()).value(); }

}  // namespace veltrix::compiler::core
