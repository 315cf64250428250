#include <stdexcept>
#include <veltrix/compiler/core/parser/ast/IdParenIds.hpp>
#include <veltrix/compiler/core/parser/ast/detail/DefaultIdent.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Family.hpp>
#include <veltrix/compiler/core/parser/ast/detail/IdParenIdsRelations.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Printing.hpp>
#include <veltrix/compiler/core/parser/ast/detail/TextAppend.hpp>

namespace veltrix::compiler::core {

namespace {

kerv::core::tmpl::Expressions<Ident> const& checked_indices(kerv::core::tmpl::Expressions<Ident> const& indices) {
  if (indices.empty()) throw std::logic_error("Internal error: indices expected in object array element declaration.");
  return indices;
}

}  // namespace

IdParenIds::IdParenIds()
    : RecordNode(std::in_place, Ident(detail::default_id(), qdf::Range()), kerv::core::tmpl::Expressions<Ident>()) {}
IdParenIds::IdParenIds(Ident const& id, kerv::core::tmpl::Expressions<Ident> const& indices)
    : RecordNode(std::in_place, id, checked_indices(indices)) {}
VELTRIX_AST_DEFINE_RECORD_NODE(IdParenIds);
VELTRIX_AST_DEFINE_INTERNAL_FAMILY(IdParenIds);

Ident const& IdParenIds::id() const { return field<"id">(); }
kerv::core::tmpl::Expressions<Ident> const& IdParenIds::indices() const { return field<"indices">(); }

void detail::append(std::u16string& out, IdParenIds const& element) {
  append(out, element.id());
  out += u'(';
  append_joined(out, element.indices(), u",", [](std::u16string& text, Ident const& id) { append(text, id); });
  out += u')';
}

std::u16string IdParenIds::string() const { return detail::printed(*this); }

}  // namespace veltrix::compiler::core
