#include <gtest/gtest.h>

#include <string>
#include <vector>
#include <veltrix/compiler/core/analysis/ExprTransformVisitor.hpp>

#include "analysis/AnalysisHelpers.hpp"

namespace analysis_test {
namespace {

using T = OpExprType;

// Logs the text of every expression handed to process.
class ProcessLog : public ExprTransformVisitor {
 public:
  using ExprTransformVisitor::process;
  Expr process(Expr const& expr) override {
    log.push_back(text_of(expr));
    return ExprTransformVisitor::process(expr);
  }
  std::vector<std::string> log;
};

std::vector<std::string> process_log(Expr const& expr) {
  ProcessLog visitor;
  expr_transform(expr, visitor);
  return visitor.log;
}

EqnAssertion assertion(Expr const& predicate, Expr const& action) {
  EqnAssertion::Message const message =
      EqnAssertion::MessageObject(qdf::MessageId(), {EqnAssertion::RefText(ast_test::valueRef("m"), {})});
  return EqnAssertion(predicate, message, action, qdf::Range());
}

TEST(ExprTransformOverride, ProcessSeesEveryChildInTheDefaultOrderButNotTheTopExpression) {
  Expr const a = name("a");
  Expr const b = name("b");
  struct Case {
    Expr expr;
    std::vector<std::string> log;
  };
  Case const cases[] = {
      {a, {}},
      {op(T::SUB, a, b), {"b", "a"}},
      {op(T::COLON3, number("1"), number("2"), number("3")), {"3", "2", "1"}},
      {op(T::SUB, op(T::SUB, a, b), name("c")), {"c", "a - b", "b", "a"}},
      {TransitionExpr(name("e"), name("p")), {"p", "e"}},
      {IfExpr(name("c"), {EqnItem(assertion(name("pred"), name("act")))}, {}, {}, qdf::Range()), {"c", "act", "pred"}},
      {IfExpr(name("c"), {EqnItem(name("i"))}, {EqnItem(name("e"))},
              {ElseifBranch(name("c1"), {EqnItem(name("i1"))}), ElseifBranch(name("c2"), {EqnItem(name("i2"))})},
              qdf::Range()),
       {"c", "i", "e", "c1", "i1", "c2", "i2"}},
      {let({declaration({"x"}, a), declaration({"y"}, b)}, {EqnItem(name("i")), EqnItem(name("j"))}),
       {"a", "b", "i", "j"}},
      {MatrixExpr({{a, b}, {name("c")}}, qdf::Range()), {"a", "b", "c"}},
      {call({"p", "f"}, {&a, nullptr, &b}, {named("n", name("v"))}), {"a", "b", "v"}},
      {Variable(ident("f"), {IdParenSubs(ident("p"), ParenSubs({Subscript(a)}, qdf::Range()))},
                Arguments({Subscript(b)}, {}, qdf::Range()), qdf::Range()),
       {"a", "b"}},
      {NativeFunctionCall(ast_test::path_of({"f"}), {a}, {{qdf::NbId("z"), b}, {qdf::NbId("k"), name("c")}},
                          qdf::Range()),
       {"a", "c", "b"}},
      {ValueExpr(op(T::ADD, a, b), ast_test::unit("m"), qdf::Range()), {"a + b", "b", "a"}},
      {MRVIndex(a, 0, 2, qdf::Range()), {"a"}},
  };
  for (Case const& c : cases) EXPECT_EQ(process_log(c.expr), c.log) << text_of(c.expr);
}

// Names every variable it meets, and replaces x by 0.
class VariableLog : public ExprTransformVisitor {
 public:
  struct Looping {};
  VariableLog() = default;
  explicit VariableLog(Looping) : ExprTransformVisitor(KeepsChainOperations()) {}

