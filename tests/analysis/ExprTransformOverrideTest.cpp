/*
 * Derives small visitors from ExprTransformVisitor to show which overrides the base class calls,
 * in what order and with what effect. The overrides log, count or replace, and otherwise hand the
 * node on to the base, whose descent brings the children back to the same override. Expected logs
 * pin down the default order, and printed results show that replacements reach nested places. One
 * test also compares the recursive and the looping way through operator chains.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>
#include <veltrix/compiler/core/analysis/ExprTransformVisitor.hpp>

#include "analysis/AnalysisHelpers.hpp"

namespace analysis_test {
namespace {

using Log = std::vector<std::string>;

// Logs the text of every expression handed to process.
class ProcessLog : public ExprTransformVisitor {
 public:
  using ExprTransformVisitor::process;
  Expr process(Expr const& expr) override {
    // Logged before the base call, so a parent comes before its children: "a - b" stands ahead of
    // "b" and "a".
    log.push_back(text_of(expr));
    return ExprTransformVisitor::process(expr);
  }
  Log log;
};

TEST(ExprTransformOverride, ProcessSeesEveryChildInTheDefaultOrderButNotTheTopExpression) {
  struct Case {
    char const* text;
    Log log;
  };
  // Operands go last to first: a - b - c is (a - b) - c, which gives c, then a - b, then b and a.
  // An if gives its condition, its items and the else items before the elseif branches. In the
  // native call, the value of k comes before that of z although it is written after it. Colons,
  // and the value reference inside a message, are not logged.
  Case const cases[] = {
      {"a", {}},
      {"a - b", {"b", "a"}},
      {"1:2:3", {"3", "2", "1"}},
      {"a - b - c", {"c", "a - b", "b", "a"}},
      {"x'", {"x"}},
      {"internal_transition_expr__(e, p)", {"p", "e"}},
      {"if c, assert(pred, message('m:a', text(internal_value_ref__(r))), Action = act) else e end",
       {"c", "act", "pred", "e"}},
      {"if c, i elseif c1, i1 elseif c2, i2 else e end", {"c", "i", "e", "c1", "i1", "c2", "i2"}},
      {"let x = a; y = b in i; j end", {"a", "b", "i", "j"}},
      {"[a, b; c]", {"a", "b", "c"}},
      {"{k = a, l = b}", {"a", "b"}},
      {"p(a).f(b, :, n = v)", {"a", "b", "v"}},
      {"internal_native_function_call__(f(a, z = b, k = c))", {"a", "c", "b"}},
      {"internal_value_ref__(p.q, internal_value_ref_subs_tail__(a, :))", {"a"}},
      {"internal_full_path__(member(1), a, b)", {"a", "b"}},
      {"value(a + b, 'm')", {"a + b", "b", "a"}},
      {"internal_mrv_index__(f(a), 0, 2)", {"f(a)", "a"}},
  };
  for (Case const& c : cases) {
    ProcessLog visitor;
    expr_transform(expr(c.text), visitor);
    EXPECT_EQ(visitor.log, c.log) << c.text;
  }
}

// Names every variable it meets, and replaces x by 0.
class VariableLog : public ExprTransformVisitor {
 public:
  // A tag that picks the constructor passing KeepsChainOperations to the base. The class overrides
  // nothing but the Variable case, so both modes must give the same log and result.
  struct Looping {};
  VariableLog() = default;
  explicit VariableLog(Looping) : ExprTransformVisitor(KeepsChainOperations()) {}

  using ExprTransformVisitor::operator();
  Expr operator()(Variable const& node) override {
    log.push_back(text_of(node));
    // Returning here skips the base call, so a replaced x is not descended into. A call such as
    // y(x) goes on to the base, which then meets the x inside it.
    if (node.isID() && node.id().id() == qdf::NbId("x")) return num("0");
    return ExprTransformVisitor::operator()(node);
  }
  Log log;
};

TEST(ExprTransformOverride, AVariableOverrideSeesEveryVariableButTheNamesOfNamedArguments) {
  VariableLog visitor;
  Expr const result = expr_transform(expr("h(x, f.g(s), n = x, internal_value_ref__(v) = x)"), visitor);
  // The whole call comes first, then its positional arguments and what they contain, then the
  // values of the two named arguments. The names n and v never appear, and the result keeps them
  // unchanged.
  EXPECT_EQ(visitor.log, (Log{"h(x, f.g(s), n = x, internal_value_ref__(v) = x)", "x", "f.g(s)", "s", "x", "x"}));
  EXPECT_EQ(text_of(result), "h(0, f.g(s), n = 0, internal_value_ref__(v) = 0)");
}

TEST(ExprTransformOverride, AChainLoopsOnlyWhereTheClassKeepsTheChainOperationsAndGivesTheSame) {
  Expr const e = expr("(((a - x) * b + f(x - c) - x')' : d : --x) < y(x) && z || x");
  VariableLog recursive;
  VariableLog looping(VariableLog::Looping{});
  Expr const byRecursion = expr_transform(e, recursive);
  Expr const byLoop = expr_transform(e, looping);
  EXPECT_EQ(looping.log, recursive.log);
  // Follows the chain from its outermost operator, second operand first: x and z from the right
  // end, then y(x) with its x, and so on inwards until a, the innermost first operand, comes last.
  EXPECT_EQ(recursive.log, (Log{"x", "z", "y(x)", "x", "x", "d", "x", "f(x - c)", "c", "x", "b", "x", "a"}));
  EXPECT_TRUE(byLoop == byRecursion);
  EXPECT_EQ(text_of(byLoop), "((a - 0) * b + f(0 - c) - 0')' : d : --0 < y(0) && z || 0");
}

class CountingProcess : public ExprTransformVisitor {
 public:
  using ExprTransformVisitor::process;
  Expr process(Expr const& expr) override {
    ++calls;
    return ExprTransformVisitor::process(expr);
  }
  int calls = 0;
};

TEST(ExprTransformOverride, LeavesComeBackWithoutAProcessCall) {
  for (char const* leaf : {"time", "2.5", "'text'", "concrete_value__('double','1',2,1,1,4)",
                           "internal_object_ref__(o)", "internal_veltrix_function_call__(lib.f)"}) {
    CountingProcess visitor;
    Expr const input = expr(leaf);
    EXPECT_TRUE(expr_transform(input, visitor) == input) << leaf;
    // The top expression does not go through process, and these forms hold no child that would, so
    // the count stays at 0.
    EXPECT_EQ(visitor.calls, 0) << leaf;
  }
}

// Gives every if-expression the condition `true`.
class ConditionRewrite : public ExprTransformVisitor {
 public:
  IfExpr processIfExpr(IfExpr const& node) override {
    // The base runs first, so the items are already transformed, and if-expressions nested in them
    // have passed through this override too. The old condition is also processed, and its result
    // is then dropped.
    IfExpr const rebuilt = ExprTransformVisitor::processIfExpr(node);
    std::vector<EqnItem> ifItems, elseItems;
    for (unsigned long i = 0; i < rebuilt.numOfIfEqnItems(); ++i) ifItems.push_back(rebuilt.ifEqnItem(i));
    for (unsigned long i = 0; i < rebuilt.numOfElseEqnItems(); ++i) elseItems.push_back(rebuilt.elseEqnItem(i));
    // The elseif branches and the range are taken over from the rebuilt node, so the condition is
    // the one part that changes.
    return IfExpr(build_test::var("true"), ifItems, elseItems, rebuilt.elseifBranches(), rebuilt.range());
  }
};

TEST(ExprTransformOverride, AnIfExpressionOverrideAppliesToModechartExpressionsToo) {
  ConditionRewrite visitor;
  EXPECT_EQ(text_of(expr_transform(expr("if a > 1, b else c end"), visitor)), "if true, b; else c; end");
  // The replaced condition shows that the base sends the if-expression inside a modechart form
  // through processIfExpr as well.
  EXPECT_EQ(text_of(expr_transform(expr("internal_modechart_eqn_expr__(if a > 1, b else c end)"), visitor)),
            "internal_modechart_eqn_expr__(if true, b; else c; end)");
  // Nested ones too, wherever they stand.
  EXPECT_EQ(text_of(expr_transform(expr("1 + (if a, if b, 1 else 2 end else 3 end)"), visitor)),
            "1 + if true, if true, 1; else 2; end; else 3; end");
}

}  // namespace
}  // namespace analysis_test
