#include <gtest/gtest.h>

#include <qdf/Compare.hpp>
#include <stdexcept>
#include <utility>
#include <vector>

#include "AstHelpers.hpp"

namespace {

using namespace ast_test;
using detail::TaggedUnionTestHook;
using IdList = kerv::core::tmpl::Expressions<OptIdent>;

OptIdent id(char const* text) { return Ident(qdf::NbId(text), qdf::Range()); }
OptIdent tilde() { return Tilde(qdf::Range()); }

TEST(Ident, IsMadeFromATokenOrAnIdentifier) {
  Ident const fromToken(token(TokenId::ID, u"speed", 4, 2));
  EXPECT_EQ(fromToken.id(), qdf::NbId("speed"));
  EXPECT_EQ(fromToken.range(), qdf::Range(at(4, 2), at(4, 7)));
  EXPECT_EQ(fromToken.location(), at(4, 2));
  EXPECT_EQ(fromToken.line(), 4u);
  EXPECT_THROW(Ident(token(TokenId::ID, u"9lives")), qdf::InvalidNbId);
  Ident const plain(qdf::NbId("x"), span(1, 0, 1));
  EXPECT_EQ(plain.range(), span(1, 0, 1));
}

TEST(Ident, CompareIdTextOrdersSignedBytesAPrefixFirst) {
  struct Case {
    char const* a;
    char const* b;
    int expected;
  };
  Case const cases[] = {
      {"a", "ab", qdf::compare_less},   {"ab", "a", qdf::compare_greater}, {"b", "a", qdf::compare_greater},
      {"", "", qdf::compare_equal},     {"B", "a", qdf::compare_less},     {"x", "x", qdf::compare_equal},
      {"\x80", "a", qdf::compare_less},  // a negative byte orders first
  };
  for (auto const& c : cases)
    EXPECT_EQ(compare_id_text(qdf::TableString(c.a), qdf::TableString(c.b)), c.expected) << c.a << " " << c.b;
}

TEST(Tilde, IsThePlaceholderText) {
  Tilde const t(span(2, 5, 1));
  EXPECT_EQ(Tilde::ctor(), u"~");
  EXPECT_EQ(t.string(), u"~");
  EXPECT_EQ(t.location(), at(2, 5));
  EXPECT_EQ(t.line(), 2u);
}

TEST(OptIdent, DefaultsToTheIdentifierXAndHoldsEitherKind) {
  OptIdent const def;
  EXPECT_EQ(def.id(), 0u);
  EXPECT_EQ(def.get<Ident>().id(), qdf::NbId("x"));
  EXPECT_EQ(def.get<Ident>().range(), qdf::Range());
  EXPECT_EQ(tilde().id(), 1u);
  EXPECT_THROW(tilde().get<Ident>(), qdf::BadGet);
  EXPECT_EQ(to_string(id("ab")), u"ab");
  EXPECT_EQ(to_string(tilde()), u"~");
  EXPECT_EQ(location(OptIdent(Tilde(span(3, 1, 1)))), at(3, 1));
}

TEST(OptIdent, ToOptIdentTellsThePlaceholderFromAnIdentifier) {
  // The grammar hands the placeholder over as an ID token with the text "~".
  OptIdent const placeholder = to_opt_ident(token(TokenId::ID, u"~", 1, 7));
  EXPECT_EQ(placeholder.id(), 1u);
  EXPECT_EQ(placeholder.get<Tilde>().range(), qdf::Range(at(1, 7), at(1, 8)));
  OptIdent const name = to_opt_ident(token(TokenId::ID, u"x", 1, 9));
  EXPECT_EQ(name.id(), 0u);
  EXPECT_EQ(name.get<Ident>().id(), qdf::NbId("x"));
}

TEST(OptIdent, AnImpossibleIndexIsRefused) {
  OptIdent entry = id("a");
  TaggedUnionTestHook::setIndex(entry, 2);
  EXPECT_THROW(OptIdent{entry}, std::logic_error);
  EXPECT_THROW(to_string(entry), std::logic_error);
  EXPECT_THROW(location(entry), std::logic_error);
  TaggedUnionTestHook::setIndex(entry, 0);
}

TEST(IdList, NumberOfEffectiveIdsCountsIdentifiersOnly) {
  struct Case {
    IdList ids;
    unsigned long expected;
  };
  Case const cases[] = {
      {IdList{tilde(), tilde()}, 0}, {IdList{id("a"), tilde(), id("b")}, 2}, {IdList{}, 0}, {IdList{id("a")}, 1}};
  for (auto const& c : cases)
    EXPECT_EQ(number_of_effective_ids(IdListValuePair(c.ids, number("1"), false)), c.expected);
  EXPECT_EQ(number_of_effective_ids(IdListValuePair(IdList(), number("1"), false)), 0u);
}

TEST(IdList, TheHandlerSeesEachIdentifierWithItsPosition) {
  std::vector<std::pair<qdf::NbId, unsigned long>> seen;
  opt_ident_vector_handler(IdList{id("a"), tilde(), id("b")}, [&seen](Ident const& ident, unsigned long position) {
    seen.emplace_back(ident.id(), position);
  });
  EXPECT_EQ(seen, (std::vector<std::pair<qdf::NbId, unsigned long>>{{qdf::NbId("a"), 0}, {qdf::NbId("b"), 2}}));
  opt_ident_vector_handler(IdList{tilde()}, {});
  EXPECT_THROW(opt_ident_vector_handler(IdList{id("a")}, {}), std::bad_function_call);
}

TEST(IdList, ReplaceElementBuildsANewListAndLeavesTheOldOne) {
  IdList const list{id("a"), id("b")};
  IdList const replaced = replace_element(list, 1, tilde());
  ASSERT_EQ(replaced.size(), 2u);
  EXPECT_EQ(replaced[1].id(), 1u);
  EXPECT_EQ(list[1].get<Ident>().id(), qdf::NbId("b"));
  IdList const beyond = replace_element(list, 5, tilde());
  ASSERT_EQ(beyond.size(), 2u);
  EXPECT_EQ(beyond[0].get<Ident>().id(), qdf::NbId("a"));
  EXPECT_EQ(beyond[1].get<Ident>().id(), qdf::NbId("b"));

  kerv::core::tmpl::Expressions<IdListValuePair> const pairs{IdListValuePair(), IdListValuePair()};
  IdListValuePair const colon(IdList{id("c")}, number("3"), true);
  auto const changed = replace_element(pairs, 0, colon);
  EXPECT_TRUE(changed[0].colonEquals());
  EXPECT_FALSE(pairs[0].colonEquals());
}

TEST(IdListValuePair, HoldsItsPartsAndDefaultsToX) {
  IdListValuePair const def;
  ASSERT_EQ(def.ids().size(), 1u);
  EXPECT_EQ(def.ids()[0].get<Ident>().id(), qdf::NbId("x"));
  EXPECT_EQ(def.value().id(), 0u);
  EXPECT_FALSE(def.colonEquals());
  IdList const ids{OptIdent(Ident(qdf::NbId("a"), span(6, 3, 1))), tilde()};
  IdListValuePair const pair(ids, number("1"), true);
  EXPECT_TRUE(pair.ids().shares(ids));
  EXPECT_EQ(pair.value().get<NumberLiteral>().value().view(), "1");
  EXPECT_EQ(pair.location(), at(6, 3));
  EXPECT_EQ(IdListValuePair(IdList(), number("1"), false).location(), qdf::Location());
}

TEST(IdentValuePair, LocatesAtItsIdentifierAndKeepsTheRightLocation) {
  IdentValuePair const pair(Ident(qdf::NbId("a"), span(2, 4, 1)), number("1"), at(2, 9));
  EXPECT_EQ(pair.ident().id(), qdf::NbId("a"));
  EXPECT_EQ(pair.value().get<NumberLiteral>().value().view(), "1");
  EXPECT_EQ(pair.location(), at(2, 4));
  EXPECT_EQ(pair.line(), 2u);
  EXPECT_EQ(pair.rightLocation(), at(2, 9));
  IdentValuePair const def;
  EXPECT_EQ(def.ident().id(), qdf::NbId("x"));
  EXPECT_EQ(def.value().id(), 0u);
  EXPECT_EQ(def.rightLocation(), qdf::Location());
}

}  // namespace
