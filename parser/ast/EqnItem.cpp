/*
 * Builds and assigns the two-way equation item, finds its source position, and sorts lists of
 * items by what they hold. Position queries chain: the line comes from the location, the location
 * from the range, and the range from a visit of the held value. The list helpers serve both plain
 * items and copy-on-write handles through one template, so both list forms follow the same
 * selection rule and keep source order.
 */
#include <algorithm>
#include <type_traits>
#include <utility>
#include <veltrix/compiler/core/parser/ast/EqnItem.hpp>
#include <veltrix/compiler/core/parser/ast/detail/EqnItemLists.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Family.hpp>

namespace veltrix::compiler::core {

EqnItem::EqnItem() : TaggedUnion(Expr()) {}
EqnItem::EqnItem(Expr expr) : TaggedUnion(std::move(expr)) {}
EqnItem::EqnItem(EqnAssertion assertion) : TaggedUnion(std::move(assertion)) {}
EqnItem::EqnItem(EqnItem const& other) = default;
EqnItem::EqnItem(EqnItem&& other) noexcept = default;
// The parameter is already a copy or a moved value, so any copying is done before this noexcept
// body starts, and assigning an item to itself is harmless.
EqnItem& EqnItem::operator=(EqnItem other) noexcept {
  TaggedUnion::operator=(std::move(other));
  return *this;
}
EqnItem::~EqnItem() = default;

VELTRIX_AST_DEFINE_FAMILY(EqnItem);
VELTRIX_AST_DEFINE_FAMILY(EqnItemHandle);

void swap(EqnItem& a, EqnItem& b) noexcept {
  EqnItem held(std::move(a));
  a = std::move(b);
  b = std::move(held);
}

qdf::Range eqnitem_range(EqnItem const& item) {
  return item.visit([](auto const& held) -> qdf::Range {
    // An Expr is a union of its own, so its range takes a second visit inside expr_range; an
    // assertion answers directly.
    if constexpr (std::is_same_v<std::remove_cvref_t<decltype(held)>, Expr>)
      return expr_range(held);
    else
      return held.range();
  });
}

qdf::Location eqnitem_location(EqnItem const& item) { return eqnitem_range(item).begin(); }

unsigned long eqnitem_line(EqnItem const& item) { return eqnitem_location(item).lineColumn().line(); }

namespace detail {

namespace {

// This overload pair lets alternatives_of read an item and a handle alike.
EqnItem const& item_of(EqnItem const& item) { return item; }
EqnItem const& item_of(EqnItemHandle const& item) { return item.get(); }

bool is_expr(EqnItemHandle const& item) { return item.get().id() == EqnItem::index_of<Expr>; }

// The held alternatives of kind T, in order, of items or of item handles.
template <class T, class Item>
std::vector<T> alternatives_of(std::vector<Item> const& items) {
  std::vector<T> found;
  // The index test must come before get<T>(). For an expression, an assertion and an expression, T
  // = Expr yields two entries and T = EqnAssertion one.
  for (Item const& entry : items)
    if (EqnItem const& item = item_of(entry); item.id() == EqnItem::index_of<T>) found.push_back(item.get<T>());
  return found;
}

}  // namespace

std::vector<EqnItemHandle> to_handles(std::vector<EqnItem> const& items) {
  std::vector<EqnItemHandle> handles;
  handles.reserve(items.size());
  for (EqnItem const& item : items) handles.emplace_back(item);
  return handles;
}

unsigned long count_exprs(std::vector<EqnItemHandle> const& items) {
  return static_cast<unsigned long>(std::count_if(items.begin(), items.end(), is_expr));
}

std::vector<Expr> exprs_of(std::vector<EqnItemHandle> const& items) { return alternatives_of<Expr>(items); }
std::vector<Expr> exprs_of(std::vector<EqnItem> const& items) { return alternatives_of<Expr>(items); }

std::vector<EqnAssertion> assertions_of(std::vector<EqnItemHandle> const& items) {
  return alternatives_of<EqnAssertion>(items);
}
std::vector<EqnAssertion> assertions_of(std::vector<EqnItem> const& items) {
  return alternatives_of<EqnAssertion>(items);
}

}  // namespace detail

}  // namespace veltrix::compiler::core
