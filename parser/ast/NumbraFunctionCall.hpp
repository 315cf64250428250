#pragma once

#include <map>
#include <qdf/NbId.hpp>
#include <qdf/NbIdPath.hpp>
#include <qdf/Range.hpp>
#include <vector>
#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/ast/FunctionCallBase.hpp>

namespace veltrix::compiler::core {

class NumbraFunctionCall;
template <>
struct CallFields<NumbraFunctionCall> {
  using type = std::tuple<detail::Field<"isEnum", bool>, detail::Field<"dottedEnum", bool>,
                          detail::Field<"evalCompileTime", bool>>;
};

// A call of a function of the numeric-computing language; printed as the
// reserved call internal_numbra_function_call__.
class VELTRIX_CORE_API NumbraFunctionCall : public FunctionCallBase<NumbraFunctionCall> {
 public:
  // Written without an argument list.
  NumbraFunctionCall(qdf::BasicNbIdPath<1> const& path, bool const& isEnum, bool const& dottedEnum,
                     bool const& evalCompileTime, qdf::Range const& range);
  NumbraFunctionCall(qdf::BasicNbIdPath<1> const& path, std::vector<Expr> const& posArgs, bool const& isEnum,
                     bool const& dottedEnum, bool const& evalCompileTime, qdf::Range const& range);
  VELTRIX_AST_RECORD_NODE(NumbraFunctionCall);

  // The reserved name "internal_numbra_function_call__".
  static qdf::NbId const& ctor();

  bool isEnum() const;
  bool dottedEnum() const;
  bool evalCompileTime() const;
};

VELTRIX_AST_FAMILY(NumbraFunctionCall);

}  // namespace veltrix::compiler::core
