/*
 * Pins the trees of whole files: models with their sections, and functions with definitions
 * blocks. Two table runners share the work: expect_files compares the complete tree of a text,
 * while expect_sections puts a body inside a model M and lets model_file build the expected frame,
 * so those rows spell out just the sections. One further test keeps its Parser alive to read the
 * function name and depth that the parse leaves in its record.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>
#include <veltrix/compiler/core/parser/parse/detail/ParserImpl.hpp>

#include "parser/parse/GrammarHelpers.hpp"

namespace veltrix::compiler::core {
namespace {

using test_support::parse_text;
using test_support::shape;

struct Case {
  char const* text;
  // Held as a std::string because some rows take the result of model_file, a temporary to which a
  // plain pointer would be left dangling.
  std::string tree;  // shape of the whole file
};

void expect_files(std::vector<Case> const& cases) {
  for (Case const& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(shape(parse_text(c.text)), c.tree);
  }
}

// The shape of a file holding one model M without attributes or base class,
// with the given section shapes.
std::string model_file(std::string const& sections) {
  // The four fixed children of Model are the keyword, the attributes, the name and the base class,
  // here "_" for none; sections follow from index 4. The blank is added just when there are
  // sections, so that an empty model ends in "_)". equation_shape relies on the same positions
  // when it reaches for child(1).child(4).
  return "FileGoal(ImportStmtList() Model(COMPONENT AvPairs() M _" + (sections.empty() ? "" : " " + sections) +
         ") VLXFunctions())";
}

struct SectionCase {
  char const* body;      // the text between "component M" and its "end"
  // Given in source order with one blank between sections, since the string is pasted unchanged
  // into the frame of model_file.
  char const* sections;  // shapes of the Model's children after the fourth
};

void expect_sections(std::vector<SectionCase> const& cases) {
  for (SectionCase const& c : cases) {
    SCOPED_TRACE(c.body);
    // The newlines around the body are supplied here, so a row needs none at either end. The
    // explicit std::string is required because a literal and a char pointer cannot be added.
    EXPECT_EQ(shape(parse_text(std::string("component M\n") + c.body + "\nend\n")), model_file(c.sections));
  }
}

// Attributes and base class keep their places when absent, as AvPairs() and "_". An argument list
// on the base class adds a child only if it has arguments: "B()" gives the same Baseclass as a
// bare B would.
TEST(GrammarFiles, ModelHeadersAndImports) {
  // In "import c.*" the dot and star arrive as the one token DOTMUL, which stays as a second child
  // after the path. That child is what separates a wildcard import from a plain one.
  expect_files({
      {"component M end", model_file("")},
      {"\n\ncomponent M\nend\n\n", model_file("")},
      {"import a.b\nimport c.*\ncomponent (x = 1) M\nend",
       "FileGoal(ImportStmtList(ImportStmt(IMPORT_ TypeSpecifier(a b)) ImportStmt(IMPORT_ TypeSpecifier(c) DOTMUL)) "
       "Model(COMPONENT AvPairs(AvPair(x EQUALS 1)) M _) VLXFunctions())"},
      {"import a; import b.c.d\ndomain D\nend",
       "FileGoal(ImportStmtList(ImportStmt(IMPORT_ TypeSpecifier(a)) ImportStmt(IMPORT_ TypeSpecifier(b c d))) "
       "Model(DDOMAIN AvPairs() D _) VLXFunctions())"},
      {"domain D < a.b\nend",
       "FileGoal(ImportStmtList() Model(DDOMAIN AvPairs() D Baseclass(TypeSpecifier(a b))) "
       "VLXFunctions())"},
      // The base class may stand on the next line.
      {"component M\n < a.b(k = 1)\nend",
       "FileGoal(ImportStmtList() Model(COMPONENT AvPairs() M Baseclass(TypeSpecifier(a b) "
       "EqnNamedArgList(EqnNamedArg(Subsref(k) EQUALS 1)))) VLXFunctions())"},
      {"component M < B()\nend",
       "FileGoal(ImportStmtList() Model(COMPONENT AvPairs() M Baseclass(TypeSpecifier(B))) "
       "VLXFunctions())"},
  });
}

// One node type serves all these blocks, and its first child, the keyword token, tells them apart.
// The separators between declarations are dropped, including the semicolon after "y = x".
TEST(GrammarFiles, DeclarationBlocks) {
  // The form of the left side picks the node. A name or a bracketed list with a value gives
  // ModelItemDeclaration, both with an IdTList; a bare name as in inputs gives
  // ModelItemUntypedDeclaration; and a name with sizes such as p(1, 2) gives
  // ObjectArrayItemDeclaration, whose sizes are a plain ExprList rather than EqnArgs.
  expect_sections({
      {"parameters\n a = 1\n [b, c] := 2\nend",
       "ModelDeclarationBlock(PARAMETERS AvPairs() ModelItemDeclarationList(ModelItemDeclaration(IdTList(a) EQUALS 1) "
       "ModelItemDeclaration(IdTList(b c) COLONEQUALS 2)) END)"},
      {"variables (unit = 'm')\n x = 0\nend\nintermediates\n\n y = x;\nend",
       "ModelDeclarationBlock(VARIABLES AvPairs(AvPair(unit EQUALS 'm')) "
       "ModelItemDeclarationList(ModelItemDeclaration(IdTList(x) EQUALS 0)) END) "
       "ModelDeclarationBlock(INTERMEDIATES AvPairs() ModelItemDeclarationList(ModelItemDeclaration(IdTList(y) EQUALS "
       "Subsref(x))) END)"},
      {"inputs\n u\n v = 1\nend\noutputs\n w\nend",
       "ModelDeclarationBlock(INPUTS AvPairs() ModelItemDeclarationList(ModelItemUntypedDeclaration(u) "
       "ModelItemDeclaration(IdTList(v) EQUALS 1)) END) "
       "ModelDeclarationBlock(OUTPUTS AvPairs() ModelItemDeclarationList(ModelItemUntypedDeclaration(w)) END)"},
      {"nodes\n p(1, 2) = P\n q = Q\n [r, s] = R\nend\ncomponents\n c = C\nend",
       "ModelDeclarationBlock(NODES AvPairs() ModelItemDeclarationList(ObjectArrayItemDeclaration(p LP ExprList(1 2) "
       "RP EQUALS Subsref(P)) ModelItemDeclaration(IdTList(q) EQUALS Subsref(Q)) ModelItemDeclaration(IdTList(r s) "
       "EQUALS Subsref(R))) END) "
       "ModelDeclarationBlock(COMPONENTS AvPairs() ModelItemDeclarationList(ModelItemDeclaration(IdTList(c) EQUALS "
       "Subsref(C))) END)"},
      {"parameters\nend", "ModelDeclarationBlock(PARAMETERS AvPairs() ModelItemDeclarationList() END)"},
  });
}

// A mode with one name holds that name directly, while a braced group keeps its braces around an
// IdList, so the internals do not sit at a fixed index. The entry part appears in ModeInternals as
// bare EqnUpdates, without a keyword.
TEST(GrammarFiles, Modecharts) {
  // A chain of arrows becomes one flat list: "a -> b -> c : y" is IdList(a b c) followed by the
  // condition, not two transitions. Transition drops its colon but InitialMode keeps it, and the
  // word true is read as a variable.
  expect_sections({
      {"modecharts\n mc = modechart\n  modes\n   mode a\n    equations\n     x == 1\n    end\n    entry\n     y = 2\n"
       "    end\n   end\n   mode {b, c}\n   end\n  end\n  transitions\n   a -> b : x > 1\n   a -> b -> c : y\n  end\n"
       "  initial\n   a : true\n  end\n end\nend",
       "ModechartBlock(MODECHARTS AvPairs() ModechartDeclarationList(ModechartDeclaration(mc EQUALS "
       "ModechartDefinition(MODECHART ModechartInternal(ModesSection(MODES ModeDeclarationList("
       "ModeDeclaration(MODE a ModeInternals(EquationsBlock(EQUATIONS AvPairs() EqnItems(Eq(Subsref(x) EQ 1)) END) "
       "EqnUpdates(EqnUpdate(y EQUALS 2))) END) ModeDeclaration(MODE LC IdList(b c) RC ModeInternals() END)) END) "
       "TransitionsSection(TRANSITIONS TransitionList(Transition(IdList(a b) Gt(Subsref(x) GT 1)) "
       "Transition(IdList(a b c) Subsref(y))) END) "
       "InitialSection(INITIAL InitialList(InitialMode(a COLON Subsref(true))) END)) END))) END)"},
      {"modecharts (k = 1)\nend",
       "ModechartBlock(MODECHARTS AvPairs(AvPair(k EQUALS 1)) ModechartDeclarationList() END)"},
  });
}

// Blocks whose items have little in common share this table. A star used as an endpoint, in a
// branch or in connect, shows as the token MUL in place of a Subsref, so code reading endpoints
// has to expect both.
TEST(GrammarFiles, AnnotationsBranchesConnectionsEquationsAndEvents) {
  // Pairs after "x :" belong to x up to the end of the line, so e = 5 is an annotation of x too.
  // In the events row the first when has one elsewhen with two updates; the second has neither,
  // yet still carries an empty EqnUpdates and an empty PossibleEqnElsewhen.
  expect_sections({
      // Pairs written on one line form one flat AvPairs.
      {"annotations\n a = 1, b = 2\n x : c = 3, e = 5\n [y, z] : d = 4\nend",
       "AnnotationsBlock(ANNOTATIONS AnnotationList(AvPairs(AvPair(a EQUALS 1) AvPair(b EQUALS 2)) "
       "ItemAnnotation(x COLON AvPairs(AvPair(c EQUALS 3) AvPair(e EQUALS 5))) "
       "ItemAnnotation(LB IdList(y z) RB COLON AvPairs(AvPair(d EQUALS 4)))) END)"},
      {"branches\n p : a -> b\n q : a -> *\n r : * -> b.c\nend",
       "BranchesBlock(BRANCHES ThroughList(Through(Subsref(p) COLON Subsref(a) ARROW Subsref(b)) "
       "Through(Subsref(q) COLON Subsref(a) ARROW MUL) Through(Subsref(r) COLON MUL ARROW Subsref(b DOT c))) END)"},
      {"connections\n connect(a, b, *)\n connect(c.p, d(2))\nend",
       "ConnectionsBlock(CONNECTIONS ConnectionList(Connection(CONNECT LP ConnectionArgList(Subsref(a) Subsref(b) MUL) "
       "RP) Connection(CONNECT LP ConnectionArgList(Subsref(c DOT p) Subsref(d LP EqnArgs(ExprList(2) "
       "EqnNamedArgList()) RP)) RP)) END)"},
      {"equations (k = 1)\n x == 1\n assert(x > 0)\nend",
       "EquationsBlock(EQUATIONS AvPairs(AvPair(k EQUALS 1)) EqnItems(Eq(Subsref(x) EQ 1) EqnAssert(ASSERT_ LP "
       "EqnArgs(ExprList(Gt(Subsref(x) GT 0)) EqnNamedArgList()) RP)) END)"},
      {"equations\nend", "EquationsBlock(EQUATIONS AvPairs() EqnItems() END)"},
      {"events\n when x > 1\n  y = 2\n elsewhen x < 0\n  y = 3; z = 4\n end\n when b end\nend",
       "EventsBlock(EVENTS EventList(WhenClause(Gt(Subsref(x) GT 1) EqnUpdates(EqnUpdate(y EQUALS 2)) "
       "PossibleEqnElsewhen(EqnElsewhen(Lt(Subsref(x) LT 0) EqnUpdates(EqnUpdate(y EQUALS 3) EqnUpdate(z EQUALS 4))))) "
       "WhenClause(Subsref(b) EqnUpdates() PossibleEqnElsewhen())) END)"},
  });
}

// ConditionalSection has four children whatever the source contains: the condition, its sections,
// the elseif list and the else part. The last two are empty nodes when unused, and no if, else or
// end token is kept. A for header is stored as an AvPair, with 1:3 as a two-part Colon.
TEST(GrammarFiles, ConditionalAndForSections) {
  expect_sections({
      {"if a\n equations\n  x == 1\n end\nelseif b\nelse\n equations\n  x == 2\n end\nend",
       "ConditionalSection(Subsref(a) ModelSections(EquationsBlock(EQUATIONS AvPairs() EqnItems(Eq(Subsref(x) EQ 1)) "
       "END)) OptElseifSection(ElseifSection(Subsref(b) ModelSections())) OptElseSection(ElseSection(ModelSections("
       "EquationsBlock(EQUATIONS AvPairs() EqnItems(Eq(Subsref(x) EQ 2)) END)))))"},
      {"if a\nend", "ConditionalSection(Subsref(a) ModelSections() OptElseifSection() OptElseSection())"},
      {"for i = 1:3\n equations\n  x(i) == i\n end\nend",
       "ForLoopSection(AvPair(i EQUALS Colon(1 COLON 3)) ModelSections(EquationsBlock(EQUATIONS AvPairs() "
       "EqnItems(Eq(Subsref(x LP EqnArgs(ExprList(Subsref(i)) EqnNamedArgList()) RP) EQ Subsref(i))) END)))"},
  });
}

// A function inside a model has statements as its body, so x is a bare name there and not
// Subsref(x). The definition has seven children in fixed order, and the fifth is the separator
// after the header, EOL or "_".
TEST(GrammarFiles, SetupFunctions) {
  // An empty list counts as none: "[] =" gives FcnNoOutputs and "f()" gives NoFcnInputs, the same
  // nodes as when the brackets are left out. In the first row the semicolon ends the assignment,
  // so the newline after it becomes a separate EOL in Stmts.
  expect_sections({
      {"function y = f(x)\n y = x;\nend",
       "NonExprStmt(ClosedFcnDef(FUNCTION_TOKEN FcnOneOutput(y EQUALS) f FcnInputs(LP IdList(x) RP) EOL "
       "Stmts(ExprStmt(Assign(y EQUALS x) SEMI) EOL) END))"},
      // Nothing between the name and END: no separator, an empty body.
      {"function f end", "NonExprStmt(ClosedFcnDef(FUNCTION_TOKEN FcnNoOutputs() f NoFcnInputs() _ Stmts() END))"},
      {"function [a, b] = f(x)\nend",
       "NonExprStmt(ClosedFcnDef(FUNCTION_TOKEN FcnManyOutputs(LB IdList(a b) RB EQUALS) f FcnInputs(LP IdList(x) RP) "
       "EOL Stmts() END))"},
      {"function [] = f()\nend",
       "NonExprStmt(ClosedFcnDef(FUNCTION_TOKEN FcnNoOutputs() f NoFcnInputs() EOL Stmts() END))"},
      {"function y = end(x)\nend",
       "NonExprStmt(ClosedFcnDef(FUNCTION_TOKEN FcnOneOutput(y EQUALS) end FcnInputs(LP IdList(x) RP) EOL Stmts() "
       "END))"},
      {"function a.b()\nend",
       "NonExprStmt(ClosedFcnDef(FUNCTION_TOKEN FcnNoOutputs() Dot(a b) NoFcnInputs() EOL "
       "Stmts() END))"},
  });
}

// The name outlives the function's end, which is why g and not f is found after two functions. A
// dotted name is recorded as the joined text "a.b", although the tree splits it into Dot(a b).
TEST(GrammarFiles, TheRecordKeepsTheNameOfTheFunctionClosedLast) {
  struct NameCase {
    char const* body;
    std::u16string name;
  };
  for (NameCase const& c : {NameCase{"function f\nend\nfunction g\nend", u"g"},
                            NameCase{"function y = end(x)\nend", u"end"}, NameCase{"function a.b()\nend", u"a.b"}}) {
    SCOPED_TRACE(c.body);
    // Built here rather than through parse_text, because the record has to be read after the
    // parse.
    Parser parser(qdf::AsciiString(std::string("component M\n") + c.body + "\nend\n"), qdf::FileName());
    parser.parse();
    EXPECT_EQ(parser.impl()->functionName.str(), c.name);
    // Back at 0, since each function opened by these texts is also closed.
    EXPECT_EQ(parser.impl()->openFunctionDepth, 0);
  }
}

// Outside a model a function holds definitions blocks instead of statements, and its outputs are
// an IdList even when there is just one.
TEST(GrammarFiles, FunctionsWrittenInTheLanguage) {
  // In a file without a model the first function takes the second child of FileGoal, where the
  // model would stand, and the rest go into VLXFunctions. After a model even the first function
  // goes into VLXFunctions. Code that collects all functions therefore has to look in both places.
  expect_files({
      {"function y = f(x)\ndefinitions\ny = x\nend\nend",
       "FileGoal(ImportStmtList() VLXFunction(IdList(y) f FcnInputs(LP IdList(x) RP) VLXFunctionDefinitionsBlock("
       "DEFINITIONS AvPairs() VLXFunctionEqnItems(EqnDecl(IdTList(y) Subsref(x))) END)) VLXFunctions())"},
      {"function [a, b] = f(x)\n definitions (k = 1)\n  [a, b] = g(x)\n  assert(x > 0)\n end\n definitions\n end\nend",
       "FileGoal(ImportStmtList() VLXFunction(IdList(a b) f FcnInputs(LP IdList(x) RP) "
       "VLXFunctionDefinitionsBlock(DEFINITIONS AvPairs(AvPair(k EQUALS 1)) VLXFunctionEqnItems(EqnDecl(IdTList(a b) "
       "Subsref(g LP EqnArgs(ExprList(Subsref(x)) EqnNamedArgList()) RP)) EqnAssert(ASSERT_ LP "
       "EqnArgs(ExprList(Gt(Subsref(x) GT 0)) EqnNamedArgList()) RP)) END) VLXFunctionDefinitionsBlock(DEFINITIONS "
       "AvPairs() VLXFunctionEqnItems() END)) VLXFunctions())"},
      {"import p.q\nfunction y = f()\ndefinitions\nend\nend\nfunction z = g\ndefinitions\nend\nend\n",
       "FileGoal(ImportStmtList(ImportStmt(IMPORT_ TypeSpecifier(p q))) VLXFunction(IdList(y) f NoFcnInputs() "
       "VLXFunctionDefinitionsBlock(DEFINITIONS AvPairs() VLXFunctionEqnItems() END)) "
       "VLXFunctions(VLXFunction(IdList(z) g NoFcnInputs() VLXFunctionDefinitionsBlock(DEFINITIONS AvPairs() "
       "VLXFunctionEqnItems() END))))"},
      {"component M\nend\nfunction y = g(x)\ndefinitions\ny = x\nend\nend\n",
       "FileGoal(ImportStmtList() Model(COMPONENT AvPairs() M _) VLXFunctions(VLXFunction(IdList(y) g "
       "FcnInputs(LP IdList(x) RP) VLXFunctionDefinitionsBlock(DEFINITIONS AvPairs() "
       "VLXFunctionEqnItems(EqnDecl(IdTList(y) Subsref(x))) END))))"},
  });
}

}  // namespace
}  // namespace veltrix::compiler::core
