#pragma once

#include <qdf/NbIdPath.hpp>
#include <qdf/Range.hpp>
#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/ast/Arguments.hpp>
#include <veltrix/compiler/core/parser/ast/IdParenSubs.hpp>
#include <veltrix/compiler/core/parser/ast/Ident.hpp>
#include <veltrix/compiler/core/parser/ast/ParenSubs.hpp>
#include <veltrix/compiler/core/parser/ast/Variable.hpp>

// Conversions between variables, their component paths and dotted
// identifier paths.
namespace veltrix::compiler::core {

// The first identifier of the written name: of the first leading component,
// or the final identifier when there is none.
VELTRIX_CORE_API Ident leading_id(Variable const& variable);

// True for a pure dotted name: no component carries parentheses (empty ones
// count) and there is no tail.
VELTRIX_CORE_API bool is_idpath(Variable const& variable);

// The subscripts as positional arguments with the list's range.
VELTRIX_CORE_API Arguments parensubs_to_arguments(ParenSubs const& subs);

// The components before the last become the leading path, the last one's
// subscripts the tail. Throws std::logic_error for an empty path.
VELTRIX_CORE_API Variable idsubspath_to_variable(IdSubsPath const& path, qdf::Range const& range);

// One component without subscripts and without range per identifier.
VELTRIX_CORE_API IdSubsPath nbidpath_to_idsubspath(qdf::NbIdPath const& path);

// The dotted name `path` without tail.
VELTRIX_CORE_API Variable nbidpath_to_variable(qdf::NbIdPath const& path, qdf::Range const& range);

// The identifiers of the written name; subscripts and tail are dropped.
VELTRIX_CORE_API qdf::NbIdPath variable_to_nbidpath(Variable const& variable);

}  // namespace veltrix::compiler::core
