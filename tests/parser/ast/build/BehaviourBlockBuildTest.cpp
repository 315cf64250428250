/*
 * Builds equations, branches and connections sections from source text and checks the order, kinds
 * and positions of what they hold, and the diagnostics for statements that are refused. section
 * wraps a body in a component, parses it and picks out the section node, which a test hands to the
 * build operation for that kind of block. Two line counts are in use: at() takes lines of the
 * whole file, while StatementCase rows count from the statement itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parser/ast/build/BuildHelpers.hpp"

namespace {

using namespace build_test;
using NT = NonTerminal;

qdf::Location at(unsigned long line, unsigned long column) {
  return qdf::Location(qdf::FileName(u"M.vlx"), qdf::LineColumn(line, column));
}

// The first section of `code` in a component whose body is `body`, from
// line 1 of the file on.
ParseTree section(std::string const& body, NT::Value code) {
  // The body must end in a newline, since "end" is appended directly to it. find_node returns a
  // reference into the temporary tree, so the node is returned by value.
  return find_node(parse_file("component M\n" + body + "end\n"), code);
}

// A statement and the diagnostic its build ends with, its line 0 the
// statement's.
struct StatementCase {
  char const* statement;
  Located expected;
};

// Each statement alone in a section `keyword` (the node `code`), built by
// the build operation `Build`.
template <auto Build>
void expect_statement_diagnostics(std::string const& keyword, NT::Value code, std::vector<StatementCase> const& cases) {
  for (StatementCase const& c : cases) {
    SCOPED_TRACE(c.statement);
    // Parsing stays outside the lambda below, so that a failure of the parser is not taken for the
    // expected diagnostic.
    ParseTree const block = section("  " + keyword + "\n    " + c.statement + "\n  end\n", code);
    expect_build_diagnostic([&] { (plain_builder().*Build)(block); }, c.expected, 2);
  }
}

TEST(BuildBehaviourBlocks, EquationBlocksKeepAttributesAndItemsInOrder) {
  EquationBlock const block = plain_builder().buildEquationBlock(
      section("  equations (Tag = 1)\n    x == 1\n    assert(x > 0)\n  end\n", NT::EquationsBlock));
  EXPECT_EQ(block.location(), at(1, 2));
  ASSERT_EQ(block.attributes().size(), 1u);
  // Stops the test before the items are read by index.
  ASSERT_EQ(block.numOfEqnItems(), 2u);
  // The ids are positions among the alternatives of EqnItem: 0 is the expression that get<Expr>
  // reads below, 1 the assertion.
  EXPECT_EQ(block.eqnItem(0).id(), 0u);
  EXPECT_EQ(block.eqnItem(1).id(), 1u);
  EXPECT_EQ(text_of(block.eqnItem(0).get<Expr>()), "x == 1");
  // A section without items is no error; it gives an empty block.
  EquationBlock const empty = plain_builder().buildEquationBlock(section("  equations\n  end\n", NT::EquationsBlock));
  EXPECT_TRUE(empty.isEmpty());
  EXPECT_TRUE(empty.attributes().empty());
}

TEST(BuildBehaviourBlocks, ThroughStatementsTakeOneIdentifierAndTwoEnds) {
  BranchBlock const block = plain_builder().buildBranchBlock(section(
      "  branches\n    i : a.i -> b.i\n    i(2) : a.i -> *\n    j : internal_value_ref__(a.b) -> c(1).d\n  end\n",
      NT::BranchesBlock));
  EXPECT_EQ(block.location(), at(1, 2));
  ASSERT_EQ(block.numOfThroughs(), 3u);
  Through const& plain = block.through(0);
  EXPECT_EQ(tk::i18n::to_string(plain.lhs().ident().string(ToStringContext())), "i");
  EXPECT_FALSE(plain.lhs().subs());
  EXPECT_EQ(text_of(Expr(plain.from().get<Variable>())), "a.i");
  EXPECT_EQ(text_of(Expr(plain.to().get<Variable>())), "b.i");
  // This statement carries only a default location, unlike its block; positions are read from the
  // parts, as below.
  EXPECT_EQ(plain.location(), qdf::Location());

  Through const& star = block.through(1);
  ASSERT_TRUE(star.lhs().subs());
  ASSERT_EQ(star.lhs().subs()->subs().size(), 1u);
  EXPECT_EQ(tk::i18n::to_string(star.lhs().subs()->string(ToStringContext())), "(2)");
  // The range starts at the opening parenthesis, not at the 2: in "    i(2)" the identifier is in
  // column 4 and the parenthesis in column 5.
  EXPECT_EQ(star.lhs().subs()->range().begin(), at(3, 5));
  ASSERT_EQ(star.to().id(), ThroughLeaf::index_of<ImplicitReference>);
  EXPECT_EQ(star.to().get<ImplicitReference>().range().begin(), at(3, 18));

  Through const& reference = block.through(2);
  EXPECT_EQ(reference.from().id(), ThroughLeaf::index_of<ValueRef>);
  EXPECT_EQ(text_of(Expr(reference.to().get<Variable>())), "c(1).d");

  EXPECT_TRUE(plain_builder().buildBranchBlock(section("  branches\n  end\n", NT::BranchesBlock)).isEmpty());
}

TEST(BuildBehaviourBlocks, BranchVariablesAreJudgedAfterTheirEnds) {
  // The last two rows hold two faults each, a dotted branch variable and a bad reference, and the
  // reference wins, so both ends are built before the variable is judged. A named argument is
  // reported at the start of the variable, even when written with :=. The extra argument 3 is
  // reported at itself, 4 + 35 = 39, the lone 1 at the reserved identifier.
  expect_statement_diagnostics<&ASTBuilder::buildBranchBlock>(
      "branches", NT::BranchesBlock,
      {
          {"x.y : a -> b", {"NoDotRefBranchVar", 0, 4, std::nullopt}},
          {"x(1).y : a -> b", {"NoDotRefBranchVar", 0, 4, std::nullopt}},
          {"x(k = 1) : a -> b", {"NoNamedArgBranchVar", 0, 4, std::nullopt}},
          {"x(1, k := 1) : a -> *", {"NoNamedArgBranchVar", 0, 4, std::nullopt}},
          {"x.y : internal_value_ref__(1) -> b", {"InvalidValueRefSyntax", 0, 10, std::nullopt}},
          {"x.y : a -> internal_value_ref__(a, 3)", {"InvalidValueRefSyntax", 0, 39, std::nullopt}},
      });
}

// This and argument_text differ only in the type they take: the first argument of a connect may be
// an expression of any kind, the later ones have a narrower variant.
std::string first_text(ConnectionFirstArg const& argument) {
  return tk::i18n::to_string(to_string(argument, ToStringContext()));
}

std::string argument_text(ConnectionArg const& argument) {
  return tk::i18n::to_string(to_string(argument, ToStringContext()));
}

TEST(BuildBehaviourBlocks, ConnectStatementsTakeAnyFirstArgumentAndReferencesAfterIt) {
  ConnectionBlock const block = plain_builder().buildConnectionBlock(
      section("  connections\n    connect(a, b.c, *)\n    connect(*, a)\n    connect(a + b, c)\n    connect(1, a)\n"
              "    connect(x, internal_value_ref__(a.b), internal_object_ref__(a))\n  end\n",
              NT::ConnectionsBlock));
  EXPECT_EQ(block.location(), at(1, 2));
  ASSERT_EQ(block.numOfConnections(), 5u);
  Connection const& mixed = block.connection(0);
  EXPECT_EQ(mixed.location(), at(2, 4));
  // The same kind of name is stored differently by place: the leading a is wrapped in an Expr,
  // while b.c after it is a Variable directly.
  ASSERT_EQ(mixed.firstArg().id(), ConnectionFirstArg::index_of<Expr>);
  EXPECT_EQ(first_text(mixed.firstArg()), "a");
  ASSERT_EQ(mixed.remainingArguments().size(), 2u);
  EXPECT_EQ(mixed.remainingArguments()[0].id(), ConnectionArg::index_of<Variable>);
  EXPECT_EQ(argument_text(mixed.remainingArguments()[0]), "b.c");
  EXPECT_EQ(mixed.remainingArguments()[1].id(), ConnectionArg::index_of<ImplicitReference>);
  // The star has a position of its own, here the column after "connect(a, b.c, ".
  EXPECT_EQ(connection_arg_location(mixed.remainingArguments()[1]), at(2, 20));
  EXPECT_EQ(block.connection(1).firstArg().id(), ConnectionFirstArg::index_of<ImplicitReference>);
  EXPECT_EQ(block.connection(2).firstArg().get<Expr>().id(), Expr::index_of<OpExpr>);
  EXPECT_EQ(block.connection(3).firstArg().get<Expr>().id(), Expr::index_of<NumberLiteral>);
  std::vector<ConnectionArg> const& references = block.connection(4).remainingArguments();
  ASSERT_EQ(references.size(), 2u);
  EXPECT_EQ(references[0].id(), ConnectionArg::index_of<ValueRef>);
  EXPECT_EQ(references[1].id(), ConnectionArg::index_of<ObjectRef>);
  EXPECT_TRUE(plain_builder().buildConnectionBlock(section("  connections\n  end\n", NT::ConnectionsBlock)).isEmpty());
}

TEST(BuildBehaviourBlocks, ConnectArgumentsAfterTheFirstMustBeReferences) {
  // The second argument of the diagnostic is the text of the refused expression, and the first
  // faulty one ends the build: with 1 + 2 and c + d only 1 + 2 is named. In the last row the bad
  // unit is reported at its quote, column 19, ahead of the 2 after it.
  expect_statement_diagnostics<&ASTBuilder::buildConnectionBlock>(
      "connections", NT::ConnectionsBlock,
      {
          {"connect(a, b + c)", {"InvalidConnectionArg", 0, 15, u"b + c"}},
          {"connect(a, 1 + 2, c + d)", {"InvalidConnectionArg", 0, 15, u"1 + 2"}},
          {"connect(a, 1)", {"InvalidConnectionArg", 0, 15, u"1"}},
          {"connect(a, time)", {"InvalidConnectionArg", 0, 15, u"time"}},
          {"connect(a, *, f(x) + 1)", {"InvalidConnectionArg", 0, 18, u"f(x) + 1"}},
          // Every earlier argument is built first.
          {"connect(internal_value_ref__(1), 2)", {"InvalidValueRefSyntax", 0, 12, std::nullopt}},
          {"connect(a, {1, 'm^'}, 2)", {"InvalidUnitLiteral", 0, 19, u"m^"}},
      });
}

}  // namespace
