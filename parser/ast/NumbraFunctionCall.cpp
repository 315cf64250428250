#include <veltrix/compiler/core/parser/ast/Expr.hpp>
#include <veltrix/compiler/core/parser/ast/NumbraFunctionCall.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Record.hpp>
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

qdf::NbId const& NumbraFunctionCall::ctor() { return detail::reserved_name<"internal_numbra_function_call__">(); }

bool NumbraFunctionCall::isEnum() const { return std::get<5>(fields()); }
bool NumbraFunctionCall::dottedEnum() const { return std::get<6>(fields()); }
bool NumbraFunctionCall::evalCompileTime() const { return std::get<7>(fields()); }

}  // namespace veltrix::compiler::core
