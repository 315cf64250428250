#include <veltrix/compiler/core/parser/ast/Expr.hpp>
#include <veltrix/compiler/core/parser/ast/NativeFunctionCall.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Record.hpp>

namespace veltrix::compiler::core {

NativeFunctionCall::NativeFunctionCall(qdf::BasicNbIdPath<1> const& path, qdf::Range const& range)
    : FunctionCallBase(std::in_place, path, std::vector<Expr>(), std::map<qdf::NbId, Expr>(), range, true) {}
NativeFunctionCall::NativeFunctionCall(qdf::BasicNbIdPath<1> const& path, std::vector<Expr> const& posArgs,
                                       std::map<qdf::NbId, Expr> const& namedArgs, qdf::Range const& range)
    : FunctionCallBase(std::in_place, path, posArgs, namedArgs, range, false) {}
VELTRIX_AST_DEFINE_RECORD_NODE(NativeFunctionCall);

}  // namespace veltrix::compiler::core
