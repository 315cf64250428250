#include <algorithm>
#include <boost/container/small_vector.hpp>
#include <ostream>
#include <qdf/Compare.hpp>
#include <qdf/Hash.hpp>
#include <utility>
#include <veltrix/compiler/core/parser/parse/ParseTreeVisitor.hpp>
#include <veltrix/compiler/core/parser/parse/detail/NonTerminalData.hpp>

// The walks of a nonterminal over the tree below it. Each keeps its own work
// list instead of recursing, so that a chain of nodes as long as memory
// allows (a sum of a million terms is a million nested nodes) never
// exhausts the stack.
namespace veltrix::compiler::core {

namespace {

NonTerminalData const& as_nonterminal(ParseTreeData const& node) { return static_cast<NonTerminalData const&>(node); }

// Hands `enter` every node of the tree at `root` with its depth below root,
// in pre-order: a node before its children, the children first to last, or
// last to first with `LastFirst`. `enter` returns false to stop the walk.
template <bool LastFirst = false, class Enter>
void preorder(ParseTreeData const& root, Enter&& enter) {
  struct Step {
    ParseTreeData const* node;
    std::size_t depth;
  };
  boost::container::small_vector<Step, 64> pending{{&root, 0}};
  while (!pending.empty()) {
    Step const step = pending.back();
    pending.pop_back();
    if (!enter(*step.node, step.depth)) return;
    if (step.node->type() != ParseTreeData::NONTERMINAL) continue;
    std::span<ParseTree const> const children = as_nonterminal(*step.node).children();
    auto const push = [&](ParseTree const& child) { pending.push_back({&child.data(), step.depth + 1}); };
    if constexpr (LastFirst) {
      std::ranges::for_each(children, push);
    } else {
      std::for_each(children.rbegin(), children.rend(), push);
    }
  }
}

// The first token met in pre-order, walking the children first to last or
// last to first.
template <bool LastFirst>
Token const* first_token(ParseTreeData const& root) {
  Token const* found = nullptr;
  preorder<LastFirst>(root, [&found](ParseTreeData const& node, std::size_t) {
    if (node.type() != ParseTreeData::TERMINAL) return true;
    found = &node.token();
    return false;
  });
  return found;
}

}  // namespace

void NonTerminalData::visit(ParseTreeVisitor& visitor) const {
  preorder(*this, [&visitor](ParseTreeData const& node, std::size_t) {
    if (node.type() == TERMINAL && visitor.wants(node.token().code())) visitor.visit(node.token());
    return true;
  });
}

Token const* NonTerminalData::left() const { return first_token<false>(*this); }

Token const* NonTerminalData::right() const { return first_token<true>(*this); }

void NonTerminalData::out(std::ostream& os, size_t indent) const {
  preorder(*this, [&os, indent](ParseTreeData const& node, std::size_t depth) {
    outIndent(os, indent + depth);
    if (node.type() == TERMINAL) {
      os << node.token();
    } else {
      os << as_nonterminal(node).code_;
    }
    os << '\n' << std::flush;
    return true;
  });
}

void NonTerminalData::incorporate_data(qdf::DigestSink& sink) const {
  preorder(*this, [&sink](ParseTreeData const& node, std::size_t) {
    if (node.type() == TERMINAL) {
      core::incorporate_data(sink, node.token());
    } else {
      qdf::digest_be32(sink, static_cast<std::uint32_t>(as_nonterminal(node).code_));
    }
    return true;
  });
}

// A nonterminal's hash folds its code with the fold of its children's
// hashes, so a child's hash is done before its parent's: each open node
// keeps the fold of the children done so far.
std::uint64_t NonTerminalData::hash() const {
  struct Open {
    NonTerminalData const* node;
    std::size_t next;
    std::uint64_t children;
  };
  boost::container::small_vector<Open, 32> open{{this, 0, 0}};
  for (;;) {
    Open& top = open.back();
    if (top.next < top.node->count_) {
      ParseTreeData const& child = top.node->child(top.next++).data();
      if (child.type() == TERMINAL) {
        qdf::hash_combine(top.children, child.hash());
      } else {
        open.push_back({&as_nonterminal(child), 0, 0});
      }
      continue;
    }
    std::uint64_t const done = qdf::hash_fold(0, static_cast<std::int64_t>(top.node->code_), top.children);
    open.pop_back();
    if (open.empty()) return done;
    qdf::hash_combine(open.back().children, done);
  }
}

void NonTerminalData::strip_annotation_inplace() {
  // Handles, not nodes: writing through one first makes its node this
  // tree's own, so that trees sharing it keep their locations.
  boost::container::small_vector<ParseTree*, 32> pending;
  for (std::uint32_t i = 0; i < count_; ++i) pending.push_back(first() + i);
  while (!pending.empty()) {
    ParseTreeData& node = pending.back()->data();
    pending.pop_back();
    if (node.type() == TERMINAL) {
      node.strip_annotation_inplace();
      continue;
    }
    auto& nonterminal = static_cast<NonTerminalData&>(node);
    for (std::uint32_t i = 0; i < nonterminal.count_; ++i) pending.push_back(nonterminal.first() + i);
  }
}

bool NonTerminalData::equalNode(NonTerminalData const& other) const {
  boost::container::small_vector<std::pair<ParseTreeData const*, ParseTreeData const*>, 32> pending{{this, &other}};
  while (!pending.empty()) {
    auto const [a, b] = pending.back();
    pending.pop_back();
    if (a == b) continue;  // a shared node equals itself
    if (a->type() != b->type()) return false;
    if (a->type() == TERMINAL) {
      if (!a->token().equal(b->token())) return false;
      continue;
    }
    NonTerminalData const& x = as_nonterminal(*a);
    NonTerminalData const& y = as_nonterminal(*b);
    if (x.code_ != y.code_ || x.count_ != y.count_) return false;
    for (std::uint32_t i = 0; i < x.count_; ++i) pending.push_back({&x.child(i).data(), &y.child(i).data()});
  }
  return true;
}

// The first difference in pre-order decides, as the order of a node pair
// asks: type, then token or code, then the children in order, then their
// counts.
int NonTerminalData::compareNode(NonTerminalData const& other) const {
  struct Open {
    NonTerminalData const* a;
    NonTerminalData const* b;
    std::size_t next;
  };
  if (code_ != other.code_) return qdf::three_way(code_, other.code_);
  boost::container::small_vector<Open, 32> open{{this, &other, 0}};
  while (!open.empty()) {
    Open& top = open.back();
    if (top.next == std::min(top.a->count_, top.b->count_)) {
      if (top.a->count_ != top.b->count_) return qdf::three_way(top.a->count_, top.b->count_);
      open.pop_back();
      continue;
    }
    ParseTreeData const& a = top.a->child(top.next).data();
    ParseTreeData const& b = top.b->child(top.next).data();
    ++top.next;
    if (&a == &b) continue;  // a shared node orders as itself
    if (a.type() != b.type()) return a.type() < b.type() ? qdf::compare_less : qdf::compare_greater;
    if (a.type() == TERMINAL) {
      if (int const order = core::compare(a.token(), b.token()); order != qdf::compare_equal) return order;
      continue;
    }
    NonTerminalData const& x = as_nonterminal(a);
    NonTerminalData const& y = as_nonterminal(b);
    if (x.code_ != y.code_) return qdf::three_way(x.code_, y.code_);
    open.push_back({&x, &y, 0});
  }
  return qdf::compare_equal;
}

}  // namespace veltrix::compiler::core
