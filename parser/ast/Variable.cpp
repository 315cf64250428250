#include <veltrix/compiler/core/parser/ast/Expr.hpp>
#include <veltrix/compiler/core/parser/ast/Variable.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Record.hpp>

namespace veltrix::compiler::core {

Variable::Variable(Ident const& id, kerv::core::tmpl::Expressions<IdParenSubs> const& leadingPath,
                   boost::optional<Arguments> tail, qdf::Range const& range)
    : RecordNode(std::in_place, id, leadingPath, std::move(tail), range) {}
Variable::Variable(qdf::NbId const& id, qdf::Range const& range)
    : RecordNode(std::in_place, Ident(id, range), kerv::core::tmpl::Expressions<IdParenSubs>(), boost::none, range) {}
VELTRIX_AST_DEFINE_RECORD_NODE(Variable);

Ident const& Variable::id() const { return std::get<0>(fields()); }
kerv::core::tmpl::Expressions<IdParenSubs> const& Variable::leadingPath() const { return std::get<1>(fields()); }
boost::optional<Arguments> Variable::tail() const { return std::get<2>(fields()); }
qdf::Range Variable::range() const { return std::get<3>(fields()).value(); }

}  // namespace veltrix::compiler::core
