#pragma once

#include <boost/container/small_vector.hpp>
#include <span>
#include <veltrix/compiler/core/parser/parse/ParseTree.hpp>
#include <veltrix/compiler/core/parser/parse/detail/ParseTreeDataShim.hpp>

namespace veltrix::compiler::core {

// An interior node of the parse tree: a code and its ordered children.
class NonTerminalData final : public ParseTreeDataShim<NonTerminalData> {
 public:
  static constexpr Type TYPE = NONTERMINAL;
  // Most nodes have up to three children; those are kept in the node itself,
  // so that a node costs one allocation.
  using Children = boost::container::small_vector<ParseTree, 3>;

  NonTerminalData(NonTerminal::Value code, Children children) : code_(code), children_(std::move(children)) {}
  NonTerminalData(NonTerminalData const&) = default;
  // Releases the subtrees this node alone owns with a work list, so that a
  // long chain of nodes does not recurse once per node.
  ~NonTerminalData() override;

  // The nonterminal of `code` over `children`, which are moved from.
  static ParseTree make(NonTerminal::Value code, std::span<ParseTree> children);
  static ParseTree make(NonTerminal::Value code, Children children);

  // A nonterminal has no token: this stops the process.
  Token const& token() const override;
  NonTerminal::Value code() const override { return code_; }
  size_t count() const override { return children_.size(); }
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

 private:
  NonTerminal::Value code_;
  Children children_;
};

}  // namespace veltrix::compiler::core
