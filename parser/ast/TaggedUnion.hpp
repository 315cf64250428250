#pragma once

#include <algorithm>
#include <boost/type_index.hpp>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <new>
#include <qdf/Exception.hpp>
#include <stdexcept>
#include <tuple>
#include <type_traits>
#include <utility>

namespace veltrix::compiler::core::detail {

struct TaggedUnionTestHook;

// Storage for one of the alternatives, kept in place, and the index of the
// active one as an unsigned 64-bit word; the alternatives are listed in
// index order. A derived union chooses its default value (most hold a
// particular alternative 0) and may define its copy and move out of line.
//
// An index outside the alternatives cannot arise through the interface;
// should it happen, copy raises std::logic_error "bad visit", every visit
// raises "invalid visit", and destruction releases nothing. Moves never
// throw: every alternative moves without throwing, and a move of such an
// index carries the index alone, so that the target raises as the source
// would.
template <class... Alternatives>
class TaggedUnion {
 public:
  static constexpr std::uint64_t alternative_count = sizeof...(Alternatives);
  using AlternativeTypes = std::tuple<Alternatives...>;
  template <class T>
  static constexpr bool has_alternative = (std::is_same_v<T, Alternatives> || ...);

  // The index of the alternative T.
  template <class T>
  static constexpr std::uint64_t index_of = [] {
    static_assert((std::is_same_v<T, Alternatives> || ...), "not an alternative of this union");
    constexpr bool matches[] = {std::is_same_v<T, Alternatives>...};
    return static_cast<std::uint64_t>(std::find(std::begin(matches), std::end(matches), true) - std::begin(matches));
  }();

  // Holds `alternative`, taken over (a record-form node leaves its source
  // null).
  template <class T>
  requires(std::is_same_v<std::remove_cvref_t<T>, Alternatives> || ...) TaggedUnion(T&& alternative)
      : index_(index_of<std::remove_cvref_t<T>>) {
    ::new (static_cast<void*>(storage_)) std::remove_cvref_t<T>(std::forward<T>(alternative));
  }

  TaggedUnion(TaggedUnion const& other) : index_(other.index_) {
    other.dispatch("bad visit", [&](auto const& held) { construct(held); });
  }
  TaggedUnion(TaggedUnion&& other) noexcept : index_(other.index_) { moveFrom(other); }
  // Copy and move assignment are two functions, not one taking its argument
  // by value, so that the copy assignment a derived union gets implicitly
  // may throw: a failing copy then raises instead of ending the process.
  //
  // A copy first, so that a failing copy leaves this union as it was; the
  // copy's alternative is then moved in.
  TaggedUnion& operator=(TaggedUnion const& other) { return *this = TaggedUnion(other); }
  // The argument's alternative is moved in and the previous content
  // released.
  TaggedUnion& operator=(TaggedUnion&& other) noexcept {
    if (this == &other) return *this;
    destroy();
    index_ = other.index_;
    moveFrom(other);
    return *this;
  }
  ~TaggedUnion() { destroy(); }

  // The index of the active alternative.
  std::uint64_t id() const noexcept { return index_; }

  // The held T; throws qdf::BadGet naming T when another alternative is held.
  template <class T>
  T const& get() const {
    if (index_ != index_of<T>) throw qdf::BadGet(boost::typeindex::type_id<T>().pretty_name());
    return *std::launder(reinterpret_cast<T const*>(storage_));
  }

  // Calls `visitor` with the held alternative and returns its result.
  template <class Visitor>
  decltype(auto) visit(Visitor&& visitor) const {
    return dispatch("invalid visit", std::forward<Visitor>(visitor));
  }
  template <class Visitor>
  decltype(auto) visit(Visitor&& visitor) {
    return dispatch("invalid visit", std::forward<Visitor>(visitor));
  }

 private:
  friend struct TaggedUnionTestHook;

  template <class Self, class Visitor>
  static decltype(auto) dispatchOn(Self& self, char const* failure, Visitor&& visitor) {
    using First = std::conditional_t<std::is_const_v<Self>, FirstAlternative const, FirstAlternative>;
    using Result = std::invoke_result_t<Visitor&, First&>;
    using Call = Result (*)(Self&, Visitor&);
    static constexpr Call table[] = {[](Self& u, Visitor& v) -> Result {
      using Held = std::conditional_t<std::is_const_v<Self>, Alternatives const, Alternatives>;
      return v(*std::launder(reinterpret_cast<Held*>(u.storage_)));
    }...};
    if (self.index_ >= alternative_count) throw std::logic_error(failure);
    return table[self.index_](self, visitor);
  }
  template <class Visitor>
  decltype(auto) dispatch(char const* failure, Visitor&& visitor) const {
    return dispatchOn(*this, failure, visitor);
  }
  template <class Visitor>
  decltype(auto) dispatch(char const* failure, Visitor&& visitor) {
    return dispatchOn(*this, failure, visitor);
  }

  template <class T>
  void construct(T&& alternative) {
    ::new (static_cast<void*>(storage_)) std::remove_cvref_t<T>(std::forward<T>(alternative));
  }

  static_assert((std::is_nothrow_move_constructible_v<Alternatives> && ...));
  void moveFrom(TaggedUnion& other) noexcept {
    if (other.index_ < alternative_count)
      other.dispatch("invalid visit", [&](auto& held) noexcept { construct(std::move(held)); });
  }

  void destroy() noexcept {
    if (index_ >= alternative_count) return;
    dispatch("invalid visit", [](auto& held) noexcept { std::destroy_at(&held); });
  }

  using FirstAlternative = std::tuple_element_t<0, std::tuple<Alternatives...>>;

  alignas(Alternatives...) unsigned char storage_[std::max({sizeof(Alternatives)...})];
  std::uint64_t index_;
};

}  // namespace veltrix::compiler::core::detail
