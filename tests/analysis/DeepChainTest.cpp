#include <gtest/gtest.h>

#include <functional>
#include <veltrix/compiler/core/analysis/ArrayMatrixConversion.hpp>
#include <veltrix/compiler/core/analysis/ExprTransformVisitor.hpp>

#include "analysis/AnalysisHelpers.hpp"

// A sum of a million terms nests a million operators deep down its first
// operands. The transforms rebuild it on the default stack, in every build.
namespace analysis_test {
namespace {

constexpr unsigned long terms = 1000000;
constexpr unsigned long middle = terms / 2;

// term(0) + term(1) + ... + term(terms - 1), with 1 for every other term.
Expr long_sum(std::function<Expr(unsigned long)> const& special) {
  Expr const one = num("1");
  Expr sum = special(0);
  for (unsigned long i = 1; i < terms; ++i)
    sum = op(OpExprType::ADD, sum, i == middle || i == terms - 1 ? special(i) : one);
  return sum;
}

// Walks the sum from the outermost operator inwards, without recursion,
// checking each operator and its second operand; `special` checks the
// terms that are not 1.
void expect_long_sum(Expr const& sum, std::function<void(Expr const&, unsigned long)> const& special) {
  Expr const one = num("1");
  Expr const* e = &sum;
  for (unsigned long i = terms - 1; i > 0; --i) {
    ASSERT_EQ(e->id(), Expr::index_of<OpExpr>) << i;
    OpExpr const& add = e->get<OpExpr>();
    ASSERT_EQ(add.opType(), OpExprType::ADD) << i;
    if (i == middle || i == terms - 1)
      special(add.operandAt(1), i);
    else
      ASSERT_TRUE(add.operandAt(1) == one) << i;
    e = &add.operandAt(0);
  }
  special(*e, 0);
}

vald2::core::Value two() {
  kerv::core::Array<double> array(kerv::core::ArraySize{1, 1});
  array.x()[0] = 2;
  return vald2::core::Value(vald2::core::ValueData(kerv::core::Constant(array)),
                            quant2::core::Expr(quant2::core::ContextGetter(), quant2::core::Factors()));
}

TEST(DeepChain, TheIdentityTransformRebuildsAMillionTerms) {
  Expr const sum = long_sum([](unsigned long i) { return build_test::var(i == 0 ? "first" : "x"); });
  ExprTransformVisitor visitor;
  Expr const result = expr_transform(sum, visitor);
  expect_long_sum(
      result, [](Expr const& term, unsigned long i) { EXPECT_EQ(term, build_test::var(i == 0 ? "first" : "x")) << i; });
}

TEST(DeepChain, BothConversionsRebuildAMillionTerms) {
  Expr const matrix = MatrixExpr({{num("2")}}, qdf::Range());
  Expr const value = ConcreteValueExpr(two(), qdf::Range());
  {
    Expr const result = concrete_value_to_matrix(long_sum([&](unsigned long) { return value; }));
    expect_long_sum(result, [&](Expr const& term, unsigned long i) { EXPECT_EQ(term, matrix) << i; });
  }
  Expr const result = matrix_to_concrete_value(long_sum([&](unsigned long) { return matrix; }));
  expect_long_sum(result, [&](Expr const& term, unsigned long i) {
    ASSERT_EQ(term.id(), Expr::index_of<ConcreteValueExpr>) << i;
    EXPECT_TRUE(term.get<ConcreteValueExpr>().value().data() == two().data()) << i;
  });
}

}  // namespace
}  // namespace analysis_test
