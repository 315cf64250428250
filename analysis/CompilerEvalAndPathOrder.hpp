#pragma once

#include <boost/optional.hpp>
#include <kerv/core/tmpl/Expressions.hpp>
#include <qdf/NbIdPath.hpp>
#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/ast/Expr.hpp>
#include <veltrix/compiler/core/parser/ast/UniquePathElement.hpp>

namespace veltrix::compiler::core {

// The compile-time-evaluation marker: an expression x that the compiler is
// to evaluate is written veltrix.compilerEval(x), an ordinary variable with
// one leading component and a one-argument tail, so it prints, compares and
// parses like any other.

// veltrix.compilerEval.
VELTRIX_CORE_API qdf::BasicNbIdPath<2> compiler_eval_name();
// veltrix.compilerEval(x); no part of it has a source range of its own.
VELTRIX_CORE_API Variable to_compiler_eval(Expr const& x);
// x when `expr` is exactly the marker around x; none for anything else,
// including the marker with other arguments, subscripts on veltrix, a longer
// path, or a call written as a function-call node.
VELTRIX_CORE_API boost::optional<Expr> compiler_eval(Expr const& expr);

// A three-way order of unique member paths, -1, 0 or 1: the path with fewer
// member steps (elements other than base) first; with as many, the first
// step that differs decides; with the same steps, the path with fewer base
// elements; with as many, the first element that differs.
VELTRIX_CORE_API int shallowest_first_minimize_base_cmp(kerv::core::tmpl::Expressions<UniquePathElement> const& a,
                                                        kerv::core::tmpl::Expressions<UniquePathElement> const& b);

}  // namespace veltrix::compiler::core
