#include <cassert>
#include <utility>
#include <veltrix/compiler/core/parser/ast/Connection.hpp>
#include <veltrix/compiler/core/parser/ast/ToStringContext.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Family.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Printing.hpp>

namespace veltrix::compiler::core {

Connection::Connection(Expr const& firstArg, std::vector<ConnectionArg> const& remainingArguments,
                       qdf::Location location)
    : Connection(ConnectionFirstArg(Expr(firstArg)), remainingArguments, std::move(location)) {}
Connection::Connection(ConnectionFirstArg const& firstArg, std::vector<ConnectionArg> const& remainingArguments,
                       qdf::Location location)
    : RecordNode(std::in_place, firstArg, remainingArguments, std::move(location)) {}
VELTRIX_AST_DEFINE_RECORD_NODE(Connection);
VELTRIX_AST_DEFINE_RELATIONS(Connection, equal, hash);

qdf::Location Connection::location() const { return field<"location">().value(); }
ConnectionFirstArg const& Connection::firstArg() const { return field<"firstArg">(); }
std::vector<ConnectionArg> const& Connection::remainingArguments() const { return field<"remainingArguments">(); }
unsigned long Connection::numOfArguments() const { return 1 + remainingArguments().size(); }
ConnectionArg const& Connection::argument(unsigned long i) const {
  assert(i >= 1 && i < numOfArguments());
  return remainingArguments()[i - 1];
}

void detail::append(std::u16string& out, Connection const& connection, ToStringContext const& context) {
  out += u"connect(";
  append(out, connection.firstArg(), context);
  for (ConnectionArg const& argument : connection.remainingArguments()) {
    out += u',';
    append(out, argument, context);
  }
  out += u')';
}

std::u16string Connection::string(ToStringContext const& context) const { return detail::printed(*this, context); }

}  // namespace veltrix::compiler::core
