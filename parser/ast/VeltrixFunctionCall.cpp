/*
 * Builds calls of modeling-language functions by passing the path, the range and any positional
 * arguments on to FunctionCallBase. The type adds no field of its own, only its reserved name.
 */
#include <veltrix/compiler/core/parser/ast/Expr.hpp>
#include <veltrix/compiler/core/parser/ast/VeltrixFunctionCall.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Family.hpp>
#include <veltrix/compiler/core/parser/ast/detail/FunctionCallInit.hpp>
#include <veltrix/compiler/core/parser/ast/detail/ReservedName.hpp>

namespace veltrix::compiler::core {

VeltrixFunctionCall::VeltrixFunctionCall(qdf::BasicNbIdPath<1> const& path, qdf::Range const& range)
    : FunctionCallBase(path, range) {}
// An empty posArgs still goes through this constructor, so use the other one for a call written
// without an argument list.
VeltrixFunctionCall::VeltrixFunctionCall(qdf::BasicNbIdPath<1> const& path, std::vector<Expr> const& posArgs,
                                         qdf::Range const& range)
    : FunctionCallBase(path, posArgs, {}, range) {}
VELTRIX_AST_DEFINE_RECORD_NODE(VeltrixFunctionCall);
VELTRIX_AST_DEFINE_FAMILY(VeltrixFunctionCall);

qdf::NbId const& VeltrixFunctionCall::ctor() { return detail::reserved_name<"internal_veltrix_function_call__">(); }

}  // namespace veltrix::compiler::core
