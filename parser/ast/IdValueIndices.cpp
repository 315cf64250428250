/*
 * Stores an identifier with its optional index values in one record, and orders whole paths of
 * such components through the shared range comparison.
 */
#include <veltrix/compiler/core/parser/ast/IdValueIndices.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Family.hpp>

namespace veltrix::compiler::core {

IdValueIndices::IdValueIndices(Ident const& ident,
                               boost::optional<kerv::core::tmpl::Expressions<ConcreteValueExpr>> indices)
    : RecordNode(std::in_place, ident, std::move(indices)) {}
VELTRIX_AST_DEFINE_RECORD_NODE(IdValueIndices);
VELTRIX_AST_DEFINE_FAMILY(IdValueIndices);

Ident const& IdValueIndices::ident() const { return field<"ident">(); }
// An unset optional means the component was written without parentheses, so test it before reading
// the list.
boost::optional<kerv::core::tmpl::Expressions<ConcreteValueExpr>> IdValueIndices::indices() const {
  return field<"indices">();
}

int compare_id_value_indices(IdValueIndices const* first1, IdValueIndices const* last1, IdValueIndices const* first2,
                             IdValueIndices const* last2) {
  // With first1 equal to last1 the first path is empty, and it orders before any path that has a
  // component.
  return detail::Family::compareRange(first1, last1, first2, last2);
}

}  // namespace veltrix::compiler::core
