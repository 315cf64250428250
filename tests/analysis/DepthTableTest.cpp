#include <gtest/gtest.h>

#include <string>
#include <vector>
#include <veltrix/compiler/core/analysis/ArrayMatrixConversion.hpp>
#include <veltrix/compiler/core/analysis/ExprTransformVisitor.hpp>
#include <veltrix/compiler/core/analysis/UsageCollectors.hpp>
#include <veltrix/compiler/core/analysis/VariableVisitor.hpp>
#include <veltrix/compiler/core/parser/parse/Parser.hpp>

#include "analysis/AnalysisHelpers.hpp"
#include "support/DepthShapes.hpp"

// Every expression shape of the depth table at the largest size the parser
// takes, through the transforms, the variable walk and the collectors, on
// the default stack in every build. They find at that size what they find
// in the same shape two links or levels deep.
namespace analysis_test {
namespace {

using test_support::DepthShape;

constexpr auto everything = static_cast<VisitPredicateFlags>(-1);

Expr equation_of(std::string const& text) { return build_test::build_model_items(text).at(0).get<Expr>(); }

// The transforms rebuild an equal tree: the shapes hold neither stored
// values nor matrices of numbers.
void expect_rebuilt_alike(Expr const& e) {
  ExprTransformVisitor identity;
  EXPECT_TRUE(expr_transform(e, identity) == e);
  EXPECT_TRUE(concrete_value_to_matrix(e) == e);
  EXPECT_TRUE(matrix_to_concrete_value(e) == e);
}

// How many nodes of each kind the walk reports, and what the collectors
// find, counted.
std::vector<std::size_t> findings(Expr const& e) {
  std::size_t variables = 0, operators = 0;
  VariableVisitFcns fcns;
  fcns.variableFcn = [&variables](Variable const& node, VariableRecursion const& recursion) {
    ++variables;
    recursion.recurse(node);
  };
  fcns.opExprFcn = [&operators](OpExpr const&) { ++operators; };
  visit_variables(e, fcns, everything);
  LetDeclNameStack const stack = pushed({"let a = 1; y = 2; c = 3 in 0 end"});
  return {variables > 0,
          operators > 0,
          used_variables(e, everything).size(),
          used_valuerefs(e, everything).size(),
          used_fpvs(e).size(),
          used_ids(e).size(),
          used_let_decls(e, stack)[0].size()};
}

void expect_every_analysis(std::string const& deep, std::string const& shallow) {
  Expr const e = equation_of(deep);
  expect_rebuilt_alike(e);
  EXPECT_EQ(findings(e), findings(equation_of(shallow)));
}

class AnalysisDepthTable : public testing::TestWithParam<DepthShape> {};

TEST_P(AnalysisDepthTable, TheLargestAcceptedShapeGoesThroughEveryAnalysis) {
  DepthShape const& shape = GetParam();
  expect_every_analysis(shape.make(test_support::largest_size(shape)).text, shape.make(2).text);
}

INSTANTIATE_TEST_SUITE_P(EveryExpressionShape, AnalysisDepthTable, testing::ValuesIn(test_support::equation_shapes()),
                         [](testing::TestParamInfo<DepthShape> const& info) { return test_support::identifier(info.param); });

TEST(AnalysisDepthTable, MixedNestingGoesThroughEveryAnalysis) {
  std::vector<std::string> const deep = build_test::deeply_nested_forms(Parser::max_nesting);
  std::vector<std::string> const shallow = build_test::deeply_nested_forms(2);
  auto const model = [](std::string const& form) { return "component M\nequations\nx == " + form + "\nend\nend\n"; };
  for (std::size_t i = 0; i < deep.size(); ++i) {
    SCOPED_TRACE(shallow[i]);
    expect_every_analysis(model(deep[i]), model(shallow[i]));
  }
}

}  // namespace
}  // namespace analysis_test
