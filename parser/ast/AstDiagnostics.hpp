#pragma once

#include <catalog_core/BaseMsgID.hpp>
#include <qdf/Exception.hpp>
#include <qdf/Location.hpp>
#include <qdf/LocationException.hpp>
#include <qdf/Message.hpp>
#include <string>
#include <utility>

namespace quadrel::veltrix::compiler::core::ast {

// The message-ID types of the syntax tree's diagnostics. A located
// diagnostic's first argument is its location as text ("file:line"), some
// add a second text.
template <catalog_core::FixedString Name, class... Args>
using AstMsgID = catalog_core::MsgID<"quadrel:veltrix:compiler:core:ast", Name, Args...>;

// Declares the diagnostic `name` with the given argument types.
#define VELTRIX_AST_DIAGNOSTIC(name, ...)                    \
  struct name : AstMsgID<#name __VA_OPT__(, ) __VA_ARGS__> { \
    using MsgID::MsgID;                                      \
  }

// The shape of a whole file is wrong: no argument, no location.
VELTRIX_AST_DIAGNOSTIC(InvalidVlxFile);
VELTRIX_AST_DIAGNOSTIC(InvalidVlxModel);
VELTRIX_AST_DIAGNOSTIC(InvalidVlxFunction);

// Writing package entities to disk: no location, the path text only.
VELTRIX_AST_DIAGNOSTIC(CodeGenExistingDir, std::u16string);
VELTRIX_AST_DIAGNOSTIC(CodeGenExistingFile, std::u16string);
VELTRIX_AST_DIAGNOSTIC(FailToOpenFile, std::u16string);

// Located diagnostics with the location text only.
VELTRIX_AST_DIAGNOSTIC(MultipleSetupFunctions, std::u16string);
VELTRIX_AST_DIAGNOSTIC(NoIdInDeclaration, std::u16string);
VELTRIX_AST_DIAGNOSTIC(AnnotationsInForLoop, std::u16string);
VELTRIX_AST_DIAGNOSTIC(IllegalSetupFunction, std::u16string);
VELTRIX_AST_DIAGNOSTIC(NoDotRefBranchVar, std::u16string);
VELTRIX_AST_DIAGNOSTIC(NoNamedArgBranchVar, std::u16string);
VELTRIX_AST_DIAGNOSTIC(InvalidNumberOfPosArgsForAssert, std::u16string);
VELTRIX_AST_DIAGNOSTIC(InvalidAssertPredicate, std::u16string);
VELTRIX_AST_DIAGNOSTIC(InvalidMessageObject, std::u16string);
VELTRIX_AST_DIAGNOSTIC(InvalidAssertMessage, std::u16string);
VELTRIX_AST_DIAGNOSTIC(InvalidNumberOfNamedArgsForAssert, std::u16string);
VELTRIX_AST_DIAGNOSTIC(InvalidTypeForAssertAction, std::u16string);
VELTRIX_AST_DIAGNOSTIC(InvalidValueForAssertAction, std::u16string);
VELTRIX_AST_DIAGNOSTIC(InvalidValueForWarn, std::u16string);
VELTRIX_AST_DIAGNOSTIC(InvalidAttributeForAssert, std::u16string);
VELTRIX_AST_DIAGNOSTIC(UnexpectedNamedArg, std::u16string);
VELTRIX_AST_DIAGNOSTIC(InvalidObjectRefSyntax, std::u16string);
VELTRIX_AST_DIAGNOSTIC(InvalidValueRefSyntax, std::u16string);
VELTRIX_AST_DIAGNOSTIC(InvalidFullPathVariableSyntax, std::u16string);
VELTRIX_AST_DIAGNOSTIC(InvalidRelativePathVariableSyntax, std::u16string);
VELTRIX_AST_DIAGNOSTIC(InvalidFunctionCallSyntax, std::u16string);
VELTRIX_AST_DIAGNOSTIC(NoColonEquals, std::u16string);

// Located diagnostics with a second text: a function's name, an expression
// in user form, an error-ID text, a name or a unit text.
VELTRIX_AST_DIAGNOSTIC(NoSameNameForLocalVLXFcn, std::u16string, std::u16string);
VELTRIX_AST_DIAGNOSTIC(DuplicateLocalVLXFcnId, std::u16string, std::u16string);
VELTRIX_AST_DIAGNOSTIC(ArrayDeclIndexExpr, std::u16string, std::u16string);
VELTRIX_AST_DIAGNOSTIC(InvalidConnectionArg, std::u16string, std::u16string);
VELTRIX_AST_DIAGNOSTIC(InvalidAssertErrorID, std::u16string, std::u16string);
VELTRIX_AST_DIAGNOSTIC(InvalidNamedArg, std::u16string, std::u16string);
VELTRIX_AST_DIAGNOSTIC(InvalidUnitLiteral, std::u16string, std::u16string);

// The snippet parsers' diagnostics: no location, the snippet text.
VELTRIX_AST_DIAGNOSTIC(InvalidExpressionSyntax, std::u16string);
VELTRIX_AST_DIAGNOSTIC(AssertionNotExpression, std::u16string);
VELTRIX_AST_DIAGNOSTIC(InvalidThroughSyntax, std::u16string);
VELTRIX_AST_DIAGNOSTIC(InvalidConnectionSyntax, std::u16string);
VELTRIX_AST_DIAGNOSTIC(InvalidAnnotationSyntax, std::u16string);

// The reference parsers raise the reference diagnostics under the builder's
// IDs, without location, with the reference text (narrow) as the argument.
namespace unlocated {
VELTRIX_AST_DIAGNOSTIC(InvalidObjectRefSyntax, std::string);
VELTRIX_AST_DIAGNOSTIC(InvalidValueRefSyntax, std::string);
}  // namespace unlocated

#undef VELTRIX_AST_DIAGNOSTIC

}  // namespace quadrel::veltrix::compiler::core::ast

namespace veltrix::compiler::core {

// The located diagnostic `Diag` at `location`, made but not thrown: its
// first argument is the location as text (without column), followed by
// `texts`, the diagnostic's further arguments.
template <class Diag, class... Texts>
qdf::LocationException make_ast_exception(qdf::Location const& location, Texts&&... texts) {
  Diag const id(qdf::LocationException::loc2str(location, false), std::u16string(std::forward<Texts>(texts))...);
  return qdf::LocationException(qdf::Message(id), location, false);
}

// The diagnostic `Diag` without a location, made but not thrown: `texts` are
// all its arguments, of the types Diag declares (UTF-16 or narrow text).
template <class Diag, class... Texts>
qdf::MessageException make_unlocated_ast_exception(Texts&&... texts) {
  return qdf::MessageException(qdf::Message(Diag(std::forward<Texts>(texts)...)));
}

}  // namespace veltrix::compiler::core
