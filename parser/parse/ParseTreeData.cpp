#include <veltrix/compiler/core/parser/parse/ParseTreeData.hpp>
#include <veltrix/compiler/core/parser/parse/detail/NodePool.hpp>
#include <veltrix/compiler/core/parser/parse/detail/NonTerminalData.hpp>
#include <veltrix/compiler/core/parser/parse/detail/TerminalData.hpp>

namespace veltrix::compiler::core {

ParseTreeData::~ParseTreeData() = default;

void ParseTreeData::operator delete(ParseTreeData* node, std::destroying_delete_t) {
  std::size_t const bytes =
      node->type() == TERMINAL ? sizeof(TerminalData) : static_cast<NonTerminalData const*>(node)->blockBytes();
  node->~ParseTreeData();
  detail::node_pool::deallocate(node, bytes);
}

}  // namespace veltrix::compiler::core
