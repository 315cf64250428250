/*
 * Builds the connections and branches sections of a model from the parse tree. Each section
 * builder turns its child nodes into entries through build_section_entries and takes the location
 * of the whole block from the section's keyword token. A connection keeps its first argument as a
 * general expression and narrows the later ones to a star or a reference, while a branch entry
 * joins two ends and a variable. Forms that parse but are not allowed in these places are reported
 * from here as AST exceptions.
 */
#include <veltrix/compiler/core/parser/ast/ExprPrinter.hpp>
#include <veltrix/compiler/core/parser/ast/build/ASTBuilder.hpp>
#include <veltrix/compiler/core/parser/ast/build/detail/BuildDiagnostics.hpp>
#include <veltrix/compiler/core/parser/ast/build/detail/BuildFunctions.hpp>
#include <veltrix/compiler/core/parser/ast/build/detail/TreeAccess.hpp>
#include <veltrix/compiler/core/parser/parse/detail/ChildPositions.hpp>

namespace veltrix::compiler::core {

namespace diag = quadrel::veltrix::compiler::core::ast;

namespace {

// ConnectionArg: EqnExpr | *: after the first, the star or a reference.
ConnectionArg build_connection_arg(ASTBuilder const& builder, ParseTree const& argument) {
  // The star has to be caught before buildExpr, which has no case for this token and would return
  // the default expression instead of an implicit reference.
  if (ptree::is_token(argument, TokenId::MUL)) return ConnectionArg(builder.buildImplicitReference(argument));
  Expr const expr = builder.buildExpr(argument);
  // The argument is built as a full expression and then sorted by the alternative it holds. An
  // argument such as a + b holds an operator expression, matches none of the three tests and ends
  // in the throw, which quotes it back to the user.
  if (expr.id() == Expr::index_of<ValueRef>) return ConnectionArg(expr.get<ValueRef>());
  if (expr.id() == Expr::index_of<ObjectRef>) return ConnectionArg(expr.get<ObjectRef>());
  if (expr.id() == Expr::index_of<Variable>) return ConnectionArg(expr.get<Variable>());
  throw make_ast_exception<diag::InvalidConnectionArg>(expr_location(expr), to_user_string(expr));
}

}  // namespace

// ConnectionsBlock: CONNECTIONS {Connection} END
ConnectionBlock ASTBuilder::buildConnectionBlock(ParseTree const& node) const {
  std::vector<Connection> const connections =
      build_section_entries<Connection, &ASTBuilder::buildConnection>(*this, node, children::Connection::code);
  return ConnectionBlock(connections, ptree::token_child(node, children::KeywordList::keyword).location());
}

// Connection: CONNECT ( ConnectionArg {, ConnectionArg} ): the first
// argument any expression or the star, the others in order.
Connection ASTBuilder::buildConnection(ParseTree const& node) const {
  using Shape = children::Connection;
  ParseTree const& arguments = ptree::node_child(node, Shape::arguments, NonTerminal::ConnectionArgList);
  ParseTree const& first = ptree::child(arguments, 0);
  // No narrowing happens here, so a + b is accepted as the first argument although
  // build_connection_arg rejects it as a later one.
  ConnectionFirstArg const firstArg = ptree::is_token(first, TokenId::MUL)
                                          ? ConnectionFirstArg(buildImplicitReference(first))
                                          : ConnectionFirstArg(buildExpr(first));
  std::vector<ConnectionArg> remaining;
  // Child 0 is already in firstArg, so the loop starts at 1: connect(a, b, c) leaves b and c in
  // remaining, and a single argument leaves it empty.
  for (std::size_t i = 1, n = arguments.count(); i < n; ++i)
    append_out_of_line(remaining, build_connection_arg(*this, arguments.child(i)));
  return Connection(firstArg, remaining, ptree::token_child(node, Shape::keyword).location());
}

// *
ImplicitReference ASTBuilder::buildImplicitReference(ParseTree const& node) const {
  return ImplicitReference(computeRange(node));
}

// BranchesBlock: BRANCHES {Through} END
BranchBlock ASTBuilder::buildBranchBlock(ParseTree const& node) const {
  std::vector<Through> const throughs =
      build_section_entries<Through, &ASTBuilder::buildThrough>(*this, node, children::Through::code);
  return BranchBlock(throughs, ptree::token_child(node, children::KeywordList::keyword).location());
}

// Through: EqnVariable : ThroughVariable -> ThroughVariable: the ends
// before the variable, which is one identifier with positional subscripts
// at most.
Through ASTBuilder::buildThrough(ParseTree const& node) const {
  using Shape = children::Through;
  ThroughLeaf const from = buildThroughLeaf(ptree::child(node, Shape::from));
  ThroughLeaf const to = buildThroughLeaf(ptree::child(node, Shape::to));
  Variable const variable = buildVariable(ptree::child(node, Shape::variable));
  // A dotted name such as a.i has a leading path and stops here. This test precedes the one for
  // named arguments, so a name with both faults reports the dot.
  if (!variable.leadingPath().empty()) throw make_ast_exception<diag::NoDotRefBranchVar>(expr_location(Expr(variable)));
  boost::optional<Arguments> const tail = variable.tail();
  if (tail && !tail->namedArgs().empty())
    throw make_ast_exception<diag::NoNamedArgBranchVar>(expr_location(Expr(variable)));
  // Stays empty for a bare i; for i(2) it takes the positional arguments and the range of the
  // tail.
  boost::optional<ParenSubs> subscripts;
  if (tail) subscripts = ParenSubs(tail->posArgs(), tail->range());
  return Through(IdParenSubs(variable.id(), subscripts), from, to, qdf::Location());
}

// ThroughVariable: EqnVariable | *: a name led by the reserved value
// reference is one.
ThroughLeaf ASTBuilder::buildThroughLeaf(ParseTree const& node) const {
  // Of the two forms in the rule only the star is a bare token, so not being a node is enough to
  // recognise it.
  if (!ptree::is_node(node)) return ThroughLeaf(buildImplicitReference(node));
  if (matches_reserved_name(ptree::token_child(node, children::EqnName::first).text(), ValueRef::ctor().text()))
    return ThroughLeaf(buildValueRef(node));
  return ThroughLeaf(buildVariable(node));
}

}  // namespace veltrix::compiler::core
