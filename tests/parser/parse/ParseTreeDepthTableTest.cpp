#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <qdf/Compare.hpp>
#include <qdf/LocationException.hpp>
#include <string>
#include <vector>
#include <veltrix/compiler/core/parser/parse/ParseTree.hpp>
#include <veltrix/compiler/core/parser/parse/ParseTreeVisitor.hpp>
#include <veltrix/compiler/core/parser/parse/Parser.hpp>

#include "parser/parse/GrammarHelpers.hpp"
#include "support/DepthShapes.hpp"
#include "support/ImageHash.hpp"
#include "support/ParseTreeForms.hpp"

// Every shape of deep text at the largest size the parser takes, through
// every walk of the parse tree, and one level beyond the limit refused. The
// sanitizer builds run it too, where frames are larger.
namespace veltrix::compiler::core {

namespace {

using test_support::DeepText;
using test_support::DepthShape;
using test_support::image_hash;
using test_support::parse_failure;
using test_support::parse_text;
using test_support::stop_of;
using test_support::text_form;
using test_support::TextForm;

struct Tokens : ParseTreeVisitor {
  bool wants(TokenId::Value) override { return true; }
  void visit(Token const& token) override {
    ++count;
    last = &token;
  }
  std::size_t count = 0;
  Token const* last = nullptr;
};

// Two trees of one text, parsed apart, through every walk: they visit,
// print, hash, digest and roll alike, are equal and compare equal; a copy
// stripped of its locations stays equal but no longer compares equal; and
// both are released, by going out of scope.
void expect_every_walk(std::string const& text) {
  ParseTree const tree = parse_text(text);
  ParseTree const again = parse_text(text);
  ASSERT_TRUE(tree.isNonTerminalType(NonTerminal::FileGoal));

  Tokens first, second;
  tree.visit(first);
  again.visit(second);
  EXPECT_EQ(first.count, second.count);
  ASSERT_NE(tree.right(), nullptr);
  EXPECT_EQ(first.last, tree.right());
  EXPECT_EQ(tree.left()->location(), tree.location());

  TextForm const form = text_form(tree);
  EXPECT_EQ(form, text_form(again));
  EXPECT_GE(form.lines, first.count);

  EXPECT_EQ(hash_value(tree), hash_value(again));
  EXPECT_EQ(image_hash(tree), image_hash(again));
  EXPECT_TRUE(tree.equal(again));
  EXPECT_EQ(compare(tree, again), qdf::compare_equal);
  EXPECT_TRUE(tree.roll().equal(tree));

  ParseTree stripped = again;
  strip_annotation_inplace(stripped);
  EXPECT_TRUE(stripped.equal(tree));
  EXPECT_NE(compare(stripped, tree), qdf::compare_equal);
  EXPECT_NE(hash_value(stripped), hash_value(tree));
  EXPECT_EQ(compare(again, tree), qdf::compare_equal) << "stripping a copy changed the tree it shared";
}

std::vector<DepthShape> shapes(bool limited) {
  std::vector<DepthShape> found;
  for (DepthShape const& shape : test_support::depth_shapes())
    if (shape.limited == limited) found.push_back(shape);
  return found;
}

std::string test_name(testing::TestParamInfo<DepthShape> const& info) { return identifier(info.param); }

class DepthChain : public testing::TestWithParam<DepthShape> {};
class DepthNesting : public testing::TestWithParam<DepthShape> {};

TEST_P(DepthChain, TheLongChainGoesThroughEveryWalk) {
  expect_every_walk(GetParam().make(test_support::largest_size(GetParam())).text);
}

TEST_P(DepthNesting, TheLimitGoesThroughEveryWalk) {
  expect_every_walk(GetParam().make(test_support::largest_size(GetParam())).text);
}

TEST_P(DepthNesting, OneLevelBeyondTheLimitIsRefusedWhereItGoesTooDeep) {
  DepthShape const& shape = GetParam();
  DeepText const text = shape.make(Parser::max_nesting + 1);
  std::optional<qdf::LocationException> const failure = parse_failure(text.text);
  ASSERT_TRUE(failure.has_value());
  test_support::Place const deepest = text.openers[Parser::max_nesting];
  EXPECT_EQ(stop_of(*failure), (test_support::Stop{shape.refusal, deepest.line, deepest.column}));
}

INSTANTIATE_TEST_SUITE_P(EveryShape, DepthChain, testing::ValuesIn(shapes(false)), test_name);
INSTANTIATE_TEST_SUITE_P(EveryShape, DepthNesting, testing::ValuesIn(shapes(true)), test_name);

// Function definitions nest only to be refused as nested functions; more than
// the limit open at once are refused at the keyword of the first beyond it.
TEST(DepthTable, FunctionsOpenBeyondTheLimitAreRefusedAtTheKeyword) {
  auto const functions = [](std::size_t open) {
    std::string text = "component M\n";
    for (std::size_t i = 0; i < open; ++i) text += "function f\n";
    return text + "x = 1;\nend\n";
  };
  std::optional<qdf::LocationException> const beyond = parse_failure(functions(Parser::max_nesting + 1));
  ASSERT_TRUE(beyond.has_value());
  EXPECT_EQ(stop_of(*beyond), (test_support::Stop{"DeepNestFcns", Parser::max_nesting + 2, 1}));
  std::optional<qdf::LocationException> const at = parse_failure(functions(Parser::max_nesting));
  ASSERT_TRUE(at.has_value());
  EXPECT_NE(stop_of(*at).name, "DeepNestFcns");
}

TEST(DepthTable, ASumOfAMillionTermsGoesThroughEveryWalk) { expect_every_walk(test_support::long_sum(1000000)); }

}  // namespace
}  // namespace veltrix::compiler::core
