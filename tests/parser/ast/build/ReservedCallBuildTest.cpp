/*
 * Checks how calls with reserved names such as internal_mrv_index__ turn into their own expression
 * kinds, and what happens when their arguments do not fit. Well-formed texts are built and
 * compared with trees made in code; malformed ones must end in a located diagnostic or, for some
 * literals, in an exception of the conversion. concrete_value__ is different: it falls back to an
 * ordinary variable when it cannot be read. The last test closes the circle by printing trees made
 * in code and building them again.
 */
#include <gtest/gtest.h>

#include <boost/lexical_cast.hpp>
#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <vector>
#include <veltrix/compiler/core/parser/ast/EqnItem.hpp>

#include "parser/ast/build/BuildHelpers.hpp"
#include "platform/vald2/ValueSamples.hpp"

namespace {

using namespace build_test;
using kerv::core::ArraySize;
using vald2_test::make_value;

// f(args) as written.
Variable call(char const* name, std::vector<Expr> const& args) {
  return make_variable(dotted({name}), args, qdf::Range());
}

constexpr double inf = std::numeric_limits<double>::infinity();

TEST(BuildReservedCalls, SelectionsTransitionsAndCallsReadTheirArguments) {
  struct Case {
    char const* text;
    Expr expected;
  };
  std::map<qdf::NbId, Expr> const namedN{{qdf::NbId("n"), num("1")}};
  IfExpr const choice(var("c"), {EqnItem(var("x"))}, {EqnItem(var("y"))}, {}, qdf::Range());
  // Index arguments are read as whole decimal numbers, so 007 gives 7 and 18446744073709551615,
  // the largest 64-bit unsigned value, is still accepted. Among the flags here, the token 1 means
  // true, while 01, 1.0 and '1' mean false. Surplus arguments are dropped: q and k = 1 of the
  // transition, and n = 1 when it stands outside the inner call. Named arguments inside a native
  // call are kept. f and f() differ, the latter having an empty argument list.
  Case const cases[] = {
      {"internal_mrv_index__(f(x), 2, 3)", MRVIndex(call("f", {var("x")}), 2, 3, qdf::Range())},
      {"internal_mrv_index__(f(x), 007, 18446744073709551615)",
       MRVIndex(call("f", {var("x")}), 7, 18446744073709551615ul, qdf::Range())},
      {"internal_transition_expr__(e, p)", TransitionExpr(var("e"), var("p"))},
      {"internal_transition_expr__(e, p, q, k = 1)", TransitionExpr(var("e"), var("p"))},
      {"internal_modechart_eqn_expr__(if c, x else y end)", ModechartEqnExpr(choice)},
      {"internal_numbra_function_call__(f(a, b), 1, 0, 1)",
       NumbraFunctionCall(dotted({"f"}), {var("a"), var("b")}, true, false, true, qdf::Range())},
      {"internal_numbra_function_call__(f, 01, 1.0, '1')",
       NumbraFunctionCall(dotted({"f"}), false, false, false, qdf::Range())},
      {"internal_numbra_function_call__(p.q, 0, 0, 0)",
       NumbraFunctionCall(dotted({"p", "q"}), false, false, false, qdf::Range())},
      {"internal_numbra_function_call__(f(), 0, 1, 0)",
       NumbraFunctionCall(dotted({"f"}), std::vector<Expr>(), false, true, false, qdf::Range())},
      {"internal_native_function_call__(f(a, n = 1))",
       NativeFunctionCall(dotted({"f"}), {var("a")}, namedN, qdf::Range())},
      {"internal_native_function_call__(p.f, n = 1)", NativeFunctionCall(dotted({"p", "f"}), qdf::Range())},
      {"internal_veltrix_function_call__(p.f(x))", VeltrixFunctionCall(dotted({"p", "f"}), {var("x")}, qdf::Range())},
      {"internal_veltrix_function_call__(f(x), n = 1)", VeltrixFunctionCall(dotted({"f"}), {var("x")}, qdf::Range())},
      {"internal_veltrix_function_call__(f)", VeltrixFunctionCall(dotted({"f"}), qdf::Range())},
      {"internal_veltrix_local_function_call__(lib, g(x))",
       VeltrixLocalFunctionCall(dotted({"lib"}), qdf::NbId("g"), {var("x")}, qdf::Range())},
      {"internal_veltrix_local_function_call__(a.lib, g)",
       VeltrixLocalFunctionCall(dotted({"a", "lib"}), qdf::NbId("g"), qdf::Range())},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(c.text);
    // Equality of expressions does not look at ranges: the expected trees carry default ranges,
    // yet match built ones that have real positions. Ranges therefore need the separate checks
    // below.
    EXPECT_EQ(build_expr(c.text), c.expected);
  }
  // The native call keeps the range of the call as written inside; a range
  // ends where its last token begins when that token (")") keeps no text.
  EXPECT_EQ(expr_range(build_expr("internal_native_function_call__(f(a, n = 1))")), text_span(32, 42));
  // Unlike the native call, this one spans the reserved call from its name at column 0 to the
  // outer closing parenthesis at column 37.
  EXPECT_EQ(expr_range(build_expr("internal_veltrix_function_call__(f(a))")), text_span(0, 37));
  EXPECT_EQ(expr_range(build_expr("internal_mrv_index__(f(x), 2, 3)")), text_span(0, 31));
  // These arguments get past the check of the call's shape and fail in the conversion to an
  // integer, so no located diagnostic appears. 18446744073709551616 is one more than the largest
  // 64-bit unsigned value. An identifier in the same place, as in internal_mrv_index__(x, a, 2),
  // gets InvalidFunctionCallSyntax instead.
  for (char const* text : {"internal_mrv_index__(f(x), 1.5, 3)", "internal_mrv_index__(f(x), 2, 1e3)",
                           "internal_mrv_index__(f(x), '2', 3)", "internal_mrv_index__(f(x), 2, 18446744073709551616)",
                           "internal_mrv_index__(f(x), time, 3)"}) {
    // Parsing happens outside EXPECT_THROW, so that only an exception from the builder can satisfy
    // the check.
    ParseTree const items = items_of(parse_component(text));
    EXPECT_THROW(converting_builder().buildEqnItemList(items), boost::bad_lexical_cast) << text;
  }
  // The shape of this call is right, with one argument, but x is a variable and not an if
  // expression, so the typed access inside the builder throws.
  ParseTree const notAnIf = items_of(parse_component("internal_modechart_eqn_expr__(x)"));
  try {
    converting_builder().buildEqnItemList(notAnIf);
    ADD_FAILURE() << "no exception";
  } catch (qdf::BadGet const& e) {
    // A substring search is enough here, because the wanted type may be spelled with namespaces or
    // other decoration around IfExpr.
    EXPECT_NE(e.wantedType().find("IfExpr"), std::string::npos) << e.wantedType();
  }
}

// Named arguments, colons and subscripts inside a qualified name have no place in the target
// kinds, nor has a missing function or a reserved name followed by a member. The position is that
// of the reserved name at 0, 0 even when the offending part comes much later, as in lib(1).
TEST(BuildReservedCalls, CallsOfAnotherShapeRaiseInvalidFunctionCallSyntaxAtTheReservedName) {
  for (char const* text : {
           "internal_numbra_function_call__(f(a, n = 1), 0, 0, 0)",
           "internal_numbra_function_call__(f(:), 0, 0, 0)",
           "internal_numbra_function_call__(a(1).f, 0, 0, 0)",
           "internal_native_function_call__(f(a, :))",
           "internal_native_function_call__(a(1).f)",
           "internal_veltrix_function_call__(a(1).f(x))",
           "internal_veltrix_function_call__(f(n = 1))",
           "internal_veltrix_local_function_call__(lib, a.g(x))",
           "internal_veltrix_local_function_call__(lib(1), g(x))",
           "internal_veltrix_local_function_call__(lib, g(n = 1))",
           "internal_veltrix_local_function_call__(lib)",
           "internal_veltrix_function_call__",
           "internal_native_function_call__.x(1)",
       })
    expect_diagnostic(text, {"InvalidFunctionCallSyntax", 0, 0, std::nullopt});
}

// Forms whose names any text may hold in any shape: each is answered with a
// located diagnostic at the reserved identifier (of the tail for a tail),
// never with a stop.
TEST(BuildReservedCalls, MalformedReservedFormsRaiseTheirDiagnostic) {
  struct Case {
    char const* text;
    Located diagnostic;
  };
  // Shared by the cases whose reserved name opens the text; the last case moves the position to
  // column 4, after "y + ".
  Located const call{"InvalidFunctionCallSyntax", 0, 0, std::nullopt};
  // Wrong argument counts, colons, and operators or parentheses where a plain token is needed
  // count as a wrong shape. The two value references are reported at column 24, where their second
  // argument starts. For relative paths, 1e30 is beyond 64 bits and 1e999 beyond the range of a
  // double, and both end in the same diagnostic rather than in a conversion error.
  Case const cases[] = {
      {"internal_mrv_index__", call},
      {"internal_mrv_index__()", call},
      {"internal_mrv_index__(x)", call},
      {"internal_mrv_index__(x, a, 2)", call},
      {"internal_mrv_index__(x, 1, -2)", call},
      {"internal_mrv_index__(x, (1), 2)", call},
      {"internal_mrv_index__(:, 1, 2)", call},
      {"internal_transition_expr__(x)", call},
      {"internal_transition_expr__(:, p)", call},
      {"internal_transition_expr__(x, :)", call},
      {"internal_modechart_eqn_expr__", call},
      {"internal_modechart_eqn_expr__()", call},
      {"internal_native_function_call__()", call},
      {"internal_native_function_call__(1 + 2)", call},
      {"internal_numbra_function_call__(f(x))", call},
      {"internal_numbra_function_call__(f(x), a + b, 0, 0)", call},
      {"internal_numbra_function_call__(f(x), 0, 0, b)", call},
      {"internal_veltrix_function_call__(1)", call},
      {"internal_veltrix_local_function_call__(lib, 3)", call},
      {"internal_veltrix_local_function_call__(3, g)", call},
      {"internal_value_ref__(a, 3)", {"InvalidValueRefSyntax", 0, 24, std::nullopt}},
      {"internal_value_ref__(a, :)", {"InvalidValueRefSyntax", 0, 24, std::nullopt}},
      {"internal_relative_path__(1e30, x)", {"InvalidRelativePathVariableSyntax", 0, 0, std::nullopt}},
      {"internal_relative_path__(1e999, x)", {"InvalidRelativePathVariableSyntax", 0, 0, std::nullopt}},
      {"y + internal_mrv_index__(x)", {"InvalidFunctionCallSyntax", 0, 4, std::nullopt}},
  };
  for (Case const& c : cases) expect_diagnostic(c.text, c.diagnostic);
}

TEST(BuildReservedCalls, ConcreteValuesNeedTheConverterAndReadableTokens) {
  std::string const five = "concrete_value__('double','1',2,1,1,5)";
  // The default builder of build_expr has a converter, so the call becomes a value: a 1 by 1 array
  // of double that holds 5.
  Expr const read = build_expr(five);
  ASSERT_EQ(read.id(), Expr::index_of<ConcreteValueExpr>);
  EXPECT_EQ(read, Expr(ConcreteValueExpr(make_value<double>(ArraySize{1, 1}, {5.0}), qdf::Range())));
  // The text has 38 characters, and the range ends where the closing parenthesis begins, at column
  // 37.
  EXPECT_EQ(expr_range(read), text_span(0, five.size() - 1));
  // Minus signs are accepted before an element, even two in a row as in the next check, although
  // the plus sign of +5 below is not.
  EXPECT_EQ(build_expr("concrete_value__('double','1',2,1,1,-Inf)"),
            Expr(ConcreteValueExpr(make_value<double>(ArraySize{1, 1}, {-inf}), qdf::Range())));
  // This comparison relies on value equality treating two NaN elements as equal, which the
  // built-in comparison of doubles does not do.
  EXPECT_EQ(build_expr("concrete_value__('double','1',2,1,1,- -NAN)"),
            Expr(ConcreteValueExpr(make_value<double>(ArraySize{1, 1}, {std::nan("")}), qdf::Range())));
  // Otherwise the call stays the variable it spells, with either builder.
  for (std::string const& text : {
           five,
           std::string("concrete_value__(1, 'm')"),
           std::string("concrete_value__(\"double\",'1',2,1,1,5)"),
           std::string("concrete_value__('double','1',2,1,1,(5))"),
           std::string("concrete_value__('double','1',2,1,1,+5)"),
           std::string("concrete_value__('double','1',2,1,1,x)"),
           std::string("concrete_value__('double','1',2,1,1,:)"),
           std::string("concrete_value__('double','1',2,1,1,5, n = 1)"),
           std::string("concrete_value__('double', '\xc5\xa1m', 2, 1, 1, 5)"),
           std::string("concrete_value__"),
       }) {
    SCOPED_TRACE(text);
    // Without a converter even a well-formed call is left as a variable, which gives the tree that
    // the converting builder must also produce for the unreadable texts.
    Expr const fallback = build_expr(text, plain_builder());
    ASSERT_EQ(fallback.id(), Expr::index_of<Variable>);
    EXPECT_EQ(fallback.get<Variable>().id().id(), ConcreteValueExpr::constructorName());
    // The first text is left out because the converting builder does turn it into a value, as
    // checked above.
    if (text != five) {
      EXPECT_EQ(build_expr(text, converting_builder()), fallback);
    }
  }
}

// Every internal kind, made in code, printed and built again.
TEST(BuildReservedCalls, PrintedInternalKindsBuildBackToEqualTrees) {
  auto const concrete = [](vald2::core::Value const& value) { return ConcreteValueExpr(value, qdf::Range()); };
  auto const indices = [](std::vector<ConcreteValueExpr> const& values) {
    return kerv::core::tmpl::Expressions<ConcreteValueExpr>(values.begin(), values.end());
  };
  // This is 9007199254740993, the smallest positive integer that a double cannot represent. If
  // printing or reading went through double, it would come back as 9007199254740992 and the
  // comparison would fail.
  std::uint64_t const big = (std::uint64_t{1} << 53) + 1;
  ConcreteValueExpr const flag = concrete(make_value<bool>(ArraySize{1, 1}, {true}));
  ConcreteValueExpr const two = concrete(make_value<std::int32_t>(ArraySize{1, 1}, {2}));
  // The values cover four element types in scalar, matrix and three-dimensional shapes, with and
  // without units, as well as infinities, NaN, negative zero and an array without elements. The
  // smallest 32-bit integer is written as -2147483647 - 1 because the literal 2147483648 does not
  // fit an int.
  std::vector<Expr> const values = {
      flag,
      concrete(make_value<bool>(ArraySize{2, 3}, {true, false, false})),
      concrete(make_value<bool>(ArraySize{2, 2, 2}, {false, true})),
      two,
      concrete(make_value<std::int32_t>(ArraySize{2, 3}, {-7, 0, 2147483647, -2147483647 - 1})),
      concrete(make_value<std::int32_t>(ArraySize{2, 2, 2}, {1, 2, 3}, "m/s^2")),
      concrete(make_value<std::uint64_t>(ArraySize{1, 1}, {big})),
      concrete(make_value<std::uint64_t>(ArraySize{2, 3}, {0, big, 18446744073709551615ul})),
      concrete(make_value<std::uint64_t>(ArraySize{2, 2, 2}, {5})),
      concrete(make_value<double>(ArraySize{1, 1}, {-0.0})),
      concrete(make_value<double>(ArraySize{2, 3}, {inf, -inf, std::nan(""), 0.1, -0.0, 1e300}, "kg*m/s")),
      concrete(make_value<double>(ArraySize{2, 2, 2}, {1.5, -2.25}, "1/s")),
      concrete(make_value<double>(ArraySize{0, 3}, {0.0})),
  };
  // One component has indices of two element types, bool and int32, and the other has none, so
  // both printed forms of a component occur in the references below.
  IdValueIndices const a(ident("a"), indices({flag, two}));
  IdValueIndices const b(ident("b"), boost::none);
  // A tail may hold a colon, which a component's evaluated indices cannot express.
  ParenSubs const tail({Subscript(num("1")), Subscript(Subscript::COLON, qdf::Location())}, qdf::Range());
  UniquePath const path{UniquePathElement(MemberPathElement(3)), UniquePathElement(ArrayMemberPathElement(1, 2)),
                        UniquePathElement()};
  IfExpr const choice(OpExpr(OpExprType::GT, var("x"), num("0"), qdf::Range()), {EqnItem(var("y"))},
                      {EqnItem(var("z"))}, {ElseifBranch(var("w"), {EqnItem(num("2"))})}, qdf::Range());
  std::map<qdf::NbId, Expr> const named{{qdf::NbId("k"), num("3")}};
  // Optional parts appear both present and absent, for example calls with and without arguments or
  // references with and without a tail. The number 18446744073709549568 is 2 to the 64th minus
  // 2048, the largest double below 2 to the 64th, so it stays exact even if it is read as a
  // floating-point number.
  std::vector<Expr> kinds = {
      ValueRef(ident("c"), {a, b}, ValueRefTail(tail), boost::none, qdf::Range()),
      ValueRef(ident("c"), {b}, ValueRefTail(ident("d")), boost::none, qdf::Range()),
      ValueRef(ident("c"), {}, boost::none, boost::none, qdf::Range()),
      ObjectRef(kerv::core::tmpl::Expressions1<IdValueIndices>{b, a}, boost::none, qdf::Range()),
      FullPathVariable(path, tail, boost::none, qdf::Range()),
      FullPathVariable({path, path}, boost::none, boost::none, qdf::Range()),
      RelativePathVariable(qdf::Positive<unsigned long>(3), qdf::NbId("x"), tail, qdf::Range()),
      RelativePathVariable(qdf::Positive<unsigned long>(18446744073709549568ul), qdf::NbId("x"), boost::none,
                           qdf::Range()),
      MRVIndex(call("f", {var("x")}), 1, 2, qdf::Range()),
      TransitionExpr(OpExpr(OpExprType::GT, var("x"), num("1"), qdf::Range()), var("y")),
      ModechartEqnExpr(choice),
      NativeFunctionCall(dotted({"p", "f"}), {var("x"), num("2")}, named, qdf::Range()),
      NativeFunctionCall(dotted({"f"}), qdf::Range()),
      NumbraFunctionCall(dotted({"f"}), {var("x")}, true, false, true, qdf::Range()),
      NumbraFunctionCall(dotted({"p", "f"}), false, true, false, qdf::Range()),
      VeltrixFunctionCall(dotted({"p", "f"}), {var("x")}, qdf::Range()),
      VeltrixFunctionCall(dotted({"f"}), qdf::Range()),
      VeltrixLocalFunctionCall(dotted({"lib"}), qdf::NbId("g"), {var("x"), two}, qdf::Range()),
      VeltrixLocalFunctionCall(dotted({"a", "lib"}), qdf::NbId("g"), qdf::Range()),
  };
  // The plain values go through the same round trip as the other kinds, although two of them
  // already occur there as indices and arguments.
  kinds.insert(kinds.end(), values.begin(), values.end());
  for (Expr const& kind : kinds) {
    // The printed text is the only link between the two trees. It also serves as the trace, so a
    // failure shows exactly what was read back.
    std::string const printed = text_of(kind);
    SCOPED_TRACE(printed);
    EXPECT_EQ(build_expr(printed), kind);
  }
}

}  // namespace
