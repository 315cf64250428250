#pragma once

#include <atomic>
#include <cassert>
#include <cstdint>
#include <tuple>
#include <utility>
#include <veltrix/compiler/core/parser/ast/Located.hpp>
#include <veltrix/compiler/core/parser/ast/Node.hpp>

// The record of the record form and the operations on it. Included only by
// the sources of node classes and of generic code over nodes, where every
// field type is complete.

namespace veltrix::compiler::core::detail {

// Frees `record` through `destroy`. A record freed while another is being
// freed on this thread waits in a list until that one is done, so releasing
// the last handle of a deeply nested tree takes constant stack depth.
void destroy_record(void* record, void (*destroy)(void*) noexcept) noexcept;

template <class... Types>
struct Record {
  std::tuple<Types...> fields;
  std::atomic<std::uint64_t> hash{0};
  std::atomic<std::uint64_t> count{1};
};

template <class T, class... Fields>
template <class... Args>
RecordNode<T, Fields...>::RecordNode(std::in_place_t, Args&&... fields)
    : record_(new RecordType{Tuple(std::forward<Args>(fields)...)}) {}

template <class T, class... Fields>
RecordNode<T, Fields...>::RecordNode(RecordNode const& other) noexcept : record_(other.record_) {
  if (record_) record_->count.fetch_add(1, std::memory_order_relaxed);
}

template <class T, class... Fields>
RecordNode<T, Fields...>& RecordNode<T, Fields...>::operator=(RecordNode const& other) noexcept {
  if (other.record_) other.record_->count.fetch_add(1, std::memory_order_relaxed);
  release();
  record_ = other.record_;
  return *this;
}

template <class T, class... Fields>
RecordNode<T, Fields...>& RecordNode<T, Fields...>::operator=(RecordNode&& other) noexcept {
  if (this != &other) {
    release();
    record_ = std::exchange(other.record_, nullptr);
  }
  return *this;
}

template <class T, class... Fields>
RecordNode<T, Fields...>::~RecordNode() {
  release();
}

template <class T, class... Fields>
void RecordNode<T, Fields...>::release() noexcept {
  // The last release must see every write made through the other handles
  // before it destroys the fields.
  if (record_ && record_->count.fetch_sub(1, std::memory_order_acq_rel) == 1)
    destroy_record(record_, [](void* record) noexcept { delete static_cast<RecordType*>(record); });
}

template <class T, class... Fields>
auto RecordNode<T, Fields...>::fields() const noexcept -> Tuple const& {
  assert(record_ && "a moved-from node may only be destroyed or assigned to");
  return record_->fields;
}

template <class T, class... Fields>
auto RecordNode<T, Fields...>::exclusiveFields() -> Tuple& {
  assert(record_ && "a moved-from node may only be destroyed or assigned to");
  if (record_->count.load(std::memory_order_acquire) != 1) {
    auto* const own = new RecordType{record_->fields};
    own->hash.store(record_->hash.load(std::memory_order_relaxed), std::memory_order_relaxed);
    release();
    record_ = own;
  }
  return record_->fields;
}

template <class T, class... Fields>
std::atomic<std::uint64_t>& RecordNode<T, Fields...>::hashWord() const noexcept {
  assert(record_ && "a moved-from node may only be destroyed or assigned to");
  return record_->hash;
}

// What generic code (the comparison, hash and digest family, stripping,
// tests) may do with a node of either form.
struct NodeAccess {
  template <class T, class... Fields>
  static auto const& fields(RecordNode<T, Fields...> const& node) noexcept {
    return node.fields();
  }
  template <class T, class... Fields>
  static auto const& fields(ValueNode<T, Fields...> const& node) noexcept {
    return node.fields();
  }
  // The compared fields of a node that keeps them in shared data of its
  // own.
  template <class T>
  requires requires { typename T::SharedFields; }
  static typename T::SharedFields const& fields(T const& node) noexcept { return node.fields(); }
  // The field called `Name` of a node of either form.
  template <FieldName Name, class Node>
  static auto const& field(Node const& node) noexcept {
    return node.template field<Name>();
  }

  template <class T, class... Fields>
  static auto& exclusiveFields(RecordNode<T, Fields...>& node) {
    return node.exclusiveFields();
  }
  template <class T, class... Fields>
  static auto& exclusiveFields(ValueNode<T, Fields...>& node) noexcept {
    return node.exclusiveFields();
  }

  // The cached hash: 0 until computed. Relaxed loads and stores: every
  // thread that computes it stores the same value.
  template <class T, class... Fields>
  static std::atomic<std::uint64_t>& hashWord(RecordNode<T, Fields...> const& node) noexcept {
    return node.hashWord();
  }
  template <class T, class... Fields>
  static std::atomic<std::uint64_t>& hashWord(ValueNode<T, Fields...> const& node) noexcept {
    return node.hashWord();
  }

  template <class T, class... Fields>
  static bool sameRecord(RecordNode<T, Fields...> const& a, RecordNode<T, Fields...> const& b) noexcept {
    return a.record_ == b.record_;
  }
  template <class T, class... Fields>
  static bool isNull(RecordNode<T, Fields...> const& node) noexcept {
    return node.record_ == nullptr;
  }
  // The number of handles sharing the record; 0 for a null node.
  template <class T, class... Fields>
  static std::uint64_t useCount(RecordNode<T, Fields...> const& node) noexcept {
    return node.record_ ? node.record_->count.load(std::memory_order_relaxed) : 0;
  }
};

}  // namespace veltrix::compiler::core::detail

namespace veltrix::compiler::core::detail {

template <class T>
qdf::Range const& Ranged<T>::range() const noexcept {
  return NodeAccess::field<"range">(static_cast<T const&>(*this)).value();
}

template <class T>
qdf::Location const& Located<T>::location() const noexcept {
  return this->range().begin();
}

}  // namespace veltrix::compiler::core::detail
