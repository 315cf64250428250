#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <veltrix/compiler/core/parser/parse/ParseTree.hpp>
#include <veltrix/compiler/core/parser/parse/detail/ParseTreeDataShim.hpp>

namespace veltrix::compiler::core {

// An interior node of the parse tree: a code and its ordered children. The
// children are kept right after the node in the same block, so that a node
// costs one allocation and a handle per child; a node under construction
// may have room for more children than it has.
class NonTerminalData final : public ParseTreeDataShim<NonTerminalData> {
 public:
  static constexpr Type TYPE = NONTERMINAL;

  NonTerminalData(NonTerminalData const&) = delete;
  // Releases the subtrees this node alone owns.
  ~NonTerminalData() override;

  // Destroys `node`, which no handle holds any more, and every node below it
  // that only it held, and returns their blocks to the pool: with a work
  // list, so that a long chain of nodes does not recurse once per node.
  static void destroy(ParseTreeData* node) noexcept;

  // The nonterminal of `code` over `children`, which are moved from.
  static ParseTree make(NonTerminal::Value code, std::span<ParseTree> children);
  // The nonterminal of `code` over copies of `children`.
  static ParseTree copy(NonTerminal::Value code, std::span<ParseTree const> children);

  // Adds `child` after the children of the nonterminal `list`, in place
  // when `list` alone holds it (a shared node is copied first); the node
  // moves to a larger block when it is full, growing geometrically.
  static void append(ParseTree& list, ParseTree&& child);

  // A nonterminal has no token: this stops the process.
  Token const& token() const override;
  NonTerminal::Value code() const override { return code_; }
  size_t count() const override { return count_; }
  ParseTree const& child(size_t i) const override;
  ParseTree trim(size_t n) const override;

  void visit(ParseTreeVisitor& visitor) const override;
  Token const* left() const override;
  Token const* right() const override;
  void out(std::ostream& os, size_t indent) const override;
  std::uint64_t hash() const override;
  void incorporate_data(qdf::DigestSink& sink) const override;
  void strip_annotation_inplace() override;

  bool equalNode(NonTerminalData const& other) const;
  // Codes as signed numbers, then the children in order, a proper prefix
  // first.
  int compareNode(NonTerminalData const& other) const;
  // A new node with the code and copies of the children.
  static ParseTreeData* copyOf(NonTerminalData const& node);

  std::span<ParseTree const> children() const { return {first(), count_}; }
  // The size of the node's block.
  std::size_t blockBytes() const { return bytesFor(capacity_); }

 private:
  NonTerminalData(NonTerminal::Value code, std::uint32_t capacity) noexcept : code_(code), capacity_(capacity) {}

  // A node of `code` without children and with room for `capacity`.
  static NonTerminalData* create(NonTerminal::Value code, std::size_t capacity);
  static std::size_t bytesFor(std::size_t capacity) { return sizeof(NonTerminalData) + capacity * sizeof(ParseTree); }

  ParseTree* first() { return reinterpret_cast<ParseTree*>(this + 1); }
  ParseTree const* first() const { return reinterpret_cast<ParseTree const*>(this + 1); }
  // Room is left for the new child.
  void push(ParseTree&& child) noexcept { new (first() + count_++) ParseTree(std::move(child)); }
  // Hands the nodes of the children this node alone held to `dying`, and
  // leaves it without children.
  template <class Nodes>
  void detachChildren(Nodes& dying) noexcept;

  NonTerminal::Value code_;
  std::uint32_t count_ = 0;
  std::uint32_t capacity_;
};

static_assert(sizeof(NonTerminalData) % alignof(ParseTree) == 0, "the children follow the node");

}  // namespace veltrix::compiler::core
