/*
 * Parses short texts into object and value references and compares them with hand-written shapes.
 * One table feeds each text to both parsers, because they split it differently: an object
 * reference evaluates the subscripts of its last component, while a value reference keeps them
 * unevaluated as a tail. expect_path checks the evaluated components and expect_refused the ways a
 * text can fail. The later tests cover tails given as a separate member text and the round trip
 * through printed form.
 */
#include <gtest/gtest.h>

#include <boost/numeric/conversion/converter_policies.hpp>
#include <functional>
#include <kerv/core/Exceptions.hpp>
#include <optional>
#include <qdf/NbId.hpp>
#include <string>
#include <variant>
#include <vector>
#include <veltrix/compiler/core/parser/ast/build/ReferenceSnippets.hpp>
#include <veltrix/compiler/core/parser/ast/build/Snippets.hpp>

#include "parser/ast/build/BuildHelpers.hpp"
#include "parser/ast/build/SnippetHelpers.hpp"

namespace {

using namespace build_test;
using snippet_test::expect_unlocated;

// An evaluated subscript: its shape and its elements in storage order.
struct IndexArray {
  unsigned long m;
  unsigned long n;
  std::vector<unsigned long> storage;
};
// A path component: no indices without parentheses.
struct Component {
  std::string id;
  std::optional<std::vector<IndexArray>> indices;
};
using Path = std::vector<Component>;
// A value reference: the final identifier, the leading path and the tail as
// printed (none without one).
struct ValueShape {
  std::string id;
  Path leading;
  std::optional<std::string> tail;
};
// Ways for a text to be refused. They are kept apart because they surface differently: the first
// three as unlocated diagnostics, builder as a located exception, and the last two as exceptions
// of the numeric conversion and of array concatenation.
enum class Refused { reference, expression_syntax, assertion, builder, positive_overflow, concatenation };

void expect_path(kerv::core::tmpl::Expressions<IdValueIndices> const& path, Path const& expected) {
  // The sizes must agree before the loop indexes both paths. A failed ASSERT leaves only this
  // helper, so the calling test goes on with its next check.
  ASSERT_EQ(path.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(expected[i].id);
    EXPECT_EQ(path[i].ident().id(), qdf::NbId(expected[i].id));
    ASSERT_EQ(path[i].indices().has_value(), expected[i].indices.has_value());
    if (!expected[i].indices) continue;
    ASSERT_EQ(path[i].indices()->size(), expected[i].indices->size());
    for (std::size_t k = 0; k < expected[i].indices->size(); ++k) {
      vald2::core::Value const& value = (*path[i].indices())[k].value();
      // Evaluated subscripts carry no unit and are stored as unsigned long; std::get throws if the
      // array has another element type.
      EXPECT_TRUE(value.unit().info().factors().empty());
      auto const& array = std::get<kerv::core::Array<unsigned long>>(value.data().data());
      IndexArray const& want = (*expected[i].indices)[k];
      EXPECT_EQ(array.size(), (kerv::core::ArraySize{want.m, want.n}));
      EXPECT_EQ(std::vector<unsigned long>(array.x(), array.x() + array.size().numElements()), want.storage);
    }
  }
}

template <class Run>
void expect_refused(Run&& run, Refused refused, std::string const& text, char const* diagnostic) {
  // The argument's string type matters as well as its text: expect_unlocated demands the same
  // variant alternative. A refused reference reports the narrow text, while syntax errors and
  // assertions report UTF-16. The diagnostic parameter is used for the reference case alone.
  switch (refused) {
    case Refused::reference:
      expect_unlocated(run, diagnostic, text);
      return;
    case Refused::expression_syntax:
      expect_unlocated(run, "InvalidExpressionSyntax", tk::utf::utf8_to_utf16(text));
      return;
    case Refused::assertion:
      expect_unlocated(run, "AssertionNotExpression", tk::utf::utf8_to_utf16(text));
      return;
    case Refused::builder:
      EXPECT_THROW(run(), qdf::LocationException);
      return;
    case Refused::positive_overflow:
      EXPECT_THROW(run(), boost::numeric::positive_overflow);
      return;
    case Refused::concatenation:
      EXPECT_THROW(run(), kerv::core::ConcatenationMismatch);
      return;
  }
}

IndexArray one(unsigned long index) { return {1, 1, {index}}; }

TEST(ReferenceSnippets, SubscriptsBecomeIndexArrays) {
  struct Case {
    std::string text;
    // Each parser has its own outcome, either the expected shape or the kind of refusal, since a
    // text such as a.b(:) is a valid value reference but no object reference.
    std::variant<Path, Refused> object;
    std::variant<ValueShape, Refused> value;
  };
  Refused const reference = Refused::reference;
  // Fractions are cut toward zero, so 2.9 gives 2 and 0.5 gives 0. 1e20 exceeds the largest 64-bit
  // unsigned value, about 1.8e19, and overflows, while 9223372036854775808, which is 2 to the
  // 63rd, still fits. Matrices are stored by column: [1 2; 3 4] becomes 1, 3, 2, 4. a() has an
  // empty index list, which differs from a without parentheses. A colon or an identifier as
  // subscript is accepted only in the tail of a value reference.
  Case const cases[] = {
      {"a.b", Path{{"a", {}}, {"b", {}}}, ValueShape{"b", {{"a", {}}}, {}}},
      {"a(2.9).b([1 2; 3 4])", Path{{"a", {{one(2)}}}, {"b", {{{2, 2, {1, 3, 2, 4}}}}}},
       ValueShape{"b", {{"a", {{one(2)}}}}, "([1, 2; 3, 4])"}},
      {"a(0)", Path{{"a", {{one(0)}}}}, ValueShape{"a", {}, "(0)"}},
      {"a(0.5, 7).b", Path{{"a", {{one(0), one(7)}}}, {"b", {}}}, ValueShape{"b", {{"a", {{one(0), one(7)}}}}, {}}},
      {"a(1e20).b", Refused::positive_overflow, Refused::positive_overflow},
      {"a(9223372036854775808).b", Path{{"a", {{one(9223372036854775808ul)}}}, {"b", {}}},
       ValueShape{"b", {{"a", {{one(9223372036854775808ul)}}}}, {}}},
      {"a(-1).b", reference, reference},
      {"a(:).b", reference, reference},
      {"a(c).b", reference, reference},
      {"a.b(:)", reference, ValueShape{"b", {{"a", {}}}, "(:)"}},
      {"a(1).b(:, 2)", reference, ValueShape{"b", {{"a", {{one(1)}}}}, "(:, 2)"}},
      {"a.b(c)", reference, ValueShape{"b", {{"a", {}}}, "(c)"}},
      {"a.b(k = 1)", reference, reference},
      {"a()", Path{{"a", std::vector<IndexArray>{}}}, ValueShape{"a", {}, "()"}},
      {"a([]).b", Path{{"a", {{{0, 1, {}}}}}, {"b", {}}}, ValueShape{"b", {{"a", {{{0, 1, {}}}}}}, {}}},
      {"a([[1 2] 3; 4 5 6]).b", Path{{"a", {{{2, 3, {1, 4, 2, 5, 3, 6}}}}}, {"b", {}}},
       ValueShape{"b", {{"a", {{{2, 3, {1, 4, 2, 5, 3, 6}}}}}}, {}}},
      {"a([1 2; 3]).b", Refused::concatenation, Refused::concatenation},
      {"a + b", reference, reference},
      {"1", reference, reference},
      {"a(", Refused::expression_syntax, Refused::expression_syntax},
      {"assert(a)", Refused::assertion, Refused::assertion},
      {"a(internal_value_ref__(1))", Refused::builder, Refused::builder},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(c.text);
    if (Path const* path = std::get_if<Path>(&c.object)) {
      ObjectRef const ref = str_to_objectref(c.text);
      expect_path(ref.ref().list(), *path);
      ASSERT_TRUE(ref.originalVariable());
      // The reference also keeps the variable it was read from, equal to what the plain expression
      // parser makes of the same text, while its own range stays the default one.
      EXPECT_EQ(Expr(*ref.originalVariable()), str_to_astexpr(c.text));
      EXPECT_EQ(ref.range(), qdf::Range());
    } else {
      expect_refused([&] { str_to_objectref(c.text); }, std::get<Refused>(c.object), c.text, "InvalidObjectRefSyntax");
    }
    if (ValueShape const* shape = std::get_if<ValueShape>(&c.value)) {
      ValueRef const ref = str_to_valueref(c.text);
      EXPECT_EQ(ref.id().id(), qdf::NbId(shape->id));
      expect_path(ref.leadingPath(), shape->leading);
      ASSERT_EQ(ref.tail().has_value(), shape->tail.has_value());
      if (shape->tail) {
        EXPECT_EQ(tk::utf::utf16_to_utf8(ref.tail()->get<ParenSubs>().string(ToStringContext())), *shape->tail);
      }
      ASSERT_TRUE(ref.originalVariable());
      EXPECT_EQ(Expr(*ref.originalVariable()), str_to_astexpr(c.text));
    } else {
      expect_refused([&] { str_to_valueref(c.text); }, std::get<Refused>(c.value), c.text, "InvalidValueRefSyntax");
    }
  }
}

TEST(ReferenceSnippets, MembersBecomeIdentifierTails) {
  // The member becomes the tail, so the last component of the first text, b, is the identifier and
  // only a remains in the leading path. The original variable covers the joined text a.b.c.
  ValueRef const ref = str_to_valueref("a.b", "c");
  EXPECT_EQ(ref.id().id(), qdf::NbId("b"));
  expect_path(ref.leadingPath(), {{"a", {}}});
  ASSERT_TRUE(ref.tail());
  EXPECT_EQ(ref.tail()->get<Ident>().id(), qdf::NbId("c"));
  ASSERT_TRUE(ref.originalVariable());
  EXPECT_EQ(text_of(*ref.originalVariable()), "a.b.c");

  // Subscripts at the end of the first text already take the place of the tail, so no member can
  // follow. This diagnostic names the first text alone, whereas the syntax error for 1c below
  // names the joined text in UTF-16.
  expect_unlocated([] { str_to_valueref("a(1)", "c"); }, "InvalidValueRefSyntax", std::string("a(1)"));
  EXPECT_THROW(str_to_valueref("a", "b(1)"), qdf::InvalidNbId);
  expect_unlocated([] { str_to_valueref("a", "1c"); }, "InvalidExpressionSyntax", std::u16string(u"a.1c"));
  try {
    // The refusal of non-ASCII input quotes the joined text, with each of the two bytes escaped
    // separately after the prefix "a.".
    str_to_valueref("a", "\xC3\xA9");
    ADD_FAILURE() << "accepted";
  } catch (std::logic_error const& refused) {
    EXPECT_EQ(std::string(refused.what()), "parsing non-ASCII std::string: a.\\u00c3\\u00a9");
  }
}

TEST(ReferenceSnippets, PrintedReferencesReadBack) {
  ValueRef const ref = str_to_valueref("a(3).b");
  // Reading back takes the converting builder because the indices are concrete values; with a
  // plain builder, a concrete_value__ call would stay a variable and the trees would differ.
  Expr const read = str_to_astexpr(to_string(Expr(ref)), converting_builder());
  EXPECT_EQ(read, Expr(ref)) << tk::utf::utf16_to_utf8(to_string(Expr(ref)));
  ObjectRef const object = str_to_objectref("a(3).b([1 2])");
  EXPECT_EQ(str_to_astexpr(to_string(Expr(object)), converting_builder()), Expr(object));
}

}  // namespace
