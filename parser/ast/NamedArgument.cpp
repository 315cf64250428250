#include <veltrix/compiler/core/parser/ast/Expr.hpp>
#include <veltrix/compiler/core/parser/ast/NamedArgument.hpp>
#include <veltrix/compiler/core/parser/ast/NamedArgumentName.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Family.hpp>

namespace veltrix::compiler::core {

NamedArgument::NamedArgument(NamedArgumentName const& name, Expr const& value, bool colonEquals)
    : RecordNode(std::in_place, NamedArgumentNameHandle(name), ExprHandle(value), colonEquals) {}
VELTRIX_AST_DEFINE_RECORD_NODE(NamedArgument);
VELTRIX_AST_DEFINE_FAMILY(NamedArgument);

NamedArgumentName const& NamedArgument::name() const { return field<"name">().get(); }
Expr const& NamedArgument::value() const { return field<"value">().get(); }
bool NamedArgument::colonEquals() const { return field<"colonEquals">(); }
qdf::Location NamedArgument::location() const { return expr_location(to_expr(name())); }

}  // namespace veltrix::compiler::core
