#pragma once

#include <map>
#include <qdf/NbId.hpp>
#include <qdf/NbIdPath.hpp>
#include <qdf/Range.hpp>
#include <vector>
#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/ast/FunctionCallBase.hpp>

namespace veltrix::compiler::core {

class VeltrixLocalFunctionCall;
template <>
struct CallFields<VeltrixLocalFunctionCall> {
  using type = std::tuple<detail::Field<"fcnId", qdf::NbId>>;
};

// A call of a function local to its source file: `path` qualifies the
// function `fcnId`. Printed as the reserved call
// internal_veltrix_local_function_call__.
class VELTRIX_CORE_API VeltrixLocalFunctionCall : public FunctionCallBase<VeltrixLocalFunctionCall> {
 public:
  // Written without an argument list.
  VeltrixLocalFunctionCall(qdf::BasicNbIdPath<1> const& path, qdf::NbId const& fcnId, qdf::Range const& range);
  VeltrixLocalFunctionCall(qdf::BasicNbIdPath<1> const& path, qdf::NbId const& fcnId, std::vector<Expr> const& posArgs,
                           qdf::Range const& range);
  VELTRIX_AST_RECORD_NODE(VeltrixLocalFunctionCall);

  // The reserved name "internal_veltrix_local_function_call__".
  static qdf::NbId const& ctor();

  qdf::NbId fcnId() const;
};

VELTRIX_AST_FAMILY(VeltrixLocalFunctionCall);

}  // namespace veltrix::compiler::core
