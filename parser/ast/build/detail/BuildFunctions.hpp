#pragma once

#include <boost/optional.hpp>
#include <cstddef>
#include <qdf/TableString.hpp>
#include <string>
#include <vector>
#include <veltrix/compiler/core/parser/ast/EqnAssertion.hpp>
#include <veltrix/compiler/core/parser/ast/Expr.hpp>
#include <veltrix/compiler/core/parser/ast/IdListValuePair.hpp>
#include <veltrix/compiler/core/parser/ast/Literal.hpp>
#include <veltrix/compiler/core/parser/ast/build/detail/TreeAccess.hpp>
#include <veltrix/compiler/core/parser/parse/ParseTree.hpp>
#include <veltrix/compiler/core/parser/parse/Token.hpp>
#include <veltrix/compiler/core/parser/parse/detail/ChildPositions.hpp>

// The small functions the builder's operations share.
namespace veltrix::compiler::core {

class ASTBuilder;

// list.push_back(item) in a frame of its own, so that the frame of a caller
// that recurses holds none of the growth of the list.
template <class T>
[[gnu::noinline]] void append_out_of_line(std::vector<T>& list, T&& item) {
  list.push_back(std::move(item));
}

// The entries of a section written keyword, entries, end: each a node of
// `code`, built by the build operation `Build`, in order.
template <class Entry, auto Build>
std::vector<Entry> build_section_entries(ASTBuilder const& builder, ParseTree const& section, NonTerminal::Value code) {
  ParseTree const& list = ptree::node_child(section, children::KeywordList::items);
  std::vector<Entry> entries;
  for (std::size_t i = 0, n = list.count(); i < n; ++i)
    append_out_of_line(entries, (builder.*Build)(ptree::node_child(list, i, code)));
  return entries;
}

// The build operation `Build` of the builder with its result as an
// expression, for the tables of builders.
template <auto Build>
Expr build_as_expr(ASTBuilder const& builder, ParseTree const& node) {
  return Expr((builder.*Build)(node));
}

// What a name node stands for: the reserved form its leading identifier
// names, else a variable. Out of line from buildExpr, whose frame every
// level of nesting pays for.
Expr build_name(ASTBuilder const& builder, ParseTree const& name);

// Whether `root` is a model or function file, not a file of statements;
// with `main`, whether its main entity is a node of that code.
bool is_entity_file(ParseTree const& root);
bool is_entity_file(ParseTree const& root, NonTerminal::Value main);

// Whether `text` is the reserved name `name` (ASCII), unit for byte and case
// for case; nothing is allocated.
bool matches_reserved_name(qdf::UTableString const& text, qdf::TableString const& name) noexcept;
// The positions of the children of `node` that are ID tokens, in order.
std::vector<std::size_t> id_child_positions(ParseTree const& node);
// The low byte of each of the `n` units at `text`: for text known to be
// ASCII.
std::string narrow_text(char16_t const* text, std::size_t n);
// NoIdInDeclaration at the pair when every one of its identifiers is "~".
void require_effective_ids(IdListValuePair const& pair);
// InvalidMessageObject where `expr` begins.
[[noreturn]] void throw_invalid_message_object(Expr const& expr);

// The unit of a quoted unit token: the text between the quotes, ASCII and a
// unit expression, else InvalidUnitLiteral at the token with that text.
UnitLiteral to_unit_literal(Token const& token);
// The text of a number as the value converter reads it: a number token, any
// number of unary minus signs before one, or inf or nan in any case; none for
// anything else.
boost::optional<std::string> numeric_value_text(ParseTree const& argument);

// One argument of a message object: a character vector's text, or a member
// or value reference written text(...); else InvalidMessageObject.
EqnAssertion::MessageArgument to_message_argument(Expr const& expr);

}  // namespace veltrix::compiler::core
