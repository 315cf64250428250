#include <veltrix/compiler/core/parser/ast/Expr.hpp>
#include <veltrix/compiler/core/parser/ast/NamedArgument.hpp>
#include <veltrix/compiler/core/parser/ast/NamedArgumentName.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Record.hpp>

namespace veltrix::compiler::core {

NamedArgument::NamedArgument(NamedArgumentName const& name, Expr const& value, bool colonEquals)
    : RecordNode(std::in_place, NamedArgumentNameHandle(name), ExprHandle(value), colonEquals) {}
VELTRIX_AST_DEFINE_RECORD_NODE(NamedArgument);

NamedArgumentName const& NamedArgument::name() const { return std::get<0>(fields()).get(); }
Expr const& NamedArgument::value() const { return std::get<1>(fields()).get(); }
bool NamedArgument::colonEquals() const { return std::get<2>(fields()); }
qdf::Location NamedArgument::location() const { return expr_location(to_expr(name())); }

}  // namespace veltrix::compiler::core
