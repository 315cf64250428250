#include <iterator>
#include <vector>
#include <veltrix/compiler/core/parser/parse/detail/NodeBuilders.hpp>

namespace veltrix::compiler::core::grammar {

ParseTree nodeThen(NonTerminal::Value code, std::span<ParseTree> children, ParseTree const& list) {
  std::vector<ParseTree> all(std::make_move_iterator(children.begin()), std::make_move_iterator(children.end()));
  list.roll(list.code(), all);
  return NonTerminalData::make(code, all);
}

}  // namespace veltrix::compiler::core::grammar
