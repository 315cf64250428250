#pragma once

#include <catalog_core/BaseMsgID.hpp>
#include <string>

namespace quadrel::veltrix::compiler::core::parse {

// The message-ID types of the front end's diagnostics, one family per
// catalog component. A diagnostic is built from its arguments in the order
// declared; a location argument is the location as text.
template <catalog_core::FixedString Name, class... Args>
using ParseMsgID = catalog_core::MsgID<"quadrel:veltrix:compiler:core:parse", Name, Args...>;
template <catalog_core::FixedString Name, class... Args>
using LexWarningMsgID = catalog_core::MsgID<"quadrel:veltrix:compiler:core:lex:warnings", Name, Args...>;

// Declares the diagnostic `name` of `family` with the given argument types.
#define VELTRIX_CORE_DIAGNOSTIC(family, name, ...)         \
  struct name : family<#name __VA_OPT__(, ) __VA_ARGS__> { \
    using MsgID::MsgID;                                    \
  }

// A position in the file cannot be told as line and column. Argument: the
// file name.
VELTRIX_CORE_DIAGNOSTIC(ParseMsgID, LineColumnTooLarge, std::u16string);

// A text of 2^31 UTF-16 units or more (or a negative length) handed to the
// scanner, refused before any character is read: its positions could not be
// told as line and column. Argument: the length asked for.
VELTRIX_CORE_DIAGNOSTIC(ParseMsgID, TextTooLong, long);

// An identifier longer than 63 characters, cut to its first 63. Arguments:
// "file:line:column", the whole identifier, the limit 63, the identifier as
// cut.
VELTRIX_CORE_DIAGNOSTIC(LexWarningMsgID, MaxNameLengthExceeded, std::u16string, std::u16string, long, std::u16string);

// Syntax errors the grammar actions find in constructs the grammar accepts
// but the language forbids. Each is located at the offending construct; the
// only argument is "file:line:column".
VELTRIX_CORE_DIAGNOSTIC(ParseMsgID, MissingDefinitionsKW, std::u16string);
VELTRIX_CORE_DIAGNOSTIC(ParseMsgID, VlxFunctionMissingOutputs, std::u16string);
// An error, although the keyword once was only deprecated.
VELTRIX_CORE_DIAGNOSTIC(ParseMsgID, UseOfThroughsDeprecated, std::u16string);
VELTRIX_CORE_DIAGNOSTIC(ParseMsgID, IllegalSubscripts, std::u16string);
VELTRIX_CORE_DIAGNOSTIC(ParseMsgID, IllegalBranchExpression, std::u16string);
VELTRIX_CORE_DIAGNOSTIC(ParseMsgID, EventUpdateMultiReturnValue, std::u16string);
VELTRIX_CORE_DIAGNOSTIC(ParseMsgID, IllegalNestedFunction, std::u16string);
VELTRIX_CORE_DIAGNOSTIC(ParseMsgID, IllegalBangStatement, std::u16string);
VELTRIX_CORE_DIAGNOSTIC(ParseMsgID, IllegalGlobalStatement, std::u16string);
VELTRIX_CORE_DIAGNOSTIC(ParseMsgID, IllegalPersistentStatement, std::u16string);
VELTRIX_CORE_DIAGNOSTIC(ParseMsgID, IllegalUseOfCommandDuality, std::u16string);
VELTRIX_CORE_DIAGNOSTIC(ParseMsgID, IllegalUseOfTry, std::u16string);
VELTRIX_CORE_DIAGNOSTIC(ParseMsgID, CellArrayInDeclarativeConstruct, std::u16string);
VELTRIX_CORE_DIAGNOSTIC(ParseMsgID, IllegalCellIndexInEquation, std::u16string);
VELTRIX_CORE_DIAGNOSTIC(ParseMsgID, IllegalDotParenInEquation, std::u16string);
VELTRIX_CORE_DIAGNOSTIC(ParseMsgID, IfWithNoElse, std::u16string);
VELTRIX_CORE_DIAGNOSTIC(ParseMsgID, UnsupportedStringLiteralInSetup, std::u16string);
VELTRIX_CORE_DIAGNOSTIC(ParseMsgID, IllegalNestedEquation, std::u16string);
VELTRIX_CORE_DIAGNOSTIC(ParseMsgID, ColArrayOnLhs, std::u16string);
VELTRIX_CORE_DIAGNOSTIC(ParseMsgID, AmbiguousRelational, std::u16string);
// Located at the opening parenthesis of the empty subscript.
VELTRIX_CORE_DIAGNOSTIC(ParseMsgID, EmptyIndices, std::u16string);
// A statement outside any function after a function was completed.
// Arguments: "file:line:column", the name of the completed function.
VELTRIX_CORE_DIAGNOSTIC(ParseMsgID, StatementNotInAFunction, std::u16string, std::u16string);

