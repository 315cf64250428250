#include <veltrix/compiler/core/parser/ast/OptIdent.hpp>
#include <veltrix/compiler/core/parser/ast/detail/DefaultIdent.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Family.hpp>
#include <veltrix/compiler/core/parser/ast/detail/ListEdit.hpp>
#include <veltrix/compiler/core/parser/parse/Token.hpp>

namespace veltrix::compiler::core {

OptIdent::OptIdent() : TaggedUnion(Ident(detail::default_id(), qdf::Range())) {}
VELTRIX_AST_DEFINE_FAMILY(OptIdent);

namespace {

struct EntryText {
  std::u16string operator()(Ident const& ident) const {
    std::u16string text;
    text.reserve(ident.id().size());
    // Sign-extended, as every narrow text is widened.
    for (char c : ident.id().view()) text += static_cast<char16_t>(static_cast<signed char>(c));
    return text;
  }
  std::u16string operator()(Tilde const& tilde) const { return tilde.string(); }
};

}  // namespace

std::u16string to_string(OptIdent const& entry) { return entry.visit(EntryText()); }

qdf::Location location(OptIdent const& entry) {
  return entry.visit([](auto const& held) { return held.location(); });
}

OptIdent to_opt_ident(Token const& token) {
  if (token.text().view() == Tilde::ctor()) return Tilde(token.range());
  return Ident(token);
}

kerv::core::tmpl::Expressions<OptIdent> replace_element(kerv::core::tmpl::Expressions<OptIdent> const& list,
                                                        unsigned long index, OptIdent const& entry) {
  return detail::replace_element(list, index, entry);
}

void opt_ident_vector_handler(kerv::core::tmpl::Expressions<OptIdent> const& ids,
                              std::function<void(Ident const&, unsigned long)> const& fcn) {
  for (unsigned long i = 0; i < ids.size(); ++i)
    if (ids[i].id() == OptIdent::index_of<Ident>) fcn(ids[i].get<Ident>(), i);
}

}  // namespace veltrix::compiler::core
