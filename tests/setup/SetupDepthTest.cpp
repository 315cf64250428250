/*
 * Runs very long and deeply nested setup functions through conversion, comparison, hashing,
 * digest, printing and stripping. Each test generates source text and hands it to
 * expect_every_walk with the number of lines the printed result must have. A walk that used a
 * stack frame per statement, operand or name could exhaust the stack on such lengths.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <sstream>
#include <string>
#include <veltrix/compiler/core/parser/parse/Parser.hpp>

#include "setup/SetupHelpers.hpp"
#include "support/DepthShapes.hpp"

namespace veltrix::compiler::core {
namespace {

using setup_test::Lookup;
using Block = kerv::core::tmpl::Expressions<SimpleSetupStmt>;

std::string repeated(std::string_view text, std::size_t times) {
  std::string out;
  out.reserve(text.size() * times);
  for (std::size_t i = 0; i < times; ++i) out += text;
  return out;
}

std::string joined(std::initializer_list<std::string_view> pieces) {
  std::string out;
  for (std::string_view piece : pieces) out += piece;
  return out;
}

// Converts the setup function of `text` twice and takes the result through
// every walk of the statements on this thread's stack; the trees are
// released when it returns.
void expect_every_walk(std::string const& text, std::size_t expectedLines) {
  Lookup lookup;
  ParseTree const function = setup_test::setup_of(setup_test::parse_file(text));
  // Two separate conversions give trees of equal content, so the comparisons cannot succeed merely
  // because both sides are one object.
  SimpleSetupStmt const statement = to_simple_setup_stmt(function, lookup.function());
  SimpleSetupStmt const again = to_simple_setup_stmt(function, lookup.function());
  EXPECT_TRUE(statement == again);
  EXPECT_EQ(compare(statement, again), 0);
  EXPECT_TRUE(equal_ignore_annotation(statement, again));
  EXPECT_EQ(hash_value(statement), hash_value(again));
  std::size_t bytes = 0;
  // Counts the bytes without keeping them; the total must exceed the number of printed lines.
  qdf::DigestSink sink = [&bytes](char const*, unsigned long size) { bytes += size; };
  incorporate_data(sink, statement);
  EXPECT_GT(bytes, expectedLines);
  std::ostringstream os;
  out(os, statement, 0);
  std::string const printed = os.str();
  EXPECT_EQ(static_cast<std::size_t>(std::count(printed.begin(), printed.end(), '\n')), expectedLines);
  EXPECT_TRUE(strip(statement) == strip(again));
  // Strips a copy in place, leaving the original with its annotations for the comparison.
  SimpleSetupStmt copy = statement;
  strip_annotation_inplace(copy);
  EXPECT_TRUE(equal_ignore_annotation(copy, statement));
}

TEST(SetupDepth, LongStatementListsGoThroughEveryWalk) {
  expect_every_walk(setup_test::setup_text(repeated("x = 1;\n", 200000)), 200000);
}

TEST(SetupDepth, LongSumsGoThroughEveryWalk) {
  // One million operands in a single statement, hence one printed line.
  expect_every_walk(setup_test::setup_text(joined({"x = a", repeated(" + a", 999999), ";"})), 1);
}

TEST(SetupDepth, LongNamesGoThroughEveryWalk) {
  expect_every_walk(
      setup_test::setup_text(joined({"a", repeated(".a", 200000), " = b", repeated("(1).b", 200000), ";"})), 1);
}

TEST(SetupDepth, LongElseifChainsGoThroughEveryWalk) {
  // One if line, 100000 elseif lines with one error statement each, then else, the assignment and
  // end: 1 + 200000 + 3 = 200004.
  expect_every_walk(setup_test::setup_text(
                        joined({"if c\n", repeated("elseif c\n  myErr('a:b', 't')\n", 100000), "else\n  x = 1;\nend"})),
                    200004);
}

TEST(SetupDepth, NestingToTheParsersLimitGoesThroughEveryWalk) {
  for (test_support::DepthShape const& shape : test_support::depth_shapes()) {
    // Other shapes are skipped, since the line count below holds for nested if statements.
    if (std::string_view(shape.name) != "setup if-statements") continue;
    // One if line and one end line per level, the assignment inside.
    expect_every_walk(shape.make(Parser::max_nesting).text, 2 * Parser::max_nesting + 1);
  }
  std::size_t const prefixes = Parser::max_nesting;
  expect_every_walk(setup_test::setup_text(joined({"x = ", repeated("-", prefixes), "a;"})), 1);
}

}  // namespace
}  // namespace veltrix::compiler::core
