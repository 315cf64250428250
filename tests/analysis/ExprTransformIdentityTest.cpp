/*
 * Runs the plain ExprTransformVisitor, with nothing overridden, and checks that what comes out
 * equals what went in. One helper compares value, text and range, and whether the output is the
 * very node of the input. The tests feed it one node of each kind, a long list of parsed texts,
 * and empty forms built in code. The remaining tests cover the ":=" flags, the ranges of argument
 * lists, and an index that stands for no kind.
 */
#include <gtest/gtest.h>

#include <type_traits>
#include <veltrix/compiler/core/analysis/ExprTransformVisitor.hpp>

#include "analysis/AnalysisHelpers.hpp"

namespace analysis_test {
namespace {

using detail::NodeAccess;

// What the identity transform gives back for a node.
enum class Result {
  SAME_NODE,  // the very record of the input
  REBUILT,    // a new record, == to the input
  COPY,       // a value-form node == to the input
};

// Is `b` the very node `a` holds?
bool same_node(Expr const& a, Expr const& b) {
  // The kinds must agree before b.get<Node>() below asks b for the kind that a holds.
  if (a.id() != b.id()) return false;
  return a.visit([&b](auto const& node) {
    using Node = std::remove_cvref_t<decltype(node)>;
    // A kind without sameRecord has no shared record to compare, so the answer for it is false
    // even when the two nodes are equal.
    if constexpr (requires { NodeAccess::sameRecord(node, node); })
      return NodeAccess::sameRecord(node, b.get<Node>());
    else
      return false;
  });
}

void expect_identity(Expr const& input, Result result, std::string const& what) {
  ExprTransformVisitor visitor;
  Expr const output = expr_transform(input, visitor);
  EXPECT_TRUE(output == input) << what << " gave " << text_of(output);
  EXPECT_EQ(to_string(output), to_string(input)) << what;
  // Compared on its own because == does not look at ranges: a transform that lost the range would
  // still pass the equality check.
  EXPECT_EQ(expr_range(output), expr_range(input)) << what;
  // REBUILT and COPY both expect false here. The difference between them records whether the kind
  // has a record of its own.
  EXPECT_EQ(same_node(output, input), result == Result::SAME_NODE) << what;
  // Scopes pushed for let expressions during the transform must all be gone when it returns.
  EXPECT_EQ(visitor.letStack().nameStack().size(), 0u) << what;
}

TEST(ExprTransformIdentity, EachKindComesBackAsTheSameNodeACopyOrAnEqualNewNode) {
  std::vector<Expr> const kinds = ast_test::one_of_each_kind();
  // Matched by position with the list from one_of_each_kind: entries 0 and 1 come back as the same
  // node, 2 and 3 as copies, and 4 is the first that is rebuilt. Reordering the kinds means
  // reordering this table.
  Result const byKind[] = {
      Result::SAME_NODE, Result::SAME_NODE, Result::COPY,      Result::COPY,      Result::REBUILT, Result::REBUILT,
      Result::REBUILT,   Result::REBUILT,   Result::REBUILT,   Result::REBUILT,   Result::REBUILT, Result::REBUILT,
      Result::REBUILT,   Result::REBUILT,   Result::SAME_NODE, Result::REBUILT,   Result::COPY,    Result::COPY,
      Result::SAME_NODE, Result::SAME_NODE, Result::SAME_NODE, Result::SAME_NODE, Result::REBUILT, Result::SAME_NODE,
  };
  // Stops the test before the loop could index past the end of the table, and fails when a kind is
  // added to one list but not the other.
  ASSERT_EQ(kinds.size(), std::size(byKind));
  for (std::size_t k = 0; k < kinds.size(); ++k) expect_identity(kinds[k], byKind[k], "kind " + std::to_string(k));
}

TEST(ExprTransformIdentity, EveryWrittenFormComesBackEqualWithItsTextAndRange) {
  struct Form {
    char const* text;
    Result result;
  };
  char const* const value = "concrete_value__('double','m',2,1,2,1,-2.5)";
  std::string const valueRef = std::string("internal_value_ref__(a(") + value + ").b)";
  std::string const objectRef = std::string("internal_object_ref__(p.a(") + value + ").b)";
  std::string const message = "message('m:low', 'low ''x''', text(a.b), text(internal_value_ref__(r)))";
  std::string const assertions = "assert(x > 1, " + message + ", Action = 1); assert(x, 'plain')";
  std::string const ifText = "if x < 1, x == 1; " + assertions + " elseif x > 1, y elseif x, else x; z end";
  // The function-call forms here have no argument list. The same forms with a list, even an empty
  // one such as lib.f(), stand among the rebuilt texts below. An object reference comes back
  // untouched even with a subscript in its path, whereas a value reference with the same subscript
  // is rebuilt.
  std::vector<std::string> const same{value,
                                      objectRef,
                                      "internal_native_function_call__(lib.f)",
                                      "internal_numbra_function_call__(lib.f, 1, 0, 1)",
                                      "internal_veltrix_function_call__(lib.f)",
                                      "internal_veltrix_local_function_call__(lib.f, h)"};
  // The transition and modechart forms contain other expressions but are value-form nodes
  // themselves, so they count as copies, like numbers and strings.
  std::vector<std::string> const copies{"1.5e-3", "'it''s'", "\"a\"\"b\"", "internal_transition_expr__(x > 1, x & p)",
                                        "internal_modechart_eqn_expr__(" + ifText + ")"};
  std::vector<std::string> const rebuilt{
      "a(1, :).b.f(x, :, n := 2, m = 3, internal_value_ref__(v) := 4)",
      "a.b.c",
      "g()",
      "x.der",
      valueRef,
      "internal_value_ref__(p.q, internal_value_ref_subs_tail__(1, :))",
      "internal_value_ref__(p.q, internal_value_ref_id_tail__(t))",
      "internal_full_path__([member(2).arraymember(1, 3), base.member(0)], 1, :)",
      "internal_full_path__(member(4))",
      "internal_relative_path__(3, r, 1, :)",
      "internal_relative_path__(2, r)",
      "value(x, 'm', 'len')",
      "value(x, 'm')",
      "{x + 1, 'm/s'}",
      "[1, x; ; 3]",
      "[]",
      "{a = 1, b = x}",
      "x' : 1 - x : -2",
      "a.^b' .* ~c / (d \\ e) - f ./ g .\\ h",
      "a < b | c >= d & e ~= f || g == h && i > j",
      ifText,
      "if c, else end",
      "let a = 1; [b, ~, c] = x in x == 1; " + assertions + " end",
      "let in 1 end",
      "internal_mrv_index__(f(x), 1, 3)",
      "internal_native_function_call__(lib.f(x, 1, k = 1, a = x))",
      "internal_numbra_function_call__(lib.f(x), 1, 0, 1)",
      "internal_veltrix_function_call__(lib.f(x, 1))",
      "internal_veltrix_local_function_call__(lib.f, h(1))",
      "internal_native_function_call__(lib.f())",
      "internal_numbra_function_call__(lib.f(), 0, 1, 0)",
      "internal_veltrix_function_call__(lib.f())",
      "internal_veltrix_local_function_call__(lib.f, h())",
      "veltrix.compilerEval(time + end)",
  };
  // The pairs hold pointers, so the three lists are walked in place and not copied.
  for (auto const& [texts, result] :
       {std::pair{&same, Result::SAME_NODE}, std::pair{&copies, Result::COPY}, std::pair{&rebuilt, Result::REBUILT}})
    for (std::string const& text : *texts) expect_identity(expr(text), result, text);
}

TEST(ExprTransformIdentity, ColonEqualsFlagsAndArgumentListRangesAreKept) {
  Expr const call = expr("f(x, n := 2)");
  ExprTransformVisitor visitor;
  Variable const result = expr_transform(call, visitor).get<Variable>();
  EXPECT_EQ(text_of(result), "f(x, n := 2)");
  EXPECT_TRUE(result.tail()->namedArgs()[0].colonEquals());
  EXPECT_EQ(result.tail()->range(), call.get<Variable>().tail()->range());
  // Without this, the range check above would also pass if both ranges were the default one.
  EXPECT_NE(result.tail()->range(), qdf::Range());

  // A let declaration written ":=" (which only code makes) keeps its flag.
  LetExpr const written = node<LetExpr>("let a = 1 in a end");
  // Takes the ids and value from the parsed declaration and changes nothing but the flag, which is
  // the last argument.
  IdListValuePair const colonEquals(written.declarationAt(0).ids(), written.declarationAt(0).value(), true);
  Expr const let = LetExpr({colonEquals}, {written.eqnItem(0)}, written.range());
  EXPECT_TRUE(expr_transform(let, visitor).get<LetExpr>().declarationAt(0).colonEquals());
}

TEST(ExprTransformIdentity, EmptyFormsAreRebuiltEmptyWithTheirRanges) {
  qdf::Range const r = span(4, 2, 7);
  // These nodes have few or no children to transform, yet each must still come back as a new
  // record with the range r.
  Expr const forms[] = {MatrixExpr({}, r), FieldValueArrayExpr({}, r), IfExpr(build_test::var("c"), {}, {}, {}, r),
                        LetExpr({}, {}, r)};
  for (Expr const& form : forms) expect_identity(form, Result::REBUILT, text_of(form));
}

TEST(ExprTransformIdentity, AnImpossibleKindIsRefused) {
  Expr e = build_test::var("x");
  // The 24 kinds have the indices 0 to 23, so 24 is the first index with no kind behind it. Both
  // ways in, expr_transform and process, must refuse it.
  detail::TaggedUnionTestHook::setIndex(e, 24);
  ExprTransformVisitor visitor;
  ast_test::expect_logic_error([&] { expr_transform(e, visitor); }, "invalid visit");
  ast_test::expect_logic_error([&] { visitor.process(e); }, "invalid visit");
  // Puts the variable's own index back, so that e is destroyed as the kind it really holds.
  detail::TaggedUnionTestHook::setIndex(e, 4);
}

}  // namespace
}  // namespace analysis_test
