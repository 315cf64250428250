#include <veltrix/compiler/core/parser/ast/Expr.hpp>
#include <veltrix/compiler/core/parser/ast/IdParenSubs.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Record.hpp>

namespace veltrix::compiler::core {

IdParenSubs::IdParenSubs(Ident const& ident, boost::optional<ParenSubs> subs)
    : RecordNode(std::in_place, ident, std::move(subs)) {}
VELTRIX_AST_DEFINE_RECORD_NODE(IdParenSubs);

Ident const& IdParenSubs::ident() const { return std::get<0>(fields()); }
boost::optional<ParenSubs> IdParenSubs::subs() const { return std::get<1>(fields()); }

}  // namespace veltrix::compiler::core
