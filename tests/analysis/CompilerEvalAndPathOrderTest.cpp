#include <gtest/gtest.h>

#include <latch>
#include <limits>
#include <thread>
#include <veltrix/compiler/core/analysis/ArrayMatrixConversion.hpp>
#include <veltrix/compiler/core/analysis/CompilerEvalAndPathOrder.hpp>

#include "analysis/AnalysisHelpers.hpp"

namespace analysis_test {
namespace {

TEST(CompilerEval, TheMarkerIsAVariableThatUnwrapsToItsArgument) {
  qdf::BasicNbIdPath<2> const marker = compiler_eval_name();
  ASSERT_EQ(marker.size(), 2u);
  EXPECT_EQ(marker[0], qdf::NbId("veltrix"));
  EXPECT_EQ(marker[1], qdf::NbId("compilerEval"));

  Expr const x = op(OpExprType::ADD, name("a"), number("1", span(2, 5, 1)));
  Variable const wrapped = to_compiler_eval(x);
  EXPECT_EQ(text_of(wrapped), "veltrix.compilerEval(a + 1)");
  EXPECT_EQ(wrapped.range(), qdf::Range());
  EXPECT_EQ(wrapped.tail()->range(), qdf::Range());
  boost::optional<Expr> const unwrapped = compiler_eval(wrapped);
  ASSERT_TRUE(unwrapped);
  EXPECT_EQ(*unwrapped, x);
  EXPECT_EQ(text_of(*compiler_eval(to_compiler_eval(wrapped))), "veltrix.compilerEval(a + 1)");
}

TEST(CompilerEval, OnlyTheExactMarkerIsRecognised) {
  Expr const x = name("x");
  Expr const y = name("y");
  Expr const one = number("1");
  // veltrix(1).compilerEval(x)
  Expr const subscripted =
      Variable(ident("compilerEval"), {IdParenSubs(ident("veltrix"), ParenSubs({Subscript(one)}, qdf::Range()))},
               Arguments({Subscript(x)}, {}, qdf::Range()), qdf::Range());
  Expr const cases[] = {
      call({"compilerEval"}, {&x}),
      call({"other", "compilerEval"}, {&x}),
      call({"a", "veltrix", "compilerEval"}, {&x}),
      call({"veltrix", "other"}, {&x}),
      subscripted,
      nbidpath_to_variable(ast_test::path_of({"veltrix", "compilerEval"}), qdf::Range()),
      call({"veltrix", "compilerEval"}, {}),
      call({"veltrix", "compilerEval"}, {&x, &y}),
      call({"veltrix", "compilerEval"}, {&x}, {named("n", y)}),
      call({"veltrix", "compilerEval"}, {nullptr}),
      VeltrixFunctionCall(ast_test::path_of({"veltrix", "compilerEval"}), {x}, qdf::Range()),
      x,
      one,
  };
  for (Expr const& c : cases) EXPECT_FALSE(compiler_eval(c)) << text_of(c);
}

UniquePathElement base() { return BaseClassPathElement(); }
UniquePathElement member(std::uint64_t n) { return MemberPathElement(n); }
UniquePathElement arraymember(std::uint64_t a, std::uint64_t b) { return ArrayMemberPathElement(a, b); }

TEST(ShallowestFirstMinimizeBaseCmp, FewerStepsThenTheFirstDifferentStepThenFewerBases) {
  using Path = kerv::core::tmpl::Expressions<UniquePathElement>;
  struct Case {
    Path a;
    Path b;
    int order;
  };
  Case const cases[] = {
      {{member(2)}, {member(1), member(1)}, -1},
      {{member(2)}, {member(1)}, 1},
      {{member(1)}, {base(), member(1)}, -1},
      {{base(), member(1)}, {member(1), base()}, -1},
      {{arraymember(1, 2)}, {member(5)}, 1},
      {{arraymember(1, 2)}, {arraymember(1, 3)}, -1},
      {{base(), member(3), base()}, {member(3), base(), base()}, -1},
      {{member(1), base(), base()}, {base(), member(1)}, 1},
      {{member(1), member(9)}, {member(2), member(0)}, -1},
      {{base(), base()}, {base()}, 1},
      {{member(4), base()}, {member(4), base()}, 0},
      {{}, {}, 0},
      {{}, {base()}, -1},
      {{}, {member(0)}, -1},
  };
  for (Case const& c : cases) {
    EXPECT_EQ(shallowest_first_minimize_base_cmp(c.a, c.b), c.order);
    EXPECT_EQ(shallowest_first_minimize_base_cmp(c.b, c.a), -c.order);
  }
}

TEST(AnalysisNames, FirstUsesOnManyThreadsAtOnceAgree) {
  double const specials[] = {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()};
  kerv::core::Array<double> array(kerv::core::ArraySize{1, 2});
  std::copy(std::begin(specials), std::end(specials), array.x());
  Expr const value =
      ConcreteValueExpr(vald2::core::Value(vald2::core::ValueData(kerv::core::Constant(array)),
                                           quant2::core::Expr(quant2::core::ContextGetter(), quant2::core::Factors())),
                        qdf::Range());
  constexpr int threads = 8;
  std::latch start(threads);
  std::vector<std::string> markers(threads), matrices(threads);
  std::vector<std::thread> running;
  for (int t = 0; t < threads; ++t)
    running.emplace_back([&, t] {
      start.arrive_and_wait();
      markers[t] = compiler_eval_name().str() + " " + text_of(to_compiler_eval(number("1")));
      matrices[t] = text_of(concrete_value_to_matrix(value));
    });
  for (std::thread& thread : running) thread.join();
  for (int t = 0; t < threads; ++t) {
    EXPECT_EQ(markers[t], "veltrix.compilerEval veltrix.compilerEval(1)");
    EXPECT_EQ(matrices[t], "[inf, nan]");
  }
}

}  // namespace
}  // namespace analysis_test
