#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <veltrix/compiler/core/analysis/ExprTransformVisitor.hpp>

#include "analysis/AnalysisHelpers.hpp"

namespace analysis_test {
namespace {

// Keeps a snapshot of the let scopes at every variable it meets, and throws
// at the variable `boom`.
class ScopeWatch : public ExprTransformVisitor {
 public:
  using ExprTransformVisitor::operator();
  Expr operator()(Variable const& node) override {
    std::string const id = node.id().id().str();
    if (id == "boom") throw std::runtime_error("boom");
    seen.emplace(id, letStack());
    return ExprTransformVisitor::operator()(node);
  }
  std::map<std::string, LetDeclNameStack> seen;
};

std::size_t scopes(LetDeclNameStack const& stack) { return stack.nameStack().size(); }

TEST(ExprTransformLetStack, ALetIsInnermostWhileItsDeclarationsAndItemsAreProcessed) {
  ScopeWatch visitor;
  EXPECT_EQ(scopes(visitor.letStack()), 0u);
  Expr const input = expr("z + let a = u in v; let b = w in x end; y end");
  Expr const result = expr_transform(input, visitor);
  EXPECT_TRUE(result == input);
  EXPECT_EQ(scopes(visitor.letStack()), 0u);
  std::map<std::string, std::size_t> const expected{{"z", 0}, {"u", 1}, {"v", 1}, {"w", 2}, {"x", 2}, {"y", 1}};
  ASSERT_EQ(visitor.seen.size(), expected.size());
  for (auto const& [id, count] : expected) EXPECT_EQ(scopes(visitor.seen.at(id)), count) << id;
  // The snapshot taken inside keeps both scopes, the inner one innermost.
  LetDeclNameStack const& inside = visitor.seen.at("x");
  EXPECT_EQ(find(inside, "b"), Found({0, 0}));
  EXPECT_EQ(find(inside, "a"), Found({1, 0}));
  EXPECT_EQ(find(visitor.seen.at("y"), "b"), std::nullopt);
}

TEST(ExprTransformLetStack, AnExceptionInsideALetLeavesNoScopeBehind) {
  ScopeWatch visitor;
  EXPECT_THROW(expr_transform(expr("let a = u in let b = w in boom end end"), visitor), std::runtime_error);
  EXPECT_EQ(scopes(visitor.letStack()), 0u);
  // Used again, the visitor takes no later name for a let-bound one.
  visitor.seen.clear();
  expr_transform(expr("a + let a = 1 in let b = 2 in x end end"), visitor);
  EXPECT_FALSE(visitor.seen.at("a").simpleLookup(build_test::var("a")));
  EXPECT_EQ(scopes(visitor.seen.at("x")), 2u);
  EXPECT_EQ(scopes(visitor.letStack()), 0u);
}

}  // namespace
}  // namespace analysis_test
