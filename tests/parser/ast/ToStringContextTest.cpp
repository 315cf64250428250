#include <gtest/gtest.h>

#include <veltrix/compiler/core/parser/ast/ExprPrinter.hpp>

#include "parser/ast/AstHelpers.hpp"

namespace ast_test {
namespace {

TEST(ToStringContext, DefaultsPrintRightValuesOnOneLine) {
  ToStringContext const c;
  EXPECT_TRUE(c.asRValue());
  EXPECT_FALSE(c.asUserStr());
  EXPECT_FALSE(c.fvaAsStruct());
  EXPECT_EQ(c.increment().count, 2u);
  EXPECT_EQ(c.indent().count, 0u);
  EXPECT_EQ(c.indentStr(), u"");
  EXPECT_EQ(c.leadingIndentStr(), u"");
  EXPECT_FALSE(c.outputFcn());
  EXPECT_EQ(c.mapIdentifier(qdf::NbId("x")), qdf::NbIdPath(qdf::NbId("x")));
}

TEST(ToStringContext, DefaultContextsShareTheirFunctions) {
  ToStringContext const a;
  ToStringContext const b;
  EXPECT_EQ(&a.unitExprFcn(), &b.unitExprFcn());
  EXPECT_EQ(&a.mapIdentifierFcn(), &b.mapIdentifierFcn());
  EXPECT_EQ(&a.unitExprFcn(), ToStringContext::makeDefaultUnitExprFcn().get());
}

TEST(ToStringContext, IndentationGrowsByTheIncrementExceptFromZero) {
  ToStringContext c;
  c.indent(Indentation{4});
  c.increment(Increment{2});
  EXPECT_EQ(c.incrementIndent(1).indent().count, 6u);
  EXPECT_EQ(c.incrementIndent(3).indent().count, 10u);
  EXPECT_EQ(c.indentStr(), u"    ");
  c.asRValue(false);
  EXPECT_EQ(c.leadingIndentStr(), u"    ");
  EXPECT_EQ(c.rvalue().leadingIndentStr(), u"");
  EXPECT_FALSE(c.asRValue());
  c.indent(Indentation{0});
  EXPECT_EQ(c.incrementIndent(5).indent().count, 0u);
}

TEST(ToStringContext, ASetterChangesOnlyItsCopy) {
  ToStringContext const original;
  ToStringContext copy(original);
  copy.mapIdentifierFcn([](qdf::NbId const&) { return qdf::NbIdPath(qdf::NbId("m")); });
  EXPECT_EQ(copy.mapIdentifier(qdf::NbId("x")), qdf::NbIdPath(qdf::NbId("m")));
  EXPECT_EQ(original.mapIdentifier(qdf::NbId("x")), qdf::NbIdPath(qdf::NbId("x")));
  EXPECT_EQ(&original.mapIdentifierFcn(), ToStringContext::makeDefaultMapIdentifierFcn().get());
}

TEST(ToStringContext, AnEmptyFunctionRaisesWhenCalled) {
  ToStringContext c;
  c.mapIdentifierFcn({});
  EXPECT_THROW(c.mapIdentifier(qdf::NbId("x")), std::bad_function_call);
  EXPECT_THROW(to_string(variable("x"), c), std::bad_function_call);
}

UnitExpr x_in_metres() { return UnitExpr(variable("x"), unit("m"), qdf::Range()); }

TEST(UnitExprFunctions, TheDefaultWritesTheBracedPair) {
  EXPECT_EQ(to_string(x_in_metres()), u"{x, 'm'}");
  EXPECT_EQ(to_string(UnitExpr(number("2"), unit("m/s^2"), qdf::Range())), u"{2, 'm/s^2'}");
}

TEST(UnitExprFunctions, TheErrorAlwaysFunctionNamesTheUnitExpression) {
  ToStringContext c;
  c.unitExprFcn(make_error_always_unit_expr_fcn());
  UnitExpr const u = x_in_metres();
  try {
    to_string(OpExpr(OpExprType::ADD, variable("a"), u, qdf::Range()), c);
    FAIL() << "no exception";
  } catch (UnexpectedUnitExpr const& e) {
    EXPECT_STREQ(e.what(), "UnexpectedUnitExpr: {x, 'm'}");
    EXPECT_EQ(to_string(e.unitExpr()), u"{x, 'm'}");
  }
}

TEST(UnitExprFunctions, TheErrorMessageStillAsksTheOutputFunction) {
  ToStringContext c;
  c.unitExprFcn(make_error_always_unit_expr_fcn());
  c.outputFcn([](Expr const& e, ToStringContext const&) -> boost::optional<std::u16string> {
    if (e.id() == Expr::index_of<Variable>) return std::u16string(u"X");
    return boost::none;
  });
  EXPECT_THROW(
      {
        try {
          to_string(x_in_metres(), c);
        } catch (UnexpectedUnitExpr const& e) {
          EXPECT_STREQ(e.what(), "UnexpectedUnitExpr: {X, 'm'}");
          throw;
        }
      },
      UnexpectedUnitExpr);
}

TEST(UnitExprFunctions, TheConstructorFunctionWritesACall) {
  ToStringContext c;
  c.unitExprFcn(make_ctor_unit_expr_fcn(qdf::NbIdPath({qdf::NbId("a"), qdf::NbId("ctor")})));
  EXPECT_EQ(to_string(x_in_metres(), c), u"a.ctor(x, 'm')");
}

}  // namespace
}  // namespace ast_test
