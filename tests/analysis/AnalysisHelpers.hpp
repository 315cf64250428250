#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>
#include <veltrix/compiler/core/analysis/LetDeclNameStack.hpp>
#include <veltrix/compiler/core/parser/ast/ExprPrinter.hpp>
#include <veltrix/compiler/core/parser/ast/Family.hpp>
#include <veltrix/compiler/core/parser/ast/NamedArgumentName.hpp>
#include <veltrix/compiler/core/parser/ast/ReferenceConversions.hpp>

#include "parser/ast/AstHelpers.hpp"

// Expressions for the analysis tests, made in code as the text in each
// comment would build them.
namespace analysis_test {

using namespace veltrix::compiler::core;
using ast_test::number;
using ast_test::span;

inline Expr name(char const* text) { return ast_test::variable(text); }
inline Ident ident(char const* text) { return Ident(qdf::NbId(text), qdf::Range()); }

inline Expr op(OpExprType type, Expr const& a) { return OpExpr(type, a, qdf::Range()); }
inline Expr op(OpExprType type, Expr const& a, Expr const& b) { return OpExpr(type, a, b, qdf::Range()); }
inline Expr op(OpExprType type, Expr const& a, Expr const& b, Expr const& c) {
  return OpExpr(type, a, b, c, qdf::Range());
}

// name = value, or name := value.
inline NamedArgument named(char const* name, Expr const& value, bool colonEquals = false) {
  return NamedArgument(NamedArgumentName(ast_test::variable(name)), value, colonEquals);
}

// f(positional..., named...) with `f` a dotted path; a null expression in
// `positional` stands for ":".
inline Expr call(std::initializer_list<char const*> path, std::vector<Expr const*> const& positional,
                 std::vector<NamedArgument> const& namedArguments = {}) {
  std::vector<Subscript> subscripts;
  for (Expr const* argument : positional)
    subscripts.push_back(argument ? Subscript(*argument) : Subscript(Subscript::COLON, qdf::Location()));
  Variable const callee = nbidpath_to_variable(ast_test::path_of(path), qdf::Range());
  return Variable(callee.id(), callee.leadingPath(), Arguments(subscripts, namedArguments, qdf::Range()), qdf::Range());
}

// [ids...] = value, "~" for a placeholder.
inline IdListValuePair declaration(std::initializer_list<char const*> ids, Expr const& value,
                                   bool colonEquals = false) {
  kerv::core::tmpl::Expressions<OptIdent> list;
  for (char const* id : ids)
    list.push_back(std::string(id) == "~" ? OptIdent(Tilde(qdf::Range())) : OptIdent(ident(id)));
  return IdListValuePair(list, value, colonEquals);
}

inline LetExpr let(std::vector<IdListValuePair> const& declarations, std::vector<EqnItem> const& items) {
  return LetExpr(declarations, items, qdf::Range());
}

// Where a stack finds a name (depth, index), in a form gtest prints.
using Found = std::optional<std::pair<unsigned long, unsigned long>>;
inline Found find(LetDeclNameStack const& stack, char const* id) {
  auto const found = stack.lookup(qdf::NbId(id));
  return found ? Found(*found) : std::nullopt;
}

inline std::string narrow(std::u16string const& text) { return std::string(text.begin(), text.end()); }
inline std::string text_of(Expr const& expr) { return narrow(to_string(expr)); }

}  // namespace analysis_test
