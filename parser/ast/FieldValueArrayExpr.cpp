#include <veltrix/compiler/core/parser/ast/Expr.hpp>
#include <veltrix/compiler/core/parser/ast/FieldValueArrayExpr.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Record.hpp>

namespace veltrix::compiler::core {

FieldValueArrayExpr::FieldValueArrayExpr(kerv::core::tmpl::Expressions<IdentValuePair> const& pairs,
                                         qdf::Range const& range)
    : RecordNode(std::in_place, pairs, range) {}
VELTRIX_AST_DEFINE_RECORD_NODE(FieldValueArrayExpr);

kerv::core::tmpl::Expressions<IdentValuePair> const& FieldValueArrayExpr::pairList() const {
  return std::get<0>(fields());
}
unsigned long FieldValueArrayExpr::numPairs() const { return pairList().size(); }
IdentValuePair const& FieldValueArrayExpr::pair(unsigned long i) const { return pairList()[i]; }
qdf::Range FieldValueArrayExpr::range() const { return std::get<1>(fields()).value(); }
qdf::Location FieldValueArrayExpr::location() const { return range().begin(); }

}  // namespace veltrix::compiler::core
