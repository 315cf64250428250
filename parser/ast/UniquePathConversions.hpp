#pragma once

#include <iosfwd>
#include <vector>
#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/ast/UniquePathElement.hpp>

// Unique member paths read from the written names that spell them, and their
// compact stream form.
namespace veltrix::compiler::core {

class Expr;

// The path spelled by a variable such as member(3).arraymember(1, 2).base.
// Throws InvalidFullPathVariableSyntax for any other expression or spelling;
// indices are whole numbers from 0 to 2^64 - 1.
VELTRIX_CORE_API UniquePath to_unique_path(Expr const& expr);

// The paths of a one-row matrix in order, none of an empty one; any other
// expression is one path. A matrix of several rows throws
// InvalidFullPathVariableSyntax.
VELTRIX_CORE_API std::vector<UniquePath> to_unique_paths(Expr const& expr);

// Without blanks, as arraymember(1,2).
VELTRIX_CORE_API std::ostream& operator<<(std::ostream& out, BaseClassPathElement const& step);
VELTRIX_CORE_API std::ostream& operator<<(std::ostream& out, MemberPathElement const& step);
VELTRIX_CORE_API std::ostream& operator<<(std::ostream& out, ArrayMemberPathElement const& step);
VELTRIX_CORE_API std::ostream& operator<<(std::ostream& out, UniquePathElement const& step);

}  // namespace veltrix::compiler::core
