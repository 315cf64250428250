#pragma once

#include <veltrix/compiler/core/parser/parse/ParseTree.hpp>
#include <veltrix/compiler/core/parser/parse/Token.hpp>
#include <veltrix/compiler/core/parser/parse/detail/ParseTreeDataShim.hpp>

namespace veltrix::compiler::core {

// A leaf of the parse tree: one token.
class TerminalData final : public ParseTreeDataShim<TerminalData> {
 public:
  static constexpr Type TYPE = TERMINAL;

  // A new terminal over a copy of `token`.
  static ParseTree make(Token const& token);
  static ParseTreeData* copyOf(TerminalData const& node);

  Token const& token() const override { return token_; }
  // A terminal has no code and no children: these stop the process.
  NonTerminal::Value code() const override;
  size_t count() const override;
  ParseTree const& child(size_t) const override;
  ParseTree trim(size_t) const override;

  void visit(ParseTreeVisitor& visitor) const override;
  Token const* left() const override { return &token_; }
  Token const* right() const override { return &token_; }
  void out(std::ostream& os, size_t indent) const override;
  std::uint64_t hash() const override;
  void incorporate_data(qdf::DigestSink& sink) const override;
  void strip_annotation_inplace() override;

  // Same code and text; the location is ignored.
  bool equalNode(TerminalData const& other) const;
  int compareNode(TerminalData const& other) const;

 private:
  explicit TerminalData(Token const& token) noexcept : token_(token) {}

  Token token_;
};

}  // namespace veltrix::compiler::core
