/*
 * Turns the values of grammar reductions into parse tree nodes, and throws located diagnostics for
 * forms the rules let through but the language refuses. The parser object carries state from one
 * reduction to the next: the last completed function's name, the count of open functions and the
 * equations flag. Opening and closing a function or an equations block changes that state in
 * pairs, and later reductions read it to judge whether a statement or a block may stand where it
 * is. The other builders depend only on the trees they are given.
 */
#include <cassert>
#include <cstddef>
#include <optional>
#include <tk/filesystem.hpp>
#include <utility>
#include <vector>
#include <veltrix/compiler/core/parser/parse/ParseDiagnostics.hpp>
#include <veltrix/compiler/core/parser/parse/Token.hpp>
#include <veltrix/compiler/core/parser/parse/detail/GrammarActions.hpp>
#include <veltrix/compiler/core/parser/parse/detail/ParserImpl.hpp>

namespace veltrix::compiler::core::grammar {

namespace diag = quadrel::veltrix::compiler::core::parse;

namespace {

bool isNonTerminal(ParseTree const& tree) { return tree.type() == ParseTreeData::NONTERMINAL; }

ParseTree tokenAt(ParseTree const& terminal, TokenId::Value code, std::u16string_view text) {
  return ParseTree(Token(code, terminal.token().location(), text.data(), text.size()));
}

// The extra slot lets functionDefinition add the closing token without a reallocation.
std::vector<ParseTree> childrenOf(ParseTree const& tree) {
  std::vector<ParseTree> children;
  children.reserve(tree.count() + 1);
  for (std::size_t i = 0; i < tree.count(); ++i) children.push_back(tree.child(i));
  return children;
}

// The exponent node that stands for a prefix operation as an exponent.
std::optional<NonTerminal::Value> exponentCode(ParseTree const& operation) {
  // A plain token as the exponent, as in a^2, needs no exponent node.
  if (!isNonTerminal(operation)) return std::nullopt;
  switch (operation.code()) {
    case NonTerminal::UnaryPlus:
      return NonTerminal::PlusExponent;
    case NonTerminal::UnaryMinus:
      return NonTerminal::MinusExponent;
    case NonTerminal::Not:
      return NonTerminal::NotExponent;
    default:
      return std::nullopt;
  }
}

bool isPower(ParseTree const& tree) {
  return tree.isNonTerminalType(NonTerminal::Power) || tree.isNonTerminalType(NonTerminal::DotPower);
}

}  // namespace

// A parse that ended in a diagnostic can leave the depth above zero and the flag set, so the next
// one cannot rely on the closing actions having run.
void startParse(ParserImpl& impl) {
  impl.functionName = qdf::UTableString();
  impl.openFunctionDepth = 0;
  impl.inEquations = false;
}

ParseTree recoded(ParseTree const& terminal, TokenId::Value code) { return ParseTree(terminal.token().recode(code)); }

ParseTree identifierAt(ParseTree const& terminal, std::u16string_view text) {
  return tokenAt(terminal, TokenId::ID, text);
}

ParseTree endWordAs(ParseTree const& terminal, TokenId::Value code) { return tokenAt(terminal, code, u"end"); }

qdf::Location const& currentLocation(ParserImpl const& impl) { return impl.currentToken().location(); }

qdf::Location const& locationOf(ParserImpl const& impl, ParseTree const& where) {
  Token const* first = where.left();
  return first != nullptr ? first->location() : currentLocation(impl);
}

// Recurses through Dot nodes, so a.b.c gives the same text whether the names are nested or flat.
std::u16string nameText(ParseTree const& name) {
  if (!isNonTerminal(name)) return name.token().text().str();
  std::u16string text;
  for (std::size_t i = 0; i < name.count(); ++i) {
    if (i != 0) text += u'.';
    text += nameText(name.child(i));
  }
  return text;
}

bool nameDiffersFromFile(ParseTree const& name) {
  qdf::FileName const& file = name.location().fileName();
  return !file.empty() && tk::filesystem::detail::extract_stem(file.str()) != nameText(name);
}

void acceptFile(ParserImpl& impl, ParseTree root) { impl.result = std::move(root); }

ParseTree enterFunction(ParserImpl& impl, ParseTree keyword) {
  // Tested before the count rises: with max_nesting functions open, the next keyword is refused
  // and the count stays as it was.
  if (static_cast<std::size_t>(impl.openFunctionDepth) >= Parser::max_nesting)
    raiseAt<diag::DeepNestFcns>(impl, keyword);
  ++impl.openFunctionDepth;
  return keyword;
}

// The name ends up as child 2, where functionDefinition reads it. The output part must have at
// least one child, since its last one is taken as the name.
ParseTree openFunction(ParseTree keyword, ParseTree const& outputs, ParseTree inputs, ParseTree separator,
                       ParseTree body) {
  return node(NonTerminal::OpenFcnDef, {std::move(keyword), outputs.trim(1), outputs.child(outputs.count() - 1),
                                        std::move(inputs), std::move(separator), std::move(body)});
}

// Undoes the count of enterFunction. Inner functions close first, so after an outer one closes
// functionName holds the outer name. The closed node takes over the children of the open one and
// adds the end; the statement around it has the closed node as child 0, which appendStatement
// looks for.
ParseTree functionDefinition(ParserImpl& impl, ParseTree const& open, ParseTree end) {
  --impl.openFunctionDepth;
  // A dotted name is kept with its dots, so that it still names the function.
  impl.functionName = qdf::UTableString(nameText(open.child(2)));
  std::vector<ParseTree> children = childrenOf(open);
  children.push_back(std::move(end));
  return node(NonTerminal::NonExprStmt, {ParseTree(NonTerminal::ClosedFcnDef, std::move(children))});
}

ParseTree appendStatement(ParserImpl const& impl, ParseTree stmts, ParseTree stmt) {
  // A name with depth 0 means a function has completed and none is open. Inside an outer function
  // the depth is still at least 1, so statements may follow a nested function there; at the top
  // level only further functions may.
  if (impl.openFunctionDepth == 0 && !impl.functionName.empty() && isNonTerminal(stmt)) {
    assert(stmt.count() != 0);
    ParseTree const& first = stmt.child(0);
    if (!first.isNonTerminalType(NonTerminal::ClosedFcnDef))
      raiseAtCurrentToken<diag::StatementNotInAFunction>(impl, impl.functionName.str());
  }
  return append(std::move(stmts), std::move(stmt));
}

ParseTree assignment(ParserImpl const& impl, NonTerminal::Value code, ParseTree lhs, ParseTree equals, ParseTree rhs,
                     ParseTree terminator) {
  checkAssignmentLhs(impl, lhs);
  return node(NonTerminal::ExprStmt,
              {node(code, {std::move(lhs), std::move(equals), std::move(rhs)}), std::move(terminator)});
}

void checkAssignmentLhs(ParserImpl const& impl, ParseTree const& lhs) {
  // Child 0 is where the error for several rows is placed, child 1 holds the rows. Each element of
  // the single row is then checked like a lone target.
  if (lhs.isNonTerminalType(NonTerminal::Matrix)) {
    ParseTree const& rows = lhs.child(1);
    if (rows.count() > 1) raiseAt<diag::ColArrayOnLhs>(impl, lhs.child(0));
    ParseTree const& row = rows.child(0);
    for (std::size_t i = 0; i < row.count(); ++i) checkEmptyIndices(impl, row.child(i));
  } else {
    checkEmptyIndices(impl, lhs);
  }
}

// Looks only at the outermost subscript of the given tree; child 2 holds the indices, and the
// error is placed at child 1 before them.
void checkEmptyIndices(ParserImpl const& impl, ParseTree const& tree) {
  if (tree.isNonTerminalType(NonTerminal::Subsref) && tree.child(2).count() == 0)
    raiseAt<diag::EmptyIndices>(impl, tree.child(1));
}

// The left operand is checked first: when a < b arrives as the left side of < c, the error falls
// on a.
ParseTree relation(ParserImpl const& impl, NonTerminal::Value code, ParseTree left, ParseTree op, ParseTree right) {
  checkNotRelational(impl, left);
  checkNotRelational(impl, right);
  return node(code, {std::move(left), std::move(op), std::move(right)});
}

void checkNotRelational(ParserImpl const& impl, ParseTree const& operand) {
  if (isNonTerminal(operand) && NonTerminal::isRelational(operand.code()))
    raiseAt<diag::AmbiguousRelational>(impl, operand);
}

// For a:b:c, first is already Colon(a, :, b), and the result has five children: a, :, b, :, c. A
// Colon3 as first is not taken apart but becomes the first operand of a new Colon.
ParseTree colonNode(ParseTree first, ParseTree colon, ParseTree last) {
  if (first.isNonTerminalType(NonTerminal::Colon))
    return node(NonTerminal::Colon3,
                {first.child(0), first.child(1), first.child(2), std::move(colon), std::move(last)});
  return node(NonTerminal::Colon, {std::move(first), std::move(colon), std::move(last)});
}

// Turns a^-2 from Power(a, ^, UnaryMinus(-, 2)) into Power(a, ^, MinusExponent(-, 2)). The
// references point into power, so its children are copied into the new nodes, not moved.
ParseTree fixUnaryExponent(ParseTree power) {
  ParseTree const& exponent = power.child(2);
  std::optional<NonTerminal::Value> const exponentNode = exponentCode(exponent);
  if (!exponentNode) return power;
  ParseTree const& sign = exponent.child(0);
  ParseTree const& operand = exponent.child(1);
  // The prefix operator binds looser than a power, so a^-b^c arrives as
  // a^(-(b^c)); the power inside moves out.
  if (isPower(operand)) {
    // Each operator keeps its own code: a^-b.^c becomes a DotPower whose base is the Power of a
    // and -b.
    ParseTree inner =
        node(power.code(), {power.child(0), power.child(1), node(*exponentNode, {sign, operand.child(0)})});
    return node(operand.code(), {std::move(inner), operand.child(1), operand.child(2)});
  }
  return node(power.code(), {power.child(0), power.child(1), node(*exponentNode, {sign, operand})});
}

// Needs exactly one row of two elements with a string token second, as in {5, 'mm'}; the new node
// keeps only the value and the unit.
ParseTree unitExpression(ParseTree cellArray) {
  ParseTree const& rows = cellArray.child(1);
  if (rows.count() != 1 || rows.child(0).count() != 2) return cellArray;
  ParseTree const& unit = rows.child(0).child(1);
  if (!unit.isTerminalType(TokenId::STRING) && !unit.isTerminalType(TokenId::STRING_LITERAL)) return cellArray;
  return node(NonTerminal::UnitExpression, {rows.child(0).child(0), unit});
}

// The array is passed on as a copy, because its first child is still needed to place the error.
ParseTree unitExpressionInEquation(ParserImpl const& impl, ParseTree cellArray) {
  ParseTree unit = unitExpression(cellArray);
  if (!unit.isNonTerminalType(NonTerminal::UnitExpression))
    raiseAt<diag::CellArrayInDeclarativeConstruct>(impl, cellArray.child(0));
  return unit;
}

// The warning comes first, so a nested singular keyword is warned about before it is refused.
ParseTree equationsKeyword(ParserImpl const& impl, ParseTree keyword) {
  if (keyword.isTerminalType(TokenId::EQUATION))
    qdf::file_line_warning<diag::UseOfEquationDeprecated>(keyword.location());
  if (impl.inEquations) raiseAt<diag::IllegalNestedEquation>(impl, keyword);
  return keyword;
}

void enterEquations(ParserImpl& impl) { impl.inEquations = true; }

void leaveEquations(ParserImpl& impl) { impl.inEquations = false; }

}  // namespace veltrix::compiler::core::grammar
