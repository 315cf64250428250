#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AstHelpers.hpp"

namespace {

using namespace ast_test;
using detail::NodeAccess;

EqnAssertion assertion(char const* predicate) {
  return EqnAssertion(variable(predicate), EqnAssertion::NoMessage(), boost::none, qdf::Range());
}

// The items e1, a1, e2, a2, e3 under a prefix: three expressions and two
// assertions, interleaved.
std::vector<EqnItem> mixed(std::string const& prefix) {
  auto const name = [&](char const* n) { return prefix + n; };
  return {Expr(variable(name("e1").c_str())), assertion(name("a1").c_str()), Expr(variable(name("e2").c_str())),
          assertion(name("a2").c_str()), Expr(variable(name("e3").c_str()))};
}

std::string name_of(Expr const& e) { return e.get<Variable>().id().id().str(); }
std::string name_of(EqnAssertion const& a) { return name_of(a.predicate()); }

template <class T>
std::vector<std::string> names(std::vector<T> const& values) {
  std::vector<std::string> out;
  for (auto const& v : values) out.push_back(name_of(v));
  return out;
}

using Names = std::vector<std::string>;

TEST(IfExpr, TheDefaultHasATimeConditionAndNothingElse) {
  IfExpr const e;
  EXPECT_EQ(e.condition().id(), Expr::index_of<Time>);
  EXPECT_EQ(e.numOfIfEqnItems() + e.numOfElseEqnItems() + e.numOfElseifBranches(), 0u);
  EXPECT_EQ(e.numOfIfEqnExprs() + e.numOfIfEqnAssertions() + e.numOfElseEqnExprs() + e.numOfElseEqnAssertions(), 0u);
  EXPECT_TRUE(e.ifEqnExprs().empty());
  EXPECT_TRUE(e.ifEqnAssertions().empty());
  EXPECT_TRUE(e.elseEqnExprs().empty());
  EXPECT_TRUE(e.elseEqnAssertions().empty());
  EXPECT_EQ(e.range(), qdf::Range());
}

TEST(IfExpr, EveryPartSplitsIntoItsExpressionsAndAssertionsInOrder) {
  ElseifBranch const first(variable("d"), mixed("b"));
  ElseifBranch const empty(variable("f"), {});
  IfExpr const e(variable("c"), mixed("i"), mixed("x"), {first, empty}, span(2, 4, 30));
  EXPECT_EQ(name_of(e.condition()), "c");
  EXPECT_EQ(e.location(), at(2, 4));
  EXPECT_EQ(e.range(), span(2, 4, 30));

  EXPECT_EQ(e.numOfIfEqnItems(), 5u);
  EXPECT_EQ(e.numOfIfEqnExprs(), 3u);
  EXPECT_EQ(e.numOfIfEqnAssertions(), 2u);
  EXPECT_EQ(names(e.ifEqnExprs()), (Names{"ie1", "ie2", "ie3"}));
  EXPECT_EQ(names(e.ifEqnAssertions()), (Names{"ia1", "ia2"}));
  EXPECT_EQ(e.ifEqnItem(1).id(), 1u);
  EXPECT_EQ(name_of(e.ifEqnItem(2).get<Expr>()), "ie2");

  EXPECT_EQ(e.numOfElseEqnItems(), 5u);
  EXPECT_EQ(e.numOfElseEqnExprs(), 3u);
  EXPECT_EQ(e.numOfElseEqnAssertions(), 2u);
  EXPECT_EQ(names(e.elseEqnExprs()), (Names{"xe1", "xe2", "xe3"}));
  EXPECT_EQ(names(e.elseEqnAssertions()), (Names{"xa1", "xa2"}));
  EXPECT_EQ(name_of(e.elseEqnItem(3).get<EqnAssertion>()), "xa2");

  ASSERT_EQ(e.numOfElseifBranches(), 2u);
  EXPECT_TRUE(NodeAccess::sameRecord(e.elseifBranch(0), first));
  ElseifBranch const& branch = e.elseifBranch(0);
  EXPECT_EQ(name_of(branch.condition()), "d");
  EXPECT_EQ(branch.numOfEqnItems(), 5u);
  EXPECT_EQ(branch.numOfEqnExprs(), 3u);
  EXPECT_EQ(branch.numOfEqnAssertions(), 2u);
  EXPECT_EQ(names(branch.eqnExprs()), (Names{"be1", "be2", "be3"}));
  EXPECT_EQ(names(branch.eqnAssertions()), (Names{"ba1", "ba2"}));
  EXPECT_EQ(name_of(branch.eqnItem(4).get<Expr>()), "be3");
  ElseifBranch const& none = e.elseifBranch(1);
  EXPECT_EQ(none.numOfEqnItems() + none.numOfEqnExprs() + none.numOfEqnAssertions(), 0u);
  EXPECT_TRUE(none.eqnExprs().empty() && none.eqnAssertions().empty());
}

TEST(IfExpr, EachItemGoesIntoAHandleOfItsOwn) {
  std::vector<EqnItem> const items = mixed("i");
  IfExpr const e(variable("c"), items, items, {}, qdf::Range());
  for (unsigned long i = 0; i < items.size(); ++i) {
    EXPECT_FALSE(e.ifEqnItems()[i].shares(e.elseEqnItems()[i])) << i;
    EXPECT_NE(&e.ifEqnItem(i), &items[i]) << i;
  }
  // The items are shallow copies: they share the records of the given ones.
  EXPECT_TRUE(NodeAccess::sameRecord(e.ifEqnItem(0).get<Expr>().get<Variable>(), items[0].get<Expr>().get<Variable>()));
  // The condition too lies in a new handle.
  Expr const condition = variable("c");
  IfExpr const other(condition, {}, {}, {}, qdf::Range());
  EXPECT_NE(&other.condition(), &condition);
  EXPECT_TRUE(NodeAccess::sameRecord(other.condition().get<Variable>(), condition.get<Variable>()));
}

TEST(LetExpr, HoldsItsDeclarationsAndSplitsItsItems) {
  IdListValuePair const x({OptIdent(Ident(qdf::NbId("x"), qdf::Range()))}, number("1"), false);
  IdListValuePair const y({OptIdent(Ident(qdf::NbId("y"), qdf::Range()))}, number("2"), false);
  LetExpr const e({x, y}, mixed("l"), span(7, 0, 20));
  ASSERT_EQ(e.numOfDeclarations(), 2u);
  EXPECT_TRUE(NodeAccess::sameRecord(e.declarationAt(1), y));
  EXPECT_EQ(e.declarations().size(), 2u);
  EXPECT_EQ(e.numOfEqnItems(), 5u);
  EXPECT_EQ(e.eqnItemList().size(), 5u);
  EXPECT_EQ(e.numOfEqnExprs(), 3u);
  EXPECT_EQ(e.numOfAssertions(), 2u);
  EXPECT_EQ(names(e.eqnExprs()), (Names{"le1", "le2", "le3"}));
  EXPECT_EQ(names(e.eqnAssertions()), (Names{"la1", "la2"}));
  EXPECT_EQ(name_of(e.eqnItem(1).get<EqnAssertion>()), "la1");
  EXPECT_EQ(e.location(), at(7, 0));

  LetExpr const bare({}, {EqnItem(assertion("p"))}, qdf::Range());
  EXPECT_EQ(bare.numOfDeclarations(), 0u);
  EXPECT_EQ(bare.numOfEqnExprs(), 0u);
  EXPECT_EQ(bare.numOfAssertions(), 1u);
}

TEST(ModechartEqnExpr, SharesItsIfExpressionAndItsRange) {
  IfExpr const ifExpr(variable("c"), mixed("i"), {}, {}, span(1, 1, 3));
  Expr const equation = ModechartEqnExpr(ifExpr);
  EXPECT_TRUE(NodeAccess::sameRecord(equation.get<ModechartEqnExpr>().expr(), ifExpr));
  EXPECT_EQ(expr_range(equation), span(1, 1, 3));
  EXPECT_EQ(expr_range(Expr(ifExpr)), span(1, 1, 3));
}

}  // namespace
