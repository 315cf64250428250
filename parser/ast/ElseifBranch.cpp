#include <veltrix/compiler/core/parser/ast/ElseifBranch.hpp>
#include <veltrix/compiler/core/parser/ast/Expr.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Record.hpp>

namespace veltrix::compiler::core {

ElseifBranch::ElseifBranch(Expr const& condition, std::vector<EqnItemHandle> const& items)
    : RecordNode(std::in_place, ExprHandle(condition), items) {}
VELTRIX_AST_DEFINE_RECORD_NODE(ElseifBranch);

Expr const& ElseifBranch::condition() const { return std::get<0>(fields()).get(); }
std::vector<EqnItemHandle> const& ElseifBranch::eqnItems() const { return std::get<1>(fields()); }

}  // namespace veltrix::compiler::core
