#include <gtest/gtest.h>

#include <string>
#include <veltrix/compiler/core/setup/SetupExpr.hpp>

#include "setup/SetupHelpers.hpp"

namespace veltrix::compiler::core {
namespace {

using setup_test::converted;
using setup_test::printed;

std::string indented(std::string const& text) {
  std::string out;
  std::size_t begin = 0;
  for (std::size_t end; (end = text.find('\n', begin)) != std::string::npos; begin = end + 1)
    out += "  " + text.substr(begin, end + 1 - begin);
  return out;
}

// `expected` at level 0, and at level 1 each line two blanks further in.
template <class Statement>
void expect_printed(Statement const& statement, std::string const& expected) {
  EXPECT_EQ(printed(statement), expected);
  EXPECT_EQ(printed(statement, 1), indented(expected));
}

TEST(SetupPrinter, PrintsStatementsAsIndentedLines) {
  SimpleSetupStmt const body = converted(
      "if p\n"
      "  a.b = 1;\n"
      "end\n"
      "if q\n"
      "else\n"
      "  [z] = 2;\n"
      "end\n"
      "if r\n"
      "elseif s\n"
      "  myErr('a:b', 'it''s')\n"
      "elseif t\n"
      "  myWarn('c:d', 'w');\n"
      "else\n"
      "  x = y + 1;\n"
      "  z = 2;\n"
      "end");
  std::string const expected =
      "if p\n"
      "  a.b = 1;\n"
      "end\n"
      "if q\n"
      "else\n"
      "  z = 2;\n"
      "end\n"
      "if r\n"
      "elseif s\n"
      "  error('a:b', 'it''s');\n"
      "elseif t\n"
      "  warning('c:d', 'w');\n"
      "else\n"
      "  x = y + 1;\n"
      "  z = 2;\n"
      "end\n";
  expect_printed(body, expected);
  expect_printed(body.get<kerv::core::tmpl::Expressions<SimpleSetupStmt>>(), expected);
}

TEST(SetupPrinter, AnElseBlockHoldingAnIfPrintsItNested) {
  Expr const p = *to_setup_expr(setup_test::expression_tree("p"));
  Expr const q = *to_setup_expr(setup_test::expression_tree("q"));
  SimpleSetupAsgnStmt const set(Name("a.b"), *to_setup_expr(setup_test::expression_tree("1")));
  SimpleSetupIfStmt const inner(q, set, SimpleSetupStmt());
  SimpleSetupIfStmt const outer(p, SimpleSetupStmt(), kerv::core::tmpl::Expressions<SimpleSetupStmt>{inner});
  expect_printed(outer,
                 "if p\n"
                 "else\n"
                 "  if q\n"
                 "    a.b = 1;\n"
                 "  end\n"
                 "end\n");
  EXPECT_EQ(printed(set, 1), "  a.b = 1;\n");
  EXPECT_EQ(printed(SimpleSetupStmt()), "");
}

}  // namespace
}  // namespace veltrix::compiler::core
