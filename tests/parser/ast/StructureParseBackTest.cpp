#include <gtest/gtest.h>

#include <string>
#include <tk/i18n.hpp>
#include <vector>
#include <veltrix/compiler/core/parser/ast/AnnotationsBlock.hpp>
#include <veltrix/compiler/core/parser/ast/ClassInitializer.hpp>
#include <veltrix/compiler/core/parser/ast/DeclarationBlock.hpp>
#include <veltrix/compiler/core/parser/ast/Expr.hpp>
#include <veltrix/compiler/core/parser/ast/ImportStmt.hpp>
#include <veltrix/compiler/core/parser/ast/NamedArgumentName.hpp>

#include "PrintHelpers.hpp"
#include "StructureHelpers.hpp"

namespace ast_test {
namespace {

std::string complaint(std::u16string const& text) { return file_complaint(tk::i18n::to_string(text)); }

// A file of the imports, each followed by ";", and the model M with the base
// class and the blocks, each followed by a line end.
std::u16string file(std::vector<ImportStmt> const& imports, ClassInitializer const& base,
                    std::vector<std::u16string> const& blocks) {
  std::u16string text;
  for (ImportStmt const& import : imports) text += import.string(0) + u";\n";
  text += u"component M < " + base.string() + u"\n";
  for (std::u16string const& block : blocks) text += block + u"\n";
  return text + u"end\n";
}

DeclarationItem names(std::initializer_list<char const*> ids, Expr const& value, bool colonEquals = false) {
  kerv::core::tmpl::Expressions<OptIdent> list;
  for (char const* id : ids) list.push_back(OptIdent(ident(id)));
  return IdListValuePair(list, value, colonEquals);
}

TEST(StructureParseBack, PrintedFormsReadAgain) {
  std::vector<ImportStmt> const imports{ImportStmt(Name("x.y"), true, qdf::Location()),
                                        ImportStmt(Name("x.y"), false, qdf::Location()),
                                        ImportStmt(Name("lib"), false, qdf::Location())};
  std::vector<ClassInitializer> const bases{
      ClassInitializer(Name("Base"), {}),
      ClassInitializer(Name("lib.Base"), {NamedArgument(NamedArgumentName(variable("a")), number("1")),
                                          NamedArgument(NamedArgumentName(variable("b")), number("2"), true)})};

  using Attributes = kerv::core::tmpl::Expressions<IdentValuePair>;
  using Items = kerv::core::tmpl::Expressions<DeclarationItem>;
  Attributes const attributes{pair("a", "1"), pair("b", "2")};
  Items const valued{names({"p"}, number("1")), names({"m", "n"}, number("2")), names({"k"}, variable("p"), true)};
  Items const bare{DeclarationItem(ident("u")), names({"v"}, number("1"))};
  Items const elements{ObjectArrayElementDecl(IdParenIds(ident("nd"), idents({"i"})), variable("e")),
                       ObjectArrayElementDecl(IdParenIds(ident("ne"), idents({"i", "j"})),
                                              OpExpr(OpExprType::ADD, variable("e"), number("1"), qdf::Range()))};

  std::vector<std::u16string> blocks;
  // A throughs section is refused as deprecated; modecharts have blocks of
  // their own.
  for (MemberType::Value type :
       {MemberType::VARIABLE, MemberType::PARAMETER, MemberType::INTERMEDIATE, MemberType::COMPONENT})
    for (Attributes const& a : {Attributes(), attributes}) {
      blocks.push_back(DeclarationBlock(type, a, {}, qdf::Location()).string(2, 2));
      blocks.push_back(DeclarationBlock(type, a, valued, qdf::Location()).string(2, 2));
    }
  for (MemberType::Value type : {MemberType::INPUT, MemberType::OUTPUT})
    blocks.push_back(DeclarationBlock(type, attributes, bare, qdf::Location()).string(0, 3));
  for (MemberType::Value type : {MemberType::NODE, MemberType::COMPONENT})
    blocks.push_back(DeclarationBlock(type, {}, elements, qdf::Location()).string(4, 2));
  blocks.push_back(AnnotationsBlock({}, {}, qdf::Location()).string(2, 2));
  blocks.push_back(AnnotationsBlock({pair("a", "1"), pair("b", "2")},
                                    {MemberAnnotation(idents({"x"}), {pair("c", "3")}),
                                     MemberAnnotation(idents({"y", "z"}), {pair("d", "4"), pair("e", "5")})},
                                    qdf::Location())
                       .string(2, 2));

  for (ClassInitializer const& base : bases) {
    std::u16string const text = file(imports, base, blocks);
    EXPECT_EQ(complaint(text), "") << tk::i18n::to_string(text);
  }
}

}  // namespace
}  // namespace ast_test
