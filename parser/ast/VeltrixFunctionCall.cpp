#include <veltrix/compiler/core/parser/ast/Expr.hpp>
#include <veltrix/compiler/core/parser/ast/VeltrixFunctionCall.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Record.hpp>

namespace veltrix::compiler::core {

VeltrixFunctionCall::VeltrixFunctionCall(qdf::BasicNbIdPath<1> const& path, qdf::Range const& range)
    : FunctionCallBase(std::in_place, path, std::vector<Expr>(), std::map<qdf::NbId, Expr>(), range, true) {}
VeltrixFunctionCall::VeltrixFunctionCall(qdf::BasicNbIdPath<1> const& path, std::vector<Expr> const& posArgs,
                                         qdf::Range const& range)
    : FunctionCallBase(std::in_place, path, posArgs, std::map<qdf::NbId, Expr>(), range, false) {}
VELTRIX_AST_DEFINE_RECORD_NODE(VeltrixFunctionCall);

}  // namespace veltrix::compiler::core
