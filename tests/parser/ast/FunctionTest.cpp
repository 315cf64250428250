#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <qdf/Hash.hpp>
#include <string>
#include <utility>
#include <veltrix/compiler/core/parser/ast/ToStringContext.hpp>
#include <veltrix/compiler/core/parser/ast/VLXFunction.hpp>
#include <veltrix/compiler/core/parser/ast/detail/DefinitionsBlockRelations.hpp>
#include <veltrix/compiler/core/parser/ast/detail/VLXFunctionRelations.hpp>

#include "DigestHelpers.hpp"
#include "StructureHelpers.hpp"

namespace ast_test {
namespace {

using detail::NodeAccess;
using detail::TaggedUnionTestHook;
using Items = kerv::core::tmpl::Expressions<FunctionEqnItem>;
using Attributes = kerv::core::tmpl::Expressions<IdentValuePair>;
using Blocks = kerv::core::tmpl::Expressions1<DefinitionsBlock>;

// names = value.
IdListValuePair definition(std::initializer_list<char const*> names, Expr const& value, bool colonEquals = false) {
  kerv::core::tmpl::Expressions<OptIdent> ids;
  for (char const* name : names) ids.push_back(OptIdent(ident(name)));
  return IdListValuePair(ids, value, colonEquals);
}

EqnAssertion assertion(char const* predicate, qdf::Range const& range = qdf::Range()) {
  return EqnAssertion(variable(predicate), EqnAssertion::NoMessage(), boost::none, range);
}

DefinitionsBlock block(Items const& items, Attributes const& attributes = {},
                       qdf::Location const& location = qdf::Location()) {
  return DefinitionsBlock(items, attributes, location);
}

// function [ y, z ] = f( x ) with the one block y = x.
VLXFunction function(DefinitionsBlock const& body = block({definition({"y"}, variable("x"))}),
                     FileSource source = FileSource::open) {
  return VLXFunction(ident("f"), idents({"y", "z"}), idents({"x"}), Blocks{body}, source);
}

TEST(VLXFunction, PrintsItsLineBlocksAndEnd) {
  EXPECT_EQ(function().string(0, 2), u"function [ y, z ] = f( x )\n  definitions \n    y = x\n  end \nend \n");
  EXPECT_EQ(function().string(4, 2),
            u"    function [ y, z ] = f( x )\n      definitions \n        y = x\n      end \n    end \n");
  VLXFunction const bare(ident("g"), {}, {}, Blocks{block({})}, FileSource::closed);
  EXPECT_EQ(bare.string(0, 2), u"function [ ] = g( )\n  definitions \n  end \nend \n");
  VLXFunction const twoBlocks(ident("h"), idents({"a"}), idents({"b", "c", "d"}),
                              Blocks{block({}), block({definition({"a"}, variable("b"))})}, FileSource::open);
  EXPECT_EQ(twoBlocks.string(0, 3),
            u"function [ a ] = h( b, c, d )\n   definitions \n   end \n   definitions \n      a = b\n   end \nend \n");
}

TEST(DefinitionsBlock, PrintsAttributesAndOneItemPerLineWithoutSemicolons) {
  Items const items{definition({"y"}, variable("x")), definition({"m", "n"}, number("2"), true), assertion("p")};
  EXPECT_EQ(block(items).string(0, 2), u"definitions \n  y = x\n  [m,n] := 2\n  assert(p)\nend \n");
  EXPECT_EQ(block({}, {pair("a", "1")}).string(0, 2), u"definitions (a = 1)\nend \n");
  EXPECT_EQ(block({}, {pair("a", "1"), pair("b", "2")}).string(2, 2), u"  definitions (a = 1, b = 2)\n  end \n");
}

TEST(VLXFunction, AccessorsShareWhatTheyWereGiven) {
  DefinitionsBlock const body = block({definition({"y"}, variable("x"))}, {pair("a", "1")}, at(4, 2));
  VLXFunction const f = function(body, FileSource::closed);
  EXPECT_EQ(f.name().id().view(), "f");
  EXPECT_EQ(f.outputs().size(), 2u);
  EXPECT_EQ(f.inputs().size(), 1u);
  EXPECT_EQ(f.functionSource(), FileSource::closed);
  ASSERT_EQ(f.definitionsBlocks().size(), 1u);
  EXPECT_TRUE(NodeAccess::sameRecord(f.definitionsBlocks()[0], body));
  EXPECT_EQ(body.location(), at(4, 2));
  EXPECT_TRUE(body.attributes().shares(f.definitionsBlocks()[0].attributes()));
}

TEST(VLXFunction, EqualityIgnoresLocationsAndLooksAtEveryField) {
  Items const items{definition({"y"}, variable("x"))};
  VLXFunction const f = function(block(items, {}, at(1, 0)));
  EXPECT_TRUE(equal(f, f));
  EXPECT_TRUE(equal(f, function(block({definition({"y"}, variable("x"))}, {}, at(9, 4)))));
  VLXFunction const placed(Ident(qdf::NbId("f"), span(3, 9, 1)), idents({"y", "z"}, 3), idents({"x"}, 4),
                           Blocks{block(items)}, FileSource::open);
  EXPECT_TRUE(equal(f, placed));

  EXPECT_FALSE(equal(f, function(block(items), FileSource::closed)));
  EXPECT_FALSE(equal(f, VLXFunction(ident("g"), idents({"y", "z"}), idents({"x"}), Blocks{block(items)},
                                    FileSource::open)));
  EXPECT_FALSE(equal(f, VLXFunction(ident("f"), idents({"y"}), idents({"x"}), Blocks{block(items)},
                                    FileSource::open)));
  EXPECT_FALSE(equal(f, VLXFunction(ident("f"), idents({"y", "z"}), idents({"w"}), Blocks{block(items)},
                                    FileSource::open)));
  EXPECT_FALSE(equal(f, VLXFunction(ident("f"), idents({"y", "z"}), idents({"x"}), Blocks{block(items), block(items)},
                                    FileSource::open)));
  EXPECT_FALSE(equal(f, function(block({definition({"y"}, variable("x"), true)}))));
  EXPECT_FALSE(equal(f, function(block(items, {pair("a", "1")}))));
  EXPECT_FALSE(equal(f, function(block({assertion("x")}))));
}

TEST(FunctionEqnItem, HoldsAPairAtIndexZeroAndAnAssertionAtOne) {
  FunctionEqnItem const byDefault;
  EXPECT_EQ(byDefault.id(), 0u);
  EXPECT_TRUE(byDefault == FunctionEqnItem(IdListValuePair()));
  IdListValuePair const pair = definition({"y"}, variable("x"));
  FunctionEqnItem item(pair);
  EXPECT_EQ(item.id(), FunctionEqnItem::index_of<IdListValuePair>);
  EXPECT_TRUE(NodeAccess::sameRecord(item.get<IdListValuePair>(), pair));
  FunctionEqnItem check(assertion("p"));
  EXPECT_EQ(check.id(), 1u);

  swap(item, check);
  EXPECT_EQ(item.id(), 1u);
  EXPECT_TRUE(NodeAccess::sameRecord(check.get<IdListValuePair>(), pair));
  FunctionEqnItem copy = check;
  FunctionEqnItem const moved(std::move(copy));
  EXPECT_TRUE(moved == check);
  copy = item;
  EXPECT_EQ(copy.id(), 1u);
}

TEST(FunctionEqnItem, LocationAndTextComeFromTheHeldValue) {
  kerv::core::tmpl::Expressions<OptIdent> ids{OptIdent(ident("y", span(2, 4, 1)))};
  FunctionEqnItem const pair = IdListValuePair(ids, variable("x"), false);
  EXPECT_EQ(functioneqnitem_location(pair), at(2, 4));
  FunctionEqnItem const check = assertion("p", span(5, 2, 9));
  EXPECT_EQ(functioneqnitem_location(check), at(5, 2));
  EXPECT_EQ(to_string(pair, ToStringContext()), u"y = x");
  EXPECT_EQ(to_string(check, ToStringContext()), u"assert(p)");
}

TEST(FunctionEqnItem, RelationsFollowTheIndexThenTheHeldValue) {
  FunctionEqnItem const a = definition({"a"}, number("1"));
  FunctionEqnItem const b = definition({"b"}, number("1"));
  FunctionEqnItem const check = assertion("p");
  EXPECT_TRUE(a == FunctionEqnItem(definition({"a"}, number("1"))));
  EXPECT_FALSE(a == b);
  EXPECT_FALSE(a == FunctionEqnItem(definition({"a"}, number("1"), true)));
  EXPECT_FALSE(a == check);
  EXPECT_EQ(compare(a, b), 1);
  EXPECT_EQ(compare(b, a), 2);
  EXPECT_EQ(compare(a, check), 1);
  EXPECT_EQ(compare(check, a), 2);
  EXPECT_EQ(compare(check, FunctionEqnItem(assertion("p"))), 0);
  EXPECT_EQ(compare(check, FunctionEqnItem(assertion("q"))), 1);

  std::uint64_t pairHash = hash_value(a.get<IdListValuePair>());
  qdf::hash_combine(pairHash, 0);
  EXPECT_EQ(hash_value(a), pairHash);
  std::uint64_t assertionHash = hash_value(check.get<EqnAssertion>());
  qdf::hash_combine(assertionHash, 1);
  EXPECT_EQ(hash_value(check), assertionHash);

  std::vector<std::string> const image = digest_of(check);
  ASSERT_FALSE(image.empty());
  EXPECT_EQ(image.front(), word(1));
  EXPECT_EQ(digest_of(a).front(), word(0));
}

TEST(FunctionEqnItem, StrippingCopiesASharedPairAndLeavesAnAssertion) {
  IdListValuePair const pair = definition({"y"}, variable("x"));
  FunctionEqnItem item = pair;
  strip_annotation_inplace(item);
  EXPECT_FALSE(NodeAccess::sameRecord(item.get<IdListValuePair>(), pair));
  EXPECT_TRUE(item == FunctionEqnItem(pair));
  EXPECT_TRUE(equal_ignore_annotation(item, FunctionEqnItem(pair)));

  EqnAssertion const held = assertion("p", span(1, 0, 9));
  FunctionEqnItem check = held;
  strip_annotation_inplace(check);
  EXPECT_EQ(&check.get<EqnAssertion>().predicate(), &held.predicate());
  EXPECT_EQ(check.get<EqnAssertion>().range(), span(1, 0, 9));
}

TEST(FunctionEqnItem, AnImpossibleIndexIsRefused) {
  FunctionEqnItem item = assertion("p");
  TaggedUnionTestHook::setIndex(item, 2);
  expect_logic_error([&] { FunctionEqnItem copy(item); }, "bad visit");
  expect_logic_error([&] { static_cast<void>(item == item); }, "invalid visit");
  expect_logic_error([&] { static_cast<void>(hash_value(item)); }, "invalid visit");
  expect_logic_error([&] { static_cast<void>(functioneqnitem_location(item)); }, "invalid visit");
  expect_logic_error([&] { static_cast<void>(to_string(item, ToStringContext())); }, "invalid visit");
  TaggedUnionTestHook::setIndex(item, 1);
}

}  // namespace
}  // namespace ast_test
