#include <gtest/gtest.h>

#include "parser/parse/GrammarHelpers.hpp"

namespace veltrix::compiler::core {
namespace {

using test_support::parse_failure;
using test_support::parse_text;
using test_support::shape;
using test_support::Stop;
using test_support::stop_of;

// Forms the other grammar tables leave out, so that every rule with an
// action is reduced by some text.
TEST(GrammarRareForms, ParseToTheirTrees) {
  struct Case {
    char const* text;
    char const* tree;
  };
  Case const cases[] = {
      // A row separator, then a row with a trailing comma, in a cell array.
      {"x = {1; 2,};", "FileGoal(Stmts(ExprStmt(Assign(x EQUALS CellArray(LC ArrayBody(Row(1) Row(2)) RC)) SEMI)))"},
      // Imports, then a third function.
      {"import p.q\nfunction y = f()\ndefinitions\nend\nend\nfunction z = g()\ndefinitions\nend\nend\n"
       "function w = h()\ndefinitions\nend\nend\n",
       "FileGoal(ImportStmtList(ImportStmt(IMPORT_ TypeSpecifier(p q))) "
       "VLXFunction(IdList(y) f NoFcnInputs() VLXFunctionDefinitionsBlock(DEFINITIONS AvPairs() VLXFunctionEqnItems() "
       "END)) "
       "VLXFunctions("
       "VLXFunction(IdList(z) g NoFcnInputs() VLXFunctionDefinitionsBlock(DEFINITIONS AvPairs() VLXFunctionEqnItems() "
       "END)) "
       "VLXFunction(IdList(w) h NoFcnInputs() VLXFunctionDefinitionsBlock(DEFINITIONS AvPairs() VLXFunctionEqnItems() "
       "END))))"},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(shape(parse_text(c.text)), c.tree);
  }
}

TEST(GrammarRareForms, ACatchWithoutStatementsStillEndsInTheTryDiagnostic) {
  auto const failure = parse_failure("try\n x = 1;\ncatch end\n");
  ASSERT_TRUE(failure.has_value());
  EXPECT_EQ(stop_of(*failure), (Stop{"IllegalUseOfTry", 1, 1}));
}

}  // namespace
}  // namespace veltrix::compiler::core
