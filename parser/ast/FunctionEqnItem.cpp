#include <type_traits>
#include <utility>
#include <veltrix/compiler/core/parser/ast/FunctionEqnItem.hpp>
#include <veltrix/compiler/core/parser/ast/ToStringContext.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Family.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Printing.hpp>

namespace veltrix::compiler::core {

FunctionEqnItem::FunctionEqnItem() : TaggedUnion(IdListValuePair()) {}
FunctionEqnItem::FunctionEqnItem(IdListValuePair pair) : TaggedUnion(std::move(pair)) {}
FunctionEqnItem::FunctionEqnItem(EqnAssertion assertion) : TaggedUnion(std::move(assertion)) {}
FunctionEqnItem::FunctionEqnItem(FunctionEqnItem const& other) = default;
FunctionEqnItem::FunctionEqnItem(FunctionEqnItem&& other) noexcept = default;
FunctionEqnItem& FunctionEqnItem::operator=(FunctionEqnItem other) noexcept {
  TaggedUnion::operator=(std::move(other));
  return *this;
}
FunctionEqnItem::~FunctionEqnItem() = default;

VELTRIX_AST_DEFINE_FAMILY(FunctionEqnItem);

void swap(FunctionEqnItem& a, FunctionEqnItem& b) noexcept {
  FunctionEqnItem held(std::move(a));
  a = std::move(b);
  b = std::move(held);
}

qdf::Location functioneqnitem_location(FunctionEqnItem const& item) {
  return item.visit([](auto const& held) -> qdf::Location {
    if constexpr (std::is_same_v<std::remove_cvref_t<decltype(held)>, IdListValuePair>)
      return held.location();
    else
      return held.range().begin();
  });
}

void detail::append(std::u16string& out, FunctionEqnItem const& item, ToStringContext const& context) {
  item.visit([&](auto const& held) {
    if constexpr (std::is_same_v<std::remove_cvref_t<decltype(held)>, IdListValuePair>)
      append(out, held, context);
    else
      append(out, held, context.indent());
  });
}

std::u16string to_string(FunctionEqnItem const& item, ToStringContext const& context) {
  return detail::printed(item, context);
}

}  // namespace veltrix::compiler::core
