/*
 * Checks that the named child positions in the children namespace agree with the trees the parser
 * really builds. A test parses a short source text, finds the first node of a given nonterminal
 * and compares the printed shape of the children at the named positions with the expected text.
 * Most of this runs through expect_children, which parses afresh on each call, so the checks share
 * no tree. Code that reads a tree through these positions depends on them, so a grammar change
 * that adds, drops or reorders children should show up here as a mismatch.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>
#include <veltrix/compiler/core/parser/ast/OpExpr.hpp>
#include <veltrix/compiler/core/parser/parse/detail/ChildPositions.hpp>

#include "parser/parse/GrammarHelpers.hpp"

namespace veltrix::compiler::core {
namespace {

using test_support::in_equations;
using test_support::parse_text;
using test_support::shape;
using NT = NonTerminal;

// The first node of `code` in the tree, depth first.
ParseTree const* find_node(ParseTree const& root, NT::Value code) {
  // An explicit stack replaces recursion. The result points into the tree under root, so that tree
  // must outlive it; a temporary tree will do only when the result is used within the same full
  // expression.
  std::vector<ParseTree const*> pending{&root};
  while (!pending.empty()) {
    ParseTree const& tree = *pending.back();
    pending.pop_back();
    // Terminals are dropped before their code is looked at, so a token whose code happens to equal
    // the wanted value can't be returned.
    if (tree.type() != ParseTreeData::NONTERMINAL) continue;
    if (tree.code() == code) return &tree;
    // Children are pushed last to first, so child 0 is popped next and the walk runs in source
    // order, parent before child. With children A and B the stack holds B, A and A is visited with
    // all its descendants before B. Tests that expect the outermost or earliest node rely on this
    // order.
    for (std::size_t i = tree.count(); i-- > 0;) pending.push_back(&tree.child(i));
  }
  return nullptr;
}

// A named position and the shape the parser puts there.
struct Child {
  std::size_t position;
  std::string shape;
};

// Tests just the positions listed in expected; other children and the total count go unchecked,
// which is why some tests compare count() separately. The ASSERT macros return from this function
// alone, so after a failure here the calling test still goes on to its next check.
void expect_children(std::string const& text, NT::Value code, std::vector<Child> const& expected) {
  // Adds the source text to failure messages, since many calls come from loops or reuse the same
  // line.
  SCOPED_TRACE(text);
  ParseTree const root = parse_text(text);
  ParseTree const* node = find_node(root, code);
  ASSERT_NE(node, nullptr) << "no " << NonTerminal::name(code);
  for (Child const& child : expected) {
    // Must come before child() is called: a position past the end then ends the check with a
    // message instead of reading a child that isn't there.
    ASSERT_LT(child.position, node->count());
    EXPECT_EQ(shape(node->child(child.position)), child.shape) << "at " << child.position;
  }
}

std::string spelled(NT::Value code) {
  // Goes from nonterminal to operator type to spelling, so the loops below can build source text
  // from a list of codes without a second table of operators. The copy narrows each UTF-16 unit to
  // one char, which keeps ASCII spellings intact.
  std::u16string const text = OpExpr::typeString(OpExpr::operatorType(code));
  return std::string(text.begin(), text.end());
}

TEST(ChildPositions, OperatorOperandsAreWhereTheGrammarPutsThem) {
  // The codes come from the same struct as the positions, so a code added to that list is tested
  // with no change here. Operands are told apart by name, a on the left and b on the right, so
  // swapped positions would fail.
  for (NT::Value code : children::Binary::codes) {
    using Shape = children::Binary;
    std::string const op = spelled(code);
    expect_children(in_equations("a " + op + " b"), code, {{Shape::left, "Subsref(a)"}, {Shape::right, "Subsref(b)"}});
    ParseTree const root = parse_text(in_equations("a " + op + " b"));
    // The operator token differs from code to code, so only its being a terminal is checked, not
    // its name.
    EXPECT_EQ(find_node(root, code)->child(Shape::op).type(), ParseTreeData::TERMINAL);
  }
  for (NT::Value code : children::Prefix::codes)
    expect_children(in_equations(spelled(code) + "a"), code, {{children::Prefix::operand, "Subsref(a)"}});
  // The sign belongs to a node of its own inside the power: in "a ^ -b" the node looked up is the
  // MinusExponent, and its operand is b, not a.
  for (auto [sign, code] : {std::pair{"-", NT::MinusExponent}, {"+", NT::PlusExponent}, {"~", NT::NotExponent}})
    expect_children(in_equations(std::string("a ^ ") + sign + "b"), code,
                    {{children::SignedExponent::operand, "Subsref(b)"}});
  // Directly after a name the quote is read as the transpose operator and not as the start of a
  // string, hence the TRANS token.
  expect_children(in_equations("a'"), NT::Transpose,
                  {{children::Postfix::operand, "Subsref(a)"}, {children::Postfix::op, "TRANS"}});
  expect_children(in_equations("a.'"), NT::DotTranspose,
                  {{children::Postfix::operand, "Subsref(a)"}, {children::Postfix::op, "DOTTRANS"}});
  // Both spellings must give the same node with the same layout, although the keyword comes first
  // in one text and last in the other. Code reading the node need not know which was written.
  for (std::string const text : {"der(a)", "a.der"})
    expect_children(in_equations(text), children::Der::code,
                    {{children::Der::keyword, "DER"}, {children::Der::operand, "Subsref(a)"}});
  using Colon3 = children::Colon3;
  // With three parts the middle one is the step, so in a:b:c the last value is c and b is the
  // increment.
  expect_children(in_equations("a:b:c"), Colon3::code,
                  {{Colon3::first, "Subsref(a)"}, {Colon3::step, "Subsref(b)"}, {Colon3::last, "Subsref(c)"}});
}

TEST(ChildPositions, ExpressionFormsAreWhereTheGrammarPutsThem) {
  using namespace children;
  expect_children(in_equations("(a)"), ParenExpr::code,
                  {{ParenExpr::open, "LP"}, {ParenExpr::expr, "Subsref(a)"}, {ParenExpr::close, "RP"}});
  // A comma stays within a row and a semicolon starts a new one, so "[a, b; c]" gives one row of
  // two entries and one row of a single entry.
  expect_children(in_equations("[a, b; c]"), Matrix::code,
                  {{Matrix::open, "LB"},
                   {Matrix::rows, "ArrayBody(Row(Subsref(a) Subsref(b)) Row(Subsref(c)))"},
                   {Matrix::close, "RB"}});
  expect_children(in_equations("value(a, 'm', 't')"), ValueExpr::code,
                  {{ValueExpr::keyword, "VALUE"},
                   {ValueExpr::value, "Subsref(a)"},
                   {ValueExpr::unit, "'m'"},
                   {ValueExpr::text, "'t'"}});
  // The text argument is optional and leaves no placeholder when omitted, so the two forms have
  // different counts. The count has to be checked before the text position is read.
  EXPECT_EQ(find_node(parse_text(in_equations("value(a, 'm')")), ValueExpr::code)->count(),
            ValueExpr::count_without_text);
  EXPECT_EQ(find_node(parse_text(in_equations("value(a, 'm', 't')")), ValueExpr::code)->count(),
            ValueExpr::count_with_text);
  // Braces start two different nodes: a comma and a unit give this one, while "{a = 1}" further
  // down gives a FieldValueArray.
  expect_children(in_equations("{a, 'm'}"), UnitExpression::code,
                  {{UnitExpression::expr, "Subsref(a)"}, {UnitExpression::unit, "'m'"}});
  // One text with all the branches serves the outer node and both inner ones. The names c, a, d, b
  // and e are all different, so a condition mistaken for a body, or one branch for another, can't
  // pass.
  std::string const ifText = in_equations("if c, a elseif d, b else e end");
  expect_children(ifText, EqnIfExpr::code,
                  {{EqnIfExpr::keyword, "IF"},
                   {EqnIfExpr::condition, "Subsref(c)"},
                   {EqnIfExpr::items, "EqnItems(Subsref(a))"},
                   {EqnIfExpr::elseifs, "PossibleEqnElseif(ElseifStmt(Subsref(d) EqnItems(Subsref(b))))"},
                   {EqnIfExpr::elsePart, "EqnElseExpr(EqnItems(Subsref(e)))"},
                   {EqnIfExpr::end, "END"}});
  expect_children(ifText, EqnElseif::code,
                  {{EqnElseif::condition, "Subsref(d)"}, {EqnElseif::items, "EqnItems(Subsref(b))"}});
  expect_children(ifText, EqnElseExpr::code, {{EqnElseExpr::items, "EqnItems(Subsref(e))"}});
  // The tilde for an ignored output stays in the id list as an entry of its own, so the names keep
  // their places: x is first and ~ second.
  std::string const letText = in_equations("let [x, ~] = f in x end");
  expect_children(letText, EqnLetExpr::code,
                  {{EqnLetExpr::keyword, "LET"},
                   {EqnLetExpr::declarations, "EqnDecls(EqnDecl(IdTList(x ~) Subsref(f)))"},
                   {EqnLetExpr::items, "EqnItems(Subsref(x))"}});
  expect_children(letText, EqnDecl::code, {{EqnDecl::ids, "IdTList(x ~)"}, {EqnDecl::value, "Subsref(f)"}});
  expect_children(in_equations("{a = 1}"), FieldValueArray::code,
                  {{FieldValueArray::pairs, "AvPairs(AvPair(a EQUALS 1))"}});
  // NameValuePair describes two nonterminals, AvPair here and EqnUpdate in the next check, so both
  // have to keep name, operator and value in the same order.
  expect_children(in_equations("{a = 1}"), NT::AvPair,
                  {{NameValuePair::name, "a"}, {NameValuePair::op, "EQUALS"}, {NameValuePair::value, "1"}});
  // Needs a whole component, because the assignment must stand in a when clause of an events block
  // to become an EqnUpdate.
  expect_children("component M\nevents\n  when c\n    x = 1\n  end\nend\nend\n", NT::EqnUpdate,
                  {{NameValuePair::name, "x"}, {NameValuePair::op, "EQUALS"}, {NameValuePair::value, "1"}});
}

TEST(ChildPositions, NamesCallsAndAssertionsAreWhereTheGrammarPutsThem) {
  using namespace children;
  // After the closing parenthesis come the dot and then the next name, so b sits two places past
  // close_after_id.
  std::size_t const b = EqnName::close_after_id + 2;
  expect_children(in_equations("a(1).b"), EqnName::code,
                  {{EqnName::first, "a"},
                   {EqnName::after_id, "LP"},
                   {EqnName::arguments_after_id, "EqnArgs(ExprList(1) EqnNamedArgList())"},
                   {EqnName::close_after_id, "RP"},
                   {EqnName::close_after_id + 1, "DOT"},
                   {b, "b"}});
  // Without parentheses the dot itself is at after_id. The token there tells whether arguments
  // follow, and the argument positions have meaning only when it is LP.
  expect_children(in_equations("a.b"), EqnName::code, {{EqnName::first, "a"}, {EqnName::after_id, "DOT"}});
  // A bare colon counts as a positional argument and shows up as the token COLON, while n = 1 goes
  // to the separate named list.
  std::string const call = in_equations("f(x, :, n = 1)");
  expect_children(call, EqnCall::code,
                  {{EqnCall::name, "f"},
                   {EqnCall::open, "LP"},
                   {EqnCall::arguments,
                    "EqnArgs(ExprList(Subsref(x) COLON) EqnNamedArgList(EqnNamedArg(Subsref(n) "
                    "EQUALS 1)))"},
                   {EqnCall::close, "RP"}});
  EXPECT_EQ(find_node(parse_text(call), EqnCall::code)->count(), EqnCall::count);
  expect_children(call, EqnArgs::code,
                  {{EqnArgs::positional, "ExprList(Subsref(x) COLON)"},
                   {EqnArgs::named, "EqnNamedArgList(EqnNamedArg(Subsref(n) EQUALS 1))"}});
  // The token at op keeps the spelling: ":=" gives COLONEQUALS where "=" gives EQUALS, at the same
  // position.
  expect_children(in_equations("f(n := 1)"), EqnNamedArg::code,
                  {{EqnNamedArg::name, "Subsref(n)"}, {EqnNamedArg::op, "COLONEQUALS"}, {EqnNamedArg::value, "1"}});
  // The arguments use the same EqnArgs node as a call. With no named argument the named list is
  // empty but still present, so its position stays valid.
  expect_children(in_equations("assert(x)"), EqnAssert::code,
                  {{EqnAssert::keyword, "ASSERT_"},
                   {EqnAssert::open, "LP"},
                   {EqnAssert::arguments, "EqnArgs(ExprList(Subsref(x)) EqnNamedArgList())"},
                   {EqnAssert::close, "RP"}});
}

TEST(ChildPositions, FilesModelsAndEquationsBlocksAreWhereTheGrammarPutsThem) {
  using namespace children;
  // The smallest input that fills the file and model nodes. It has no imports, functions,
  // attributes or base class, which shows that absent parts leave an empty list or the placeholder
  // "_" and don't shift the children after them.
  std::string const text = "component M\nequations\nx\nend\nend\n";
  expect_children(text, FileGoal::code,
                  {{FileGoal::imports, "ImportStmtList()"},
                   {FileGoal::main,
                    "Model(COMPONENT AvPairs() M _ EquationsBlock(EQUATIONS AvPairs() "
                    "EqnItems(Subsref(x)) END))"},
                   {FileGoal::functions, "VLXFunctions()"}});
  // The equations block is a direct child of the model node, with no list node between them; that
  // is why the position is named for the first section.
  expect_children(text, Model::code,
                  {{Model::type, "COMPONENT"},
                   {Model::attributes, "AvPairs()"},
                   {Model::name, "M"},
                   {Model::base_class, "_"},
                   {Model::first_section, "EquationsBlock(EQUATIONS AvPairs() EqnItems(Subsref(x)) END)"}});
  expect_children(text, EquationsBlock::code,
                  {{EquationsBlock::keyword, "EQUATIONS"},
                   {EquationsBlock::attributes, "AvPairs()"},
                   {EquationsBlock::items, "EqnItems(Subsref(x))"},
                   {EquationsBlock::end, "END"}});
}

TEST(ChildPositions, SetupStatementsAreWhereTheGrammarPutsThem) {
  using namespace children;
  // Newlines count inside a function body: they appear as EOL children in the expected shapes. The
  // elseif branch is left empty on purpose, and its body is then a Stmts holding just the EOL
  // after the condition.
  std::string const text =
      "component M\nfunction setup\nif c\n  a.b(1) = 2;\nelseif d\nelse\n  [x] = f;\nend\nend\nend\n";
  expect_children(text, ClosedFcnDef::code,
                  {{ClosedFcnDef::keyword, "FUNCTION_TOKEN"},
                   {ClosedFcnDef::body,
                    "Stmts(NonExprStmt(IfStmt(IF c Stmts(EOL ExprStmt(Assign(Subsref(Dot(a DOT b) LP ExprList(1) RP) "
                    "EQUALS 2) SEMI) EOL) PossibleElseif(ElseifStmt(ELSEIF d Stmts(EOL))) Else(ELSE Stmts(EOL "
                    "ExprStmt(MultiAssign(Matrix(LB ArrayBody(Row(x)) RB) EQUALS f) SEMI) EOL)) END) EOL))"}});
  // The tree is kept in a variable because setup points into it.
  ParseTree const root = parse_text(text);
  // Two NonExprStmt nodes are nested here, one around the function and one around the if inside
  // it. The walk visits a parent first, so this is the outer one, and its statement must be the
  // function.
  ParseTree const* const setup = find_node(root, NonExprStmt::code);
  ASSERT_NE(setup, nullptr);
  EXPECT_TRUE(setup->child(NonExprStmt::statement).isNonTerminalType(ClosedFcnDef::code));
  expect_children(text, IfStmt::code,
                  {{IfStmt::keyword, "IF"},
                   {IfStmt::condition, "c"},
                   {IfStmt::elseifs, "PossibleElseif(ElseifStmt(ELSEIF d Stmts(EOL)))"},
                   {IfStmt::end, "END"}});
  // Here the clause keeps its ELSEIF token as a child, unlike the elseif in an equations block,
  // whose children are just the condition and the items. The two need separate position sets even
  // though both print as ElseifStmt.
  expect_children(
      text, ElseifClause::code,
      {{ElseifClause::keyword, "ELSEIF"}, {ElseifClause::condition, "d"}, {ElseifClause::body, "Stmts(EOL)"}});
  expect_children(text, Else::code, {{Else::keyword, "ELSE"}});
  expect_children(text, ExprStmt::code, {{ExprStmt::terminator, "SEMI"}});
  // Assignment serves both Assign and MultiAssign. Brackets on the left select MultiAssign even
  // for a single name, as in "[x] = f", and the target is then a Matrix.
  expect_children(text, NT::Assign,
                  {{Assignment::target, "Subsref(Dot(a DOT b) LP ExprList(1) RP)"},
                   {Assignment::equals, "EQUALS"},
                   {Assignment::value, "2"}});
  expect_children(text, NT::MultiAssign, {{Assignment::target, "Matrix(LB ArrayBody(Row(x)) RB)"}});
  // In function statements a bare name such as c is not wrapped in a Subsref, so the first match
  // is a.b(1) and not the condition of the if.
  expect_children(text, SubscriptedVariable::code,
                  {{SubscriptedVariable::head, "Dot(a DOT b)"},
                   {SubscriptedVariable::open, "LP"},
                   {SubscriptedVariable::arguments, "ExprList(1)"},
                   {SubscriptedVariable::close, "RP"}});
  // A dotted name nests in a Dot node here, whereas in equations its parts are listed flat in one
  // node, as in Subsref(a DOT i).
  expect_children(text, Dot::code, {{Dot::head, "a"}, {Dot::dot, "DOT"}, {Dot::field, "b"}});
}

TEST(ChildPositions, ImportsBaseClassesDeclarationsAndAnnotationsAreWhereTheGrammarPutsThem) {
  using namespace children;
  // One component supplies an import, a base class and several kinds of declaration. The lookup
  // takes the first match, so the order of the text decides which declaration a check sees.
  std::string const text =
      "import a.b.*;\ncomponent M < B(k = 1)\n  components\n    c(i) = C\n  end\n  inputs\n    u\n"
      "    [x, ~] := 1\n  end\n  annotations\n    x : T = 1\n    [y, z] : T = 2\n  end\nend\n";
  // The dots between the names are dropped from the TypeSpecifier, while the final ".*" stays as a
  // single DOTMUL token after it.
  expect_children(
      text, ImportStmt::code,
      {{ImportStmt::keyword, "IMPORT_"}, {ImportStmt::name, "TypeSpecifier(a b)"}, {ImportStmt::all, "DOTMUL"}});
  EXPECT_EQ(find_node(parse_text(text), ImportStmt::code)->count(), ImportStmt::count_unqualified);
  expect_children(text, Baseclass::code,
                  {{Baseclass::name, "TypeSpecifier(B)"},
                   {Baseclass::arguments, "EqnNamedArgList(EqnNamedArg(Subsref(k) EQUALS 1))"}});
  // Empty parentheses give the same count as having no arguments, so "B()" has no argument list to
  // read.
  EXPECT_EQ(find_node(parse_text("component M < B()\nend\n"), Baseclass::code)->count(),
            Baseclass::count_without_arguments);
  // The parentheses of c(i) are kept as children, so the index list and the value are not adjacent
  // to the name and the operator as they would be in a plain declaration.
  expect_children(text, ModelDeclarationBlock::code,
                  {{ModelDeclarationBlock::keyword, "COMPONENTS"},
                   {ModelDeclarationBlock::attributes, "AvPairs()"},
                   {ModelDeclarationBlock::items,
                    "ModelItemDeclarationList(ObjectArrayItemDeclaration(c LP "
                    "ExprList(Subsref(i)) RP EQUALS Subsref(C)))"},
                   {ModelDeclarationBlock::end, "END"}});
  expect_children(text, ObjectArrayItemDeclaration::code,
                  {{ObjectArrayItemDeclaration::name, "c"},
                   {ObjectArrayItemDeclaration::indices, "ExprList(Subsref(i))"},
                   {ObjectArrayItemDeclaration::value, "Subsref(C)"}});
  expect_children(text, ModelItemUntypedDeclaration::code, {{ModelItemUntypedDeclaration::name, "u"}});
  expect_children(text, ModelItemDeclaration::code,
                  {{ModelItemDeclaration::ids, "IdTList(x ~)"},
                   {ModelItemDeclaration::op, "COLONEQUALS"},
                   {ModelItemDeclaration::value, "1"}});
  // KeywordList is shared by several block types, here and in the behaviour test: keyword, items
  // and end must have the same places in all of them.
  expect_children(text, NT::AnnotationsBlock,
                  {{KeywordList::keyword, "ANNOTATIONS"},
                   {KeywordList::items,
                    "AnnotationList(ItemAnnotation(x COLON AvPairs(AvPair(T EQUALS 1))) "
                    "ItemAnnotation(LB IdList(y z) RB COLON AvPairs(AvPair(T EQUALS 2))))"},
                   {KeywordList::end, "END"}});
  // The single form is found first because x comes before [y, z] in the text.
  expect_children(text, ItemAnnotation::code,
                  {{ItemAnnotation::first, "x"}, {ItemAnnotation::attributes_of_one, "AvPairs(AvPair(T EQUALS 1))"}});
  // The list form needs a text of its own to be the first match. Its brackets are children too,
  // which moves the attributes: they are the third child in "x : T = 1" but the fifth in "[y, z] :
  // T = 2". The token at first tells the forms apart, LB meaning a list.
  std::string const list = "component M\n  annotations\n    [y, z] : T = 2\n  end\nend\n";
  expect_children(list, ItemAnnotation::code,
                  {{ItemAnnotation::first, "LB"},
                   {ItemAnnotation::names, "IdList(y z)"},
                   {ItemAnnotation::attributes_of_list, "AvPairs(AvPair(T EQUALS 2))"}});
}

TEST(ChildPositions, FunctionsAndNestedSectionsAreWhereTheGrammarPutsThem) {
  using namespace children;
  std::string const function = "function [y, z] = f(a, b)\n  definitions (T = 1)\n    y = a\n  end\nend\n";
  expect_children(function, VLXFunction::code,
                  {{VLXFunction::outputs, "IdList(y z)"},
                   {VLXFunction::name, "f"},
                   {VLXFunction::inputs, "FcnInputs(LP IdList(a b) RP)"},
                   {VLXFunction::first_block,
                    "VLXFunctionDefinitionsBlock(DEFINITIONS AvPairs(AvPair(T EQUALS 1)) "
                    "VLXFunctionEqnItems(EqnDecl(IdTList(y) Subsref(a))) END)"}});
  expect_children(function, FcnInputs::code, {{FcnInputs::ids, "IdList(a b)"}});
  // A line such as "y = a" in a definitions block becomes an EqnDecl, the node also used for let
  // declarations, with the single name y still wrapped in an id list.
  expect_children(function, DefinitionsBlock::code,
                  {{DefinitionsBlock::keyword, "DEFINITIONS"},
                   {DefinitionsBlock::attributes, "AvPairs(AvPair(T EQUALS 1))"},
                   {DefinitionsBlock::items, "VLXFunctionEqnItems(EqnDecl(IdTList(y) Subsref(a)))"}});
  // When the function has no parentheses, a NoFcnInputs node fills the inputs position, so the
  // name and the first block stay where they were. The node type there must be checked before ids
  // is read.
  expect_children("function y = f\n  definitions\n    y = 1\n  end\nend\n", VLXFunction::code,
                  {{VLXFunction::inputs, "NoFcnInputs()"}});
  // The elseif and the for loop have no sections inside, so their bodies must be an empty
  // ModelSections and not a missing child.
  std::string const sections =
      "component M\n  if c\n    equations\n      x\n    end\n  elseif d\n  else\n    equations\n      y\n    end\n"
      "  end\n  for i = 1:3\n  end\nend\n";
  expect_children(
      sections, ConditionalSection::code,
      {{ConditionalSection::condition, "Subsref(c)"},
       {ConditionalSection::body, "ModelSections(EquationsBlock(EQUATIONS AvPairs() EqnItems(Subsref(x)) END))"},
       {ConditionalSection::elseifs, "OptElseifSection(ElseifSection(Subsref(d) ModelSections()))"},
       {ConditionalSection::else_part,
        "OptElseSection(ElseSection(ModelSections(EquationsBlock(EQUATIONS AvPairs() "
        "EqnItems(Subsref(y)) END))))"}});
  expect_children(sections, ElseifSection::code,
                  {{ElseifSection::condition, "Subsref(d)"}, {ElseifSection::body, "ModelSections()"}});
  // The else part is reached in two steps: the optional wrapper holds an ElseSection, and that
  // holds the sections. Reading body straight from the wrapper would use the wrong node's layout.
  expect_children(sections, OptElseSection::code,
                  {{OptElseSection::else_section,
                    "ElseSection(ModelSections(EquationsBlock(EQUATIONS AvPairs() EqnItems(Subsref(y)) END)))"}});
  expect_children(sections, ElseSection::code,
                  {{ElseSection::body, "ModelSections(EquationsBlock(EQUATIONS AvPairs() EqnItems(Subsref(y)) END))"}});
  // The loop header is stored as a name and value pair, so i is the name and the range 1:3 the
  // value. This two-part range is a Colon node, not the Colon3 used for a range with a step.
  expect_children(
      sections, ForLoopSection::code,
      {{ForLoopSection::iterator, "AvPair(i EQUALS Colon(1 COLON 3))"}, {ForLoopSection::body, "ModelSections()"}});
}

TEST(ChildPositions, BehaviourBlocksAreWhereTheGrammarPutsThem) {
  using namespace children;
  std::string const text =
      "component M\n  branches\n    i : a.i -> *\n  end\n  connections\n    connect(a, *)\n  end\n"
      "  events\n    when c\n      x = 1\n    elsewhen d\n      x = 2\n    end\n  end\n"
      "  modecharts (T = 1)\n    m = modechart\n      modes\n        mode A\n          entry\n            x = 1\n"
      "          end\n        end\n        mode {B, C}\n        end\n      end\n      transitions\n"
      "        A -> B : c\n      end\n      initial\n        A : true\n      end\n    end\n  end\nend\n";
  expect_children(text, NT::BranchesBlock,
                  {{KeywordList::keyword, "BRANCHES"},
                   {KeywordList::items, "ThroughList(Through(Subsref(i) COLON Subsref(a DOT i) ARROW MUL))"},
                   {KeywordList::end, "END"}});
  // The colon and the arrow are children as well, so the parts are not next to each other:
  // variable, from and to are the first, third and fifth child. A "*" end is the token MUL and not
  // an expression.
  expect_children(text, Through::code,
                  {{Through::variable, "Subsref(i)"}, {Through::from, "Subsref(a DOT i)"}, {Through::to, "MUL"}});
  expect_children(
      text, NT::ConnectionsBlock,
      {{KeywordList::keyword, "CONNECTIONS"},
       {KeywordList::items, "ConnectionList(Connection(CONNECT LP ConnectionArgList(Subsref(a) MUL) RP))"}});
  expect_children(text, Connection::code,
                  {{Connection::keyword, "CONNECT"}, {Connection::arguments, "ConnectionArgList(Subsref(a) MUL)"}});
  expect_children(text, NT::EventsBlock, {{KeywordList::keyword, "EVENTS"}});
  // The elsewhen branches hang in a list beside the first branch. The values 1 and 2 differ, so
  // updates taken from the wrong branch would fail.
  expect_children(
      text, WhenClause::code,
      {{WhenClause::condition, "Subsref(c)"},
       {WhenClause::updates, "EqnUpdates(EqnUpdate(x EQUALS 1))"},
       {WhenClause::elsewhens, "PossibleEqnElsewhen(EqnElsewhen(Subsref(d) EqnUpdates(EqnUpdate(x EQUALS 2))))"}});
  expect_children(
      text, EqnElsewhen::code,
      {{EqnElsewhen::condition, "Subsref(d)"}, {EqnElsewhen::updates, "EqnUpdates(EqnUpdate(x EQUALS 2))"}});
  expect_children(
      text, ModechartBlock::code,
      {{ModechartBlock::keyword, "MODECHARTS"}, {ModechartBlock::attributes, "AvPairs(AvPair(T EQUALS 1))"}});
  // rfind with start 0 can match only at the beginning, so a result of 0 means the shape starts
  // with this prefix. The rest of the chart is long and is covered by the checks below.
  EXPECT_EQ(shape(find_node(parse_text(text), ModechartBlock::code)->child(ModechartBlock::declarations))
                .rfind("ModechartDeclarationList(ModechartDeclaration(m EQUALS ModechartDefinition(MODECHART ", 0),
            0u);
  expect_children(text, ModechartDeclaration::code, {{ModechartDeclaration::name, "m"}});
  EXPECT_EQ(find_node(parse_text(text), ModechartDeclaration::code)->child(ModechartDeclaration::definition).code(),
            ModechartDefinition::code);
  expect_children(text, ModechartDefinition::code, {{ModechartDefinition::keyword, "MODECHART"}});
  EXPECT_EQ(find_node(parse_text(text), ModechartDefinition::code)->child(ModechartDefinition::sections).code(),
            NT::ModechartInternal);
  expect_children(text, NT::ModesSection, {{KeywordList::keyword, "MODES"}});
  // The first mode declared is A, so this covers the form with one name; the form with braces is
  // the second item and has to be reached by index.
  expect_children(text, ModeDeclaration::code,
                  {{ModeDeclaration::keyword, "MODE"},
                   {ModeDeclaration::first, "A"},
                   {ModeDeclaration::body_of_one, "ModeInternals(EqnUpdates(EqnUpdate(x EQUALS 1)))"}});
  // Kept in a variable because modes refers to a node inside it.
  ParseTree const root = parse_text(text);
  ParseTree const& modes = find_node(root, NT::ModesSection)->child(KeywordList::items);
  // In the form with braces the first child is the token LC, where the other form has the mode
  // name. The names and the body therefore have their own positions, and the body is an empty
  // ModeInternals when the mode has no content.
  EXPECT_EQ(shape(modes.child(1).child(ModeDeclaration::first)), "LC");
  EXPECT_EQ(shape(modes.child(1).child(ModeDeclaration::names)), "IdList(B C)");
  EXPECT_EQ(shape(modes.child(1).child(ModeDeclaration::body_of_list)), "ModeInternals()");
  // The arrow is dropped, so only the order in the list gives the direction: in "A -> B" the
  // source A is first and the target B second.
  expect_children(text, NT::TransitionsSection,
                  {{KeywordList::keyword, "TRANSITIONS"},
                   {KeywordList::items, "TransitionList(Transition(IdList(A B) Subsref(c)))"}});
  expect_children(text, Transition::code, {{Transition::modes, "IdList(A B)"}, {Transition::condition, "Subsref(c)"}});
  // The word true is read as an ordinary name here, hence Subsref(true) and no literal token.
  expect_children(
      text, NT::InitialSection,
      {{KeywordList::keyword, "INITIAL"}, {KeywordList::items, "InitialList(InitialMode(A COLON Subsref(true)))"}});
  expect_children(text, InitialMode::code, {{InitialMode::name, "A"}, {InitialMode::condition, "Subsref(true)"}});
}

}  // namespace
}  // namespace veltrix::compiler::core
