#pragma once

#include <qdf/Location.hpp>
#include <string>
#include <vector>
#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/ast/ConnectionArg.hpp>
#include <veltrix/compiler/core/parser/ast/ConnectionFirstArg.hpp>
#include <veltrix/compiler/core/parser/ast/Expr.hpp>
#include <veltrix/compiler/core/parser/ast/Family.hpp>
#include <veltrix/compiler/core/parser/ast/IgnoreValue.hpp>
#include <veltrix/compiler/core/parser/ast/Node.hpp>

namespace veltrix::compiler::core {

class ToStringContext;

// connect(first, arguments...), a statement of a connections block.
class VELTRIX_CORE_API Connection
    : public detail::RecordNode<Connection, detail::Field<"firstArg", ConnectionFirstArg>,
                                detail::Field<"remainingArguments", std::vector<ConnectionArg>>,
                                detail::Field<"location", detail::IgnoreValue<qdf::Location>>> {
 public:
  // `location` is where the statement's first token stands.
  Connection(Expr const& firstArg, std::vector<ConnectionArg> const& remainingArguments, qdf::Location location);
  Connection(ConnectionFirstArg const& firstArg, std::vector<ConnectionArg> const& remainingArguments,
             qdf::Location location);
  VELTRIX_AST_RECORD_NODE(Connection);

  qdf::Location location() const;
  ConnectionFirstArg const& firstArg() const;
  // The arguments after the first, in source order.
  std::vector<ConnectionArg> const& remainingArguments() const;
  // The first argument included.
  unsigned long numOfArguments() const;
  // `i` from 1 to below numOfArguments(): the first argument is no
  // ConnectionArg and is read through firstArg() only.
  ConnectionArg const& argument(unsigned long i) const;

  // The statement without indentation and without ";", the arguments under
  // the context and joined by "," alone.
  std::u16string string(ToStringContext const& context) const;
};

// The first arguments, then the others pair by pair; the location takes no
// part.
VELTRIX_AST_RELATIONS(Connection, equal, hash);

}  // namespace veltrix::compiler::core
