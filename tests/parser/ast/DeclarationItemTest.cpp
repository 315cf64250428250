#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <iterator>
#include <qdf/Hash.hpp>
#include <stdexcept>
#include <veltrix/compiler/core/parser/ast/DeclarationItem.hpp>
#include <veltrix/compiler/core/parser/ast/Expr.hpp>
#include <veltrix/compiler/core/parser/ast/ToStringContext.hpp>

#include "DigestHelpers.hpp"
#include "StructureHelpers.hpp"

namespace ast_test {
namespace {

kerv::core::tmpl::Expressions<OptIdent> opt_ids(kerv::core::tmpl::Expressions<Ident> const& ids) {
  kerv::core::tmpl::Expressions<OptIdent> out;
  for (Ident const& id : ids) out.push_back(OptIdent(id));
  return out;
}

// names = value, or := value.
DeclarationItem names(std::initializer_list<char const*> ids, char const* value, bool colonEquals = false,
                      unsigned long line = 0) {
  return IdListValuePair(opt_ids(idents(ids, line)), number(value), colonEquals);
}

// name(indices) = rhs.
DeclarationItem element(char const* name, std::initializer_list<char const*> indices, Expr const& rhs,
                        unsigned long line = 0) {
  return ObjectArrayElementDecl(
      IdParenIds(ident(name, line == 0 ? qdf::Range() : span(line, 0, 2)), idents(indices, line)), rhs);
}

DeclarationItem bare(char const* name, unsigned long line = 0) {
  return ident(name, line == 0 ? qdf::Range() : span(line, 0, 1));
}

TEST(DeclarationItem, PrintsEachForm) {
  ToStringContext const plain;
  EXPECT_EQ(to_string(DeclarationItem(), plain), u"x");
  EXPECT_EQ(DeclarationItem().id(), 0u);
  EXPECT_EQ(to_string(bare("speed"), plain), u"speed");
  EXPECT_EQ(to_string(names({"m", "n"}, "2"), plain), u"[m,n] = 2");
  EXPECT_EQ(to_string(names({"k"}, "3", true), plain), u"k := 3");
  EXPECT_EQ(to_string(element("nd", {"i", "j"}, variable("e")), plain), u"nd(i,j) = e");

  EXPECT_EQ(IdParenIds(ident("nd"), idents({"i"})).string(), u"nd(i)");
  EXPECT_EQ(IdParenIds(ident("nd"), idents({"i", "j", "k"})).string(), u"nd(i,j,k)");

  // A statement context: the pair writes the indentation, the element's
  // right side is a right value all the same.
  ToStringContext statement;
  statement.asRValue(false);
  statement.indent(Indentation{4});
  EXPECT_EQ(to_string(names({"p"}, "1"), statement), u"    p = 1");
  EXPECT_EQ(to_string(element("nd", {"i"}, variable("e")), statement), u"nd(i) = e");
  EXPECT_EQ(to_string(bare("u"), statement), u"u");

  ObjectArrayElementDecl const fallback;
  EXPECT_TRUE(fallback.LHS().indices().empty());
  EXPECT_TRUE(fallback.RHS() == Expr());
  EXPECT_EQ(fallback.string(plain), u"x() = time");
}

TEST(DeclarationItem, LocationOfTheFirstName) {
  EXPECT_EQ(location(bare("u", 3)), at(3, 0));
  EXPECT_EQ(location(names({"a", "b"}, "1", false, 4)), at(4, 0));
  EXPECT_EQ(location(element("nd", {"i"}, number("1"), 5)), at(5, 0));
  EXPECT_EQ(location(DeclarationItem()), qdf::Location());
}

TEST(DeclarationItem, OrdersByFormThenContents) {
  struct Case {
    DeclarationItem a;
    DeclarationItem b;
    int expected;
  };
  Case const cases[] = {
      // Forms first, whatever the contents.
      {bare("z"), names({"a"}, "0"), 1},
      {names({"z"}, "9", true), element("a", {"a"}, number("0")), 1},
      {element("a", {"a"}, number("0")), bare("z"), 2},
      // Names by their texts, bytes as signed values: "_" (0x5f) after "Z".
      {bare("a"), bare("b"), 1},
      {bare("ab"), bare("a"), 2},
      {bare("aZ"), bare("a_"), 1},
      // Names = value: the list, the shorter first, then the value, then ":=".
      {names({"a"}, "1"), names({"a", "b"}, "0"), 1},
      {names({"a", "c"}, "1"), names({"a", "b"}, "1"), 2},
      {names({"a"}, "1"), names({"a"}, "2"), 1},
      {names({"a"}, "1", true), names({"a"}, "1"), 2},
      {names({"a"}, "1", true), names({"a"}, "1", true), 0},
      // Elements: the name, then the indices, then the right side.
      {element("b", {"i"}, number("0")), element("c", {"a"}, number("0")), 1},
      {element("b", {"i"}, number("0")), element("b", {"i", "a"}, number("0")), 1},
      {element("b", {"j"}, number("0")), element("b", {"i"}, number("9")), 2},
      {element("b", {"i"}, number("2")), element("b", {"i"}, number("1")), 2},
      {element("b", {"i"}, number("2")), element("b", {"i"}, number("2")), 0},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(compare(cases[i].a, cases[i].b), cases[i].expected);
    EXPECT_EQ(cases[i].a == cases[i].b, cases[i].expected == 0);
  }
}

TEST(DeclarationItem, PositionsTakeNoPart) {
  struct Case {
    DeclarationItem here;
    DeclarationItem there;
  };
  Case const cases[] = {
      {bare("u"), bare("u", 7)},
      {names({"a", "b"}, "1", true), names({"a", "b"}, "1", true, 7)},
      {element("nd", {"i", "j"}, variable("e")), element("nd", {"i", "j"}, variable("e", span(7, 9, 1)), 7)},
  };
  for (auto const& c : cases) {
    EXPECT_TRUE(c.here == c.there);
    EXPECT_EQ(compare(c.here, c.there), 0);
    EXPECT_EQ(hash_value(c.here), hash_value(c.there));
    EXPECT_TRUE(equal_ignore_annotation(c.here, c.there));
  }
}

TEST(DeclarationItem, HashIsTheAlternativesWithTheIndex) {
  IdListValuePair const pair(opt_ids(idents({"a"})), number("1"), false);
  EXPECT_EQ(hash_value(bare("u")), qdf::hash_fold(ident_hash("u"), 0));
  EXPECT_EQ(hash_value(DeclarationItem(pair)), qdf::hash_fold(hash_value(pair), 1));

  // The element: the left side's fold (name, then the indices' fold), then
  // the right side's hash.
  Expr const rhs = variable("e");
  std::uint64_t const lhs = qdf::hash_fold(0, ident_hash("nd"), qdf::hash_fold(0, ident_hash("i"), ident_hash("j")));
  EXPECT_EQ(hash_value(element("nd", {"i", "j"}, rhs)), qdf::hash_fold(qdf::hash_fold(0, lhs, hash_value(rhs)), 2));
}

TEST(DeclarationItem, DigestStartsWithTheIndexWord) {
  EXPECT_EQ(digest_of(bare("u")), (Calls{word(0), "u"}));
  EXPECT_EQ(digest_of(names({"a", "b"}, "1", true)),
            (Calls{word(1), word(0), "a", word(0), "b", word(2), "1", bytes({1})}));
  EXPECT_EQ(digest_of(element("nd", {"i", "j"}, variable("e"))), (Calls{word(2), "nd", "i", "j", word(4), "e"}));

  qdf::DigestSink empty;
  EXPECT_THROW(incorporate_data(empty, bare("u")), std::bad_function_call);
}

TEST(DeclarationItem, Failures) {
  expect_logic_error([] { IdParenIds(ident("nd"), idents({})); },
                     "Internal error: indices expected in object array element declaration.");
  EXPECT_TRUE(id_list_value(names({"a"}, "1")) == names({"a"}, "1").get<IdListValuePair>());
  for (DeclarationItem const& other : {bare("u"), element("nd", {"i"}, number("1"))}) {
    try {
      id_list_value(other);
      ADD_FAILURE() << "no exception";
    } catch (qdf::BadGet const& e) {
      EXPECT_EQ(e.wantedType(), "veltrix::compiler::core::IdListValuePair");
    }
  }
}

TEST(DeclarationItem, StrippingLeavesTheOtherHolderAlone) {
  // a(1): a subscript whose location stripping clears.
  Expr const rhs = Variable(ident("a"), {}, Arguments({Subscript(number("1"))}, {}, qdf::Range()), qdf::Range());
  DeclarationItem const kept = element("nd", {"i"}, rhs, 3);
  DeclarationItem stripped = kept;
  std::uint64_t const h = hash_value(kept);
  std::uint64_t const cached = detail::NodeAccess::hashWord(kept.get<ObjectArrayElementDecl>()).load();
  std::u16string const text = to_string(kept, ToStringContext());

  strip_annotation_inplace(stripped);

  auto const& keptElement = kept.get<ObjectArrayElementDecl>();
  auto const& strippedElement = stripped.get<ObjectArrayElementDecl>();
  EXPECT_FALSE(detail::NodeAccess::sameRecord(keptElement, strippedElement));
  EXPECT_FALSE(detail::NodeAccess::sameRecord(keptElement.LHS(), strippedElement.LHS()));
  EXPECT_FALSE(detail::NodeAccess::sameRecord(keptElement.LHS().id(), strippedElement.LHS().id()));
  EXPECT_FALSE(detail::NodeAccess::sameRecord(keptElement.LHS().indices()[0], strippedElement.LHS().indices()[0]));
  // Ranges stay; the other holder keeps its records and hashes.
  EXPECT_EQ(strippedElement.LHS().id().location(), at(3, 0));
  EXPECT_EQ(detail::NodeAccess::useCount(keptElement), 1u);
  EXPECT_NE(cached, 0u);
  EXPECT_EQ(detail::NodeAccess::hashWord(keptElement).load(), cached);
  EXPECT_EQ(detail::NodeAccess::hashWord(strippedElement).load(), 0u);
  EXPECT_EQ(to_string(kept, ToStringContext()), text);
  EXPECT_EQ(hash_value(kept), h);
  EXPECT_TRUE(kept == stripped);
  EXPECT_EQ(hash_value(stripped), h);

  // Names = value: the list is a new one of stripped copies.
  DeclarationItem const pairKept = names({"p", "q"}, "1", false, 2);
  DeclarationItem pairStripped = pairKept;
  strip_annotation_inplace(pairStripped);
  auto const& keptIds = pairKept.get<IdListValuePair>().ids();
  auto const& strippedIds = pairStripped.get<IdListValuePair>().ids();
  EXPECT_FALSE(strippedIds.shares(keptIds));
  EXPECT_FALSE(detail::NodeAccess::sameRecord(keptIds[0].get<Ident>(), strippedIds[0].get<Ident>()));
  EXPECT_TRUE(pairKept == pairStripped);
}

TEST(DeclarationItem, EqualIgnoreAnnotationWalksSharedRecords) {
  IdListValuePair pair(opt_ids(idents({"p"})), number("1"), false);
  Expr& value = std::get<1>(detail::NodeAccess::exclusiveFields(pair)).get();
  detail::TaggedUnionTestHook::setIndex(value, 24);
  DeclarationItem const item(pair);
  DeclarationItem const copy = item;
  // Equality answers from the shared record; the walk reaches the value.
  EXPECT_TRUE(item == copy);
  EXPECT_EQ(compare(item, copy), 0);
  expect_logic_error([&] { equal_ignore_annotation(item, copy); }, "invalid visit");
  detail::TaggedUnionTestHook::setIndex(value, 2);
}

}  // namespace
}  // namespace ast_test
