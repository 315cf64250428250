#include <gtest/gtest.h>

#include <veltrix/compiler/core/analysis/ExprTransformVisitor.hpp>

#include "analysis/AnalysisHelpers.hpp"

namespace analysis_test {
namespace {

using detail::NodeAccess;
using T = OpExprType;

// What the identity transform gives back for a node.
enum class Result {
  SAME_NODE,  // the very record of the input
  REBUILT,    // a new record, == to the input
  COPY,       // a value-form node == to the input
};

struct Form {
  char const* what;
  Expr expr;
  Result result;
};

// Is `b` the very node `a` holds?
bool same_node(Expr const& a, Expr const& b) {
  if (a.id() != b.id()) return false;
  return a.visit([&b](auto const& node) {
    using Node = std::remove_cvref_t<decltype(node)>;
    if constexpr (requires { NodeAccess::sameRecord(node, node); })
      return NodeAccess::sameRecord(node, b.get<Node>());
    else
      return false;
  });
}

EqnAssertion assertion(Expr const& predicate, boost::optional<Expr> const& action) {
  EqnAssertion::Message const message = EqnAssertion::MessageObject(
      *qdf::MessageId::make("m:low"), {std::u16string(u"low"), EqnAssertion::RefText(ast_test::valueRef("r"), {})});
  return EqnAssertion(predicate, message, action, span(1, 2, 3));
}

// Every kind, and every optional part of each, with ranges on the nodes
// that carry them.
std::vector<Form> every_form() {
  std::vector<Form> forms;
  std::vector<Expr> const kinds = ast_test::one_of_each_kind();
  Result const byKind[] = {
      Result::SAME_NODE, Result::SAME_NODE, Result::COPY,      Result::COPY,      Result::REBUILT, Result::REBUILT,
      Result::REBUILT,   Result::REBUILT,   Result::REBUILT,   Result::REBUILT,   Result::REBUILT, Result::REBUILT,
      Result::REBUILT,   Result::REBUILT,   Result::SAME_NODE, Result::REBUILT,   Result::COPY,    Result::COPY,
      Result::SAME_NODE, Result::SAME_NODE, Result::SAME_NODE, Result::SAME_NODE, Result::REBUILT, Result::SAME_NODE,
  };
  for (std::size_t k = 0; k < kinds.size(); ++k) forms.push_back({"one of each kind", kinds[k], byKind[k]});

  Expr const x = name("x");
  Expr const one = number("1", span(9, 1, 1));
  ParenSubs const subs({Subscript(one), Subscript(Subscript::COLON, ast_test::at(9, 4))}, span(9, 0, 6));
  NamedArgument const valueRefName(NamedArgumentName(ast_test::valueRef("v")), number("4"), true);
  // a(1, :).b.f(x, :, n := 2, m = 3, internal_value_ref__(v) := 4)
  Expr const variable =
      Variable(ident("f"), {IdParenSubs(ident("a"), subs), IdParenSubs(ident("b"), boost::none)},
               Arguments({Subscript(x), Subscript(Subscript::COLON, ast_test::at(9, 12))},
                         {named("n", number("2"), true), named("m", number("3")), valueRefName}, span(9, 10, 30)),
               span(9, 0, 40));
  forms.push_back({"variable with every part", variable, Result::REBUILT});
  forms.push_back({"variable with an empty tail", call({"g"}, {}), Result::REBUILT});

  kerv::core::tmpl::Expressions<IdValueIndices> const leading{IdValueIndices(ident("p"), boost::none)};
  forms.push_back({"value reference with a subscript tail",
                   ValueRef(ident("q"), leading, ValueRefTail(subs), ast_test::variable("p"), span(3, 0, 5)),
                   Result::REBUILT});
  forms.push_back({"value reference with a name tail",
                   ValueRef(ident("q"), leading, ValueRefTail(ident("t")), boost::none, span(3, 0, 5)),
                   Result::REBUILT});
  UniquePath const path{UniquePathElement(MemberPathElement(2)), UniquePathElement(ArrayMemberPathElement(1, 3))};
  forms.push_back({"full-path variable with subscripts",
                   FullPathVariable(std::vector<UniquePath>{path, path}, subs, ast_test::variable("w"), span(4, 0, 2)),
                   Result::REBUILT});
  forms.push_back({"relative-path variable with subscripts",
                   RelativePathVariable(qdf::Positive<unsigned long>(3), qdf::NbId("r"), subs, span(4, 1, 2)),
                   Result::REBUILT});
  forms.push_back({"value expression with a text",
                   ValueExpr(x, ast_test::unit("m"), CharacterVectorLiteral(u"len", span(5, 4, 5)), span(5, 0, 9)),
                   Result::REBUILT});
  forms.push_back({"matrix", MatrixExpr({{one, x}, {}, {number("3")}}, span(6, 0, 9)), Result::REBUILT});
  forms.push_back({"field-value array",
                   FieldValueArrayExpr({IdentValuePair(ident("a"), one, ast_test::at(7, 3)),
                                        IdentValuePair(ident("b"), x, ast_test::at(7, 8))},
                                       span(7, 0, 9)),
                   Result::REBUILT});
  forms.push_back({"operators of every arity",
                   op(T::COLON3, op(T::TRANSPOSE, x), op(T::SUB, one, x), op(T::UNARY_MINUS, number("2"))),
                   Result::REBUILT});
  std::vector<EqnItem> const items{EqnItem(op(T::EQ, x, one)), EqnItem(assertion(op(T::GT, x, one), Expr(one))),
                                   EqnItem(assertion(x, boost::none))};
  IfExpr const ifExpr(op(T::LT, x, one), items, {EqnItem(x)},
                      {ElseifBranch(op(T::GT, x, one), items), ElseifBranch(x, {})}, span(8, 0, 40));
  forms.push_back({"if-expression", ifExpr, Result::REBUILT});
  forms.push_back({"modechart expression", ModechartEqnExpr(ifExpr), Result::COPY});
  forms.push_back({"let-expression",
                   LetExpr({declaration({"a"}, one, true), declaration({"b", "~", "c"}, x)}, items, span(9, 0, 30)),
                   Result::REBUILT});
  forms.push_back({"selection", MRVIndex(call({"f"}, {&x}), 1, 3, span(10, 0, 5)), Result::REBUILT});
  forms.push_back({"transition", TransitionExpr(op(T::GT, x, one), op(T::AND, x, name("p"))), Result::COPY});
  qdf::NbIdPath const callee = ast_test::path_of({"lib", "f"});
  forms.push_back({"native call",
                   NativeFunctionCall(callee, {x, one}, {{qdf::NbId("k"), one}, {qdf::NbId("a"), x}}, span(11, 0, 9)),
                   Result::REBUILT});
  forms.push_back({"numbra call", NumbraFunctionCall(callee, {x}, true, false, true, span(12, 0, 9)), Result::REBUILT});
  forms.push_back({"veltrix call", VeltrixFunctionCall(callee, {x, one}, span(13, 0, 9)), Result::REBUILT});
  forms.push_back(
      {"local call", VeltrixLocalFunctionCall(callee, qdf::NbId("h"), {one}, span(14, 0, 9)), Result::REBUILT});
  forms.push_back(
      {"native call with an empty argument list", NativeFunctionCall(callee, {}, {}, span(15, 0, 4)), Result::REBUILT});
  forms.push_back({"numbra call with an empty argument list",
                   NumbraFunctionCall(callee, {}, false, true, false, span(15, 0, 4)), Result::REBUILT});
  forms.push_back(
      {"veltrix call with an empty argument list", VeltrixFunctionCall(callee, {}, span(15, 0, 4)), Result::REBUILT});
  forms.push_back({"local call with an empty argument list",
                   VeltrixLocalFunctionCall(callee, qdf::NbId("h"), {}, span(15, 0, 4)), Result::REBUILT});
  return forms;
}

TEST(ExprTransformIdentity, EveryFormComesBackEqualWithItsTextAndRange) {
  for (Form const& form : every_form()) {
    ExprTransformVisitor visitor;
    Expr const result = expr_transform(form.expr, visitor);
    std::string const what = std::string(form.what) + ": " + text_of(form.expr);
    EXPECT_TRUE(result == form.expr) << what << " gave " << text_of(result);
    EXPECT_EQ(to_string(result), to_string(form.expr)) << what;
    EXPECT_EQ(expr_range(result), expr_range(form.expr)) << what;
    EXPECT_EQ(same_node(result, form.expr), form.result == Result::SAME_NODE) << what;
    EXPECT_EQ(visitor.letStack().nameStack().size(), 0u) << what;
  }
}

TEST(ExprTransformIdentity, ColonEqualsFlagsAndArgumentListRangesAreKept) {
  Expr const x = name("x");
  qdf::Range const listRange = span(2, 3, 9);
  Expr const input =
      Variable(ident("f"), {}, Arguments({Subscript(x)}, {named("n", number("2"), true)}, listRange), qdf::Range());
  ExprTransformVisitor visitor;
  Variable const result = expr_transform(input, visitor).get<Variable>();
  EXPECT_EQ(text_of(result), "f(x, n := 2)");
  EXPECT_TRUE(result.tail()->namedArgs()[0].colonEquals());
  EXPECT_EQ(result.tail()->range(), listRange);

  Expr const l = let({declaration({"a"}, number("1"), true)}, {EqnItem(name("a"))});
  LetExpr const rebuilt = expr_transform(l, visitor).get<LetExpr>();
  EXPECT_TRUE(rebuilt.declarationAt(0).colonEquals());
}

TEST(ExprTransformIdentity, EmptyFormsAreRebuiltEmptyWithTheirRanges) {
  qdf::Range const r = span(4, 2, 7);
  Expr const forms[] = {MatrixExpr({}, r), FieldValueArrayExpr({}, r), IfExpr(name("c"), {}, {}, {}, r),
                        LetExpr({}, {}, r)};
  for (Expr const& form : forms) {
    ExprTransformVisitor visitor;
    Expr const result = expr_transform(form, visitor);
    EXPECT_TRUE(result == form) << text_of(form);
    EXPECT_FALSE(same_node(result, form)) << text_of(form);
    EXPECT_EQ(expr_range(result), r) << text_of(form);
  }
}

TEST(ExprTransformIdentity, AnImpossibleKindIsRefused) {
  Expr e = name("x");
  detail::TaggedUnionTestHook::setIndex(e, 24);
  ExprTransformVisitor visitor;
  ast_test::expect_logic_error([&] { expr_transform(e, visitor); }, "invalid visit");
  ast_test::expect_logic_error([&] { visitor.process(e); }, "invalid visit");
  detail::TaggedUnionTestHook::setIndex(e, 4);
}

}  // namespace
}  // namespace analysis_test