  using ExprTransformVisitor::operator();
  Expr operator()(Variable const& node) override {
    log.push_back(text_of(node));
    if (node.isID() && node.id().id() == qdf::NbId("x")) return number("0");
    return ExprTransformVisitor::operator()(node);
  }
  std::vector<std::string> log;
};

TEST(ExprTransformOverride, AVariableOverrideSeesEveryVariableButTheNamesOfNamedArguments) {
  Expr const x = name("x");
  Expr const s = name("s");
  // f(x, n = x, internal_value_ref__(v) = x).g(s)
  NamedArgument const byValueRef(NamedArgumentName(ast_test::valueRef("v")), x);
  Expr const inner = Variable(ident("g"), {IdParenSubs(ident("f"), boost::none)},
                              Arguments({Subscript(s)}, {}, qdf::Range()), qdf::Range());
  Expr const outer = call({"h"}, {&x, &inner}, {named("n", x), byValueRef});
  VariableLog visitor;
  Expr const result = expr_transform(outer, visitor);
  EXPECT_EQ(visitor.log, (std::vector<std::string>{"h(x, f.g(s), n = x, internal_value_ref__(v) = x)", "x", "f.g(s)",
                                                   "s", "x", "x"}));
  EXPECT_EQ(text_of(result), "h(0, f.g(s), n = 0, internal_value_ref__(v) = 0)");
}

TEST(ExprTransformOverride, AChainLoopsOnlyWhereTheClassKeepsTheChainOperations) {
  // ((a - x) * b + f(x - c)) - x' ..., with a variable in every position.
  Expr const x = name("x");
  Expr const f = op(T::SUB, x, name("c"));
  Expr e = op(T::ADD, op(T::MUL, op(T::SUB, name("a"), x), name("b")), call({"f"}, {&f}));
  e = op(T::TRANSPOSE, op(T::SUB, e, op(T::TRANSPOSE, x)));
  e = op(T::COLON3, e, name("d"), op(T::UNARY_MINUS, op(T::UNARY_MINUS, x)));
  VariableLog recursive;
  VariableLog looping(VariableLog::Looping{});
  Expr const byRecursion = expr_transform(e, recursive);
  Expr const byLoop = expr_transform(e, looping);
  EXPECT_EQ(looping.log, recursive.log);
  EXPECT_EQ(recursive.log, (std::vector<std::string>{"x", "d", "x", "f(x - c)", "c", "x", "b", "x", "a"}));
  EXPECT_TRUE(byLoop == byRecursion);
  EXPECT_EQ(text_of(byLoop), "((a - 0) * b + f(0 - c) - 0')' : d : --0");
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
  for (Expr const& leaf : ast_test::one_of_each_kind()) {
    if (leaf.id() != Expr::index_of<Time> && leaf.id() != Expr::index_of<EndIndex> &&
        leaf.id() != Expr::index_of<NumberLiteral> && leaf.id() != Expr::index_of<CharacterVectorLiteral> &&
        leaf.id() != Expr::index_of<ConcreteValueExpr> && leaf.id() != Expr::index_of<ObjectRef>)
      continue;
    CountingProcess visitor;
    EXPECT_TRUE(expr_transform(leaf, visitor) == leaf) << text_of(leaf);
    EXPECT_EQ(visitor.calls, 0) << text_of(leaf);
  }
}

// Gives every if-expression the condition `true`.
class ConditionRewrite : public ExprTransformVisitor {
 public:
  IfExpr processIfExpr(IfExpr const& node) override {
    IfExpr const rebuilt = ExprTransformVisitor::processIfExpr(node);
    std::vector<EqnItem> ifItems, elseItems;
    for (unsigned long i = 0; i < rebuilt.numOfIfEqnItems(); ++i) ifItems.push_back(rebuilt.ifEqnItem(i));
    for (unsigned long i = 0; i < rebuilt.numOfElseEqnItems(); ++i) elseItems.push_back(rebuilt.elseEqnItem(i));
    return IfExpr(name("true"), ifItems, elseItems, rebuilt.elseifBranches(), rebuilt.range());
  }
};

TEST(ExprTransformOverride, AnIfExpressionOverrideAppliesToModechartExpressionsToo) {
  IfExpr const ifExpr(op(T::GT, name("a"), number("1")), {EqnItem(name("b"))}, {EqnItem(name("c"))}, {}, qdf::Range());
  ConditionRewrite visitor;
  Expr const plain = expr_transform(ifExpr, visitor);
  Expr const modechart = expr_transform(ModechartEqnExpr(ifExpr), visitor);
  EXPECT_EQ(plain.get<IfExpr>().condition(), name("true"));
  EXPECT_EQ(modechart.get<ModechartEqnExpr>().expr().condition(), name("true"));
  EXPECT_EQ(modechart.get<ModechartEqnExpr>().expr().ifEqnItem(0), EqnItem(name("b")));
}

}  // namespace
}  // namespace analysis_test
