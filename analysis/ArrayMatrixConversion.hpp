#pragma once

#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/ast/Expr.hpp>

namespace veltrix::compiler::core {

// Stored values shown as source syntax and back. Both are transforms
// (ExprTransformVisitor) that replace one node kind wherever the transformer
// visits it and rebuild everything else; neither raises a diagnostic.

// Every concrete value of `expr` as a matrix literal of numbers, row by row
// ([1 2; 3 4]; never a bare number, so [5] for a scalar); negative elements
// as unary minus, infinities as the name inf, not-a-number as nan. An array
// of more dimensions is the array library's reshape call around one row of
// its elements in storage order and its extents; bool, int32 and uint64
// arrays are wrapped into a call of their type's user name (int32 elements
// are exact, uint64 ones the nearest double); a unit other than 1 makes a
// unit expression around the result. The indices inside value and object
// references are values, not expressions, and stay as they are.
// A value holding no array raises std::bad_variant_access "Unexpected index".
VELTRIX_CORE_API Expr concrete_value_to_matrix(Expr const& expr);

// Every matrix literal of `expr` whose rows are equally long and whose
// elements are all real number literals, each under any number of unary
// plus and minus signs, as a concrete value: a double array of the
// rows-by-columns shape with the signs applied, unit 1, the matrix's range.
// Any other matrix (no rows, rows of different lengths, an element that is a
// name, inf and nan included, a call, an operation, a nested matrix or an
// imaginary number) stays a matrix, whose elements are converted in turn.
VELTRIX_CORE_API Expr matrix_to_concrete_value(Expr const& expr);

}  // namespace veltrix::compiler::core
