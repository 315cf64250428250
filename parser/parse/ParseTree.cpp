#include <boost/container/small_vector.hpp>
#include <boost/make_shared.hpp>
#include <cassert>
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
// during the static initialisation of other files find it ready.
boost::shared_ptr<ParseTreeData> const& default_data() {
  static boost::shared_ptr<ParseTreeData> const data = boost::make_shared<TerminalData>(Token());
  return data;
}

NonTerminalData::Children copy_children(ParseTree const* children, std::size_t n) {
  if (children == nullptr && n != 0) throw std::logic_error("Internal error: parse tree children missing.");
  return NonTerminalData::Children(children, children + n);
}

// Appends the members of the list `root` to `out` (see ParseTree::roll). A
// work list in place of recursion: a list of many items is a chain of as many
// nested nodes.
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

boost::shared_ptr<ParseTreeData> const ParseTree::DEFAULT_DATA = default_data();

ParseTreeData const& ParseTree::defaultNode() { return *default_data(); }

ParseTree::ParseTree(Token const& token) : data_(boost::make_shared<TerminalData>(token)) {}

ParseTree::ParseTree(NonTerminal::Value code, ParseTree const* children, std::size_t n)
    : ParseTree(NonTerminalData::make(code, copy_children(children, n))) {}

ParseTree::ParseTree(NonTerminal::Value code, std::vector<ParseTree> children)
    : ParseTree(NonTerminalData::make(code, children)) {}

ParseTreeData& ParseTree::data() {
  // The clone is made before the handle lets go, so a failed allocation
  // leaves the handle on its old node.
  if (data_.use_count() != 1) data_ = boost::shared_ptr<ParseTreeData>(std::as_const(*this).data().clone());
  return *data_;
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
  NonTerminalData::Children members;
  roll_into(*this, code(), members);
  return NonTerminalData::make(code(), std::move(members));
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
