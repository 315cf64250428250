#pragma once

#include <boost/optional.hpp>
#include <map>
#include <qdf/NbId.hpp>
#include <qdf/NbIdPath.hpp>
#include <utility>
#include <vector>
#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/ast/Arguments.hpp>
#include <veltrix/compiler/core/parser/ast/NativeFunctionCall.hpp>
#include <veltrix/compiler/core/parser/ast/Variable.hpp>

namespace veltrix::compiler::core {

class Expr;

// The variable read as a dotted name and its tail; none when a component
// before the final identifier carries parentheses, as in a().b.
VELTRIX_CORE_API boost::optional<std::pair<qdf::BasicNbIdPath<1>, boost::optional<Arguments>>> to_pathtailpair(
    Variable const& variable);

// The positional and named arguments of a call; none when a subscript is a
// colon or a name is more than a plain identifier. Of repeated names the
// first stays.
VELTRIX_CORE_API boost::optional<std::pair<std::vector<Expr>, std::map<qdf::NbId, Expr>>> to_functioncall_args(
    Arguments const& arguments);

// The variable read as a call of a native function; none when it cannot be
// one.
VELTRIX_CORE_API boost::optional<NativeFunctionCall> to_nativefunctioncall(Variable const& variable);

// The call written back as a variable with its arguments as the tail.
VELTRIX_CORE_API Variable to_variable(NativeFunctionCall const& call);

}  // namespace veltrix::compiler::core