// Syntax errors the error hook names from the token the parser could not
// take. Each is located at that token, except MissingEnd, which is located
// at the keyword of the innermost construct still open; the first argument
// is "file:line:column".
//
// The input ends while a function is open after another one was completed.
// Second argument: the name of the completed function.
VELTRIX_CORE_DIAGNOSTIC(ParseMsgID, MixedClosedAndOpenFunctionDefs, std::u16string, std::u16string);
VELTRIX_CORE_DIAGNOSTIC(ParseMsgID, MissingEnd, std::u16string);
VELTRIX_CORE_DIAGNOSTIC(ParseMsgID, IncompleteStatement, std::u16string);
// Keywords where none of their kind may stand, outside equations.
VELTRIX_CORE_DIAGNOSTIC(ParseMsgID, IllegalFunctionDefinition, std::u16string);
// "function" inside a function that is still open.
VELTRIX_CORE_DIAGNOSTIC(ParseMsgID, FunctionDef, std::u16string);
VELTRIX_CORE_DIAGNOSTIC(ParseMsgID, IllegalModelDefinition, std::u16string);
VELTRIX_CORE_DIAGNOSTIC(ParseMsgID, IllegalEquationDefinition, std::u16string);
// Second argument: the keyword as written.
VELTRIX_CORE_DIAGNOSTIC(ParseMsgID, IllegalReservedKeywordUsage, std::u16string, std::u16string);
// Other tokens outside equations.
VELTRIX_CORE_DIAGNOSTIC(ParseMsgID, ImproperGrouping, std::u16string);
VELTRIX_CORE_DIAGNOSTIC(ParseMsgID, InvalidLhsOfAssignment, std::u16string);
VELTRIX_CORE_DIAGNOSTIC(ParseMsgID, UnbalancedParens, std::u16string);
VELTRIX_CORE_DIAGNOSTIC(ParseMsgID, UnexpectedSep, std::u16string);
VELTRIX_CORE_DIAGNOSTIC(ParseMsgID, MissingOperator, std::u16string);
VELTRIX_CORE_DIAGNOSTIC(ParseMsgID, UnterminatedString, std::u16string);
VELTRIX_CORE_DIAGNOSTIC(ParseMsgID, UnterminatedStringLiteral, std::u16string);
VELTRIX_CORE_DIAGNOSTIC(ParseMsgID, UnterminatedBlockComment, std::u16string);
VELTRIX_CORE_DIAGNOSTIC(ParseMsgID, IllegalCharacter, std::u16string);
VELTRIX_CORE_DIAGNOSTIC(ParseMsgID, ParenthesisDepth, std::u16string);
VELTRIX_CORE_DIAGNOSTIC(ParseMsgID, DeepNestFcns, std::u16string);
VELTRIX_CORE_DIAGNOSTIC(ParseMsgID, DeepStatements, std::u16string);
VELTRIX_CORE_DIAGNOSTIC(ParseMsgID, DeepBlockComments, std::u16string);
// Nesting beyond Parser::max_nesting that is no statement and no function
// (sections, if- and let-expressions, prefix operators, anonymous
// functions), located at the opener of the first level beyond it. DeepStatements
// and DeepNestFcns answer the same for statements and functions.
VELTRIX_CORE_DIAGNOSTIC(ParseMsgID, NestingTooDeep, std::u16string);
// Tokens inside equations.
VELTRIX_CORE_DIAGNOSTIC(ParseMsgID, IllegalEquationOperator, std::u16string);
// Second argument: the keyword as written.
VELTRIX_CORE_DIAGNOSTIC(ParseMsgID, IllegalEquationControlFlow, std::u16string, std::u16string);

// A syntax error nothing more specific applies to. Arguments:
// "file:line:column", the driver's message.
VELTRIX_CORE_DIAGNOSTIC(ParseMsgID, BisonSyntaxError, std::u16string, std::string);

// Warnings of the grammar actions; the parse goes on. The first argument is
// "file:line".
// A model or function whose name is not its file's stem. Second argument:
// the name as written.
VELTRIX_CORE_DIAGNOSTIC(ParseMsgID, InconsistentModelNameAndFileName, std::u16string, std::u16string);
VELTRIX_CORE_DIAGNOSTIC(ParseMsgID, InconsistentFunctionNameAndFileName, std::u16string, std::u16string);
// An equations block opened with the singular keyword.
VELTRIX_CORE_DIAGNOSTIC(ParseMsgID, UseOfEquationDeprecated, std::u16string);

#undef VELTRIX_CORE_DIAGNOSTIC

}  // namespace quadrel::veltrix::compiler::core::parse
