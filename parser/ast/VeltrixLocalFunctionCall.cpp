#include <veltrix/compiler/core/parser/ast/Expr.hpp>
#include <veltrix/compiler/core/parser/ast/VeltrixLocalFunctionCall.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Record.hpp>

namespace veltrix::compiler::core {

VeltrixLocalFunctionCall::VeltrixLocalFunctionCall(qdf::BasicNbIdPath<1> const& path, qdf::NbId const& fcnId,
                                                   qdf::Range const& range)
    : FunctionCallBase(std::in_place, path, std::vector<Expr>(), std::map<qdf::NbId, Expr>(), range, true, fcnId) {}
VeltrixLocalFunctionCall::VeltrixLocalFunctionCall(qdf::BasicNbIdPath<1> const& path, qdf::NbId const& fcnId,
                                                   std::vector<Expr> const& posArgs, qdf::Range const& range)
    : FunctionCallBase(std::in_place, path, posArgs, std::map<qdf::NbId, Expr>(), range, false, fcnId) {}
VELTRIX_AST_DEFINE_RECORD_NODE(VeltrixLocalFunctionCall);

qdf::NbId VeltrixLocalFunctionCall::fcnId() const { return std::get<5>(fields()); }

}  // namespace veltrix::compiler::core
