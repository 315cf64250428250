#pragma once

#include <initializer_list>
#include <qdf/FileLineMessage.hpp>
#include <qdf/Location.hpp>
#include <qdf/LocationException.hpp>
#include <qdf/Message.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <veltrix/compiler/core/parser/parse/NonTerminal.hpp>
#include <veltrix/compiler/core/parser/parse/ParseTree.hpp>
#include <veltrix/compiler/core/parser/parse/TokenId.hpp>
#include <veltrix/compiler/core/parser/parse/detail/NodeBuilders.hpp>

namespace veltrix::compiler::core {

class ParserImpl;

// What the grammar actions build and check, so that the grammar file keeps
// to rules and the trees they make. Each function names the productions it
// serves.
namespace grammar {

// Before the first token of every parse: no function completed or open, not
// inside equations.
void startParse(ParserImpl& impl);

// KeywordAsId: MODE | INITIAL | ENTRY: the keyword's token recoded, text and
// place kept.
ParseTree recoded(ParseTree const& terminal, TokenId::Value code);
// Id: VALUE, IDT: NOT: an identifier with `text` at the place of `terminal`.
ParseTree identifierAt(ParseTree const& terminal, std::u16string_view text);
// Expr: EEND, EqnExpr: EEND (as END) and Id_or_end: EEND (as ID). The token
// of "end" as an index keeps no text, so the word is supplied here: a
// function named end is called "end", and every END token reads alike.
ParseTree endWordAs(ParseTree const& terminal, TokenId::Value code);

// Where a diagnostic about `where` is placed: its leftmost token, or the
// current token when it holds none.
qdf::Location const& locationOf(ParserImpl const& impl, ParseTree const& where);
qdf::Location const& currentLocation(ParserImpl const& impl);

// The located parse diagnostic: "file:line:column" of `location`, then the
// further arguments.
template <class Diagnostic, class... Texts>
qdf::LocationException diagnosticAt(qdf::Location const& location, Texts&&... texts) {
  return qdf::LocationException(
      qdf::Message(Diagnostic(qdf::LocationException::loc2str(location, true), std::forward<Texts>(texts)...)),
      location, true);
}

template <class Diagnostic, class... Texts>
[[noreturn]] void raiseAtLocation(qdf::Location const& location, Texts&&... texts) {
  throw diagnosticAt<Diagnostic>(location, std::forward<Texts>(texts)...);
}

// "error D at $k".
template <class Diagnostic, class... Texts>
[[noreturn]] void raiseAt(ParserImpl const& impl, ParseTree const& where, Texts&&... texts) {
  raiseAtLocation<Diagnostic>(locationOf(impl, where), std::forward<Texts>(texts)...);
}

template <class Diagnostic, class... Texts>
[[noreturn]] void raiseAtCurrentToken(ParserImpl const& impl, Texts&&... texts) {
  raiseAtLocation<Diagnostic>(currentLocation(impl), std::forward<Texts>(texts)...);
}

// The text of a one-token tree; the dotted text of a Dot node over names.
std::u16string nameText(ParseTree const& name);
// Whether the stem of the name token's file (without directory and
// extension) differs from the name as written; never for text without a
// file.
bool nameDiffersFromFile(ParseTree const& name);

// File: ... Model ... EOI and File: ... VLXFunction ... EOI warn when the
// model's or function's name is not its file's stem.
template <class Warning>
void warnIfNameDiffersFromFile(ParseTree const& name) {
  if (nameDiffersFromFile(name)) qdf::file_line_warning<Warning>(name.location(), nameText(name));
}

// File: every form: the root becomes the parse result.
void acceptFile(ParserImpl& impl, ParseTree root);

// Function: FUNCTION_TOKEN: one more function open, the keyword kept; more
// than Parser::max_nesting open at once are refused (DeepNestFcns at the
// keyword).
ParseTree enterFunction(ParserImpl& impl, ParseTree keyword);
// OpenFunction: Function FormalOutputs Empt FormalInputs (Sep Stmts | Empt
// Empt): the name, the last child of the output part, becomes a child of its
// own.
ParseTree openFunction(ParseTree keyword, ParseTree const& outputs, ParseTree inputs, ParseTree separator,
                       ParseTree body);
// ClosedFunction: OpenFunction END: closes one function, records its name and
// gives it the shape of a statement.
ParseTree functionDefinition(ParserImpl& impl, ParseTree const& open, ParseTree end);

// Stmts: Stmts Stmt, after the check that no statement follows a completed
// function at the top level.
ParseTree appendStatement(ParserImpl const& impl, ParseTree stmts, ParseTree stmt);

// NonCommandStmt: (Variable | Matrix) EQUALS Expr (Sep | EOI).
ParseTree assignment(ParserImpl const& impl, NonTerminal::Value code, ParseTree lhs, ParseTree equals, ParseTree rhs,
                     ParseTree terminator);
// A matrix of more than one row, or an empty subscript, cannot be assigned to.
void checkAssignmentLhs(ParserImpl const& impl, ParseTree const& lhs);
void checkEmptyIndices(ParserImpl const& impl, ParseTree const& tree);

// EqnExpr: EqnExpr (LT | LE | GT | GE | EQ | NE) EqnExpr: a comparison may
// not compare a comparison unless it is parenthesised.
ParseTree relation(ParserImpl const& impl, NonTerminal::Value code, ParseTree left, ParseTree op, ParseTree right);
void checkNotRelational(ParserImpl const& impl, ParseTree const& operand);

// Expr: Expr COLON Expr, EqnExpr: EqnExpr COLON EqnExpr: a:b:c is one Colon3.
ParseTree colonNode(ParseTree first, ParseTree colon, ParseTree last);
// Expr: Expr (EXP | DOTEXP) Expr and the EqnExpr twins: a prefix operation
// as the exponent becomes an exponent node; a^-b^c becomes (a^(-b))^c.
ParseTree fixUnaryExponent(ParseTree power);
// Expr: CellArray: {value, 'unit'} is a unit expression, any other cell
// array stays one.
ParseTree unitExpression(ParseTree cellArray);
// EqnExpr: EqnCellArray: only a unit expression may stand in an equation.
ParseTree unitExpressionInEquation(ParserImpl const& impl, ParseTree cellArray);

// Equations: EQUATION | EQUATIONS: the singular is deprecated; neither may
// open a block inside another.
ParseTree equationsKeyword(ParserImpl const& impl, ParseTree keyword);
// The mid-rule action of EquationsBlock, and the reduction of EquationsBlock.
void enterEquations(ParserImpl& impl);
void leaveEquations(ParserImpl& impl);

}  // namespace grammar
}  // namespace veltrix::compiler::core
