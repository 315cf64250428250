#include <gtest/gtest.h>

#include <map>
#include <vector>
#include <veltrix/compiler/core/parser/ast/detail/Record.hpp>

#include "AstHelpers.hpp"

namespace {

using namespace ast_test;
using detail::NodeAccess;

qdf::NbIdPath const& callee() {
  static qdf::NbIdPath const path(std::vector<qdf::NbId>{qdf::NbId("a"), qdf::NbId("f")});
  return path;
}

// What a call was built with, whatever its kind.
template <class Call>
void expect_call(Call const& call, bool noArgs, std::size_t positional, std::size_t named, char const* what) {
  EXPECT_TRUE(call.path().sameObject(callee())) << what;
  EXPECT_EQ(call.noArgs(), noArgs) << what;
  EXPECT_EQ(call.posArgs().size(), positional) << what;
  EXPECT_EQ(call.namedArgs().size(), named) << what;
  EXPECT_EQ(call.range(), span(3, 0, 4)) << what;
}

TEST(FunctionCall, EveryKindHasItsTwoConstructors) {
  std::vector<Expr> const args{number("1"), variable("x")};
  std::map<qdf::NbId, Expr> const named{{qdf::NbId("b"), number("2")}, {qdf::NbId("a"), number("3")}};
  qdf::Range const r = span(3, 0, 4);

  expect_call(NativeFunctionCall(callee(), r), true, 0, 0, "native");
  NativeFunctionCall const native(callee(), args, named, r);
  expect_call(native, false, 2, 2, "native with arguments");
  EXPECT_EQ(native.namedArgs().begin()->first, qdf::NbId("a"));
  EXPECT_TRUE(NodeAccess::sameRecord(native.posArgs()[1].get<Variable>(), args[1].get<Variable>()));
  expect_call(NativeFunctionCall(callee(), {}, {}, r), false, 0, 0, "native with empty parentheses");

  expect_call(VeltrixFunctionCall(callee(), r), true, 0, 0, "veltrix");
  expect_call(VeltrixFunctionCall(callee(), args, r), false, 2, 0, "veltrix with arguments");

  NumbraFunctionCall const bare(callee(), true, false, true, r);
  expect_call(bare, true, 0, 0, "numbra");
  EXPECT_TRUE(bare.isEnum());
  EXPECT_FALSE(bare.dottedEnum());
  EXPECT_TRUE(bare.evalCompileTime());
  NumbraFunctionCall const numbra(callee(), args, false, true, false, r);
  expect_call(numbra, false, 2, 0, "numbra with arguments");
  EXPECT_FALSE(numbra.isEnum());
  EXPECT_TRUE(numbra.dottedEnum());
  EXPECT_FALSE(numbra.evalCompileTime());

  VeltrixLocalFunctionCall const local(callee(), qdf::NbId("g"), r);
  expect_call(local, true, 0, 0, "local");
  EXPECT_EQ(local.fcnId(), qdf::NbId("g"));
  VeltrixLocalFunctionCall const localArgs(callee(), qdf::NbId("h"), args, r);
  expect_call(localArgs, false, 2, 0, "local with arguments");
  EXPECT_EQ(localArgs.fcnId(), qdf::NbId("h"));
}

TEST(InternalNodes, HoldWhatTheyAreGiven) {
  Variable const g = variable("g");
  MRVIndex const index(g, 5, 2, span(1, 2, 3));
  EXPECT_TRUE(NodeAccess::sameRecord(index.expr().get<Variable>(), g));
  EXPECT_EQ(index.rvIndex(), 5u);
  EXPECT_EQ(index.numRvs(), 2u);
  EXPECT_EQ(index.range(), span(1, 2, 3));
  EXPECT_EQ(index.location(), at(1, 2));
  TransitionExpr const transition(variable("t", span(4, 0, 1)), variable("pre", span(8, 0, 3)));
  EXPECT_EQ(transition.range(), span(4, 0, 1));
  EXPECT_EQ(transition.preCondition().get<Variable>().id().id(), qdf::NbId("pre"));
  ConcreteValueExpr const concrete(value(), span(2, 1, 1));
  EXPECT_EQ(concrete.location(), at(2, 1));
  ConcreteValueExpr const copy = concrete;
  EXPECT_EQ(&copy.value().data(), &concrete.value().data());
}

TEST(MatrixExpr, HoldsRowsOfAnyLength) {
  MatrixExpr const m({{number("1"), number("2"), number("3")}, {number("4")}, {}}, span(5, 1, 12));
  ASSERT_EQ(m.numOfRows(), 3u);
  EXPECT_EQ(m.row(0).size(), 3u);
  EXPECT_EQ(m.row(1).size(), 1u);
  EXPECT_TRUE(m.row(2).empty());
  EXPECT_EQ(m.element(0, 2).get<NumberLiteral>().value().view(), "3");
  EXPECT_EQ(m.element(1, 0).get<NumberLiteral>().value().view(), "4");
  EXPECT_EQ(m.location(), at(5, 1));
  EXPECT_EQ(MatrixExpr({}, qdf::Range()).numOfRows(), 0u);
}

TEST(FieldValueArrayExpr, CountsAndReadsItsPairs) {
  IdentValuePair const a(Ident(qdf::NbId("a"), qdf::Range()), number("1"), qdf::Location());
  IdentValuePair const b(Ident(qdf::NbId("b"), qdf::Range()), number("2"), qdf::Location());
  kerv::core::tmpl::Expressions<IdentValuePair> const pairs{a, b};
  FieldValueArrayExpr const fva(pairs, span(6, 2, 10));
  EXPECT_EQ(fva.numPairs(), 2u);
  EXPECT_TRUE(NodeAccess::sameRecord(fva.pair(1), b));
  EXPECT_EQ(fva.pairList().begin(), pairs.begin());
  EXPECT_EQ(fva.location(), at(6, 2));
  std::vector<IdentValuePair> const none;
  EXPECT_EQ(FieldValueArrayExpr(kerv::core::tmpl::Expressions<IdentValuePair>(), qdf::Range()).numPairs(), 0u);
  EXPECT_EQ(FieldValueArrayExpr(kerv::core::tmpl::Expressions<IdentValuePair>(none.begin(), none.end()), qdf::Range())
                .numPairs(),
            0u);
}

}  // namespace
