#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <veltrix/compiler/core/analysis/ArrayMatrixConversion.hpp>
#include <veltrix/compiler/core/analysis/ExprTransformVisitor.hpp>
#include <veltrix/compiler/core/analysis/UsageCollectors.hpp>
#include <veltrix/compiler/core/analysis/VariableVisitor.hpp>

#include "analysis/AnalysisHelpers.hpp"

// A sum of a million terms nests a million operators deep down its first
// operands. The transforms rebuild it, the walk and the collectors read it,
// on the default stack, in every build.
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

constexpr auto everything = static_cast<VisitPredicateFlags>(-1);

TEST(DeepChain, TheWalkAndTheCollectorsReadAMillionTerms) {
  Expr const sum = long_sum([](unsigned long i) {
    if (i == 0) return expr("first(u)");
    if (i == middle) return expr("let m = v in m + internal_value_ref__(r) end");
    return expr("internal_full_path__(member(1), w)");
  });
  unsigned long operators = 0;
  std::vector<std::string> variables;
  VariableVisitFcns fcns;
  fcns.opExprFcn = [&operators](OpExpr const&) { ++operators; };
  fcns.variableFcn = [&variables](Variable const& node, VariableRecursion const& recursion) {
    variables.push_back(text_of(node));
    recursion.recurse(node);
  };
  visit_variables(sum, fcns, everything);
  EXPECT_EQ(operators, terms);  // the sum's and the one inside the let
  EXPECT_EQ(variables, (std::vector<std::string>{"first(u)", "u", "v"}));
  EXPECT_EQ(used_variables(sum, everything).size(), 4u);  // and w, in the full path's subscripts
  EXPECT_EQ(used_valuerefs(sum, everything).size(), 1u);
  EXPECT_EQ(used_fpvs(sum).size(), 1u);
  EXPECT_EQ(used_ids(sum).size(), 5u);  // first, u, v, r, w
  LetDeclNameStack const stack = pushed({"let u = 1; w = 2; z = 3 in 0 end"});
  std::vector<std::vector<IdListValuePair>> const used = used_let_decls(sum, stack);
  ASSERT_EQ(used.size(), 1u);
  EXPECT_EQ(used[0].size(), 2u);
  EXPECT_EQ(UsedLetDecls(stack.declStack()[0])(sum).size(), 2u);
}

// x0 = x1, x1 = x2, ...: each declaration found leads to the next, as deep
// as the list is long.
TEST(DeepChain, TheLetDeclarationCollectorsFollowAHundredThousandDeclarationsEachUsingTheNext) {
  constexpr unsigned long count = 100000;
  auto const name = [](unsigned long i) {
    std::string text = "x";
    return text += std::to_string(i);
  };
  std::vector<IdListValuePair> declarations;
  for (unsigned long i = 0; i < count; ++i) {
    kerv::core::tmpl::Expressions<OptIdent> ids;
    ids.push_back(OptIdent(ident(name(i).c_str())));
    Expr const value = i + 1 < count ? Expr(build_test::var(name(i + 1).c_str())) : num("1");
    declarations.emplace_back(ids, value, false);
  }
  std::vector<IdListValuePair> const used = UsedLetDecls(declarations)(build_test::var("x0"));
  ASSERT_EQ(used.size(), count);
  EXPECT_TRUE(used.back() == declarations.back());
  LetDeclNameStack stack = empty_stack();
  stack.push(LetExpr(declarations, {EqnItem(num("0"))}, qdf::Range()));
  std::vector<std::vector<IdListValuePair>> const inStack = used_let_decls(build_test::var("x0"), stack);
  ASSERT_EQ(inStack.size(), 1u);
  EXPECT_EQ(inStack[0].size(), count);
}

// Forms the walk follows by recursion, nested as deep as the parser lets
// them: they use what the same forms nested twice use.
TEST(DeepNesting, TheWalkAndTheCollectorsReadDeeplyNestedForms) {
  std::vector<std::string> const deep = build_test::deeply_nested_forms(1000);
  std::vector<std::string> const shallow = build_test::deeply_nested_forms(2);
  LetDeclNameStack const stack = pushed({"let c = 1; z = 2; b = 3 in 0 end"});
  auto const sizes = [&stack](Expr const& e) {
    return std::vector<std::size_t>{used_variables(e, everything).size(), used_ids(e).size(),
                                    used_let_decls(e, stack)[0].size()};
  };
  for (std::size_t i = 0; i < deep.size(); ++i) {
    SCOPED_TRACE(shallow[i]);
    EXPECT_EQ(sizes(expr(deep[i])), sizes(expr(shallow[i])));
  }
}

}  // namespace
}  // namespace analysis_test
