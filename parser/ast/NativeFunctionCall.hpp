#pragma once

#include <map>
#include <qdf/NbId.hpp>
#include <qdf/NbIdPath.hpp>
#include <qdf/Range.hpp>
#include <vector>
#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/ast/FunctionCallBase.hpp>

namespace veltrix::compiler::core {

// A call of a native function; printed as the reserved call
// internal_native_function_call__.
class VELTRIX_CORE_API NativeFunctionCall : public FunctionCallBase<NativeFunctionCall> {
 public:
  // Written without an argument list.
  NativeFunctionCall(qdf::BasicNbIdPath<1> const& path, qdf::Range const& range);
  NativeFunctionCall(qdf::BasicNbIdPath<1> const& path, std::vector<Expr> const& posArgs,
                     std::map<qdf::NbId, Expr> const& namedArgs, qdf::Range const& range);
  VELTRIX_AST_RECORD_NODE(NativeFunctionCall);

  // The reserved name "internal_native_function_call__".
  static qdf::NbId const& ctor();
};

VELTRIX_AST_FAMILY(NativeFunctionCall);

}  // namespace veltrix::compiler::core
