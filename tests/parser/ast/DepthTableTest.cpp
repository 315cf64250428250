#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <qdf/Compare.hpp>
#include <sstream>
#include <string>
#include <string_view>
#include <tk/i18n.hpp>
#include <vector>
#include <veltrix/compiler/core/parser/ast/EqnItem.hpp>
#include <veltrix/compiler/core/parser/ast/ExprPrinter.hpp>
#include <veltrix/compiler/core/parser/ast/Family.hpp>
#include <veltrix/compiler/core/parser/ast/OpExpr.hpp>
#include <veltrix/compiler/core/parser/ast/ToStringContext.hpp>
#include <veltrix/compiler/core/parser/parse/Parser.hpp>

#include "parser/ast/AstHelpers.hpp"
#include "parser/ast/build/BuildHelpers.hpp"
#include "support/DepthShapes.hpp"
#include "support/ImageHash.hpp"

// Every expression shape of the depth table at the largest size the parser
// takes, built into a syntax tree and taken through every walk of the
// syntax tree's family and its printers, on the default stack. The
// sanitizer builds run it too, where frames are larger.
namespace ast_test {
namespace {

using test_support::DepthShape;
using test_support::image_hash;

// Two trees built apart from one text: every relation finds them equal.
template <class Node>
void expect_equal_in_every_relation(Node const& a, Node const& b) {
  EXPECT_TRUE(a == b);
  EXPECT_TRUE(equal_ignore_annotation(a, b));
  EXPECT_EQ(compare(a, b), qdf::compare_equal);
  EXPECT_EQ(hash_value(a), hash_value(b));
  EXPECT_EQ(image_hash(a), image_hash(b));
}

// Two trees that differ in one leaf: every relation tells them apart, and
// they order one way.
template <class Node>
void expect_different_in_every_relation(Node const& a, Node const& b) {
  EXPECT_FALSE(a == b);
  EXPECT_FALSE(equal_ignore_annotation(a, b));
  int const order = compare(a, b);
  EXPECT_TRUE(order == qdf::compare_less || order == qdf::compare_greater) << order;
  EXPECT_EQ(compare(b, a), order == qdf::compare_less ? qdf::compare_greater : qdf::compare_less);
  EXPECT_NE(hash_value(a), hash_value(b));
  EXPECT_NE(image_hash(a), image_hash(b));
}

// The text with its last name or number among a, x, z and 1 changed: in
// every shape that leaf lies at the far end of the chain or innermost.
std::string with_last_leaf_changed(std::string text) {
  std::size_t const at = text.find_last_of("axz1");
  if (at != std::string::npos) text[at] = text[at] == '1' ? '2' : 'q';
  return text;
}

// The text of a model whose only equation is `printed`.
std::string model_of(std::u16string const& printed) {
  return "component M\nequations\n" + tk::i18n::to_string(printed) + "\nend\nend\n";
}

EqnItem built(std::string const& text) { return build_test::build_model_items(text).at(0); }

// The printed text of the one equation of the model `text` reads back to
// an equal tree, which prints alike.
void expect_read_back(std::string const& text) {
  EqnItem const item = built(text);
  std::u16string const printed = to_string(item.get<Expr>());
  EqnItem const reread = built(model_of(printed));
  EXPECT_TRUE(reread == item) << tk::i18n::to_string(printed.substr(0, 200));
  EXPECT_EQ(to_string(reread.get<Expr>()), printed);
}

// The one equation of the model `text`, as its syntax tree, through every
// walk: the family on the item and on its expression, against a tree built
// apart and one that differs innermost; a copy stripped (copy on write)
// and the tree it shared; every printer; and the release of every tree, as
// they go out of scope.
void expect_every_walk(std::string const& text) {
  EqnItem const item = built(text);
  EqnItem const again = built(text);
  ASSERT_EQ(item.id(), EqnItem::index_of<Expr>);
  Expr const& equation = item.get<Expr>();
  expect_equal_in_every_relation(item, again);
  expect_equal_in_every_relation(equation, again.get<Expr>());

  EqnItem const other = built(with_last_leaf_changed(text));
  expect_different_in_every_relation(item, other);
  expect_different_in_every_relation(equation, other.get<Expr>());

  EqnItem stripped = again;
  strip_annotation_inplace(stripped);
  expect_equal_in_every_relation(stripped, item);
  expect_equal_in_every_relation(again, item);

  std::u16string const printed = to_string(equation);
  EXPECT_EQ(to_string(item, ToStringContext()), printed);
  std::ostringstream expr_out, item_out;
  expr_out << equation;
  item_out << item;
  EXPECT_EQ(expr_out.str(), tk::i18n::to_string(printed));
  EXPECT_EQ(item_out.str(), expr_out.str());
  EXPECT_EQ(to_user_string(equation), printed);
  // Statements on lines of their own, one step deeper.
  std::u16string const indented = to_string(item, ToStringContext().incrementIndent(1));
  EXPECT_GE(indented.size(), printed.size());
}

class SyntaxTreeDepthTable : public testing::TestWithParam<DepthShape> {};

TEST_P(SyntaxTreeDepthTable, TheLargestAcceptedShapeGoesThroughEveryWalk) {
  expect_every_walk(GetParam().make(test_support::largest_size(GetParam())).text);
}

TEST_P(SyntaxTreeDepthTable, ThePrintedTextReadsBack) {
  expect_read_back(GetParam().make(test_support::largest_size(GetParam())).text);
}

INSTANTIATE_TEST_SUITE_P(EveryExpressionShape, SyntaxTreeDepthTable, testing::ValuesIn(test_support::equation_shapes()),
                         [](testing::TestParamInfo<DepthShape> const& info) { return test_support::identifier(info.param); });

// Forms the walks follow by recursion, of every kind together, as deep as
// the parser lets them nest.
TEST(SyntaxTreeDepthTable, MixedNestingGoesThroughEveryWalk) {
  for (std::string const& form : build_test::deeply_nested_forms(veltrix::compiler::core::Parser::max_nesting)) {
    SCOPED_TRACE(form.substr(0, 40));
    std::string const text = "component M\nequations\nx == " + form + "\nend\nend\n";
    expect_every_walk(text);
    // Powers print enclosed, a bracket per level.
    if (form.find('^') == std::string::npos) expect_read_back(text);
  }
}

// The list of a section's equations, as long as the chains: one item each.
TEST(SyntaxTreeDepthTable, ALongEquationListBuildsItemByItem) {
  for (DepthShape const& shape : test_support::depth_shapes()) {
    if (std::string_view(shape.name) != "equations") continue;
    std::size_t const size = test_support::largest_size(shape);
    std::vector<EqnItem> const items = build_test::build_model_items(shape.make(size).text);
    ASSERT_EQ(items.size(), size);
    EXPECT_TRUE(items.front() == items.back());
    EXPECT_EQ(eqnitem_line(items.back()), size + 1);
    return;
  }
  FAIL() << "no list of equations in the table";
}

TEST(SyntaxTreeDepthTable, ASumOfAMillionTermsGoesThroughEveryWalk) { expect_every_walk(test_support::long_sum(1000000)); }

// A chain down the second operands, which no text makes (parentheses nest
// 32 deep at most): a - (a - (a - ...)).
Expr right_nested(std::size_t terms, char const* last) {
  Expr chain = variable(last);
  for (std::size_t i = 1; i < terms; ++i) chain = OpExpr(OpExprType::SUB, variable("a"), chain, qdf::Range());
  return chain;
}

TEST(SyntaxTreeDepthTable, ARightNestedChainOfAHundredThousandTermsGoesThroughEveryWalk) {
  constexpr std::size_t terms = 100000;
  Expr const chain = right_nested(terms, "a");
  expect_equal_in_every_relation(chain, right_nested(terms, "a"));
  expect_different_in_every_relation(chain, right_nested(terms, "b"));
  Expr stripped = chain;
  strip_annotation_inplace(stripped);
  expect_equal_in_every_relation(stripped, chain);

  std::u16string const printed = to_string(chain);
  EXPECT_EQ(printed.size(), (terms - 1) * 6 - 1);
  EXPECT_EQ(printed.substr(0, 12), u"a - (a - (a ");
  EXPECT_EQ(printed.substr(printed.size() - (terms - 2) - 5, 6), u"a - a)");
  std::ostringstream out;
  out << chain;
  EXPECT_EQ(out.str(), tk::i18n::to_string(printed));
}

}  // namespace
}  // namespace ast_test
