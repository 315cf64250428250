#pragma once

#include <map>
#include <qdf/NbId.hpp>
#include <qdf/NbIdPath.hpp>
#include <qdf/Range.hpp>
#include <vector>
#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/ast/FunctionCallBase.hpp>

namespace veltrix::compiler::core {

// A call of a function written in the modeling language; printed as the
// reserved call internal_veltrix_function_call__.
class VELTRIX_CORE_API VeltrixFunctionCall : public FunctionCallBase<VeltrixFunctionCall> {
 public:
  // Written without an argument list.
  VeltrixFunctionCall(qdf::BasicNbIdPath<1> const& path, qdf::Range const& range);
  VeltrixFunctionCall(qdf::BasicNbIdPath<1> const& path, std::vector<Expr> const& posArgs, qdf::Range const& range);
  VELTRIX_AST_RECORD_NODE(VeltrixFunctionCall);

  // The reserved name "internal_veltrix_function_call__".
  static qdf::NbId const& ctor();
};

VELTRIX_AST_FAMILY(VeltrixFunctionCall);

}  // namespace veltrix::compiler::core
