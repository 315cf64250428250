#include <stdexcept>
#include <vector>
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

// What is left to read, the next part last: a tree, or the right part of a
// Dot whose left part has been read.
struct Pending {
  ParseTree const* tree;
  bool rightPart;
};

}  // namespace

// The identifiers spelled at the start of the tree: a Dot spells its left
// part, then, when that is a whole dotted name, its right part; a subscript
// ends the name after what its subscripted part spells ("a.b(1).c" spells
// a.b); anything else ends it. A work list in place of recursion: a name of
// many parts is a chain of as many nested Dot nodes.
qdf::BasicNbIdPath<0> dot_path(ParseTree const& tree) {
  std::vector<qdf::NbId> ids;
  std::vector<Pending> pending{{&tree, false}};
  while (!pending.empty()) {
    Pending const next = pending.back();
    pending.pop_back();
    ParseTree const& t = next.rightPart ? part(*next.tree, 2) : *next.tree;
    if (t.isTerminalType(TokenId::ID)) {
      ids.push_back(qdf::detail::NbIdCheck::make(t.token().text().view()));
    } else if (t.isNonTerminalType(NonTerminal::Dot)) {
      pending.push_back({&t, true});
      pending.push_back({&part(t, 0), false});
    } else if (t.isNonTerminalType(NonTerminal::Subsref)) {
      pending = {{&part(t, 0), false}};
    } else {
      break;
    }
  }
  return qdf::BasicNbIdPath<0>(std::move(ids));
}

}  // namespace veltrix::compiler::core
