#include <gtest/gtest.h>

#include <string>

#include "parser/parse/GrammarHelpers.hpp"

namespace veltrix::compiler::core {
namespace {

using test_support::in_equations;
using test_support::parse_text;

// Lists arrive as chains of as many nested nodes as they have items; none of
// building, rolling or releasing them may recurse once per item, or a long
// file would overflow the stack.
TEST(GrammarDepth, AFileOf200000StatementsParsesAndIsReleased) {
  std::string text;
  for (int i = 0; i < 200000; ++i) text += "x = 1\n";
  ParseTree const root = parse_text(text);
  ParseTree const& statements = root.child(0);
  ASSERT_EQ(statements.count(), 200000u);
  EXPECT_TRUE(statements.child(199999).isNonTerminalType(NonTerminal::ExprStmt));
}

TEST(GrammarDepth, AnEquationsBlockOf200000EquationsParsesAndIsReleased) {
  std::string equations;
  for (int i = 0; i < 200000; ++i) equations += "x == 1\n";
  ParseTree const root = parse_text(in_equations(equations));
  EXPECT_EQ(root.child(1).child(4).child(2).count(), 200000u);
}

// A dotted name is one flat Subsref however long; each component joins it
// in place.
TEST(GrammarDepth, ANameOf100000ComponentsIsOneFlatSubsref) {
  constexpr std::size_t components = 100000;
  std::string name = "a0";
  for (std::size_t i = 1; i < components; ++i) name += ".a" + std::to_string(i);
  ParseTree const root = parse_text(in_equations("x == " + name));
  ParseTree const& variable = root.child(1).child(4).child(2).child(0).child(2);
  ASSERT_TRUE(variable.isNonTerminalType(NonTerminal::Subsref));
  ASSERT_EQ(variable.count(), 2 * components - 1);
  EXPECT_EQ(variable.child(2 * components - 2).token().text().str(), u"a99999");
}

// Operands of operands may nest, but a long sum must still fit the stack.
TEST(GrammarDepth, ASumOf10000TermsParses) {
  std::string sum = "a";
  for (int i = 1; i < 10000; ++i) sum += " + a";
  for (std::string const& text : {"x = " + sum, in_equations("x == " + sum)}) {
    ParseTree const root = parse_text(text);
    EXPECT_TRUE(root.isNonTerminalType(NonTerminal::FileGoal));
  }
}

}  // namespace
}  // namespace veltrix::compiler::core
