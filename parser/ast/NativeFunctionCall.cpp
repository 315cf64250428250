#include <veltrix/compiler/core/parser/ast/Expr.hpp>
#include <veltrix/compiler/core/parser/ast/NativeFunctionCall.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Family.hpp>
#include <veltrix/compiler/core/parser/ast/detail/FunctionCallInit.hpp>
#include <veltrix/compiler/core/parser/ast/detail/ReservedName.hpp>

namespace veltrix::compiler::core {

NativeFunctionCall::NativeFunctionCall(qdf::BasicNbIdPath<1> const& path, qdf::Range const& range)
    : FunctionCallBase(path, range) {}
NativeFunctionCall::NativeFunctionCall(qdf::BasicNbIdPath<1> const& path, std::vector<Expr> const& posArgs,
                                       std::map<qdf::NbId, Expr> const& namedArgs, qdf::Range const& range)
    : FunctionCallBase(path, posArgs, namedArgs, range) {}
VELTRIX_AST_DEFINE_RECORD_NODE(NativeFunctionCall);
VELTRIX_AST_DEFINE_FAMILY(NativeFunctionCall);

qdf::NbId const& NativeFunctionCall::ctor() { return detail::reserved_name<"internal_native_function_call__">(); }

}  // namespace veltrix::compiler::core
