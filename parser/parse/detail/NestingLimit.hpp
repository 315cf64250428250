#pragma once

#include <cstddef>
#include <parser/parse/detail/VLXParser.hpp>
#include <veltrix/compiler/core/parser/parse/ParseDiagnostics.hpp>
#include <veltrix/compiler/core/parser/parse/ParseTree.hpp>
#include <veltrix/compiler/core/parser/parse/Parser.hpp>
#include <veltrix/compiler/core/parser/parse/detail/GrammarActions.hpp>

// The nesting the parser refuses (Parser::max_nesting), read off the
// driver's stack. What the walks of later stages follow by recursion (a
// statement block, a section, an if- or let-expression, a prefix operator,
// an anonymous function) is open while its first token is on the stack:
// the stack holds the open constructs that enclose any point of the text,
// and nothing else, since chains that left-recursive rules build are
// reduced link by link and never pile up there.
namespace veltrix::compiler::core::grammar {

namespace nesting_detail {

using Kind = VLXParser::symbol_kind;

enum class Opener { NONE, STATEMENT, OTHER };

// What the stack entry at `i` (0 the top) opens, judged with the entry
// below it: a statement keyword follows a statement list or "catch"; a sign
// that follows an expression is a binary operator.
template <class Stack>
Opener opener_at(Stack const& stack, std::ptrdiff_t i) {
  auto const below = [&] { return stack[i + 1].kind(); };
  switch (stack[i].kind()) {
    case Kind::S_WHILE:
    case Kind::S_SWITCH:
    case Kind::S_TRY:
      return Opener::STATEMENT;
    case Kind::S_IF:
    case Kind::S_FOR:
      return below() == Kind::S_Stmts || below() == Kind::S_CATCH ? Opener::STATEMENT : Opener::OTHER;
    case Kind::S_LET:
    case Kind::S_AT:
    case Kind::S_NOT:
      return Opener::OTHER;
    case Kind::S_PLUS:
    case Kind::S_MINUS:
      return below() == Kind::S_Expr || below() == Kind::S_EqnExpr ? Opener::NONE : Opener::OTHER;
    default:
      return Opener::NONE;
  }
}

}  // namespace nesting_detail

// The reductions of the constructs that nest: refuses the text when more
// than Parser::max_nesting of them are open, with DeepStatements or
// NestingTooDeep at the first token that goes deeper, the opener of the
// level beyond the limit counted from the outside.
template <class Stack>
void limitNesting(ParserImpl const& impl, Stack const& stack) {
  using nesting_detail::Opener;
  std::size_t open = 0;
  // The bottom entry is the start state's, without a value.
  for (std::ptrdiff_t i = stack.size() - 2; i >= 0; --i) {
    Opener const opener = nesting_detail::opener_at(stack, i);
    if (opener == Opener::NONE || ++open <= Parser::max_nesting) continue;
    ParseTree const& token = stack[i].value.template as<ParseTree>();
    if (opener == Opener::STATEMENT) raiseAt<quadrel::veltrix::compiler::core::parse::DeepStatements>(impl, token);
    raiseAt<quadrel::veltrix::compiler::core::parse::NestingTooDeep>(impl, token);
  }
}

}  // namespace veltrix::compiler::core::grammar
