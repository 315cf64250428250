#pragma once

#include <cstddef>
#include <qdf/Range.hpp>
#include <veltrix/compiler/core/parser/parse/NonTerminal.hpp>
#include <veltrix/compiler/core/parser/parse/ParseTree.hpp>
#include <veltrix/compiler/core/parser/parse/Token.hpp>
#include <veltrix/compiler/core/parser/parse/TokenId.hpp>

// Checked reading of parse trees, for every stage that reads them by the
// shapes the grammar gives (children::... names the positions). A position a
// node does not have, or a terminal where a nonterminal belongs or the
// reverse, is the internal assertion "Unexpected parse tree." (a
// std::logic_error), never a read out of bounds; the parser's own trees
// never reach it. Nothing here knows the syntax tree, and nothing recurses
// once per level of a tree.
namespace veltrix::compiler::core::ptree {

inline constexpr char const unexpected_text[] = "Unexpected parse tree.";
[[noreturn]] void unexpected();

inline bool is_token(ParseTree const& tree, TokenId::Value code) { return tree.isTerminalType(code); }
inline bool is_node(ParseTree const& tree, NonTerminal::Value code) { return tree.isNonTerminalType(code); }
inline bool is_node(ParseTree const& tree) { return tree.type() == ParseTreeData::NONTERMINAL; }

// The token of a terminal.
Token const& token(ParseTree const& terminal);
// The number of children of a nonterminal.
std::size_t count(ParseTree const& node);
ParseTree const& child(ParseTree const& node, std::size_t position);
// A child that is a nonterminal, of `code` where one is given.
ParseTree const& node_child(ParseTree const& node, std::size_t position);
ParseTree const& node_child(ParseTree const& node, std::size_t position, NonTerminal::Value code);
// The token of a child that is a terminal.
Token const& token_child(ParseTree const& node, std::size_t position);

// The tokens where the text of a tree begins and where it ends. Children
// stand in text order, except the keyword of x.der, which the grammar puts
// first although it ends the text; so the ends are the earliest and the
// latest token of the tree. A tree without a token is unexpected.
Token const& first_token(ParseTree const& tree);
Token const& last_token(ParseTree const& tree);
// From the range of the first token to that of the last.
qdf::Range text_range(ParseTree const& tree);
// Of two tokens of one text, the one that starts first, or last.
Token const& earlier(Token const& a, Token const& b);
Token const& later(Token const& a, Token const& b);

// The shape of every reserved pseudo-call: a name of one identifier with one
// argument list, f(...).
bool is_call(ParseTree const& name);
// The positional and the named argument lists of such a call.
ParseTree const& call_positional(ParseTree const& call);
ParseTree const& call_named(ParseTree const& call);

}  // namespace veltrix::compiler::core::ptree
