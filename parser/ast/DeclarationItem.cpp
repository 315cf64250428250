#include <type_traits>
#include <veltrix/compiler/core/parser/ast/DeclarationItem.hpp>
#include <veltrix/compiler/core/parser/ast/Expr.hpp>
#include <veltrix/compiler/core/parser/ast/ToStringContext.hpp>
#include <veltrix/compiler/core/parser/ast/detail/DefaultIdent.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Family.hpp>
#include <veltrix/compiler/core/parser/ast/detail/ObjectArrayElementDeclRelations.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Printing.hpp>

namespace veltrix::compiler::core {

DeclarationItem::DeclarationItem() : TaggedUnion(Ident(detail::default_id(), qdf::Range())) {}
VELTRIX_AST_DEFINE_FAMILY(DeclarationItem);

qdf::Location location(DeclarationItem const& item) {
  return item.visit([](auto const& held) -> qdf::Location {
    if constexpr (std::is_same_v<std::remove_cvref_t<decltype(held)>, ObjectArrayElementDecl>)
      return held.LHS().id().location();
    else
      return held.location();
  });
}

void detail::append(std::u16string& out, DeclarationItem const& item, ToStringContext const& context) {
  item.visit([&](auto const& held) {
    if constexpr (std::is_same_v<std::remove_cvref_t<decltype(held)>, Ident>)
      append(out, held);
    else
      append(out, held, context);
  });
}

std::u16string to_string(DeclarationItem const& item, ToStringContext const& context) {
  return detail::printed(item, context);
}

IdListValuePair id_list_value(DeclarationItem const& item) { return item.get<IdListValuePair>(); }

}  // namespace veltrix::compiler::core
