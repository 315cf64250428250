#pragma once

#include <qdf/Location.hpp>
#include <string>
#include <vector>
#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/ast/Connection.hpp>
#include <veltrix/compiler/core/parser/ast/Family.hpp>
#include <veltrix/compiler/core/parser/ast/IgnoreValue.hpp>
#include <veltrix/compiler/core/parser/ast/Node.hpp>

namespace veltrix::compiler::core {

// connections statements end: the connect statements of a model, in source
// order.
class VELTRIX_CORE_API ConnectionBlock
    : public detail::RecordNode<ConnectionBlock, detail::Field<"connections", std::vector<Connection>>,
                                detail::Field<"location", detail::IgnoreValue<qdf::Location>>> {
 public:
  // `location` is where the keyword stands; the statements are shared.
  ConnectionBlock(std::vector<Connection> const& connections, qdf::Location const& location);
  VELTRIX_AST_RECORD_NODE(ConnectionBlock);

  qdf::Location location() const;
  std::vector<Connection> const& connections() const;
  unsigned long numOfConnections() const;
  bool isEmpty() const;
  // `i` below numOfConnections().
  Connection const& connection(unsigned long i) const;

  // "connections", each statement one step deeper under a default context
  // and followed by ";", and "end", with no line end after it.
  std::u16string string(unsigned long indent, unsigned long step) const;
};

// The statements pair by pair; the location takes no part.
VELTRIX_AST_RELATIONS(ConnectionBlock, equal, hash);

}  // namespace veltrix::compiler::core
