#include <veltrix/compiler/core/parser/ast/ConnectionFirstArg.hpp>
#include <veltrix/compiler/core/parser/ast/detail/ConnectionArgText.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Family.hpp>
#include <veltrix/compiler/core/parser/ast/detail/ImplicitReferenceRelations.hpp>
#include <veltrix/compiler/core/parser/ast/detail/NarrowWriting.hpp>

namespace veltrix::compiler::core {

ConnectionFirstArg::ConnectionFirstArg() : TaggedUnion(Expr()) {}
VELTRIX_AST_DEFINE_FAMILY(ConnectionFirstArg);

void detail::append(std::u16string& out, ConnectionFirstArg const& argument, ToStringContext const& context) {
  append_argument(out, argument, context);
}

std::u16string to_string(ConnectionFirstArg const& argument, ToStringContext const& context) {
  return detail::printed(argument, context);
}

std::ostream& operator<<(std::ostream& out, ConnectionFirstArg const& argument) {
  return detail::write_narrow(out, argument);
}

qdf::Range connectionFirstArg_range(ConnectionFirstArg const& argument) { return detail::argument_range(argument); }

qdf::Location connectionFirstArg_location(ConnectionFirstArg const& argument) {
  return connectionFirstArg_range(argument).begin();
}

unsigned long connectionFirstArg_line(ConnectionFirstArg const& argument) {
  return connectionFirstArg_location(argument).lineColumn().line();
}

}  // namespace veltrix::compiler::core
