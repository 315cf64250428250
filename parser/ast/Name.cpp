#include <stdexcept>
#include <vector>
#include <veltrix/compiler/core/parser/ast/Name.hpp>
#include <veltrix/compiler/core/parser/ast/ToStringContext.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Family.hpp>
#include <veltrix/compiler/core/parser/ast/detail/NameRelations.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Printing.hpp>
#include <veltrix/compiler/core/parser/ast/detail/TextAppend.hpp>

namespace veltrix::compiler::core {

namespace {

kerv::core::tmpl::Expressions<Ident> idents_of(qdf::BasicNbIdPath<0> const& path) {
  kerv::core::tmpl::Expressions<Ident> ids;
  for (qdf::NbId const& id : path) ids.push_back(Ident(id, qdf::Range()));
  return ids;
}

std::string checked_text(char const* text) {
  if (!text) throw std::logic_error("Internal error: empty pointer handed to a name.");
  return text;
}

}  // namespace

Name::Name(kerv::core::tmpl::Expressions<Ident> const& ids) : RecordNode(std::in_place, ids) {}
Name::Name(qdf::BasicNbIdPath<0> const& path) : Name(idents_of(path)) {}
Name::Name(std::string const& text) : Name(qdf::BasicNbIdPath<0>(qdf::detail::parse_ids(text.data(), text.size()))) {}
Name::Name(char const* text) : Name(checked_text(text)) {}
VELTRIX_AST_DEFINE_RECORD_NODE(Name);
VELTRIX_AST_DEFINE_INTERNAL_FAMILY(Name);

kerv::core::tmpl::Expressions<Ident> const& Name::ids() const { return field<"ids">(); }

qdf::BasicNbIdPath<0> Name::path() const {
  std::vector<qdf::NbId> ids;
  ids.reserve(this->ids().size());
  for (Ident const& id : this->ids()) ids.push_back(id.id());
  return qdf::BasicNbIdPath<0>(std::move(ids));
}

qdf::Location Name::location() const { return ids().empty() ? qdf::Location() : ids().front().location(); }
unsigned long Name::line() const { return location().lineColumn().line(); }

void detail::append(std::u16string& out, Name const& name) {
  append_joined(out, name.ids(), u".", [](std::u16string& text, Ident const& id) { append(text, id); });
}

std::u16string Name::string() const { return detail::printed(*this); }

}  // namespace veltrix::compiler::core
