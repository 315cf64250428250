/*
 * Checks the ways in which a build can fail, from the mildest to the hardest. Located diagnostics
 * are made directly and compared field by field; file-shape diagnostics come from handing a parsed
 * file to the wrong entry point and carry no location. Trees put together by hand then reach the
 * checks behind the parser: a wrong shape gives a std::logic_error, and a node of an unexpected
 * kind ends the process. That last group needs death tests, since no catch could observe it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>
#include <veltrix/compiler/core/parser/ast/build/detail/BuildDiagnostics.hpp>

#include "parser/ast/build/BuildHelpers.hpp"
#include "parser/parse/TreeHelpers.hpp"

namespace {

using namespace build_test;
namespace diag = quadrel::veltrix::compiler::core::ast;
namespace ts = veltrix::compiler::core::test_support;

// The diagnostic made at `where`, with "text" for a second argument where its
// type has one.
template <class Diag>
qdf::LocationException made_at(qdf::Location const& where) {
  // argument_count includes the location text, so 2 means one further argument. The choice is made
  // at compile time, so make_ast_exception is instantiated only with the number of arguments that
  // fits Diag.
  if constexpr (Diag::argument_count == 2) {
    return make_ast_exception<Diag>(where, u"text");
  } else {
    return make_ast_exception<Diag>(where);
  }
}

// Each located diagnostic, made at line 12: its name and the number of its
// arguments.
TEST(BuildDiagnostics, EveryLocatedDiagnosticHasTheLocationTextAndItsArguments) {
  // Lines count from 0 here but from 1 in the message, so 11 is expected as "lib/M.vlx:12". The
  // column is part of the location and does not show in that text.
  qdf::Location const where(qdf::FileName(u"lib/M.vlx"), qdf::LineColumn(11, 7));
  struct Case {
    qdf::LocationException made;
    char const* name;
    std::size_t arguments;
  };
  // Each diagnostic is a type of its own, so the exceptions are made while the table is filled,
  // and the loop can then treat them alike.
  Case const cases[] = {
      {made_at<diag::MultipleSetupFunctions>(where), "MultipleSetupFunctions", 1},
      {made_at<diag::NoSameNameForLocalVLXFcn>(where), "NoSameNameForLocalVLXFcn", 2},
      {made_at<diag::DuplicateLocalVLXFcnId>(where), "DuplicateLocalVLXFcnId", 2},
      {made_at<diag::NoIdInDeclaration>(where), "NoIdInDeclaration", 1},
      {made_at<diag::AnnotationsInForLoop>(where), "AnnotationsInForLoop", 1},
      {made_at<diag::IllegalSetupFunction>(where), "IllegalSetupFunction", 1},
      {made_at<diag::ArrayDeclIndexExpr>(where), "ArrayDeclIndexExpr", 2},
      {made_at<diag::NoDotRefBranchVar>(where), "NoDotRefBranchVar", 1},
      {made_at<diag::NoNamedArgBranchVar>(where), "NoNamedArgBranchVar", 1},
      {made_at<diag::InvalidConnectionArg>(where), "InvalidConnectionArg", 2},
      {made_at<diag::InvalidNumberOfPosArgsForAssert>(where), "InvalidNumberOfPosArgsForAssert", 1},
      {made_at<diag::InvalidAssertPredicate>(where), "InvalidAssertPredicate", 1},
      {made_at<diag::InvalidAssertErrorID>(where), "InvalidAssertErrorID", 2},
      {made_at<diag::InvalidMessageObject>(where), "InvalidMessageObject", 1},
      {made_at<diag::InvalidAssertMessage>(where), "InvalidAssertMessage", 1},
      {made_at<diag::InvalidNumberOfNamedArgsForAssert>(where), "InvalidNumberOfNamedArgsForAssert", 1},
      {made_at<diag::InvalidNamedArg>(where), "InvalidNamedArg", 2},
      {made_at<diag::InvalidValueForAssertAction>(where), "InvalidValueForAssertAction", 1},
      {made_at<diag::InvalidValueForWarn>(where), "InvalidValueForWarn", 1},
      {made_at<diag::InvalidAttributeForAssert>(where), "InvalidAttributeForAssert", 1},
      {made_at<diag::InvalidUnitLiteral>(where), "InvalidUnitLiteral", 2},
      {made_at<diag::UnexpectedNamedArg>(where), "UnexpectedNamedArg", 1},
      {made_at<diag::InvalidObjectRefSyntax>(where), "InvalidObjectRefSyntax", 1},
      {made_at<diag::InvalidValueRefSyntax>(where), "InvalidValueRefSyntax", 1},
      {made_at<diag::InvalidFullPathVariableSyntax>(where), "InvalidFullPathVariableSyntax", 1},
      {made_at<diag::InvalidRelativePathVariableSyntax>(where), "InvalidRelativePathVariableSyntax", 1},
      {made_at<diag::InvalidFunctionCallSyntax>(where), "InvalidFunctionCallSyntax", 1},
      {made_at<diag::NoColonEquals>(where), "NoColonEquals", 1},
      {made_at<diag::InvalidTypeForAssertAction>(where), "InvalidTypeForAssertAction", 1},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(c.name);
    qdf::Message const& message = c.made.message();
    // The message ID is checked in its two halves, the shared component and the name that differs
    // by row.
    EXPECT_EQ(message.msgId().component(), "quadrel:veltrix:compiler:core:ast");
    EXPECT_EQ(message.msgId().name(), c.name);
    EXPECT_EQ(c.made.location(), where);
    // The location does hold a column, 7, but the exception asks for it not to be shown.
    EXPECT_FALSE(c.made.showColumn());
    // Guards the indexing below; a wrong count ends the whole test, not just this row.
    ASSERT_EQ(message.arguments().size(), c.arguments);
    EXPECT_EQ(std::get<std::u16string>(message.arguments()[0]), u"lib/M.vlx:12");
    if (c.arguments == 2) {
      EXPECT_EQ(std::get<std::u16string>(message.arguments()[1]), u"text");
    }
  }
}

// Each entry point refuses a file of statements, and the two for one kind
// of file the other kind, before building anything: the files of the other
// kind hold errors that would otherwise come first.
TEST(BuildDiagnostics, FileShapeDiagnosticsHaveNeitherLocationNorArgument) {
  using Entry = std::function<void(ParseTree const&)>;
  // The three entry points are wrapped to one signature that drops the built result, so that a row
  // can hold any of them.
  Entry const any = [](ParseTree const& root) { plain_builder().buildVLXFile(root, FileSource::open); };
  Entry const model = [](ParseTree const& root) { plain_builder().buildModelFile(root, FileSource::open); };
  Entry const function = [](ParseTree const& root) { plain_builder().buildVLXFunctionFile(root, FileSource::open); };
  std::string const statements = "x = 1;\ny = x;\n";
  // The unfinished unit 'k^' is refused once it is built. An entry point that built local
  // functions before testing the shape of the file would end with that diagnostic and fail the
  // row.
  std::string const bad_local = "function y = g\n  definitions\n    y = {1, 'k^'}\n  end\nend\n";
  // The main component has a bad unit of its own besides the appended local function, so building
  // either part too early shows.
  std::string const bad_model = "import a.b;\ncomponent M\n  equations\n    {1, 'q^'} == 1\n  end\nend\n" + bad_local;
  std::string const bad_function = "import a.b;\nfunction y = f\n  definitions\n    [~] = 1\n  end\nend\n" + bad_local;
  struct Case {
    std::string text;
    Entry build;
    char const* name;
  };
  // The entry point for any file takes both kinds, so only the statements are wrong for it; the
  // other two are each tried with statements and with the opposite kind.
  for (Case const& c : std::vector<Case>{{statements, any, "InvalidVlxFile"},
                                         {statements, model, "InvalidVlxModel"},
                                         {statements, function, "InvalidVlxFunction"},
                                         {bad_function, model, "InvalidVlxModel"},
                                         {bad_model, function, "InvalidVlxFunction"}}) {
    // The parentheses make a std::string first; adding the name directly to the literal would add
    // two pointers, which does not compile.
    SCOPED_TRACE(c.name + (" for " + c.text));
    // Parsed outside the try block, so an exception from the parser cannot pass for the
    // diagnostic.
    ParseTree const root = parse_file(c.text);
    try {
      c.build(root);
      ADD_FAILURE() << "built";
    } catch (qdf::MessageException const& failure) {
      EXPECT_EQ(failure.message().id(), std::string("quadrel:veltrix:compiler:core:ast:") + c.name);
      EXPECT_TRUE(failure.message().arguments().empty());
      // The catch takes the base type by reference, which keeps the dynamic type, so the cast can
      // show that this is not a located diagnostic.
      EXPECT_EQ(dynamic_cast<qdf::LocationException const*>(&failure), nullptr);
    }
  }
}

TEST(BuildDiagnostics, TheReservedCallFormsLocateAtTheReservedIdentifier) {
  // The two leading spaces put the call at column 2, which a location taken from the start of the
  // line would miss.
  ParseTree const call = items_of(parse_component("  internal_object_ref__(1, 2)")).child(0);
  using Make = qdf::LocationException (*)(ParseTree const&);
  struct Case {
    Make make;
    char const* name;
  };
  // One call serves all three makers: the name of the diagnostic comes from the maker, not from
  // the identifier in the tree.
  for (Case const& c : {Case{&make_invalid_object_ref_syntax, "InvalidObjectRefSyntax"},
                        {&make_invalid_value_ref_syntax, "InvalidValueRefSyntax"},
                        {&make_invalid_function_call_syntax, "InvalidFunctionCallSyntax"}})
    expect_located(c.make(call), {c.name, 0, 2, std::nullopt});
}

// Trees of shapes the parser never makes, as a caller may put them
// together: every read is checked.
TEST(BuildDiagnostics, TreesOfOtherShapesAreTheInternalAssertionUnexpectedParseTree) {
  using ts::id;
  using ts::leaf;
  using ts::node;
  using NT = NonTerminal;
  ASTBuilder const& builder = converting_builder();
  ParseTree const unit = leaf(TokenId::STRING, u"'m'");
  ParseTree const value = leaf(TokenId::VALUE, u"value");
  // Each lambda makes one malformed tree and reads it at once; they capture by reference and run
  // within this test, while the shared leaves still exist. The first three vary the value node:
  // nothing after x, three unit strings after it, and an empty row in place of a unit string.
  std::vector<std::function<void()>> const reads = {
      [&] {
        builder.buildExpr(node(NT::ValueExpr, {value, id(u"x")}));
      },
      [&] {
        builder.buildExpr(node(NT::ValueExpr, {value, id(u"x"), unit, unit, unit}));
      },
      [&] {
        builder.buildExpr(node(NT::ValueExpr, {value, id(u"x"), node(NT::Row)}));
      },
      [&] { builder.buildExpr(node(NT::ParenExpr, {leaf(TokenId::LP, u"")})); },
      [&] {
        // A string token of a single quote character is too short to have both an opening and a
        // closing quote.
        builder.buildExpr(node(NT::UnitExpression, {id(u"x"), leaf(TokenId::STRING, u"'")}));
      },
      [&] {
        builder.buildExpr(node(NT::Add, {id(u"x"), leaf(TokenId::PLUS, u"")}));
      },
      [&] {
        builder.buildExpr(node(NT::Matrix, {leaf(TokenId::LB, u""), id(u"x")}));
      },
      [&] { builder.buildExpr(node(NT::Subsref, {leaf(TokenId::NUMBER, u"1")})); },
      [&] {
        builder.buildExpr(node(NT::Subsref, {id(u"f"), leaf(TokenId::LP, u"")}));
      },
      [&] {
        // Both parentheses are present here, yet a bare identifier between them is refused.
        builder.buildExpr(node(NT::Subsref, {id(u"f"), leaf(TokenId::LP, u""), id(u"x"), leaf(TokenId::RP, u"")}));
      },
      [&] {
        builder.buildExpr(node(NT::EqnIfExpr, {leaf(TokenId::IF, u"if"), id(u"c")}));
      },
      [&] { builder.buildExpr(node(NT::FieldValueArray, {node(NT::AvPairs, {node(NT::AvPair, {id(u"a")})})})); },
      [&] { builder.buildVariable(id(u"x")); },
      [&] { builder.buildIdent(node(NT::Subsref, {id(u"x")})); },
      [&] { builder.buildSubscripts(id(u"x")); },
      [&] { builder.buildEqnNamedArgs(node(NT::EqnNamedArgList, {id(u"x")}), true); },
      [&] { builder.buildEqnAssertion(node(NT::EqnAssert, {leaf(TokenId::ASSERT_, u"assert")})); },
      [&] { builder.computeRange(node(NT::Row, {node(NT::Row)})); },
      [&] { builder.buildEqnItemList(id(u"x")); },
  };
  // The trees have no source text to trace, so a failure is told apart by its index, counted from
  // 0 in the order above.
  for (std::size_t i = 0; i < reads.size(); ++i) {
    try {
      reads[i]();
      // Not fatal, so the remaining reads are still tried. An exception not derived from
      // std::logic_error would leave the loop and fail the test as a whole.
      ADD_FAILURE() << "read " << i << ": no exception";
    } catch (std::logic_error const& error) {
      // what() returns a C string, so the characters have to be compared; EXPECT_EQ would compare
      // the pointers.
      EXPECT_STREQ(error.what(), "Unexpected parse tree.") << "read " << i;
    }
  }
}

TEST(BuildDiagnosticsDeathTest, ANodeOfNoExpressionKindStopsTheProcess) {
  ParseTree const statements = ts::node(NonTerminal::Stmts, {ts::id(u"x")});
  // The statement runs in a child process, so the test program survives it. The pattern is a
  // regular expression searched for in the child's error output, hence the escaped full stop.
  EXPECT_DEATH(plain_builder().buildExpr(statements), "Parse tree node not recognized\\.");
}

TEST(BuildDiagnosticsDeathTest, AModechartSectionOfAnotherKindStopsTheProcess) {
  // The outer nodes are of the kinds buildModechart expects, so the build gets as far as the
  // section inside; only that equations block is out of place.
  ParseTree const modechart =
      ts::node(NonTerminal::ModechartDefinition,
               {ts::leaf(TokenId::MODECHART, u"modechart"),
                ts::node(NonTerminal::ModechartInternal, {ts::node(NonTerminal::EquationsBlock)})});
  EXPECT_DEATH(plain_builder().buildModechart(modechart), "Parse tree node not recognized\\.");
}

TEST(BuildDiagnosticsDeathTest, ADeclarationItemOfAnotherKindStopsTheProcess) {
  // Keyword, attributes and list stand in their usual places, with the attributes empty, so that
  // the item in the list is what stops the build.
  ParseTree const block =
      ts::node(NonTerminal::ModelDeclarationBlock,
               {ts::leaf(TokenId::PARAMETERS, u"parameters"), ts::node(NonTerminal::AvPairs),
                ts::node(NonTerminal::ModelItemDeclarationList, {ts::node(NonTerminal::EqnItems)})});
  // A declaration item of the wrong kind ends with a message of its own, not the one the two tests
  // above expect.
  EXPECT_DEATH(plain_builder().buildDeclarationBlock(block), "invalid non terminal item");
}

}  // namespace
