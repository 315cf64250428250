#pragma once

#include <boost/optional.hpp>
#include <kerv/core/tmpl/Expressions.hpp>
#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/ast/IdParenSubs.hpp>
#include <veltrix/compiler/core/parser/ast/IdValueIndices.hpp>
#include <veltrix/compiler/core/parser/ast/ObjectRef.hpp>
#include <veltrix/compiler/core/parser/ast/ValueRef.hpp>
#include <veltrix/compiler/core/parser/ast/Variable.hpp>

// Value and object references read from written names.
namespace veltrix::compiler::core {

// The path with every subscript list turned into its evaluated values; none
// when a subscript is a colon or an expression other than a concrete value.
VELTRIX_CORE_API boost::optional<kerv::core::tmpl::Expressions<IdValueIndices>> to_idvalueindicespath(
    IdSubsPath const& path);

// The reference naming the variable, which it keeps for the user form; none
// when the leading path does not convert or the tail has named arguments.
// The tail's subscripts are taken as written.
VELTRIX_CORE_API boost::optional<ValueRef> to_valueref(Variable const& variable);

// The reference whose last component is the final identifier with the
// tail's subscripts as its indices, keeping the variable for the user form;
// none when a subscript anywhere is not a concrete value or the tail has
// named arguments.
VELTRIX_CORE_API boost::optional<ObjectRef> to_objectref(Variable const& variable);

}  // namespace veltrix::compiler::core
