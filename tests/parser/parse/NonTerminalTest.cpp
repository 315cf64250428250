/*
 * Checks what NonTerminal says about its numeric codes: the name of a code, the stream operator
 * that prints that name, and the predicate that picks out comparisons. Named codes run without a
 * gap from 0 to 155, and the tests probe both sides of that range, where the name is a null
 * pointer. Plain integers go in through code(), so numbers outside the range can be tried as well.
 */
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>
#include <veltrix/compiler/core/parser/parse/NonTerminal.hpp>

namespace veltrix::compiler::core {
namespace {

NonTerminal::Value code(int value) { return static_cast<NonTerminal::Value>(value); }

TEST(NonTerminalNames, NumberedAsTheParseTreeCodes) {
  struct Case {
    int value;
    std::string_view name;
  };
  for (auto const& c : std::vector<Case>{
           {0, "Case"},
           {3, "Stmts"},
           {7, "FileGoal"},
           {23, "Id_or_keyword_1"},
           {47, "IfStmt"},
           {60, "Persistent"},
           {61, "Lt"},
           {66, "Ne"},
           {67, "ExprStmt"},
           {82, "Model"},
           {102, "Equation"},
           {112, "ValueExpr"},
           {127, "TypeSpecifier"},
           {149, "VLXFunctions"},
           {155, "VLXFunctionEqnExpr"},
       }) {
    // This has to be an ASSERT: the next line compares with a string_view, and building one from a
    // null pointer is undefined.
    ASSERT_NE(NonTerminal::name(code(c.value)), nullptr) << c.value;
    EXPECT_EQ(NonTerminal::name(code(c.value)), c.name) << c.value;
  }
}

TEST(NonTerminalNames, EveryCodeHasItsOwnName) {
  std::set<std::string> names;
  for (int value = 0; value <= 155; ++value) {
    ASSERT_NE(NonTerminal::name(code(value)), nullptr) << value;
    names.insert(NonTerminal::name(code(value)));
  }
  // The set drops duplicates, so 156 entries from the codes 0 to 155 prove that no two share a
  // name.
  EXPECT_EQ(names.size(), 156u);
}

TEST(NonTerminalNames, NoNameOutsideTheCodes) {
  for (int value : {-1, -2, 156, 157, 1000}) {
    EXPECT_EQ(NonTerminal::name(code(value)), nullptr) << value;
  }
}

TEST(NonTerminalStream, WritesTheName) {
  std::ostringstream out;
  out << NonTerminal::Eq << ' ' << NonTerminal::VLXFunctionEqnExpr;
  EXPECT_EQ(out.str(), "Eq VLXFunctionEqnExpr");
  EXPECT_TRUE(out.good());
}

TEST(NonTerminalStream, ValueWithoutNameWritesNothingAndSetsBadbit) {
  for (int value : {-1, 156}) {
    std::ostringstream out;
    out << code(value);
    EXPECT_EQ(out.str(), "") << value;
    EXPECT_TRUE(out.bad()) << value;
  }
}

TEST(NonTerminalRelational, ExactlyTheSixComparisons) {
  std::set<NonTerminal::Value> const relational{NonTerminal::Lt, NonTerminal::Le, NonTerminal::Gt,
                                                NonTerminal::Ge, NonTerminal::Eq, NonTerminal::Ne};
  // Runs one step past each end, so -1 and 156 must answer false too.
  for (int value = -1; value <= 156; ++value) {
    EXPECT_EQ(NonTerminal::isRelational(code(value)), relational.count(code(value)) == 1) << value;
  }
}

}  // namespace
}  // namespace veltrix::compiler::core
