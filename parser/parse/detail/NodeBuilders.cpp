/*
 * Keeps lists flat: members of a node with the list's own code are spliced in, in order, instead
 * of nesting that node.
 */
#include <algorithm>
#include <iterator>
#include <vector>
#include <veltrix/compiler/core/parser/parse/detail/NodeBuilders.hpp>

namespace veltrix::compiler::core::grammar {

ParseTree append(ParseTree list, ParseTree item) {
  NonTerminal::Value const code = list.code();
  // Adding such an item whole would leave a nested list, which roll would then have to flatten.
  if (item.isNonTerminalType(code)) {
    std::vector<ParseTree> members;
    item.roll(code, members);
    for (ParseTree& member : members) NonTerminalData::append(list, std::move(member));
  } else {
    NonTerminalData::append(list, std::move(item));
  }
  return list;
}

ParseTree roll(ParseTree list) {
  NonTerminal::Value const code = list.code();
  auto const nested = [code](ParseTree const& child) { return child.isNonTerminalType(code); };
  if (std::ranges::none_of(static_cast<NonTerminalData const&>(list.data()).children(), nested)) return list;
  return list.roll();
}

ParseTree nodeThen(NonTerminal::Value code, std::span<ParseTree> children, ParseTree const& list) {
  // Moves the caller's children out, leaving that array spent; the list's members are collected
  // behind them.
  std::vector<ParseTree> all(std::make_move_iterator(children.begin()), std::make_move_iterator(children.end()));
  list.roll(list.code(), all);
  return NonTerminalData::make(code, all);
}

}  // namespace veltrix::compiler::core::grammar
