#include <gtest/gtest.h>

#include <qdf/Hash.hpp>
#include <stdexcept>
#include <tk/i18n.hpp>
#include <veltrix/compiler/core/parser/ast/InitialSection.hpp>
#include <veltrix/compiler/core/parser/ast/TransitionsSection.hpp>

#include "DigestHelpers.hpp"
#include "StructureHelpers.hpp"

namespace ast_test {
namespace {

TEST(TransitionsAndInitialModes, PrintTheirLinesInTheirSections) {
  Transition const ab(idents({"a", "b"}), variable("c"));
  InitialMode const a(ident("a"), variable("d"));
  EXPECT_EQ(TransitionsSection({ab}).string(0, 2), u"transitions\n  a->b : c;\nend");
  EXPECT_EQ(InitialSection({a}).string(0, 2), u"initial\n  a : d;\nend");
  EXPECT_EQ(TransitionsSection({ab, Transition(idents({"b", "a"}), number("1"))}).string(2, 3),
            u"  transitions\n     a->b : c;\n     b->a : 1;\n  end");
  EXPECT_EQ(TransitionsSection({}).string(0, 2), u"transitions\nend");
  EXPECT_EQ(InitialSection({}).string(3, 2), u"   initial\n   end");

  // The lines take no step of their own.
  Transition const abc(idents({"a", "b", "c"}), variable("p"));
  for (unsigned long step : {0ul, 2ul, 7ul}) {
    EXPECT_EQ(abc.string(0, step), u"a->b->c : p");
    EXPECT_EQ(a.string(2, step), u"  a : d");
  }
  EXPECT_EQ(Transition(idents({"a"}), variable("p")).string(1, 2), u" a : p");
}

TEST(TransitionsAndInitialModes, HashesFoldTheFieldsInOrder) {
  for (std::uint64_t const empty : {hash_value(TransitionsSection({})), hash_value(InitialSection({}))})
    EXPECT_EQ(empty, 0xe6546b64u);

  Transition const ab(idents({"a", "b"}), variable("c"));
  std::uint64_t const abHash =
      qdf::hash_fold(0, qdf::hash_fold(0, ident_hash("a"), ident_hash("b")), hash_value(Expr(variable("c"))));
  EXPECT_EQ(hash_value(ab), abHash);
  InitialMode const a(ident("a"), variable("d"));
  std::uint64_t const aHash = qdf::hash_fold(0, ident_hash("a"), hash_value(Expr(variable("d"))));
  EXPECT_EQ(hash_value(a), aHash);
  EXPECT_EQ(hash_value(TransitionsSection({ab, ab})), qdf::hash_fold(0, qdf::hash_fold(0, abHash, abHash)));
  EXPECT_EQ(hash_value(InitialSection({a})), qdf::hash_fold(0, qdf::hash_fold(0, aHash)));
}

TEST(TransitionsAndInitialModes, EqualByNamesInOrderAndPredicates) {
  Transition const ab(idents({"a", "b"}, 3), variable("c", span(3, 9, 1)));
  EXPECT_EQ(ab, Transition(idents({"a", "b"}), variable("c")));
  Transition const unequalTransitions[] = {
      Transition(idents({"b", "a"}), variable("c")),
      Transition(idents({"a", "b", "a"}), variable("c")),
      Transition(idents({"a", "b"}), variable("d")),
      Transition(idents({}), variable("c")),
  };
  for (Transition const& other : unequalTransitions) {
    EXPECT_FALSE(ab == other);
    EXPECT_FALSE(TransitionsSection({ab}) == TransitionsSection({other}));
  }
  EXPECT_FALSE(TransitionsSection({ab}) == TransitionsSection({ab, ab}));

  InitialMode const a(ident("a", span(1, 2, 1)), variable("d"));
  EXPECT_EQ(a, InitialMode(ident("a"), variable("d")));
  EXPECT_FALSE(a == InitialMode(ident("b"), variable("d")));
  EXPECT_FALSE(a == InitialMode(ident("a"), variable("e")));
  EXPECT_FALSE(InitialSection({a}) == InitialSection({}));
  EXPECT_FALSE(InitialSection({a, InitialMode(ident("b"), variable("d"))}) ==
               InitialSection({InitialMode(ident("b"), variable("d")), a}));
}

TEST(TransitionsAndInitialModes, ATransitionWithoutNamesHasNoText) {
  // Made, compared and hashed like any other, but never printed.
  Transition const none(idents({}), variable("c"));
  EXPECT_EQ(none, Transition(idents({}), variable("c")));
  EXPECT_EQ(hash_value(none), qdf::hash_fold(0, 0, hash_value(Expr(variable("c")))));
  EXPECT_THROW(none.string(0, 2), std::logic_error);
  EXPECT_THROW(TransitionsSection({none}).string(0, 2), std::logic_error);
}

}  // namespace
}  // namespace ast_test
