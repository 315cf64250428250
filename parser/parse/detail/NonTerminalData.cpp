/*
 * Builds, grows and tears down nodes whose child handles sit in the node's own pool block.
 * create() reserves the slots and push() counts each one as it fills it, so count_ tells which
 * slots hold live handles. Teardown relies on that: detachChildren() empties a node onto a work
 * list, which destroy() runs until nothing is left.
 */
#include <algorithm>
#include <bedrock/core/diag.hpp>
#include <boost/container/small_vector.hpp>
#include <cassert>
#include <limits>
#include <new>
#include <stdexcept>
#include <veltrix/compiler/core/parser/parse/detail/NodePool.hpp>
#include <veltrix/compiler/core/parser/parse/detail/NonTerminalData.hpp>
#include <veltrix/compiler/core/parser/parse/detail/TerminalData.hpp>

namespace veltrix::compiler::core {

NonTerminalData* NonTerminalData::create(NonTerminal::Value code, std::size_t capacity) {
  // The capacity is stored in 32 bits and later gives the block's size, so a count cut short by
  // the cast would return the block under the wrong size.
  if (capacity > std::numeric_limits<std::uint32_t>::max())
    throw std::length_error("Internal error: too many children for one parse tree node.");
  return ::new (detail::node_pool::allocate(bytesFor(capacity)))
      NonTerminalData(code, static_cast<std::uint32_t>(capacity));
}

template <class Nodes>
void NonTerminalData::detachChildren(Nodes& dying) noexcept {
  ParseTree* const children = first();
  for (std::uint32_t i = 0; i < count_; ++i) {
    ParseTreeData* const node = children[i].node_;
    // Cleared first, so that the handle's destructor below does not drop again the reference
    // unshare() gave up.
    children[i].node_ = nullptr;
    if (node != nullptr && ParseTree::unshare(*node)) dying.push_back(node);
    children[i].~ParseTree();
  }
  count_ = 0;
}

NonTerminalData::~NonTerminalData() {
  boost::container::small_vector<ParseTreeData*, 8> dying;
  detachChildren(dying);
  for (ParseTreeData* node : dying) destroy(node);
}

void NonTerminalData::destroy(ParseTreeData* node) noexcept {
  // Room for the pending subtrees of an ordinary expression without a heap
  // block of its own. A node on the list has lost its last handle; its own
  // children join the list before it goes, so its destructor finds none.
  boost::container::small_vector<ParseTreeData*, 32> dying{node};
  while (!dying.empty()) {
    ParseTreeData* const next = dying.back();
    dying.pop_back();
    if (next->type() == NONTERMINAL) {
      auto* const nonterminal = static_cast<NonTerminalData*>(next);
      nonterminal->detachChildren(dying);
      // Read before the destructor ends the node's life; it follows from capacity_, not from
      // count_, which is 0 by now.
      std::size_t const bytes = nonterminal->blockBytes();
      nonterminal->NonTerminalData::~NonTerminalData();
      detail::node_pool::deallocate(nonterminal, bytes);
    } else {
      auto* const terminal = static_cast<TerminalData*>(next);
      terminal->TerminalData::~TerminalData();
      detail::node_pool::deallocate(terminal, sizeof(TerminalData));
    }
  }
}

ParseTree NonTerminalData::make(NonTerminal::Value code, std::span<ParseTree> children) {
  NonTerminalData* const node = create(code, children.size());
  for (ParseTree& child : children) node->push(std::move(child));
  return ParseTree(node);
}

ParseTree NonTerminalData::copy(NonTerminal::Value code, std::span<ParseTree const> children) {
  NonTerminalData* const node = create(code, children.size());
  for (ParseTree const& child : children) node->push(ParseTree(child));
  return ParseTree(node);
}

ParseTreeData* NonTerminalData::copyOf(NonTerminalData const& node) {
  return copy(node.code_, node.children()).release();
}

void NonTerminalData::append(ParseTree& list, ParseTree&& child) {
  assert(list.type() == NONTERMINAL);
  auto* node = static_cast<NonTerminalData*>(&list.data());
  if (node->count_ == node->capacity_) {
    // A full node of 3 gets room for 6. An empty one gets 4, since doubling 0 would leave no slot
    // for the push below.
    NonTerminalData* const larger = create(node->code_, std::max<std::size_t>(4, 2 * std::size_t{node->count_}));
    ParseTree* const children = node->first();
    for (std::uint32_t i = 0; i < node->count_; ++i) {
      larger->push(std::move(children[i]));
      children[i].~ParseTree();
    }
    // The old handles are already destroyed; the assignment below drops the old node, whose
    // teardown would otherwise destroy them again.
    node->count_ = 0;
    list = ParseTree(larger);
    node = larger;
  }
  node->push(std::move(child));
}

Token const& NonTerminalData::token() const { BEDROCK_TERMINATE("non-terminal"); }

ParseTree const& NonTerminalData::child(size_t i) const {
  assert(i < count_);
  return first()[i];
}

ParseTree NonTerminalData::trim(size_t n) const {
  // The clamp keeps the unsigned subtraction from wrapping: of 3 children, n = 1 keeps the first 2
  // and n = 5 keeps none.
  return copy(code_, children().first(count_ - std::min<size_t>(n, count_)));
}

}  // namespace veltrix::compiler::core
