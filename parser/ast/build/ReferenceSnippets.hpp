#pragma once

#include <string>
#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/ast/ObjectRef.hpp>
#include <veltrix/compiler/core/parser/ast/ValueRef.hpp>

// References read from text: the text is one expression (str_to_astexpr,
// built without value converter) that must be a plain variable, a(2).b(1);
// the subscripts of its leading path, number literals and matrices of them,
// become arrays of unsigned 64-bit indices held as concrete values of unit
// 1. A number is cut toward zero; -1 or less, and 2^64 or more, raise the
// boost::numeric overflow errors; matrix sizes that do not join raise the
// array library's error. Every other rejection is an unlocated
// InvalidObjectRefSyntax or InvalidValueRefSyntax whose one argument is the
// whole text (narrow); a text that is no expression raises the snippet
// parser's InvalidExpressionSyntax instead. All texts are ASCII. The results
// have empty ranges.
namespace veltrix::compiler::core {

// The path of the variable, its final identifier with the evaluated
// subscripts of its parentheses (no indices without them) appended.
VELTRIX_CORE_API ObjectRef str_to_objectref(std::string const& text);

// The final identifier, the evaluated leading path and, when parentheses
// follow the final identifier, their subscripts as written (a colon too).
VELTRIX_CORE_API ValueRef str_to_valueref(std::string const& text);

// The reference of `text`, which may end in no parentheses, with the
// identifier `member` as its tail; its original variable is the parse of
// text "." member.
VELTRIX_CORE_API ValueRef str_to_valueref(std::string const& text, std::string const& member);

}  // namespace veltrix::compiler::core
