#pragma once

#include <optional>
#include <string_view>
#include <utility>
#include <vector>
#include <veltrix/compiler/core/analysis/LetDeclNameStack.hpp>

#include "parser/ast/AstHelpers.hpp"
#include "parser/ast/build/BuildHelpers.hpp"

namespace analysis_test {

using namespace veltrix::compiler::core;
using ast_test::span;
using build_test::ident;
using build_test::num;
using build_test::text_of;

// The input of most tests: what `text`, one equation of a component, builds
// to (concrete values read).
inline Expr expr(std::string_view text) { return build_test::build_expr(text); }
// The same, as the node kind it must be.
template <class Node>
Node node(std::string_view text) {
  return expr(text).get<Node>();
}

// Operators made in code, where a test needs trees no text would give.
inline Expr op(OpExprType type, Expr const& a) { return OpExpr(type, a, qdf::Range()); }
inline Expr op(OpExprType type, Expr const& a, Expr const& b) { return OpExpr(type, a, b, qdf::Range()); }

inline LetDeclNameStack empty_stack() { return LetDeclNameStack({}, {}); }

// The stack after a push of each let, outermost first.
inline LetDeclNameStack pushed(std::vector<char const*> const& lets) {
  LetDeclNameStack stack = empty_stack();
  for (char const* let : lets) stack.push(node<LetExpr>(let));
  return stack;
}

// Where a stack finds a name (depth, index), in a form gtest prints.
using Found = std::optional<std::pair<unsigned long, unsigned long>>;
inline Found find(LetDeclNameStack const& stack, char const* id) {
  auto const found = stack.lookup(qdf::NbId(id));
  return found ? Found(*found) : std::nullopt;
}

}  // namespace analysis_test
