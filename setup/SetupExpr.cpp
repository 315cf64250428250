#include <algorithm>
#include <new>
#include <qdf/AsciiString.hpp>
#include <qdf/NumberString.hpp>
#include <quant2/core/ExprText.hpp>
#include <span>
#include <utility>
#include <vector>
#include <veltrix/compiler/core/parser/ast/ReferenceConversions.hpp>
#include <veltrix/compiler/core/parser/ast/build/detail/TreeAccess.hpp>
#include <veltrix/compiler/core/parser/parse/detail/ChildPositions.hpp>
#include <veltrix/compiler/core/setup/SetupExpr.hpp>

namespace veltrix::compiler::core {

namespace {

// Raised by every worker at a construct outside the setup expressions;
// only to_setup_expr catches it. No base class: nothing else catches it on
// the way.
struct Unrecognized {};

// A converted expression and the stretch of text of the node it came from,
// from its first to its last token: for a parenthesised expression wider
// than the expression's own range. Ranges are joined from the children's,
// never searched for, so a chain of n links costs n steps.
struct Converted {
  Expr expr;
  qdf::Range text;
};

Converted setup_expr_from_node(ParseTree const& node);

// The operand positions of an operator node in source order, from the
// parser's table of shapes; empty for any other node (der is none of them:
// a setup function cannot differentiate).
std::span<std::size_t const> operand_positions(NonTerminal::Value code) {
  auto const among = [code](auto const& codes) { return std::ranges::find(codes, code) != codes.end(); };
  if (among(children::Binary::codes)) return children::Binary::operands;
  if (among(children::Prefix::codes)) return children::Prefix::operands;
  if (among(children::Postfix::codes)) return children::Postfix::operands;
  if (code == children::Colon3::code) return children::Colon3::operands;
  return {};
}

// Operators whose first operand opens their text: the links of the chains
// the left-recursive rules build (a + b + c, a'', a:b:c).
bool opens_chain(ParseTree const& node) {
  if (!ptree::is_node(node)) return false;
  auto const positions = operand_positions(node.code());
  return !positions.empty() && positions.front() == 0;
}

// ID | NUMBER: a name or a real number; an imaginary number or any other
// token is unsupported.
Converted setup_leaf_from_token(Token const& token) {
  if (token.code() == TokenId::ID)
    return {Expr(Variable(Ident(token), IdSubsPath(), boost::none, token.range())), token.range()};
  if (token.code() == TokenId::NUMBER) {
    std::u16string_view const text = token.text().view();
    if (!text.empty() && (text.back() == u'i' || text.back() == u'j')) throw Unrecognized();
    return {Expr(NumberLiteral(qdf::detail::NumberStringCheck::make(text), token.range())), token.range()};
  }
  throw Unrecognized();
}

// STRING as a unit: the text between the quotes, doubled quotes kept, as
// the unit library checks it. Whatever the checks raise makes the
// expression unsupported; running out of memory is no verdict on the text.
UnitLiteral unit_literal_from_token(ParseTree const& node) {
  if (!ptree::is_token(node, TokenId::STRING)) throw Unrecognized();
  Token const& token = ptree::token(node);
  std::u16string_view const quoted = token.text().view();
  if (quoted.size() < 2) ptree::unexpected();
  try {
    qdf::AsciiString const ascii = qdf::detail::AsciiStringCheck::make(quoted.substr(1, quoted.size() - 2));
    return UnitLiteral(quant2::core::ExprString(quant2::core::detail::CheckExprString(ascii.str())), token.range());
  } catch (std::bad_alloc const&) {
    throw;
  } catch (...) {
    throw Unrecognized();
  }
}

// Expr OP Expr | OP Expr | Expr OP | Expr : Expr : Expr, the operator of
// the node's code over its operands; `first`, when given, is child 0
// converted already (the chain below).
Converted setup_operator(ParseTree const& node, boost::optional<Converted> first) {
  auto const positions = operand_positions(node.code());
  OpExprType const type = OpExpr::operatorType(node.code());
  std::size_t const n = ptree::count(node);
  std::vector<Expr> operands;
  qdf::Range begin;
  qdf::Range end;
  for (std::size_t i = 0; i < n; ++i) {
    qdf::Range text;
    if (i == 0 && first) {
      text = first->text;
      operands.push_back(std::move(first->expr));
    } else if (std::ranges::find(positions, i) != positions.end()) {
      Converted operand = setup_expr_from_node(ptree::child(node, i));
      text = operand.text;
      operands.push_back(std::move(operand.expr));
    } else {
      text = ptree::token_child(node, i).range();
    }
    if (i == 0) begin = text;
    end = text;
  }
  qdf::Range const range = begin + end;
  switch (operands.size()) {
    case 1:
      return {Expr(OpExpr(type, operands[0], range)), range};
    case 2:
      return {Expr(OpExpr(type, operands[0], operands[1], range)), range};
    case 3:
      return {Expr(OpExpr(type, operands[0], operands[1], operands[2], range)), range};
    default:
      ptree::unexpected();
  }
}

// A chain of operators down their first operands, converted in a loop from
// the innermost operand out.
Converted setup_operator_chain(ParseTree const& top) {
  std::vector<ParseTree const*> chain;
  ParseTree const* innermost = &top;
  for (; opens_chain(*innermost); innermost = &ptree::child(*innermost, 0)) chain.push_back(innermost);
  if (chain.empty()) return setup_operator(top, boost::none);
  Converted converted = setup_expr_from_node(*innermost);
  for (auto link = chain.rbegin(); link != chain.rend(); ++link)
    converted = setup_operator(**link, std::move(converted));
  return converted;
}

// ExprList: the subscripts of head(arguments): expressions, ":" and end.
std::vector<Subscript> setup_subscripts(ParseTree const& arguments) {
  std::vector<Subscript> subscripts;
  std::size_t const n = ptree::count(arguments);
  subscripts.reserve(n);
  for (std::size_t i = 0; i < n; ++i) {
    ParseTree const& argument = ptree::child(arguments, i);
    if (ptree::is_node(argument)) {
      subscripts.emplace_back(setup_expr_from_node(argument).expr);
    } else if (ptree::is_token(argument, TokenId::COLON)) {
      subscripts.emplace_back(Subscript::COLON, ptree::token(argument).location());
    } else if (ptree::is_token(argument, TokenId::END)) {
      subscripts.emplace_back(Expr(EndIndex(ptree::token(argument))));
    } else {
      subscripts.emplace_back(setup_leaf_from_token(ptree::token(argument)).expr);
    }
  }
  return subscripts;
}

// Variable: Variable DOT Id | Variable LP ExprList0 RP | Id, nested down the
// head and walked in a loop: a.b(1).c is the path a, b(1), c. A head that is
// itself subscripted (a(1)(2)) or no name is unsupported. The subscripts
// carry the empty range, as does the tail made of them.
Converted setup_name(ParseTree const& top) {
  using Subscripted = children::SubscriptedVariable;
  std::vector<ParseTree const*> chain;
  ParseTree const* head = &top;
  while (ptree::is_node(*head, children::Dot::code) || ptree::is_node(*head, Subscripted::code)) {
    bool const subscripted = ptree::is_node(*head, Subscripted::code);
    ParseTree const& below = ptree::child(*head, subscripted ? Subscripted::head : children::Dot::head);
    if (subscripted && ptree::is_node(below, Subscripted::code)) throw Unrecognized();
    chain.push_back(head);
    head = &below;
  }
  if (!ptree::is_token(*head, TokenId::ID)) throw Unrecognized();
  Token const& first = ptree::token(*head);
  IdSubsPath path;
  Ident last(first);
  boost::optional<ParenSubs> subscripts;
  for (auto link = chain.rbegin(); link != chain.rend(); ++link) {
    if (ptree::is_node(**link, children::Dot::code)) {
      path.push_back(IdParenSubs(last, std::exchange(subscripts, boost::none)));
      last = Ident(ptree::token_child(**link, children::Dot::field));
    } else {
      ParseTree const& arguments = ptree::node_child(**link, Subscripted::arguments, NonTerminal::ExprList);
      subscripts = ParenSubs(setup_subscripts(arguments), qdf::Range());
    }
  }
  path.push_back(IdParenSubs(last, std::move(subscripts)));
  qdf::Range const range = first.range() + ptree::last_token(top).range();
  return {Expr(idsubspath_to_variable(path, range)), range};
}

// value(expr, 'unit') and value(expr, 'unit', 'text'), which a statement
// writes as a call of the name value.
bool is_value_form(ParseTree const& node) {
  using Subscripted = children::SubscriptedVariable;
  if (ptree::count(node) != Subscripted::count) return false;
  ParseTree const& name = ptree::child(node, Subscripted::head);
  if (!ptree::is_token(name, TokenId::ID) || ptree::token(name).text().view() != u"value") return false;
  ParseTree const& arguments = ptree::child(node, Subscripted::arguments);
  if (!ptree::is_node(arguments, NonTerminal::ExprList)) return false;
  std::size_t const n = ptree::count(arguments);
  return (n == 2 || n == 3) && ptree::is_token(ptree::child(arguments, 1), TokenId::STRING);
}

Converted setup_value_form(ParseTree const& node) {
  ParseTree const& arguments = ptree::child(node, children::SubscriptedVariable::arguments);
  Converted const value = setup_expr_from_node(ptree::child(arguments, 0));
  UnitLiteral const unit = unit_literal_from_token(ptree::child(arguments, 1));
  qdf::Range const range = ptree::text_range(node);
  if (ptree::count(arguments) == 2) return {Expr(ValueExpr(value.expr, unit, range)), range};
  ParseTree const& text = ptree::child(arguments, 2);
  if (!ptree::is_token(text, TokenId::STRING)) throw Unrecognized();
  return {Expr(ValueExpr(value.expr, unit, to_cv_literal(ptree::token(text)), range)), range};
}

// LB rows RB: each row's elements in order; an empty row is dropped.
Converted setup_matrix(ParseTree const& node) {
  ParseTree const& rows = ptree::node_child(node, children::Matrix::rows);
  std::vector<std::vector<Expr>> elements;
  for (std::size_t i = 0, n = ptree::count(rows); i < n; ++i) {
    ParseTree const& row = ptree::node_child(rows, i, NonTerminal::Row);
    std::size_t const m = ptree::count(row);
    if (m == 0) continue;
    std::vector<Expr>& converted = elements.emplace_back();
    converted.reserve(m);
    for (std::size_t j = 0; j < m; ++j) converted.push_back(setup_expr_from_node(ptree::child(row, j)).expr);
  }
  qdf::Range const range = ptree::token_child(node, children::Matrix::open).range() +
                           ptree::token_child(node, children::Matrix::close).range();
  return {Expr(MatrixExpr(elements, range)), range};
}

// {expr, 'unit'}: the braces are not kept.
Converted setup_unit_expression(ParseTree const& node) {
  Converted const value = setup_expr_from_node(ptree::child(node, children::UnitExpression::expr));
  ParseTree const& unitToken = ptree::child(node, children::UnitExpression::unit);
  UnitLiteral const unit = unit_literal_from_token(unitToken);
  qdf::Range const range = value.text + ptree::token(unitToken).range();
  return {Expr(UnitExpr(value.expr, unit, range)), range};
}

// LC AvPairs RC: name = value pairs; the braces are not kept.
Converted setup_field_value_array(ParseTree const& node) {
  using Pair = children::NameValuePair;
  ParseTree const& items = ptree::node_child(node, children::FieldValueArray::pairs);
  kerv::core::tmpl::Expressions<IdentValuePair> pairs;
  qdf::Range begin;
  qdf::Range end;
  for (std::size_t i = 0, n = ptree::count(items); i < n; ++i) {
    ParseTree const& item = ptree::node_child(items, i, NonTerminal::AvPair);
    Token const& name = ptree::token_child(item, Pair::name);
    Converted value = setup_expr_from_node(ptree::child(item, Pair::value));
    if (i == 0) begin = name.range();
    end = value.text;
    pairs.push_back(IdentValuePair(Ident(name), value.expr, name.location()));
  }
  if (pairs.empty()) ptree::unexpected();
  qdf::Range const range = begin + end;
  return {Expr(FieldValueArrayExpr(pairs, range)), range};
}

// LP Expr RP: the inner expression itself, with its own range.
Converted setup_parenthesised(ParseTree const& node) {
  Converted inner = setup_expr_from_node(ptree::child(node, children::ParenExpr::expr));
  inner.text = ptree::token_child(node, children::ParenExpr::open).range() +
               ptree::token_child(node, children::ParenExpr::close).range();
  return inner;
}

Converted setup_expr_from_tree(ParseTree const& node) {
  switch (node.code()) {
    case NonTerminal::ParenExpr:
      return setup_parenthesised(node);
    case NonTerminal::Matrix:
      return setup_matrix(node);
    case NonTerminal::Dot:
      return setup_name(node);
    case NonTerminal::Subsref:
      return is_value_form(node) ? setup_value_form(node) : setup_name(node);
    case NonTerminal::UnitExpression:
      return setup_unit_expression(node);
    case NonTerminal::FieldValueArray:
      return setup_field_value_array(node);
    default:
      if (operand_positions(node.code()).empty()) throw Unrecognized();
      return setup_operator_chain(node);
  }
}

Converted setup_expr_from_node(ParseTree const& node) {
  if (ptree::is_node(node)) return setup_expr_from_tree(node);
  return setup_leaf_from_token(ptree::token(node));
}

}  // namespace

boost::optional<Expr> to_setup_expr(ParseTree const& tree) {
  try {
    return setup_expr_from_node(tree).expr;
  } catch (Unrecognized const&) {
    return boost::none;
  }
}

}  // namespace veltrix::compiler::core
