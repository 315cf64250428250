#include <stdexcept>
#include <veltrix/compiler/core/parser/parse/ParseTree.hpp>
#include <veltrix/compiler/core/parser/parse/Token.hpp>

namespace veltrix::compiler::core {

namespace {

// Hand-built trees reach dot_path too; a malformed one is refused rather
// than read past its children.
ParseTree const& part(ParseTree const& tree, std::size_t i) {
  if (i >= tree.count()) throw std::logic_error("Internal error: dotted name node without its parts.");
  return tree.child(i);
}

// Appends the identifiers spelled at the start of `tree`; true when the whole
// tree is a dotted name, so that a caller may go on after it.
bool collect_dot_path(ParseTree const& tree, std::vector<qdf::NbId>& ids) {
  if (tree.isTerminalType(TokenId::ID)) {
    ids.push_back(qdf::detail::NbIdCheck::make(tree.token().text().view()));
    return true;
  }
  if (tree.isNonTerminalType(NonTerminal::Dot))
    return collect_dot_path(part(tree, 0), ids) && collect_dot_path(part(tree, 2), ids);
  // A subscript ends the name: "a.b(1).c" spells a.b.
  if (tree.isNonTerminalType(NonTerminal::Subsref)) collect_dot_path(part(tree, 0), ids);
  return false;
}

}  // namespace

qdf::BasicNbIdPath<0> dot_path(ParseTree const& tree) {
  std::vector<qdf::NbId> ids;
  collect_dot_path(tree, ids);
  return qdf::BasicNbIdPath<0>(std::move(ids));
}

}  // namespace veltrix::compiler::core
