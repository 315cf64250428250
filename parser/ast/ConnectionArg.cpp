#include <veltrix/compiler/core/parser/ast/ConnectionArg.hpp>
#include <veltrix/compiler/core/parser/ast/detail/ConnectionArgText.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Family.hpp>
#include <veltrix/compiler/core/parser/ast/detail/ImplicitReferenceRelations.hpp>
#include <veltrix/compiler/core/parser/ast/detail/NarrowWriting.hpp>

namespace veltrix::compiler::core {

ConnectionArg::ConnectionArg() : TaggedUnion(ImplicitReference(qdf::Range())) {}
VELTRIX_AST_DEFINE_FAMILY(ConnectionArg);

void detail::append(std::u16string& out, ConnectionArg const& argument, ToStringContext const& context) {
  append_argument(out, argument, context);
}

std::u16string to_string(ConnectionArg const& argument, ToStringContext const& context) {
  return detail::printed(argument, context);
}

std::ostream& operator<<(std::ostream& out, ConnectionArg const& argument) {
  return detail::write_narrow(out, argument);
}

qdf::Range connection_arg_range(ConnectionArg const& argument) { return detail::argument_range(argument); }

qdf::Location connection_arg_location(ConnectionArg const& argument) { return connection_arg_range(argument).begin(); }

}  // namespace veltrix::compiler::core
