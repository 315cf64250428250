#pragma once

#include <vector>
#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/ast/EqnItemHandle.hpp>
#include <veltrix/compiler/core/parser/ast/ExprHandle.hpp>
#include <veltrix/compiler/core/parser/ast/Node.hpp>

namespace veltrix::compiler::core {

// One "elseif condition, items" part of an if-expression; it has no range of
// its own.
class VELTRIX_CORE_API ElseifBranch : public detail::RecordNode<ElseifBranch,
                                                                ExprHandle,                    // condition
                                                                std::vector<EqnItemHandle>> {  // eqnItems
 public:
  // The condition is copied into a new handle; the items are shared.
  ElseifBranch(Expr const& condition, std::vector<EqnItemHandle> const& items);
  VELTRIX_AST_RECORD_NODE(ElseifBranch);

  Expr const& condition() const;
  std::vector<EqnItemHandle> const& eqnItems() const;
};

}  // namespace veltrix::compiler::core
