#pragma once

#include <qdf/Range.hpp>
#include <vector>
#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/ast/EqnItemHandle.hpp>
#include <veltrix/compiler/core/parser/ast/IdListValuePair.hpp>
#include <veltrix/compiler/core/parser/ast/IgnoreValue.hpp>
#include <veltrix/compiler/core/parser/ast/Node.hpp>

namespace veltrix::compiler::core {

// let declarations in items end.
class VELTRIX_CORE_API LetExpr : public detail::RecordNode<LetExpr,
                                                           std::vector<IdListValuePair>,       // declarations
                                                           std::vector<EqnItemHandle>,         // eqnItemList
                                                           detail::IgnoreValue<qdf::Range>> {  // range
 public:
  // Declarations and items are shared.
  LetExpr(std::vector<IdListValuePair> const& declarations, std::vector<EqnItemHandle> const& items,
          qdf::Range const& range);
  VELTRIX_AST_RECORD_NODE(LetExpr);

  std::vector<IdListValuePair> const& declarations() const;
  std::vector<EqnItemHandle> const& eqnItemList() const;
  qdf::Range range() const;
};

}  // namespace veltrix::compiler::core
