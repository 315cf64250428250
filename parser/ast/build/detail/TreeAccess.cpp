/*
 * Reads parse trees through shape checks that raise std::logic_error instead of indexing blindly,
 * and finds the tokens at which a tree's text begins and ends. The child accessors build on one
 * another, so a failed type, position or code test ends in unexpected(). The end search walks the
 * tree with its own stack, and first_token and last_token turn its null result into that same
 * error.
 */
#include <boost/container/small_vector.hpp>
#include <qdf/Location.hpp>
#include <stdexcept>
#include <veltrix/compiler/core/parser/ast/build/detail/TreeAccess.hpp>
#include <veltrix/compiler/core/parser/parse/detail/ChildPositions.hpp>

namespace veltrix::compiler::core::ptree {
namespace {

enum class End { first, last };

bool starts_before(Token const& a, Token const& b) { return compare(a.location(), b.location()) == 1; }

// A null `known` means nothing has been found yet, so the candidate wins outright; on a tie the
// known token stays.
template <End E>
Token const* outer(Token const* known, Token const* candidate) {
  if (!known) return candidate;
  bool const candidateWins = E == End::first ? starts_before(*candidate, *known) : starts_before(*known, *candidate);
  return candidateWins ? candidate : known;
}

// The count is tested before the keyword child is read, so a node of another shape is walked as an
// ordinary one.
bool is_der_with_keyword(ParseTree const& node) {
  return node.code() == children::Der::code && node.count() == 2 &&
         node.child(children::Der::keyword).type() == ParseTreeData::TERMINAL;
}

// A search down the tree with a path of frames on the heap: the first (last)
// token in child order, except that a der keyword is weighed against the
// text of its operand.
template <End E>
Token const* end_token(ParseTree const& tree) {
  struct Frame {
    ParseTree const* node;
    std::size_t visited;
  };
  // Up to 16 frames sit inside the vector itself; deeper trees spill to the heap.
  boost::container::small_vector<Frame, 16> path{{&tree, 0}};
  Token const* keyword = nullptr;
  while (!path.empty()) {
    ParseTree const& node = *path.back().node;
    std::size_t const visited = path.back().visited;
    if (node.type() == ParseTreeData::TERMINAL) return outer<E>(keyword, &node.token());
    // For x.der the keyword is recorded first, then x is reached: End::first picks x, End::last
    // keeps der. Nested forms weigh each keyword against the best so far.
    if (visited == 0 && is_der_with_keyword(node)) {
      // The answer lies inside this node: its keyword or its operand's end.
      keyword = outer<E>(keyword, &node.child(children::Der::keyword).token());
      // Dropping the ancestors keeps the search from moving on to siblings if the operand holds no
      // token; `node` refers into the tree, so it outlives its frame.
      path.clear();
      path.push_back({&node.child(children::Der::operand), 0});
      continue;
    }
    std::size_t const n = node.count();
    if (visited == n) {
      path.pop_back();
      continue;
    }
    // Advanced before the push, which may move the frames. With three children, End::last visits
    // positions 2, 1, 0.
    ++path.back().visited;
    path.push_back({&node.child(E == End::first ? visited : n - 1 - visited), 0});
  }
  return keyword;
}

}  // namespace

void unexpected() { throw std::logic_error(unexpected_text); }

Token const& token(ParseTree const& terminal) {
  if (terminal.type() != ParseTreeData::TERMINAL) unexpected();
  return terminal.token();
}

std::size_t count(ParseTree const& node) {
  if (!is_node(node)) unexpected();
  return node.count();
}

ParseTree const& child(ParseTree const& node, std::size_t position) {
  // count() rejects a terminal before the position is compared.
  if (position >= count(node)) unexpected();
  return node.child(position);
}

ParseTree const& node_child(ParseTree const& node, std::size_t position) {
  ParseTree const& found = child(node, position);
  if (!is_node(found)) unexpected();
  return found;
}

ParseTree const& node_child(ParseTree const& node, std::size_t position, NonTerminal::Value code) {
  ParseTree const& found = child(node, position);
  if (!is_node(found, code)) unexpected();
  return found;
}

Token const& token_child(ParseTree const& node, std::size_t position) { return token(child(node, position)); }

Token const& first_token(ParseTree const& tree) {
  Token const* found = end_token<End::first>(tree);
  if (!found) unexpected();
  return *found;
}

Token const& last_token(ParseTree const& tree) {
  Token const* found = end_token<End::last>(tree);
  if (!found) unexpected();
  return *found;
}

qdf::Range text_range(ParseTree const& tree) { return first_token(tree).range() + last_token(tree).range(); }

Token const& earlier(Token const& a, Token const& b) { return starts_before(b, a) ? b : a; }

Token const& later(Token const& a, Token const& b) { return starts_before(a, b) ? b : a; }

// Answers false on a mismatch rather than raising, so it can probe any tree; the count test must
// precede the child reads.
bool is_call(ParseTree const& name) {
  using Call = children::EqnCall;
  return is_node(name, Call::code) && name.count() == Call::count && is_token(name.child(Call::name), TokenId::ID) &&
         is_token(name.child(Call::open), TokenId::LP) && is_node(name.child(Call::arguments), NonTerminal::EqnArgs);
}

// Checks just the argument list, not the name or parenthesis that is_call tests.
ParseTree const& call_positional(ParseTree const& call) {
  return node_child(node_child(call, children::EqnCall::arguments, children::EqnArgs::code),
                    children::EqnArgs::positional);
}

ParseTree const& call_named(ParseTree const& call) {
  return node_child(node_child(call, children::EqnCall::arguments, children::EqnArgs::code), children::EqnArgs::named);
}

}  // namespace veltrix::compiler::core::ptree
