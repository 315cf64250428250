/*
 * Checks the exceptions that the two diagnostic factories make: message id, argument list and
 * location. The factory with a location puts the file and line first among the arguments and any
 * further text after it; the other carries just the text it is given. Argument counts are asserted
 * before indexing, so a missing argument ends the test instead of reading past the list.
 */
#include <gtest/gtest.h>

#include <string>
#include <veltrix/compiler/core/parser/ast/AstDiagnostics.hpp>

#include "AstHelpers.hpp"

namespace {

using namespace ast_test;
namespace diag = quadrel::veltrix::compiler::core::ast;

TEST(AstDiagnostics, MakeAstExceptionLocatesTheDiagnosticWithoutColumn) {
  qdf::Location const where = at(11, 4);
  qdf::LocationException const e = make_ast_exception<diag::InvalidValueForAssertAction>(where);
  EXPECT_EQ(e.message().id(), "quadrel:veltrix:compiler:core:ast:InvalidValueForAssertAction");
  EXPECT_EQ(e.location(), where);
  EXPECT_FALSE(e.showColumn());
  ASSERT_EQ(e.message().arguments().size(), 1u);
  EXPECT_EQ(std::get<std::u16string>(e.message().arguments()[0]), u"m.vlx:12");
}

TEST(AstDiagnostics, ASecondTextFollowsTheLocation) {
  qdf::LocationException const e = make_ast_exception<diag::InvalidUnitLiteral>(at(0, 0), u"m/");
  EXPECT_EQ(e.message().id(), "quadrel:veltrix:compiler:core:ast:InvalidUnitLiteral");
  // The order matters to message texts that refer to arguments by position: location first, then
  // the offending unit.
  ASSERT_EQ(e.message().arguments().size(), 2u);
  EXPECT_EQ(std::get<std::u16string>(e.message().arguments()[0]), u"m.vlx:1");
  EXPECT_EQ(std::get<std::u16string>(e.message().arguments()[1]), u"m/");
}

TEST(AstDiagnostics, FileShapeDiagnosticsHaveNoArgument) {
  // The diagnostic is built directly, without an exception around it, since it needs neither place
  // nor text.
  diag::InvalidVlxFile const id;
  EXPECT_EQ(id.id(), "quadrel:veltrix:compiler:core:ast:InvalidVlxFile");
  EXPECT_TRUE(id.arguments().empty());
}

TEST(AstDiagnostics, TheFileWritersDiagnosticsCarryThePathWithoutLocation) {
  // Pairs each made exception with its expected id; the path argument is the same in all three
  // rows.
  struct Case {
    qdf::MessageException made;
    char const* id;
  };
  Case const cases[] = {
      {make_unlocated_ast_exception<diag::CodeGenExistingDir>(u"root/D"),
       "quadrel:veltrix:compiler:core:ast:CodeGenExistingDir"},
      {make_unlocated_ast_exception<diag::CodeGenExistingFile>(u"root/D"),
       "quadrel:veltrix:compiler:core:ast:CodeGenExistingFile"},
      {make_unlocated_ast_exception<diag::FailToOpenFile>(u"root/D"),
       "quadrel:veltrix:compiler:core:ast:FailToOpenFile"},
  };
  for (Case const& c : cases) {
    EXPECT_EQ(c.made.message().id(), c.id);
    ASSERT_EQ(c.made.message().arguments().size(), 1u);
    EXPECT_EQ(std::get<std::u16string>(c.made.message().arguments()[0]), u"root/D");
    EXPECT_EQ(dynamic_cast<qdf::LocationException const*>(&c.made), nullptr);
  }
}

}  // namespace
