#include <algorithm>
#include <bedrock/core/diag.hpp>
#include <boost/make_shared.hpp>
#include <cassert>
#include <iterator>
#include <ostream>
#include <qdf/Compare.hpp>
#include <qdf/Hash.hpp>
#include <veltrix/compiler/core/parser/parse/detail/NonTerminalData.hpp>

namespace veltrix::compiler::core {

NonTerminalData::~NonTerminalData() {
  // Room for the pending subtrees of an ordinary expression without a heap
  // block of its own.
  boost::container::small_vector<ParseTree, 32> pending(std::make_move_iterator(children_.begin()),
                                                        std::make_move_iterator(children_.end()));
  children_.clear();
  while (!pending.empty()) {
    ParseTree tree = std::move(pending.back());
    pending.pop_back();
    // A node shared elsewhere outlives this release; one owned here alone
    // hands its children to the work list and then goes without recursing.
    if (tree.data_.use_count() == 1 && tree.type() == NONTERMINAL) {
      auto& children = static_cast<NonTerminalData&>(*tree.data_).children_;
      std::move(children.begin(), children.end(), std::back_inserter(pending));
      children.clear();
    }
  }
}

ParseTree NonTerminalData::make(NonTerminal::Value code, std::span<ParseTree> children) {
  return make(code, Children(std::make_move_iterator(children.begin()), std::make_move_iterator(children.end())));
}

ParseTree NonTerminalData::make(NonTerminal::Value code, Children children) {
  return ParseTree(boost::make_shared<NonTerminalData>(code, std::move(children)));
}

Token const& NonTerminalData::token() const { BEDROCK_TERMINATE("non-terminal"); }

ParseTree const& NonTerminalData::child(size_t i) const {
  assert(i < children_.size());
  return children_[i];
}

ParseTree NonTerminalData::trim(size_t n) const {
  return ParseTree(code_, children_.data(), children_.size() - std::min(n, children_.size()));
}

void NonTerminalData::visit(ParseTreeVisitor& visitor) const {
  for (ParseTree const& child : children_) child.visit(visitor);
}

Token const* NonTerminalData::left() const {
  for (ParseTree const& child : children_)
    if (Token const* token = child.left()) return token;
  return nullptr;
}

Token const* NonTerminalData::right() const {
  for (auto child = children_.rbegin(); child != children_.rend(); ++child)
    if (Token const* token = child->right()) return token;
  return nullptr;
}

void NonTerminalData::out(std::ostream& os, size_t indent) const {
  outIndent(os, indent);
  os << code_ << '\n' << std::flush;
  for (ParseTree const& child : children_) child.out(os, indent + 1);
}

std::uint64_t NonTerminalData::hash() const {
  std::uint64_t children = 0;
  for (ParseTree const& child : children_) qdf::hash_combine(children, hash_value(child));
  return qdf::hash_fold(0, static_cast<std::int64_t>(code_), children);
}

void NonTerminalData::incorporate_data(qdf::DigestSink& sink) const {
  qdf::digest_be32(sink, static_cast<std::uint32_t>(code_));
  for (ParseTree const& child : children_) core::incorporate_data(sink, child);
}

void NonTerminalData::strip_annotation_inplace() {
  for (ParseTree& child : children_) core::strip_annotation_inplace(child);
}

bool NonTerminalData::equalNode(NonTerminalData const& other) const {
  if (code_ != other.code_ || children_.size() != other.children_.size()) return false;
  for (size_t i = 0; i < children_.size(); ++i)
    if (!children_[i].equal(other.children_[i])) return false;
  return true;
}

int NonTerminalData::compareNode(NonTerminalData const& other) const {
  if (code_ != other.code_) return qdf::three_way(code_, other.code_);
  size_t const common = std::min(children_.size(), other.children_.size());
  for (size_t i = 0; i < common; ++i)
    if (int const order = core::compare(children_[i], other.children_[i]); order != qdf::compare_equal) return order;
  return qdf::three_way(children_.size(), other.children_.size());
}

}  // namespace veltrix::compiler::core
