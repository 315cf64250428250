#include <gtest/gtest.h>

#include <exception>
#include <qdf/AsciiString.hpp>
#include <qdf/FileName.hpp>
#include <qdf/Warning.hpp>
#include <string>
#include <tk/i18n.hpp>
#include <vector>
#include <veltrix/compiler/core/parser/ast/ImportStmt.hpp>
#include <veltrix/compiler/core/parser/ast/Model.hpp>
#include <veltrix/compiler/core/parser/ast/NamedArgumentName.hpp>
#include <veltrix/compiler/core/parser/ast/VLXFunction.hpp>
#include <veltrix/compiler/core/parser/parse/Parser.hpp>

#include "BodyHelpers.hpp"

namespace ast_test {
namespace {

// The first error or warning the parser gives for `text` as the file M.vlx,
// or nothing.
std::string complaint(std::u16string const& text) {
  std::string warning;
  qdf::Warning::ScopedHandler const capture([&](qdf::Message const&) { warning = "a warning"; });
  try {
    Parser parser(qdf::AsciiString(tk::i18n::to_string(text)), qdf::FileName(u"M.vlx"));
    parser.parse();
  } catch (std::exception const& e) {
    return e.what();
  }
  return warning;
}

// As a file of the model prints: a comment line naming it, the imports, the
// model, an empty line and each local function followed by an empty line.
std::u16string file_text(std::vector<ImportStmt> const& imports, Model const& model,
                         std::vector<VLXFunction> const& functions) {
  std::u16string text = u"% M.vlx\n";
  for (ImportStmt const& import : imports) text += import.string(0) + u";\n";
  text += model.string(0, 2) + u"\n";
  for (VLXFunction const& function : functions) text += function.string(0, 2) + u"\n";
  return text;
}

TEST(ModelParseBack, AFileWithEveryKindOfBlockReadsAgainWithoutAComplaint) {
  // A conditional section whose branches hold a for loop, itself holding a
  // conditional section, beside a for loop of the body.
  Body inner;
  inner.equations = {equations({equation("x", "1"), assertion("x")})};
  Body loopBody;
  loopBody.conditionals = {conditional(variable("c"), inner.declarative())};
  inner.loops = {loop(loopBody.semantic(), "j")};
  ConditionalSection const section(IfSection(variable("c"), inner.declarative()),
                                   {ElseifSection(variable("d"), inner.declarative())},
                                   ElseSection(inner.declarative()));
  Body body;
  body.declarations = {parameters(), DeclarationBlock(MemberType::VARIABLE, {pair("Access", "1")}, {}, qdf::Location())};
  body.branches = {branches()};
  body.connections = {connections()};
  body.equations = {equations({equation("y", "2")})};
  body.events = {events()};
  body.modecharts = {modecharts()};
  body.annotations = {annotations()};
  body.conditionals = {section};
  body.loops = {loop(inner.semantic())};

  ClassInitializer const base(Name("lib.Base"), {NamedArgument(NamedArgumentName(variable("p")), number("1")),
                                                 NamedArgument(NamedArgumentName(variable("q")), number("2"), true)});
  Model const model(ModelType::component, ident("M"), base, body.declarative(), {pair("a", "1"), pair("b", "2")},
                    FileSource::open, ParseTree(), qdf::Location());
  kerv::core::tmpl::Expressions<OptIdent> const y{OptIdent(ident("y"))};
  VLXFunction const local(ident("f"), idents({"y"}), idents({"x"}),
                          kerv::core::tmpl::Expressions1<DefinitionsBlock>{DefinitionsBlock(
                              {FunctionEqnItem(IdListValuePair(y, variable("x"), false))}, {pair("a", "1")},
                              qdf::Location())},
                          FileSource::open);
  std::u16string const text =
      file_text({ImportStmt(Name("lib.sub"), false, qdf::Location()), ImportStmt(Name("lib"), true, qdf::Location())},
                model, {local});
  EXPECT_EQ(complaint(text), "") << tk::i18n::to_string(text);
}

}  // namespace
}  // namespace ast_test
