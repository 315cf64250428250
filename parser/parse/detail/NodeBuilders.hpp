#pragma once

#include <cstddef>
#include <span>
#include <utility>
#include <veltrix/compiler/core/parser/parse/NonTerminal.hpp>
#include <veltrix/compiler/core/parser/parse/ParseTree.hpp>
#include <veltrix/compiler/core/parser/parse/detail/NonTerminalData.hpp>

namespace veltrix::compiler::core::grammar {

// The node builders of the grammar actions. The children arrive in a
// temporary array and are moved into the node, so that a value the driver
// hands over costs no reference count.

// Name(): a nonterminal without children.
inline ParseTree node(NonTerminal::Value code) { return NonTerminalData::make(code, {}); }

// Name(a, b, ...): a nonterminal over the children in order.
template <std::size_t N>
ParseTree node(NonTerminal::Value code, ParseTree (&&children)[N]) {
  return NonTerminalData::make(code, std::span<ParseTree>(children));
}

// Name(a, b, ..., then every child of roll(list)): Model and VLXFunction,
// whose sections become children of their own.
ParseTree nodeThen(NonTerminal::Value code, std::span<ParseTree> children, ParseTree const& list);

template <std::size_t N>
ParseTree nodeThen(NonTerminal::Value code, ParseTree (&&children)[N], ParseTree const& list) {
  return nodeThen(code, std::span<ParseTree>(children), list);
}

// List: List ... Item, for every list written with left recursion: the item
// joins the list's node in place, so that a list of n items costs n steps,
// not a chain of n nodes copied flat at its end. An item of the list's own
// code adds its members, as roll would.
ParseTree append(ParseTree list, ParseTree item);

// The use of a list: the list as one flat node (see ParseTree::roll). A list
// that append built is flat already and is passed on as it is.
ParseTree roll(ParseTree list);

}  // namespace veltrix::compiler::core::grammar
