#include <veltrix/compiler/core/parser/ast/Expr.hpp>
#include <veltrix/compiler/core/parser/ast/NamedArgumentName.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Family.hpp>

namespace veltrix::compiler::core {

NamedArgumentName::NamedArgumentName() : TaggedUnion(ValueRef()) {}
VELTRIX_AST_DEFINE_FAMILY(NamedArgumentName);
VELTRIX_AST_DEFINE_FAMILY(NamedArgumentNameHandle);

Expr to_expr(NamedArgumentName const& name) {
  return name.visit([](auto const& node) { return Expr(node); });
}

}  // namespace veltrix::compiler::core
