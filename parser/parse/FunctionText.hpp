#pragma once

#include <string>
#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/parse/ParseTree.hpp>

namespace veltrix::compiler::core {

// Appends the source text of a function definition as the parser builds it:
// the NonExprStmt over a ClosedFcnDef, the setup function that a model keeps.
// The text starts a line: the function line at `indent` blanks, each level
// of block nesting `step` blanks deeper, then "end" (no line end after it).
//
// The tree keeps every separator between statements, so the text puts back
// each ";", "," and line end where it stood; the separators the tree drops
// (commas of lists, rows of a matrix) are written so that they read back
// alike. Parsing the text gives a tree equal to `function`, token locations
// aside; comments and continuations, which the tree does not keep, are lost.
// Chains of any length print without recursion.
//
// A tree of another shape, or holding nodes the parser never leaves in a
// function, raises std::logic_error; `out` is then as it was.
VELTRIX_CORE_API void append_function_text(std::u16string& out, ParseTree const& function, unsigned long indent,
                                           unsigned long step);

}  // namespace veltrix::compiler::core
