/*
 * Sends `delete` of a node to NonTerminalData::destroy, which receives it with its destructor not
 * yet run.
 */
#include <veltrix/compiler/core/parser/parse/ParseTreeData.hpp>
#include <veltrix/compiler/core/parser/parse/detail/NonTerminalData.hpp>

namespace veltrix::compiler::core {

ParseTreeData::~ParseTreeData() = default;

void ParseTreeData::operator delete(ParseTreeData* node, std::destroying_delete_t) { NonTerminalData::destroy(node); }

}  // namespace veltrix::compiler::core
