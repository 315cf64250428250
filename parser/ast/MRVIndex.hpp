#pragma once

#include <qdf/Location.hpp>
#include <qdf/NbId.hpp>
#include <qdf/Range.hpp>
#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/ast/Family.hpp>
#include <veltrix/compiler/core/parser/ast/IgnoreValue.hpp>
#include <veltrix/compiler/core/parser/ast/Located.hpp>
#include <veltrix/compiler/core/parser/ast/Node.hpp>

namespace veltrix::compiler::core {

class Expr;

// The selection of one of the values an expression returns; printed as the
// reserved call internal_mrv_index__.
// The expression is held in the record; rvIndex is the value selected,
// numRvs how many the expression returns.
class VELTRIX_CORE_API MRVIndex
    : public detail::RecordNode<MRVIndex, detail::Field<"expr", Expr>, detail::Field<"rvIndex", unsigned long>,
                                detail::Field<"numRvs", unsigned long>,
                                detail::Field<"range", detail::IgnoreValue<qdf::Range>>>,
      public detail::Located<MRVIndex> {
 public:
  MRVIndex(Expr const& expr, unsigned long const& rvIndex, unsigned long const& numRvs, qdf::Range const& range);
  VELTRIX_AST_RECORD_NODE(MRVIndex);

  // The reserved name "internal_mrv_index__".
  static qdf::NbId const& ctor();

  Expr const& expr() const;
  unsigned long rvIndex() const;
  unsigned long numRvs() const;
};

VELTRIX_AST_FAMILY(MRVIndex);

}  // namespace veltrix::compiler::core
