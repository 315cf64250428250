#include <bedrock/core/diag.hpp>
#include <boost/container/small_vector.hpp>
#include <cassert>
#include <span>
#include <sstream>
#include <stdexcept>
#include <utility>
#include <veltrix/compiler/core/parser/parse/ParseTree.hpp>
#include <veltrix/compiler/core/parser/parse/Token.hpp>
#include <veltrix/compiler/core/parser/parse/detail/NonTerminalData.hpp>
#include <veltrix/compiler/core/parser/parse/detail/TerminalData.hpp>

namespace veltrix::compiler::core {

namespace {

// Made on first use rather than read from DEFAULT_DATA, so that trees built
// during the static initialisation of other files find it ready. Never
// released: handles stand for it without a node, and DEFAULT_DATA only
// points at it.
ParseTreeData* default_node() {
  static ParseTree* const holder = new ParseTree(TerminalData::make(Token()));
  return &holder->data();
}

std::span<ParseTree const> checked_children(ParseTree const* children, std::size_t n) {
  if (children == nullptr && n != 0) throw std::logic_error("Internal error: parse tree children missing.");
  return {children, n};
}

// Appends the members of the list `root` to `out` (see ParseTree::roll). A
// work list in place of recursion: a list of many items may be a chain of as
// many nested nodes.
template <class Members>
void roll_into(ParseTree const& root, NonTerminal::Value code, Members& out) {
  boost::container::small_vector<ParseTree const*, 32> pending{&root};
  while (!pending.empty()) {
    ParseTree const& tree = *pending.back();
    pending.pop_back();
    if (tree.isNonTerminalType(code)) {
      for (std::size_t i = tree.count(); i-- > 0;) pending.push_back(&tree.child(i));
    } else {
      out.push_back(tree);
    }
  }
}

}  // namespace

boost::shared_ptr<ParseTreeData> const ParseTree::DEFAULT_DATA(default_node(), [](ParseTreeData*) {});

ParseTreeData const& ParseTree::defaultNode() { return *default_node(); }

void ParseTree::destroy(ParseTreeData* node) noexcept { NonTerminalData::destroy(node); }

void ParseTree::tooManyReferences() noexcept { BEDROCK_TERMINATE("too many handles share one parse tree node"); }

ParseTree::ParseTree(Token const& token) : ParseTree(TerminalData::make(token)) {}

ParseTree::ParseTree(NonTerminal::Value code, ParseTree const* children, std::size_t n)
    : ParseTree(NonTerminalData::copy(code, checked_children(children, n))) {}

ParseTree::ParseTree(NonTerminal::Value code, std::vector<ParseTree> children)
    : ParseTree(NonTerminalData::make(code, children)) {}

ParseTreeData& ParseTree::data() {
  // The clone is made before the handle lets go, so a failed allocation
  // leaves the handle on its old node.
  if (node_ == nullptr || node_->references_.load(std::memory_order_acquire) != 1)
    *this = ParseTree(std::as_const(*this).data().clone().release());
  return *node_;
}

Token const& ParseTree::token() const { return data().token(); }
NonTerminal::Value ParseTree::code() const { return data().code(); }
std::size_t ParseTree::count() const { return data().count(); }
ParseTree const& ParseTree::child(std::size_t i) const { return data().child(i); }
ParseTree ParseTree::trim(std::size_t n) const { return data().trim(n); }
void ParseTree::visit(ParseTreeVisitor& visitor) const { data().visit(visitor); }
Token const* ParseTree::left() const { return data().left(); }
Token const* ParseTree::right() const { return data().right(); }

bool ParseTree::isTerminalType(TokenId::Value code) const {
  return type() == ParseTreeData::TERMINAL && token().code() == code;
}

bool ParseTree::isNonTerminalType(NonTerminal::Value code) const {
  return type() == ParseTreeData::NONTERMINAL && this->code() == code;
}

qdf::Location const& ParseTree::location() const {
  Token const* first = left();
  assert(first != nullptr);
  return first->location();
}

unsigned long ParseTree::line() const { return location().lineColumn().line(); }

bool ParseTree::equal(ParseTree const& other) const { return data().equal(other.data()); }

void ParseTree::out(std::ostream& os, std::size_t indent) const { data().out(os, indent); }

std::string ParseTree::getText() const {
  std::ostringstream text;
  out(text, 0);
  return text.str();
}

void ParseTree::roll(NonTerminal::Value code, std::vector<ParseTree>& out) const {
  // `out` may hold this very handle, which growing it would move.
  ParseTree const root = *this;
  roll_into(root, code, out);
}

ParseTree ParseTree::roll() const {
  std::vector<ParseTree> members;
  roll_into(*this, code(), members);
  return NonTerminalData::make(code(), members);
}

int compare(ParseTree const& a, ParseTree const& b) { return a.data().compare(b.data()); }

std::uint64_t hash_value(ParseTree const& tree) { return tree.data().hash(); }

void incorporate_data(qdf::DigestSink& sink, ParseTree const& tree) { tree.data().incorporate_data(sink); }

void strip_annotation_inplace(ParseTree& tree) { tree.data().strip_annotation_inplace(); }

std::ostream& operator<<(std::ostream& os, ParseTree const& tree) {
  tree.out(os, 0);
  return os;
}

}  // namespace veltrix::compiler::core
