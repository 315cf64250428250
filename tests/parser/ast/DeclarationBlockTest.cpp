#include <gtest/gtest.h>

#include <functional>
#include <qdf/Hash.hpp>
#include <stdexcept>
#include <tk/i18n.hpp>
#include <veltrix/compiler/core/parser/ast/DeclarationBlock.hpp>
#include <veltrix/compiler/core/parser/ast/Expr.hpp>

#include "DigestHelpers.hpp"
#include "StructureHelpers.hpp"

namespace ast_test {
namespace {

using Attributes = kerv::core::tmpl::Expressions<IdentValuePair>;
using Items = kerv::core::tmpl::Expressions<DeclarationItem>;

DeclarationItem names(std::initializer_list<char const*> ids, char const* value, bool colonEquals = false) {
  kerv::core::tmpl::Expressions<OptIdent> list;
  for (char const* id : ids) list.push_back(OptIdent(ident(id)));
  return IdListValuePair(list, number(value), colonEquals);
}

DeclarationBlock block(MemberType::Value type, Attributes const& attributes = {}, Items const& items = {},
                       qdf::Location const& location = qdf::Location()) {
  return DeclarationBlock(type, attributes, items, location);
}

TEST(DeclarationBlock, Prints) {
  EXPECT_EQ(block(MemberType::VARIABLE).string(0, 2), u"variables\nend");
  EXPECT_EQ(block(MemberType::THROUGH).string(3, 2), u"   throughs\n   end");
  DeclarationBlock const parameters = block(MemberType::PARAMETER, {pair("a", "1")},
                                            {names({"p"}, "1"), names({"m", "n"}, "2"), names({"k"}, "3", true)});
  EXPECT_EQ(parameters.string(2, 2), u"  parameters(a = 1)\n    p = 1;\n    [m,n] = 2;\n    k := 3;\n  end");
  // The items print alike at any depth of the block.
  EXPECT_EQ(parameters.string(6, 1),
            u"      parameters(a = 1)\n       p = 1;\n       [m,n] = 2;\n       k := 3;\n      end");
  EXPECT_EQ(block(MemberType::INPUT, {pair("a", "1"), pair("b", "2")}, {DeclarationItem(ident("u"))}).string(0, 2),
            u"inputs(a = 1, b = 2)\n  u;\nend");
}

TEST(DeclarationBlock, Accessors) {
  Attributes const attributes{pair("a", "1")};
  Items const items{names({"p"}, "1"), DeclarationItem(ident("u"))};
  DeclarationBlock const b = block(MemberType::OUTPUT, attributes, items, at(4, 2));
  EXPECT_EQ(b.type(), MemberType::OUTPUT);
  EXPECT_EQ(b.numOfAttributes(), 1u);
  EXPECT_TRUE(b.attributes().shares(attributes));
  EXPECT_TRUE(b.attribute(0) == attributes[0]);
  EXPECT_EQ(b.numOfDeclarations(), 2u);
  EXPECT_TRUE(b.declarations().shares(items));
  EXPECT_TRUE(b.declaration(1) == items[1]);
  EXPECT_EQ(b.location(), at(4, 2));
}

TEST(DeclarationBlock, HashWithoutLocation) {
  EXPECT_EQ(hash_value(block(MemberType::VARIABLE, {}, {}, at(1, 1))), 0xf7f700b40aaacbdcULL);
  EXPECT_EQ(hash_value(block(MemberType::THROUGH)), 0xe29ddd8d1e3253f8ULL);
  EXPECT_EQ(hash_value(block(MemberType::none)), 0xb092b1c4b834f9a9ULL);

  IdentValuePair const u = pair("u", "1");
  DeclarationItem const item = names({"p"}, "2");
  EXPECT_EQ(hash_value(block(MemberType::PARAMETER, {u}, {item})),
            qdf::hash_fold(0, 2, qdf::hash_fold(0, hash_value(u)), qdf::hash_fold(0, hash_value(item))));
}

TEST(DeclarationBlock, DigestWithoutCounts) {
  EXPECT_EQ(digest_of(block(MemberType::PARAMETER)), (Calls{bytes({0, 0, 0, 2})}));
  EXPECT_EQ(digest_of(block(MemberType::none)), (Calls{bytes({-1, -1, -1, -1})}));
  Items const items{names({"p"}, "2"), DeclarationItem(ident("w"))};
  Calls expected{bytes({0, 0, 0, 2}), "u", word(2), "1"};
  for (DeclarationItem const& item : items)
    for (std::string const& call : digest_of(item)) expected.push_back(call);
  EXPECT_EQ(digest_of(block(MemberType::PARAMETER, {pair("u", "1")}, items)), expected);

  qdf::DigestSink empty;
  EXPECT_THROW(incorporate_data(empty, block(MemberType::PARAMETER)), std::bad_function_call);
}

TEST(DeclarationBlock, EqualByTypeAttributesAndItems) {
  DeclarationBlock const here = block(MemberType::NODE, {pair("a", "1", at(1, 8))}, {names({"p"}, "1")}, at(1, 0));
  DeclarationBlock const there = block(MemberType::NODE, {pair("a", "1", at(9, 8))}, {names({"p"}, "1")}, at(9, 0));
  EXPECT_TRUE(here == there);
  EXPECT_FALSE(here != there);
  EXPECT_EQ(hash_value(here), hash_value(there));

  DeclarationBlock const unequal[] = {
      block(MemberType::INPUT, {pair("a", "1")}, {names({"p"}, "1")}),
      block(MemberType::NODE, {}, {names({"p"}, "1")}),
      block(MemberType::NODE, {pair("a", "2")}, {names({"p"}, "1")}),
      block(MemberType::NODE, {pair("a", "1")}, {names({"p"}, "1", true)}),
      block(MemberType::NODE, {pair("a", "1")}, {names({"p"}, "1"), names({"q"}, "1")}),
  };
  for (DeclarationBlock const& other : unequal) {
    EXPECT_FALSE(here == other) << tk::i18n::to_string(other.string(0, 2));
    EXPECT_TRUE(here != other);
  }
}

TEST(DeclarationBlock, LessOnlyWhenEveryPartIsLess) {
  Attributes const small{pair("a", "1")};
  Attributes const large{pair("b", "1")};
  Items const few{names({"p"}, "1")};
  Items const more{names({"q"}, "1")};
  DeclarationBlock const output = block(MemberType::OUTPUT, large, more);

  EXPECT_TRUE(block(MemberType::PARAMETER, small, few) < output);
  EXPECT_FALSE(output < block(MemberType::PARAMETER, small, few));
  // Equal attributes: not less, whatever the rest.
  EXPECT_FALSE(block(MemberType::PARAMETER, large, few) < output);
  EXPECT_FALSE(block(MemberType::PARAMETER, small, more) < output);
  EXPECT_FALSE(block(MemberType::PARAMETER, large, more) < output);
  // A shorter list orders first.
  EXPECT_TRUE(block(MemberType::PARAMETER, {}, {}) < output);

  // One member type: never ordered, whatever the contents.
  DeclarationBlock const tiny = block(MemberType::OUTPUT, small, few);
  EXPECT_FALSE(tiny < output);
  EXPECT_FALSE(output < tiny);
  EXPECT_FALSE(output < output);

  // Unordered pairs do not chain: a ~ b and b ~ c, yet a < c.
  DeclarationBlock const a = block(MemberType::PARAMETER, small, few);
  DeclarationBlock const b = block(MemberType::PARAMETER, large, more);
  DeclarationBlock const c = output;
  EXPECT_FALSE(a < b || b < a);
  EXPECT_FALSE(b < c || c < b);
  EXPECT_TRUE(a < c);
}

TEST(DeclarationBlock, TypeOutsideTheTableIsKeptButDoesNotPrint) {
  DeclarationBlock const strange = block(MemberType::none, {pair("a", "1")}, {names({"p"}, "1")});
  DeclarationBlock const same = block(MemberType::none, {pair("a", "1")}, {names({"p"}, "1")});
  EXPECT_TRUE(strange == same);
  EXPECT_EQ(hash_value(strange), hash_value(same));
  EXPECT_FALSE(strange == block(MemberType::VARIABLE, {pair("a", "1")}, {names({"p"}, "1")}));
  EXPECT_TRUE(strange < block(MemberType::VARIABLE, {pair("b", "1")}, {names({"q"}, "1")}));
  expect_logic_error([&] { strange.string(0, 2); }, "invalid member type");
  expect_logic_error([] { block(static_cast<MemberType::Value>(9)).string(0, 2); }, "invalid member type");
}

TEST(DeclarationBlock, SwapExchangesTheDataWithoutCopying) {
  DeclarationBlock a = block(MemberType::NODE, {pair("a", "1")});
  DeclarationBlock b = block(MemberType::INPUT, {}, {names({"p"}, "1")});
  auto const* const aAttributes = &a.attributes();
  auto const* const bItems = &b.declarations();
  swap(a, b);
  EXPECT_EQ(a.type(), MemberType::INPUT);
  EXPECT_EQ(b.type(), MemberType::NODE);
  EXPECT_EQ(&b.attributes(), aAttributes);
  EXPECT_EQ(&a.declarations(), bItems);

  // Copies share the data too.
  DeclarationBlock const copy = a;
  EXPECT_EQ(&copy.declarations(), bItems);
}

}  // namespace
}  // namespace ast_test
