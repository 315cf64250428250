#pragma once

#include <qdf/Location.hpp>
#include <qdf/NbId.hpp>
#include <qdf/Range.hpp>
#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/ast/IgnoreValue.hpp>
#include <veltrix/compiler/core/parser/ast/Node.hpp>

namespace veltrix::compiler::core {

class Expr;

// The selection of one of the values an expression returns; printed as the
// reserved call internal_mrv_index__.
class VELTRIX_CORE_API MRVIndex : public detail::RecordNode<MRVIndex,
                                                            Expr,           // expr, held in the record
                                                            unsigned long,  // rvIndex: the value selected
                                                            unsigned long,  // numRvs: how many it returns
                                                            detail::IgnoreValue<qdf::Range>> {  // range
 public:
  MRVIndex(Expr const& expr, unsigned long const& rvIndex, unsigned long const& numRvs, qdf::Range const& range);
  VELTRIX_AST_RECORD_NODE(MRVIndex);

  // The reserved name "internal_mrv_index__".
  static qdf::NbId const& ctor();

  Expr const& expr() const;
  unsigned long rvIndex() const;
  unsigned long numRvs() const;
  qdf::Range const& range() const;
  // The begin of the range.
  qdf::Location location() const;
};

}  // namespace veltrix::compiler::core
