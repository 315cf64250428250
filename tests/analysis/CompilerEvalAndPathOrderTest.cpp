/*
 * Checks three separate parts of the analysis code: the veltrix.compilerEval marker, the ordering
 * of element paths, and use from several threads at once. The marker tests go both ways, wrapping
 * an expression and unwrapping it again, and then try near misses that must unwrap to nothing. The
 * ordering test runs a table of path pairs in both directions. The thread test lets eight threads
 * build the same texts together and compares the results after they have ended.
 */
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

  for (char const* text : {"a + 1", "f(x, n = 2)", "veltrix.compilerEval(y)", "[1, 2]"}) {
    Expr const x = expr(text);
    Variable const wrapped = to_compiler_eval(x);
    EXPECT_EQ(text_of(wrapped), "veltrix.compilerEval(" + text_of(x) + ")");
    // The variable and its argument list carry the default range, while the argument keeps the
    // location of the expression it wraps.
    EXPECT_EQ(wrapped.range(), qdf::Range());
    EXPECT_EQ(wrapped.tail()->range(), qdf::Range());
    EXPECT_EQ(wrapped.tail()->posArgs()[0].location(), expr_location(x));
    // The parsed form has source ranges and the wrapped one has none, so this also relies on ==
    // leaving ranges out.
    EXPECT_TRUE(wrapped == expr("veltrix.compilerEval(" + text_of(x) + ")"));
    boost::optional<Expr> const unwrapped = compiler_eval(wrapped);
    ASSERT_TRUE(unwrapped) << text;
    EXPECT_EQ(*unwrapped, x) << text;
  }
}

TEST(CompilerEval, OnlyTheExactMarkerIsRecognised) {
  EXPECT_TRUE(compiler_eval(expr("veltrix.compilerEval(x)")));
  // Each text departs from the marker in some way: a shorter, longer or different path, arguments
  // on the first name, no single positional expression as the argument, or the marker inside
  // another form.
  for (char const* text : {"compilerEval(x)", "other.compilerEval(x)", "a.veltrix.compilerEval(x)",
                           "veltrix(1).compilerEval(x)", "veltrix.other(x)", "veltrix.compilerEval",
                           "veltrix.compilerEval()", "veltrix.compilerEval(x, y)", "veltrix.compilerEval(x, n = y)",
                           "veltrix.compilerEval(:)", "internal_veltrix_function_call__(veltrix.compilerEval(x))",
                           "internal_native_function_call__(veltrix.compilerEval(x))", "x", "1"})
    EXPECT_FALSE(compiler_eval(expr(text))) << text;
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
  // An order of -1 puts a first. Bases are not steps: {base, member(1)} and {member(1)} both have
  // one step, so the extra base decides. With equal steps and equal base counts, as in {base,
  // member(1)} against {member(1), base}, the path whose base comes earlier goes first.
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
    // Swapping the paths must flip the sign, and equal paths must give 0 both ways.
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
  // Holds each thread until all eight have arrived, so that their calls overlap.
  std::latch start(threads);
  // Sized before the threads start: each thread writes only its own slot t, so no lock is needed
  // and no vector grows meanwhile.
  std::vector<std::string> markers(threads), matrices(threads);
  std::vector<std::thread> running;
  for (int t = 0; t < threads; ++t)
    running.emplace_back([&, t] {
      start.arrive_and_wait();
      markers[t] = compiler_eval_name().str() + " " + text_of(to_compiler_eval(num("1")));
      matrices[t] = text_of(concrete_value_to_matrix(value));
    });
  // The slots may be read only after these joins.
  for (std::thread& thread : running) thread.join();
  for (int t = 0; t < threads; ++t) {
    EXPECT_EQ(markers[t], "veltrix.compilerEval veltrix.compilerEval(1)");
    EXPECT_EQ(matrices[t], "[inf, nan]");
  }
}

}  // namespace
}  // namespace analysis_test
