#include <algorithm>
#include <veltrix/compiler/core/parser/ast/Expr.hpp>
#include <veltrix/compiler/core/parser/ast/IdListValuePair.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Family.hpp>
#include <veltrix/compiler/core/parser/ast/detail/ListEdit.hpp>

namespace veltrix::compiler::core {

IdListValuePair::IdListValuePair()
    : RecordNode(std::in_place, kerv::core::tmpl::Expressions<OptIdent>{OptIdent()}, ExprHandle(), false) {}
IdListValuePair::IdListValuePair(kerv::core::tmpl::Expressions<OptIdent> const& ids, Expr const& value,
                                 bool colonEquals)
    : RecordNode(std::in_place, ids, ExprHandle(value), colonEquals) {}
VELTRIX_AST_DEFINE_RECORD_NODE(IdListValuePair);
VELTRIX_AST_DEFINE_FAMILY(IdListValuePair);

kerv::core::tmpl::Expressions<OptIdent> const& IdListValuePair::ids() const { return field<"ids">(); }
Expr const& IdListValuePair::value() const { return field<"value">().get(); }
bool IdListValuePair::colonEquals() const { return field<"colonEquals">(); }

qdf::Location IdListValuePair::location() const {
  return ids().empty() ? qdf::Location() : core::location(ids().front());
}

unsigned long number_of_effective_ids(IdListValuePair const& pair) {
  auto const& ids = pair.ids();
  return static_cast<unsigned long>(std::count_if(
      ids.begin(), ids.end(), [](OptIdent const& entry) { return entry.id() == OptIdent::index_of<Ident>; }));
}

kerv::core::tmpl::Expressions<IdListValuePair> replace_element(
    kerv::core::tmpl::Expressions<IdListValuePair> const& list, unsigned long index, IdListValuePair const& pair) {
  return detail::replace_element(list, index, pair);
}

}  // namespace veltrix::compiler::core
