#include <veltrix/compiler/core/parser/ast/Expr.hpp>
#include <veltrix/compiler/core/parser/ast/FieldValueArrayExpr.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Family.hpp>

namespace veltrix::compiler::core {

FieldValueArrayExpr::FieldValueArrayExpr(kerv::core::tmpl::Expressions<IdentValuePair> const& pairs,
                                         qdf::Range const& range)
    : RecordNode(std::in_place, pairs, range) {}
VELTRIX_AST_DEFINE_RECORD_NODE(FieldValueArrayExpr);
VELTRIX_AST_DEFINE_LOCATED(FieldValueArrayExpr);
VELTRIX_AST_DEFINE_FAMILY(FieldValueArrayExpr);

kerv::core::tmpl::Expressions<IdentValuePair> const& FieldValueArrayExpr::pairList() const {
  return field<"pairList">();
}
unsigned long FieldValueArrayExpr::numPairs() const { return pairList().size(); }
IdentValuePair const& FieldValueArrayExpr::pair(unsigned long i) const { return pairList()[i]; }

}  // namespace veltrix::compiler::core
