/*
 * Checks how written variables turn into value references and object references, and when that
 * conversion must give nothing. The leading path is converted first in spirit: its subscripts have
 * to be concrete values, which to_idvalueindicespath tests on its own. A value reference may still
 * carry unevaluated subscripts in its tail, whereas an object reference has no tail and needs
 * concrete values in its last component too. Results are compared through their printed internal
 * and user forms and against references built by hand.
 */
#include <gtest/gtest.h>

#include <veltrix/compiler/core/parser/ast/ExprPrinter.hpp>
#include <veltrix/compiler/core/parser/ast/Family.hpp>
#include <veltrix/compiler/core/parser/ast/ReferenceConversions.hpp>
#include <veltrix/compiler/core/parser/ast/ValueRefConversions.hpp>

#include "AstHelpers.hpp"

namespace ast_test {
namespace {

Ident ident(char const* name) { return Ident(qdf::NbId(name), qdf::Range()); }

// Omitting subs gives a component without parentheses; passing an empty vector gives one with
// empty parentheses. The cases below depend on that difference.
IdParenSubs component(char const* name, boost::optional<std::vector<Subscript>> const& subs = boost::none) {
  boost::optional<ParenSubs> parens;
  if (subs) parens = ParenSubs(*subs, qdf::Range());
  return IdParenSubs(ident(name), parens);
}

// A subscript that already holds an evaluated value, in contrast to a number literal, which is
// still an unevaluated expression.
Subscript concrete() { return Subscript(Expr(ConcreteValueExpr(value(), qdf::Range()))); }

TEST(ValueRefConversions, OnlyConcreteValuesBecomeIndices) {
  struct Case {
    char const* what;
    IdSubsPath path;
    bool converts;
  };
  // One unsuitable subscript rejects the whole path: in "a(value, 1)" the first subscript would
  // do, but the literal 1 is not a concrete value, so nothing is returned.
  Case const cases[] = {
      {"empty", IdSubsPath(), true},
      {"p.q", {component("p"), component("q")}, true},
      {"a()", {component("a", std::vector<Subscript>())}, true},
      {"a(value)", {component("a", std::vector<Subscript>{concrete()})}, true},
      {"a(:)", {component("a", std::vector<Subscript>{Subscript(Subscript::COLON, qdf::Location())})}, false},
      {"a(k)", {component("a", std::vector<Subscript>{Subscript(variable("k"))})}, false},
      {"a(1)", {component("a", std::vector<Subscript>{Subscript(number("1"))})}, false},
      {"a(value, 1)", {component("a", std::vector<Subscript>{concrete(), Subscript(number("1"))})}, false},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(c.what);
    auto const converted = to_idvalueindicespath(c.path);
    // Fatal, because the code after it dereferences the result; an expected refusal then moves on
    // to the next case.
    ASSERT_EQ(bool(converted), c.converts);
    if (!converted) continue;
    ASSERT_EQ(converted->size(), c.path.size());
    for (std::size_t i = 0; i < c.path.size(); ++i) {
      EXPECT_EQ(converted->operator[](i).ident().id(), c.path[i].ident().id());
      auto const subs = c.path[i].subs();
      auto const indices = converted->operator[](i).indices();
      // Absent subscripts must stay absent and an empty list must stay a present, empty list, so
      // presence is compared before size.
      ASSERT_EQ(bool(indices), bool(subs));
      if (subs) {
        EXPECT_EQ(indices->size(), subs->subs().size());
      }
    }
  }
}

TEST(ValueRefConversions, VariablesBecomeValueReferences) {
  std::vector<Subscript> const args{Subscript(variable("i")), Subscript(number("2"))};
  Variable const written(ident("x"), {component("p"), component("q")}, Arguments(args, {}, span(0, 5, 6)),
                         span(0, 0, 11));
  auto const ref = to_valueref(written);
  ASSERT_TRUE(ref);
  // The internal form joins the leading path and the name with dots and wraps the tail as a second
  // argument. The user form of the same reference reads as it was written.
  EXPECT_EQ(to_string(Expr(*ref)), u"internal_value_ref__(p.q.x,internal_value_ref_subs_tail__(i, 2))");
  ToStringContext user;
  user.asUserStr(true);
  EXPECT_EQ(to_string(Expr(*ref), user), u"p.q.x(i, 2)");

  // Built by hand with default ranges and no original variable. It must still equal the converted
  // reference, and equal references must hash alike.
  ValueRef const direct(ident("x"), {IdValueIndices(ident("p"), boost::none), IdValueIndices(ident("q"), boost::none)},
                        ValueRefTail(ParenSubs(args, qdf::Range())), boost::none, qdf::Range());
  EXPECT_TRUE(*ref == direct);
  EXPECT_EQ(hash_value(*ref), hash_value(direct));

  // Empty parentheses survive as a tail with no subscripts. The plain x further down has no tail
  // at all and prints without the second argument.
  auto const emptyTail = to_valueref(make_variable(
      qdf::NbIdPath(std::vector<qdf::NbId>{qdf::NbId("p"), qdf::NbId("x")}), std::vector<Expr>(), qdf::Range()));
  ASSERT_TRUE(emptyTail);
  EXPECT_EQ(to_string(Expr(*emptyTail)), u"internal_value_ref__(p.x,internal_value_ref_subs_tail__())");

  auto const plain = to_valueref(variable("x"));
  ASSERT_TRUE(plain);
  EXPECT_EQ(to_string(Expr(*plain)), u"internal_value_ref__(x)");
}

TEST(ValueRefConversions, VariablesThatNameNoValue) {
  // The unevaluated k stands in the leading path, where concrete values are required; as a tail
  // subscript it would be accepted, like i above.
  Variable const unevaluated(ident("x"), {component("p", std::vector<Subscript>{Subscript(variable("k"))})},
                             boost::none, qdf::Range());
  EXPECT_FALSE(to_valueref(unevaluated));
  // A value reference's tail has no place for named arguments, so a = 1 prevents the conversion.
  Variable const named(ident("x"), {}, Arguments({}, {NamedArgument(variable("a"), number("1"))}, qdf::Range()),
                       qdf::Range());
  EXPECT_FALSE(to_valueref(named));
}

TEST(ValueRefConversions, VariablesBecomeObjectReferences) {
  qdf::NbIdPath const ab(std::vector<qdf::NbId>{qdf::NbId("a"), qdf::NbId("b")});
  struct Case {
    char const* what;
    Variable written;
    char16_t const* text;  // null when there is no object reference
  };
  // Empty parentheses are accepted and kept on either component. An unevaluated name, a number
  // literal, a colon or a named argument anywhere gives no reference.
  Case const cases[] = {
      {"a.b", nbidpath_to_variable(ab, qdf::Range()), u"internal_object_ref__(a.b)"},
      {"a.b()", make_variable(ab, std::vector<Expr>(), qdf::Range()), u"internal_object_ref__(a.b())"},
      {"a().b", Variable(ident("b"), {component("a", std::vector<Subscript>())}, boost::none, qdf::Range()),
       u"internal_object_ref__(a().b)"},
      {"a.b(k)", make_variable(ab, std::vector<Expr>{Expr(variable("k"))}, qdf::Range()), nullptr},
      {"a.b(1)", make_variable(ab, std::vector<Expr>{number("1")}, qdf::Range()), nullptr},
      {"a.b(:)",
       make_variable(ab, Arguments({Subscript(Subscript::COLON, qdf::Location())}, {}, qdf::Range()), qdf::Range()),
       nullptr},
      {"a.b(x = 1)",
       make_variable(ab, Arguments({}, {NamedArgument(variable("x"), number("1"))}, qdf::Range()), qdf::Range()),
       nullptr},
      {"a(k).b",
       Variable(ident("b"), {component("a", std::vector<Subscript>{Subscript(variable("k"))})}, boost::none,
                qdf::Range()),
       nullptr},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(c.what);
    auto const ref = to_objectref(c.written);
    ASSERT_EQ(bool(ref), c.text != nullptr);
    if (!ref) continue;
    EXPECT_EQ(to_string(Expr(*ref)), c.text);
    // The variable's final name becomes the last element of the path, so a and b make two
    // components.
    EXPECT_EQ(ref->ref().size(), 2u);
    ToStringContext user;
    user.asUserStr(true);
    // In the user form the reference must print exactly as the variable it came from.
    EXPECT_EQ(to_string(Expr(*ref), user), to_string(Expr(c.written)));
  }

  // A concrete value in the variable's tail moves into the indices of the last component, here
  // element 1, and the variable's range is taken over.
  auto const indexed =
      to_objectref(make_variable(ab, std::vector<Expr>{Expr(ConcreteValueExpr(value(), qdf::Range()))}, span(1, 0, 6)));
  ASSERT_TRUE(indexed);
  auto const indices = indexed->ref()[1].indices();
  ASSERT_TRUE(indices);
  EXPECT_EQ(indices->size(), 1u);
  EXPECT_EQ(indexed->range(), span(1, 0, 6));
  // This one has a default range where the converted reference has span(1, 0, 6). They are equal
  // all the same, so the range takes no part in equality, and compare has to agree by returning 0.
  ObjectRef const direct(
      kerv::core::tmpl::Expressions1<IdValueIndices>{IdValueIndices(ident("a"), boost::none), indexed->ref()[1]},
      boost::none, qdf::Range());
  EXPECT_TRUE(*indexed == direct);
  EXPECT_EQ(compare(*indexed, direct), 0);
}

}  // namespace
}  // namespace ast_test
