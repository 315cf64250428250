/*
 * Checks how names and the reserved internal_...__ forms become expressions, or which diagnostic
 * they give. Most tests are tables of Case run by expect_cases, which builds each text once with a
 * value converter and once without, since concrete indices can only be built with one. The small
 * functions at the top assemble the expected nodes by hand. They pass default ranges, so where a
 * location matters it is checked apart.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <variant>
#include <vector>
#include <veltrix/compiler/core/parser/ast/NamedArgumentName.hpp>

#include "parser/ast/build/BuildHelpers.hpp"
#include "platform/vald2/ValueSamples.hpp"

namespace {

using namespace build_test;

Subscript sub(Expr const& expr) { return Subscript(expr); }
Subscript colon() { return Subscript(Subscript::COLON, qdf::Location()); }
ParenSubs subs(std::vector<Subscript> const& list) { return ParenSubs(list, qdf::Range()); }
IdParenSubs component(char const* name, boost::optional<ParenSubs> const& list = boost::none) {
  return IdParenSubs(ident(name), list);
}

// The scalar 5 as concrete_value__ writes it, and as its node.
constexpr char const five_text[] = "concrete_value__('double','1',2,1,1,5)";
// Must stay in step with five_text: a 1-by-1 double array holding 5.
ConcreteValueExpr five() {
  return ConcreteValueExpr(vald2_test::make_value<double>(kerv::core::ArraySize{1, 1}, {5.0}), qdf::Range());
}
IdValueIndices indexed(char const* name, std::vector<ConcreteValueExpr> const& indices) {
  return IdValueIndices(ident(name), kerv::core::tmpl::Expressions<ConcreteValueExpr>(indices.begin(), indices.end()));
}
// Having no indices is written as boost::none, not as an empty list of indices.
IdValueIndices plain(char const* name) { return IdValueIndices(ident(name), boost::none); }
kerv::core::tmpl::Expressions<IdValueIndices> path(std::vector<IdValueIndices> const& components) {
  return kerv::core::tmpl::Expressions<IdValueIndices>(components.begin(), components.end());
}
// The last component is passed first, as name, and the ones before it in leading: a.b.c is
// value_ref("c", {plain("a"), plain("b")}).
ValueRef value_ref(char const* name, std::vector<IdValueIndices> const& leading = {},
                   boost::optional<ValueRefTail> const& tail = boost::none) {
  return ValueRef(ident(name), path(leading), tail, boost::none, qdf::Range());
}

// What the build of a text gives: an expression, or a diagnostic.
using Outcome = std::variant<Expr, Located>;

// A malformed reserved form is mostly reported at its own name, which starts the text, hence
// column 0 by default.
Located at_reserved(char const* name, unsigned long column = 0) { return {name, 0, column, std::nullopt}; }

// A Located means that the build must fail with that diagnostic; otherwise the built expression
// must equal the expected one.
void expect_outcome(std::string const& text, Outcome const& expected, ASTBuilder const& builder) {
  if (auto const* diagnostic = std::get_if<Located>(&expected)) {
    expect_diagnostic(text, *diagnostic, builder);
    return;
  }
  SCOPED_TRACE(text);
  EXPECT_EQ(build_expr(text, builder), std::get<Expr>(expected));
}

// One text with its expected result. An empty withoutConverter means that both builders must
// agree.
struct Case {
  std::string text;
  Outcome withConverter;
  // Where a builder without a value converter gives another answer.
  std::optional<Outcome> withoutConverter = std::nullopt;
};

// value_or falls back to the first expectation, so a text is always tried with both builders, even
// when only one answer is given.
void expect_cases(std::vector<Case> const& cases) {
  for (Case const& c : cases) {
    expect_outcome(c.text, c.withConverter, converting_builder());
    expect_outcome(c.text, c.withoutConverter.value_or(c.withConverter), plain_builder());
  }
}

TEST(BuildNames, VariablesKeepTheirPathArgumentsAndNamedArguments) {
  auto const named = [](NamedArgumentName const& name, Expr const& value, bool colonEquals) {
    return NamedArgument(name, value, colonEquals);
  };
  // Parentheses in the middle of a path are subscripts of that component, while those at the end
  // become the tail, which is present even for f(). Named arguments are therefore refused before
  // the last component, at the argument's name: column 5 in a(1, n = 2).b. An ordinary call
  // accepts :=, but assert refuses it at the operator, column 17; a bad value after it is reported
  // first, at column 20.
  expect_cases({
      {"a.b(1).c",
       Variable(ident("c"), {component("a"), component("b", subs({sub(num("1"))}))}, boost::none, qdf::Range())},
      {"a.b(1)", Variable(ident("b"), {component("a")}, Arguments({sub(num("1"))}, {}, qdf::Range()), qdf::Range())},
      {"f()", Variable(ident("f"), {}, Arguments({}, {}, qdf::Range()), qdf::Range())},
      {"f(x, :, n = 2)",
       Variable(ident("f"), {}, Arguments({sub(var("x")), colon()}, {named(var("n"), num("2"), false)}, qdf::Range()),
                qdf::Range())},
      {"f(n := 2)",
       Variable(ident("f"), {}, Arguments({}, {named(var("n"), num("2"), true)}, qdf::Range()), qdf::Range())},
      {"f(internal_value_ref__(a.b) = 1, g.h = 2)",
       Variable(ident("f"), {},
                Arguments({},
                          {named(value_ref("b", {plain("a")}), num("1"), false),
                           named(Variable(ident("h"), {component("g")}, boost::none, qdf::Range()), num("2"), false)},
                          qdf::Range()),
                qdf::Range())},
      {"a(1, n = 2).b", Located{"UnexpectedNamedArg", 0, 5, std::nullopt}},
      {"a(1).b(2, k = 3).c", Located{"UnexpectedNamedArg", 0, 10, std::nullopt}},
      {"assert(x, Action := y)", Located{"NoColonEquals", 0, 17, std::nullopt}},
      {"assert(x, Action := internal_object_ref__())", Located{"InvalidObjectRefSyntax", 0, 20, std::nullopt}},
  });
  // The named argument is located at its name, column 5, not at the start of the call.
  EXPECT_EQ(build_expr("f(x, n = 2)").get<Variable>().tail()->namedArgs().at(0).location(), text_at(5));
}

TEST(BuildNames, ValueReferencesTakeConcreteIndicesAndTails) {
  // onB puts the concrete index on a leading component, which needs the converter. onC puts it on
  // the last one, which is refused even with the converter.
  std::string const onB = std::string("internal_value_ref__(a.b(") + five_text + ").c)";
  std::string const onC = std::string("internal_value_ref__(a.c(") + five_text + "))";
  Located const syntax = at_reserved("InvalidValueRefSyntax");
  // "internal_value_ref__(a, " is 24 characters long, so a bad tail is reported where the tail
  // itself starts.
  Located const atTail = at_reserved("InvalidValueRefSyntax", 24);
  // Indices must be concrete values, so a plain 1 or a colon is refused. The second argument must
  // be a call: the id tail takes exactly one simple name, while a call under another simple name,
  // such as any_name(2), is read as subscripts. Bad tails are reported at the tail; a wrong number
  // of arguments or a named one is reported at the reserved name. Behind a prefix, as in
  // x.internal_value_ref__(1), the name is not special and gives an ordinary variable.
  expect_cases({
      {"internal_value_ref__(a.b.c)", value_ref("c", {plain("a"), plain("b")})},
      {"internal_value_ref__(x)", value_ref("x")},
      {onB, value_ref("c", {plain("a"), indexed("b", {five()})}), syntax},
      {onC, syntax},
      {"internal_value_ref__(a(1).c)", syntax},
      {"internal_value_ref__(a(:).c)", syntax},
      {"internal_value_ref__(a, internal_value_ref_id_tail__(x))", value_ref("a", {}, ValueRefTail(ident("x")))},
      {"internal_value_ref__(a, internal_value_ref_subs_tail__(1, :))",
       value_ref("a", {}, ValueRefTail(subs({sub(num("1")), colon()})))},
      {"internal_value_ref__(a, any_name(2))", value_ref("a", {}, ValueRefTail(subs({sub(num("2"))})))},
      {"internal_value_ref__(a, internal_value_ref_subs_tail__())", value_ref("a", {}, ValueRefTail(subs({})))},
      {"internal_value_ref__(a, internal_value_ref_id_tail__(x.y))", atTail},
      {"internal_value_ref__(a, internal_value_ref_id_tail__(3))", atTail},
      {"internal_value_ref__(a, internal_value_ref_id_tail__(x, y))", atTail},
      {"internal_value_ref__(a, internal_value_ref_id_tail__(k = x))", atTail},
      {"internal_value_ref__(a, b)", atTail},
      {"internal_value_ref__(a, b.c(1))", atTail},
      {"internal_value_ref__(a, -b)", atTail},
      {"internal_value_ref__(a, b, c)", syntax},
      {"internal_value_ref__(a, n = 1)", syntax},
      {"internal_value_ref__()", syntax},
      {"internal_value_ref__", syntax},
      {"internal_value_ref__(1)", syntax},
      {"internal_value_ref__(a).b", syntax},
      {"x.internal_value_ref__(1)", Variable(ident("internal_value_ref__"), {component("x")},
                                             Arguments({sub(num("1"))}, {}, qdf::Range()), qdf::Range())},
  });
}

TEST(BuildNames, ObjectReferencesKeepTheIndicesOfEveryComponent) {
  // Unlike a value reference, an object reference may carry indices on its last component, here b.
  std::string const onB = std::string("internal_object_ref__(a.b(") + five_text + "))";
  Located const syntax = at_reserved("InvalidObjectRefSyntax");
  auto const object = [](std::vector<IdValueIndices> const& components) {
    return ObjectRef(kerv::core::tmpl::Expressions1<IdValueIndices>(path(components)), boost::none, qdf::Range());
  };
  expect_cases({
      {"internal_object_ref__(a)", object({plain("a")})},
      {onB, object({plain("a"), indexed("b", {five()})}), syntax},
      {"internal_object_ref__(a(1))", syntax},
      {"internal_object_ref__(a, b)", syntax},
      {"internal_object_ref__(a, n = 1)", syntax},
      {"internal_object_ref__(1)", syntax},
      {"internal_object_ref__", syntax},
  });
}

TEST(BuildNames, FullPathVariablesTakeUniquePathsAndSubscripts) {
  // In member(3).base the base part is expected as a default-constructed UniquePathElement.
  UniquePath const memberBase{UniquePathElement(MemberPathElement(3)), UniquePathElement()};
  UniquePath const one{UniquePathElement(MemberPathElement(1))};
  UniquePath const two{UniquePathElement(ArrayMemberPathElement(1, 2))};
  Located const syntax = at_reserved("InvalidFullPathVariableSyntax");
  // The first argument is one path or a bracketed list of paths, and the rest are subscripts. []
  // is valid and gives no paths at all. A first argument that is an expression but not a path, or
  // a list split into rows by a semicolon, is reported at that argument, column 21; a colon there
  // or a named argument is reported at the reserved name.
  expect_cases({
      {"internal_full_path__(member(3).base)", FullPathVariable(memberBase, boost::none, boost::none, qdf::Range())},
      {"internal_full_path__([member(1), arraymember(1, 2)], 1, :)",
       FullPathVariable({one, two}, subs({sub(num("1")), colon()}), boost::none, qdf::Range())},
      {"internal_full_path__([])", FullPathVariable(std::vector<UniquePath>(), boost::none, boost::none, qdf::Range())},
      {"internal_full_path__(:)", syntax},
      {"internal_full_path__(member(1), n = 2)", syntax},
      {"internal_full_path__", syntax},
      {"internal_full_path__(a.b)", Located{"InvalidFullPathVariableSyntax", 0, 21, std::nullopt}},
      {"internal_full_path__([member(1); member(2)])", Located{"InvalidFullPathVariableSyntax", 0, 21, std::nullopt}},
  });
  ParseTree const items = items_of(parse_component("internal_full_path__()"));
  EXPECT_THROW(converting_builder().buildEqnItemList(items), std::out_of_range);
}

TEST(BuildNames, RelativePathVariablesTakeADepthBelowTwoToTheSixtyFourth) {
  auto const relative = [](unsigned long depth, char const* name, boost::optional<ParenSubs> const& rest) {
    return RelativePathVariable(qdf::Positive<unsigned long>(depth), qdf::NbId(name), rest, qdf::Range());
  };
  Located const syntax = at_reserved("InvalidRelativePathVariableSyntax");
  // The depth is judged by its value, not its spelling: 4e1 is 40 and (2) is 2.
  // 9223372036854775808 is 2^63, too large for a signed 64-bit integer, so it shows that the depth
  // is kept unsigned and exact.
  std::vector<Case> cases = {
      {"internal_relative_path__(2, x, 1)", relative(2, "x", subs({sub(num("1"))}))},
      {"internal_relative_path__(2, x)", relative(2, "x", boost::none)},
      {"internal_relative_path__(9223372036854775808, x)", relative(9223372036854775808ul, "x", boost::none)},
      {"internal_relative_path__(4e1, x, :)", relative(40, "x", subs({colon()}))},
      {"internal_relative_path__((2), x)", relative(2, "x", boost::none)},
  };
  // The depth must be a whole number from 1 to 2^64 - 1; 18446744073709551616 is 2^64, the first
  // value past the range. The second argument must be a simple name, and named arguments are not
  // taken.
  for (char const* bad :
       {"internal_relative_path__(0, x)", "internal_relative_path__(1.5, x)", "internal_relative_path__(-1, x)",
        "internal_relative_path__(2, a.b)", "internal_relative_path__(2, f(1))", "internal_relative_path__(2)",
        "internal_relative_path__(2, :)", "internal_relative_path__(:, x)", "internal_relative_path__(nan, x)",
        "internal_relative_path__(18446744073709551616, x)", "internal_relative_path__(2, x, k = 1)",
        "internal_relative_path__"})
    cases.push_back({bad, syntax});
  // No case here sets a separate answer, so relative paths must build the same way without a value
  // converter.
  expect_cases(cases);
}

}  // namespace
