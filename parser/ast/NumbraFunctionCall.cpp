#include <veltrix/compiler/core/parser/ast/Expr.hpp>
#include <veltrix/compiler/core/parser/ast/NumbraFunctionCall.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Family.hpp>
#include <veltrix/compiler/core/parser/ast/detail/FunctionCallInit.hpp>
#include <veltrix/compiler/core/parser/ast/detail/ReservedName.hpp>

namespace veltrix::compiler::core {

NumbraFunctionCall::NumbraFunctionCall(qdf::BasicNbIdPath<1> const& path, bool const& isEnum, bool const& dottedEnum,
                                       bool const& evalCompileTime, qdf::Range const& range)
    : FunctionCallBase(path, range, isEnum, dottedEnum, evalCompileTime) {}
NumbraFunctionCall::NumbraFunctionCall(qdf::BasicNbIdPath<1> const& path, std::vector<Expr> const& posArgs,
                                       bool const& isEnum, bool const& dottedEnum, bool const& evalCompileTime,
                                       qdf::Range const& range)
    : FunctionCallBase(path, posArgs, {}, range, isEnum, dottedEnum, evalCompileTime) {}
VELTRIX_AST_DEFINE_RECORD_NODE(NumbraFunctionCall);
VELTRIX_AST_DEFINE_FAMILY(NumbraFunctionCall);

qdf::NbId const& NumbraFunctionCall::ctor() { return detail::reserved_name<"internal_numbra_function_call__">(); }

bool NumbraFunctionCall::isEnum() const { return field<"isEnum">(); }
bool NumbraFunctionCall::dottedEnum() const { return field<"dottedEnum">(); }
bool NumbraFunctionCall::evalCompileTime() const { return field<"evalCompileTime">(); }

}  // namespace veltrix::compiler::core
