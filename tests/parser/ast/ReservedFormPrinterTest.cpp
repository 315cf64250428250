#include <gtest/gtest.h>

#include <quant2/core/ExprText.hpp>
#include <sstream>
#include <veltrix/compiler/core/parser/ast/ExprPrinter.hpp>
#include <veltrix/compiler/core/parser/ast/NamePrinter.hpp>
#include <veltrix/compiler/core/parser/ast/NamedArgumentName.hpp>

#include "parser/ast/AstHelpers.hpp"
#include "parser/ast/PrintHelpers.hpp"

namespace ast_test {
namespace {

Expr v(char const* name) { return variable(name); }
Ident id(char const* name) { return Ident(qdf::NbId(name), qdf::Range()); }
qdf::NbIdPath path(std::initializer_list<char const*> names) {
  std::vector<qdf::NbId> ids;
  for (char const* name : names) ids.emplace_back(name);
  return qdf::NbIdPath(ids);
}
Expr call_f_of_x() { return make_variable(path({"f"}), {v("x")}, qdf::Range()); }

ConcreteValueExpr half_metre() {
  kerv::core::Array<double> half(kerv::core::ArraySize{1, 1});
  half.x()[0] = 0.5;
  return ConcreteValueExpr(
      vald2::core::Value(vald2::core::ValueData(kerv::core::Constant(half)),
                         quant2::core::Expr{quant2::core::ContextGetter(), quant2::core::parse_factors("m")}),
      qdf::Range());
}

UniquePath steps(std::initializer_list<UniquePathElement> elements) {
  return UniquePath(kerv::core::tmpl::Expressions<UniquePathElement>(elements));
}

ValueRef ref_p_q_x(boost::optional<ValueRefTail> tail, boost::optional<Variable> original = boost::none) {
  return ValueRef(id("x"), {IdValueIndices(id("p"), boost::none), IdValueIndices(id("q"), boost::none)}, tail, original,
                  qdf::Range());
}

struct Wording {
  Expr expr;
  char16_t const* internal;
  char16_t const* user;
};

// The reserved form is read back by the parser as an ordinary call.
void expect_wordings(std::vector<Wording> const& cases) {
  for (Wording const& c : cases) {
    std::u16string const internal = to_string(c.expr);
    EXPECT_EQ(internal, c.internal);
    EXPECT_EQ(to_user_string(c.expr), c.user);
    EXPECT_EQ(printed_complaint(internal), "") << tk::i18n::to_string(internal);
  }
}

TEST(ReservedForms, CallsKeepTheirArgumentListAndNameTheirKind) {
  std::map<qdf::NbId, Expr> const named{{qdf::NbId("b"), number("1")}, {qdf::NbId("a"), number("2")}};
  expect_wordings({
      {NativeFunctionCall(path({"f"}), {v("a"), number("1")}, {}, qdf::Range()),
       u"internal_native_function_call__(f(a, 1))", u"f(a, 1)"},
      {NativeFunctionCall(path({"f"}), qdf::Range()), u"internal_native_function_call__(f)", u"f"},
      {NativeFunctionCall(path({"f"}), {}, {}, qdf::Range()), u"internal_native_function_call__(f())", u"f()"},
      {NativeFunctionCall(path({"p", "f"}), {v("x")}, named, qdf::Range()),
       u"internal_native_function_call__(p.f(x, a = 2, b = 1))", u"p.f(x, a = 2, b = 1)"},
      {NumbraFunctionCall(path({"g"}), {v("x")}, true, false, false, qdf::Range()),
       u"internal_numbra_function_call__(g(x),1,0,0)", u"g(x)"},
      {NumbraFunctionCall(path({"g"}), false, true, true, qdf::Range()), u"internal_numbra_function_call__(g,0,1,1)",
       u"g"},
      {VeltrixFunctionCall(path({"lib", "h"}), {v("y")}, qdf::Range()), u"internal_veltrix_function_call__(lib.h(y))",
       u"lib.h(y)"},
      {VeltrixLocalFunctionCall(path({"pkg", "file"}), qdf::NbId("loc"), {v("y")}, qdf::Range()),
       u"internal_veltrix_local_function_call__(pkg.file,loc(y))", u"loc(y)"},
      {VeltrixLocalFunctionCall(path({"file"}), qdf::NbId("loc"), qdf::Range()),
       u"internal_veltrix_local_function_call__(file,loc)", u"loc"},
  });
}

TEST(ReservedForms, InternalKindsDropTheirWrapperInUserWording) {
  IfExpr const ifExpr(v("c"), {EqnItem(number("1"))}, {EqnItem(number("2"))}, {}, qdf::Range());
  expect_wordings({
      {MRVIndex(call_f_of_x(), 2, 3, qdf::Range()), u"internal_mrv_index__(f(x),2,3)", u"f(x)"},
      {TransitionExpr(OpExpr(OpExprType::GT, v("a"), number("1"), qdf::Range()), v("b")),
       u"internal_transition_expr__(a > 1,b)", u"a > 1"},
      {ModechartEqnExpr(ifExpr), u"internal_modechart_eqn_expr__(if c, 1; else 2; end)", u"if c, 1; else 2; end"},
      {half_metre(), u"concrete_value__('double','m',2,1,1,0.5)", u"value(0.5, 'm')"},
  });
}

TEST(ReservedForms, TheMrvIndexSelectionIsWrittenInDecimal) {
  EXPECT_EQ(to_string(MRVIndex(call_f_of_x(), 4294967296ul, 18446744073709551615ul, qdf::Range())),
            u"internal_mrv_index__(f(x),4294967296,18446744073709551615)");
}

TEST(ReservedForms, PathsAndReferences) {
  ParenSubs const subs2Colon({Subscript(number("2")), Subscript(Subscript::COLON, qdf::Location())}, qdf::Range());
  UniquePath const memberBase = steps({MemberPathElement(1), BaseClassPathElement()});
  expect_wordings({
      {FullPathVariable(memberBase, subs2Colon, boost::none, qdf::Range()),
       u"internal_full_path__(member(1).base, 2, :)", u"internal_full_path__(member(1).base, 2, :)"},
      {FullPathVariable({steps({BaseClassPathElement(), MemberPathElement(4)}), steps({MemberPathElement(2)})},
                        boost::none, variable("w"), qdf::Range()),
       u"internal_full_path__([base.member(4), member(2)])", u"w"},
      {FullPathVariable(std::vector<UniquePath>{}, ParenSubs({}, qdf::Range()), boost::none, qdf::Range()),
       u"internal_full_path__([])", u"internal_full_path__([])"},
      {RelativePathVariable(qdf::Positive<unsigned long>(2), qdf::NbId("x"), subs2Colon, qdf::Range()),
       u"internal_relative_path__(2, x, 2, :)", u"internal_relative_path__(2, x, 2, :)"},
      {ref_p_q_x(ValueRefTail(ParenSubs({Subscript(v("i")), Subscript(number("2"))}, qdf::Range()))),
       u"internal_value_ref__(p.q.x,internal_value_ref_subs_tail__(i, 2))",
       u"internal_value_ref__(p.q.x,internal_value_ref_subs_tail__(i, 2))"},
      {ref_p_q_x(ValueRefTail(id("d")), variable("orig")),
       u"internal_value_ref__(p.q.x,internal_value_ref_id_tail__(d))", u"orig"},
      {ValueRef(), u"internal_value_ref__(x)", u"internal_value_ref__(x)"},
      {ObjectRef(
           kerv::core::tmpl::Expressions1<IdValueIndices>{
               IdValueIndices(id("a"), kerv::core::tmpl::Expressions<ConcreteValueExpr>{half_metre()}),
               IdValueIndices(id("b"), kerv::core::tmpl::Expressions<ConcreteValueExpr>{})},
           variable("o"), qdf::Range()),
       u"internal_object_ref__(a(concrete_value__('double','m',2,1,1,0.5)).b())", u"o"},
  });
}

TEST(ReservedForms, UniquePathsSpellAsVariables) {
  EXPECT_EQ(to_string(to_expr(steps({MemberPathElement(3), ArrayMemberPathElement(1, 2), BaseClassPathElement()}))),
            u"member(3).arraymember(1, 2).base");
  EXPECT_EQ(to_string(to_expr(steps({BaseClassPathElement(), MemberPathElement(4)}))), u"base.member(4)");
  Expr const last = to_expr(steps({MemberPathElement(7)}));
  ASSERT_EQ(last.id(), Expr::index_of<Variable>);
  EXPECT_TRUE(last.get<Variable>().leadingPath().empty());
  EXPECT_TRUE(last.get<Variable>().tail().has_value());
}

TEST(ReservedForms, PartsOfNamesOnNarrowStreams) {
  ParenSubs const subs({Subscript(number("1")), Subscript(Subscript::COLON, qdf::Location())}, qdf::Range());
  IdSubsPath const leading{IdParenSubs(id("a"), subs), IdParenSubs(id("b"), boost::none)};
  kerv::core::tmpl::Expressions<IdValueIndices> const refPath{
      IdValueIndices(id("p"), kerv::core::tmpl::Expressions<ConcreteValueExpr>{}),
      IdValueIndices(id("q"), boost::none)};
  Arguments const args({Subscript(number("1"))}, {NamedArgument(NamedArgumentName(variable("a")), number("2"))},
                       qdf::Range());
  std::ostringstream out;
  out << subs << "|" << leading[0] << "|" << leading << "|" << refPath << "|" << args << "|"
      << Arguments({}, {}, qdf::Range());
  EXPECT_EQ(out.str(), "(1, :)|a(1, :)|a(1, :).b|p().q|(1, a = 2)|()");
  EXPECT_EQ(to_string(IdSubsPath(), ToStringContext()), u"");
}

ToStringContext prefixed_by_m() {
  ToStringContext c;
  c.mapIdentifierFcn([](qdf::NbId const& name) { return path({"m", std::string(name.view()).c_str()}); });
  return c;
}

TEST(ReservedForms, OnlyTheFirstIdentifierOfANameIsMapped) {
  ToStringContext const c = prefixed_by_m();
  IdSubsPath const ab{IdParenSubs(id("a"), boost::none), IdParenSubs(id("b"), boost::none)};
  struct Mapped {
    Expr expr;
    char16_t const* text;
  };
  for (Mapped const& m : std::vector<Mapped>{
           {Variable(id("c"), ab, boost::none, qdf::Range()), u"m.a.b.c"},
           {v("a"), u"m.a"},
           {make_variable(path({"f"}), {v("y")}, qdf::Range()), u"m.f(m.y)"},
           {NativeFunctionCall(path({"p", "f"}), {v("y")}, {}, qdf::Range()),
            u"internal_native_function_call__(m.p.f(m.y))"},
           {VeltrixLocalFunctionCall(path({"file"}), qdf::NbId("loc"), qdf::Range()),
            u"internal_veltrix_local_function_call__(file,loc)"},
           {valueRef("x"), u"internal_value_ref__(m.x)"},
           {ValueRef(id("x"), {IdValueIndices(id("a"), boost::none)}, boost::none, boost::none, qdf::Range()),
            u"internal_value_ref__(m.a.x)"},
           {RelativePathVariable(qdf::Positive<unsigned long>(1), qdf::NbId("x"), boost::none, qdf::Range()),
            u"m.internal_relative_path__(1, m.x)"},
           {FullPathVariable(steps({BaseClassPathElement()}), boost::none, boost::none, qdf::Range()),
            u"internal_full_path__(m.base)"},
           {ObjectRef(kerv::core::tmpl::Expressions1<IdValueIndices>{IdValueIndices(id("a"), boost::none)}, boost::none,
                      qdf::Range()),
            u"internal_object_ref__(a)"},
           {FieldValueArrayExpr({IdentValuePair(id("f"), v("y"), qdf::Location())}, qdf::Range()), u"{f = m.y}"},
       })
    EXPECT_EQ(to_string(m.expr, c), m.text);
}

// Replaces every time by "t".
ToStringContext times_as_t() {
  ToStringContext c;
  c.outputFcn([](Expr const& e, ToStringContext const&) -> boost::optional<std::u16string> {
    if (e.id() == Expr::index_of<Time>) return std::u16string(u"t");
    return boost::none;
  });
  return c;
}

TEST(ReservedForms, AnOutputFunctionReplacesItsKindWhereverItStands) {
  ToStringContext c = times_as_t();
  c.indent(Indentation{4});
  c.asRValue(false);
  Expr const sum =
      OpExpr(OpExprType::MUL, OpExpr(OpExprType::ADD, Time(), number("1"), qdf::Range()), Time(), qdf::Range());
  EXPECT_EQ(to_string(Expr(Time()), c), u"t");
  EXPECT_EQ(to_string(sum, c), u"    (t + 1) * t");
  EXPECT_EQ(to_string(make_variable(path({"f"}), {Expr(Time())}, qdf::Range()), c), u"    f(t)");
  EXPECT_EQ(to_string(TransitionExpr(Time(), Time()), c), u"internal_transition_expr__(time,time)");
  EXPECT_EQ(to_string(ModechartEqnExpr(IfExpr(Time(), {}, {}, {}, qdf::Range())), c),
            u"internal_modechart_eqn_expr__(if time, else end)");
  EXPECT_EQ(to_string(ValueRef(id("x"), {}, ValueRefTail(ParenSubs({Subscript(Time())}, qdf::Range())), boost::none,
                               qdf::Range()),
                      c),
            u"internal_value_ref__(x,internal_value_ref_subs_tail__(t))");
}

TEST(ReservedForms, AnOutputFunctionThatAnswersNothingChangesNothing) {
  ToStringContext c;
  c.outputFcn([](Expr const&, ToStringContext const&) { return boost::optional<std::u16string>(); });
  for (Expr const& e : one_of_each_kind()) EXPECT_EQ(to_string(e, c), to_string(e));
}

TEST(ReservedForms, AnImpossibleKindIsAnInvalidVisit) {
  Expr e = number("1");
  detail::TaggedUnionTestHook::setIndex(e, 24);
  EXPECT_THROW(
      {
        try {
          to_string(e);
        } catch (std::logic_error const& error) {
          EXPECT_STREQ(error.what(), "invalid visit");
          detail::TaggedUnionTestHook::setIndex(e, Expr::index_of<Time>);
          throw;
        }
      },
      std::logic_error);
}

}  // namespace
}  // namespace ast_test
