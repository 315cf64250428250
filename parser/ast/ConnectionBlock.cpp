#include <cassert>
#include <veltrix/compiler/core/parser/ast/ConnectionBlock.hpp>
#include <veltrix/compiler/core/parser/ast/ToStringContext.hpp>
#include <veltrix/compiler/core/parser/ast/detail/BlockText.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Family.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Printing.hpp>

namespace veltrix::compiler::core {

ConnectionBlock::ConnectionBlock(std::vector<Connection> const& connections, qdf::Location const& location)
    : RecordNode(std::in_place, connections, location) {}
VELTRIX_AST_DEFINE_RECORD_NODE(ConnectionBlock);
VELTRIX_AST_DEFINE_RELATIONS(ConnectionBlock, equal, hash);

qdf::Location ConnectionBlock::location() const { return field<"location">().value(); }
std::vector<Connection> const& ConnectionBlock::connections() const { return field<"connections">(); }
unsigned long ConnectionBlock::numOfConnections() const { return connections().size(); }
bool ConnectionBlock::isEmpty() const { return connections().empty(); }
Connection const& ConnectionBlock::connection(unsigned long i) const {
  assert(i < numOfConnections());
  return connections()[i];
}

void detail::append(std::u16string& out, ConnectionBlock const& block, unsigned long indent, unsigned long step) {
  ToStringContext const context;
  append_statement_block(
      out, indent, step, u"connections", block.connections(),
      [&context](std::u16string& text, Connection const& connection) { append(text, connection, context); });
}

std::u16string ConnectionBlock::string(unsigned long indent, unsigned long step) const {
  return detail::printed(*this, indent, step);
}

}  // namespace veltrix::compiler::core
