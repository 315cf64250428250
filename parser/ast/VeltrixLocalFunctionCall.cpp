/*
 * Builds calls of file-local functions on FunctionCallBase, adding the function's own identifier
 * to the record beside the qualifying path.
 */
#include <veltrix/compiler/core/parser/ast/Expr.hpp>
#include <veltrix/compiler/core/parser/ast/VeltrixLocalFunctionCall.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Family.hpp>
#include <veltrix/compiler/core/parser/ast/detail/FunctionCallInit.hpp>
#include <veltrix/compiler/core/parser/ast/detail/ReservedName.hpp>

namespace veltrix::compiler::core {

// fcnId goes last because CallFields adds it as an extra field; another field added there needs a
// matching argument in both constructors.
VeltrixLocalFunctionCall::VeltrixLocalFunctionCall(qdf::BasicNbIdPath<1> const& path, qdf::NbId const& fcnId,
                                                   qdf::Range const& range)
    : FunctionCallBase(path, range, fcnId) {}
VeltrixLocalFunctionCall::VeltrixLocalFunctionCall(qdf::BasicNbIdPath<1> const& path, qdf::NbId const& fcnId,
                                                   std::vector<Expr> const& posArgs, qdf::Range const& range)
    : FunctionCallBase(path, posArgs, {}, range, fcnId) {}
VELTRIX_AST_DEFINE_RECORD_NODE(VeltrixLocalFunctionCall);
VELTRIX_AST_DEFINE_FAMILY(VeltrixLocalFunctionCall);

qdf::NbId const& VeltrixLocalFunctionCall::ctor() {
  return detail::reserved_name<"internal_veltrix_local_function_call__">();
}

// The field exists only through the CallFields specialization, which must stay declared ahead of
// the class that derives from FunctionCallBase.
qdf::NbId VeltrixLocalFunctionCall::fcnId() const { return field<"fcnId">(); }

}  // namespace veltrix::compiler::core
