#include <veltrix/compiler/core/parser/ast/Expr.hpp>
#include <veltrix/compiler/core/parser/ast/NamedArgumentName.hpp>

namespace veltrix::compiler::core {

NamedArgumentName::NamedArgumentName() : TaggedUnion(ValueRef()) {}

Expr to_expr(NamedArgumentName const& name) {
  return name.visit([](auto const& node) { return Expr(node); });
}

}  // namespace veltrix::compiler::core
