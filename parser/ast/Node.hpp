#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <qdf/TupleWrapper.hpp>
#include <tuple>
#include <type_traits>
#include <utility>
#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/ast/IgnoreValue.hpp>

namespace veltrix::compiler::core::detail {

// The two forms of an AST node class. A node class names itself and its
// fields, each with its name and type, in family order (the order in which
// comparison, hashing and the digest visit them), once, as the template
// arguments of its base:
//
//   class Ident : public detail::RecordNode<Ident,
//                                           detail::Field<"id", qdf::NbId>,
//                                           detail::Field<"range", detail::IgnoreValue<qdf::Range>>>
//
// Its accessors read a field by its name (field<"id">()), so that two fields
// of one type cannot be mixed up. Generic code reaches the fields as one
// tuple through NodeAccess (detail/Record.hpp).

// A field name: a string literal as a template argument.
template <std::size_t N>
struct VELTRIX_CORE_API FieldName {
  char text[N];
  constexpr FieldName(char const (&literal)[N]) { std::copy_n(literal, N, text); }
};

template <std::size_t N, std::size_t M>
constexpr bool same_name(FieldName<N> const& a, FieldName<M> const& b) {
  return N == M && std::equal(a.text, a.text + N, b.text);
}

// One field of a node class: its name and the type it holds.
template <FieldName Name, class X>
struct VELTRIX_CORE_API Field {
  using type = X;
  static constexpr auto name = Name;
};

// The position of the field called `Name` among `Fields`; a name that is
// missing or given twice does not compile.
template <FieldName Name, class... Fields>
constexpr std::size_t field_index() {
  constexpr bool matches[] = {same_name(Fields::name, Name)...};
  static_assert(std::count(std::begin(matches), std::end(matches), true) == 1, "no field of that name, or two");
  return static_cast<std::size_t>(std::find(std::begin(matches), std::end(matches), true) - std::begin(matches));
}

template <class... Fields>
constexpr bool distinct_names() {
  return ((field_index<Fields::name, Fields...>() < sizeof...(Fields)) && ...);
}

// The shared record of a record-form node: the fields, the cached hash
// (0 = not computed) and the count of the handles that share it. Defined in
// detail/Record.hpp, so that only the node's own source, where every field
// type is complete, builds, copies and frees it.
template <class... Types>
struct Record;

struct NodeAccess;

// Record form: the node is one pointer to a shared, immutable record.
// Copying shares the record; moving leaves the source null, and a null node
// may only be destroyed or assigned to. Copy on write (exclusiveFields())
// clones a shared record before the first change.
//
// The operations that touch the record are defined in detail/Record.hpp.
// A node class therefore declares its copy, move and destroy operations
// with VELTRIX_AST_RECORD_NODE and defines them in its source with
// VELTRIX_AST_DEFINE_RECORD_NODE; its accessors are defined there too.
template <class T, class... Fields>
class RecordNode : public qdf::TupleWrapper<T*, typename Fields::type...> {
  static_assert(distinct_names<Fields...>());

 public:
  using Tuple = std::tuple<typename Fields::type...>;

 protected:
  // A new record of the fields made from `fields`, with count 1 and hash 0.
  template <class... Args>
  explicit RecordNode(std::in_place_t, Args&&... fields);
  RecordNode(RecordNode const& other) noexcept;
  RecordNode(RecordNode&& other) noexcept : record_(std::exchange(other.record_, nullptr)) {}
  RecordNode& operator=(RecordNode const& other) noexcept;
  RecordNode& operator=(RecordNode&& other) noexcept;
  ~RecordNode();

  Tuple const& fields() const noexcept;
  template <FieldName Name>
  auto const& field() const noexcept {
    return std::get<field_index<Name, Fields...>()>(fields());
  }
  // The fields for a change in place: the record is first made this node's
  // own (copied when shared, the copy keeping the cached hash).
  Tuple& exclusiveFields();
  std::atomic<std::uint64_t>& hashWord() const noexcept;

 private:
  friend struct NodeAccess;
  using RecordType = Record<typename Fields::type...>;

  void release() noexcept;

  RecordType* record_;
};

// Value form: the fields lie in the node, followed by the cached hash word.
// Copies copy the fields (sharing whatever records they hold) and the hash.
template <class T, class... Fields>
class ValueNode : public qdf::TupleWrapper<T, typename Fields::type...> {
  static_assert(distinct_names<Fields...>());

 public:
  using Tuple = std::tuple<typename Fields::type...>;

 protected:
  template <class... Args>
  explicit ValueNode(std::in_place_t, Args&&... fields) : fields_(std::forward<Args>(fields)...) {}
  ValueNode(ValueNode const& other) : fields_(other.fields_), hash_(other.hash_.load(std::memory_order_relaxed)) {}
  ValueNode(ValueNode&& other) noexcept(std::is_nothrow_move_constructible_v<Tuple>)
      : fields_(std::move(other.fields_)), hash_(other.hash_.load(std::memory_order_relaxed)) {}
  ValueNode& operator=(ValueNode const& other) {
    fields_ = other.fields_;
    hash_.store(other.hash_.load(std::memory_order_relaxed), std::memory_order_relaxed);
    return *this;
  }
  ValueNode& operator=(ValueNode&& other) noexcept(std::is_nothrow_move_assignable_v<Tuple>) {
    fields_ = std::move(other.fields_);
    hash_.store(other.hash_.load(std::memory_order_relaxed), std::memory_order_relaxed);
    return *this;
  }
  ~ValueNode() = default;

  Tuple const& fields() const noexcept { return fields_; }
  template <FieldName Name>
  auto const& field() const noexcept {
    return std::get<field_index<Name, Fields...>()>(fields_);
  }
  Tuple& exclusiveFields() noexcept { return fields_; }
  std::atomic<std::uint64_t>& hashWord() const noexcept { return hash_; }

 private:
  friend struct NodeAccess;

  Tuple fields_;
  mutable std::atomic<std::uint64_t> hash_{0};
};

}  // namespace veltrix::compiler::core::detail

// Declares the copy, move and destroy operations of a record-form node.
#define VELTRIX_AST_RECORD_NODE(Node)    \
  Node(Node const&) noexcept;            \
  Node(Node&&) noexcept;                 \
  Node& operator=(Node const&) noexcept; \
  Node& operator=(Node&&) noexcept;      \
  ~Node()

// Defines them in the node's source, after detail/Record.hpp and the headers
// of every field type.
#define VELTRIX_AST_DEFINE_RECORD_NODE(Node)             \
  Node::Node(Node const&) noexcept = default;            \
  Node::Node(Node&&) noexcept = default;                 \
  Node& Node::operator=(Node const&) noexcept = default; \
  Node& Node::operator=(Node&&) noexcept = default;      \
  Node::~Node() = default
