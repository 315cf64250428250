#pragma once

#pragma GCC visibility push(default)

#include <algorithm>
#include <atomic>
#include <bit>
#include <cassert>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <kerv/core/Exceptions.hpp>
#include <limits>
#include <memory>
#include <new>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace kerv::core::tmpl {
namespace detail {

// The head of a list's storage; the elements follow it.
struct ListHead {
  explicit ListHead(std::size_t capacity) noexcept : count(1), size(0), capacity(capacity) {}

  std::atomic<std::size_t> count;
  std::size_t size;
  std::size_t capacity;
};

// The one head of capacity 0 that every list made from an empty range shares.
// It is never counted, written or freed.
ListHead* shared_empty_head() noexcept;

}  // namespace detail

// A shared, copy-on-write list of node handles. Copies share one counted
// block; the first change to a shared block copies it. The empty list has two
// representations, null (a default-constructed list) and the shared empty
// block (a list made from an empty range); every reader sees them alike.
// Capacity grows to the next power of two.
template <class T>
class Expressions {
 public:
  using value_type = T;
  using size_type = std::size_t;
  using const_iterator = T const*;
  using iterator = const_iterator;

  Expressions() noexcept = default;
  Expressions(std::initializer_list<T> items) : Expressions(items.begin(), items.end()) {}
  template <std::input_iterator It>
  Expressions(It first, It last) : head_(detail::shared_empty_head()) {
    for (; first != last; ++first) push_back(*first);
  }

  Expressions(Expressions const& other) noexcept : head_(other.head_) { retain(); }
  Expressions(Expressions&& other) noexcept : head_(std::exchange(other.head_, nullptr)) {}
  Expressions& operator=(Expressions other) noexcept {
    swap(other);
    return *this;
  }
  ~Expressions() { release(); }

  void swap(Expressions& other) noexcept { std::swap(head_, other.head_); }
  friend void swap(Expressions& a, Expressions& b) noexcept { a.swap(b); }

  size_type size() const noexcept { return head_ ? head_->size : 0; }
  bool empty() const noexcept { return size() == 0; }
  size_type capacity() const noexcept { return head_ ? head_->capacity : 0; }

  T const& operator[](size_type i) const noexcept {
    assert(i < size());
    return data()[i];
  }
  T const& front() const noexcept { return (*this)[0]; }
  T const& back() const noexcept { return (*this)[size() - 1]; }
  const_iterator begin() const noexcept { return data(); }
  const_iterator end() const noexcept { return data() + size(); }

  // True when both lists are one representation, and so equal without a look
  // at their elements.
  bool shares(Expressions const& other) const noexcept { return head_ == other.head_; }

  void push_back(T item) {
    reserve_for(size() + 1);
    ::new (static_cast<void*>(data() + head_->size)) T(std::move(item));
    ++head_->size;
  }

 private:
  static constexpr std::size_t elements_offset = (sizeof(detail::ListHead) + alignof(T) - 1) / alignof(T) * alignof(T);
  static constexpr std::align_val_t alignment{std::max(alignof(detail::ListHead), alignof(T))};

  bool owned() const noexcept { return head_ != nullptr && head_ != detail::shared_empty_head(); }
  bool unique() const noexcept { return owned() && head_->count.load(std::memory_order_acquire) == 1; }

  static T* elements(detail::ListHead* head) noexcept {
    return std::launder(reinterpret_cast<T*>(reinterpret_cast<char*>(head) + elements_offset));
  }
  T* data() const noexcept { return capacity() == 0 ? nullptr : elements(head_); }

  void retain() const noexcept {
    if (owned()) head_->count.fetch_add(1, std::memory_order_relaxed);
  }

  void release() noexcept {
    if (!owned() || head_->count.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
    // Last element first, the reverse of the order they were added in.
    T* const items = elements(head_);
    for (size_type i = head_->size; i-- > 0;) std::destroy_at(items + i);
    free_block(head_);
  }

  static detail::ListHead* new_block(size_type capacity) {
    if (capacity > (std::numeric_limits<std::size_t>::max() - elements_offset) / sizeof(T))
      throw std::length_error("kerv::core::tmpl::Expressions: too many elements");
    void* const memory = ::operator new(elements_offset + capacity * sizeof(T), alignment);
    return ::new (memory) detail::ListHead(capacity);
  }

  static void free_block(detail::ListHead* head) noexcept {
    head->~ListHead();
    ::operator delete(static_cast<void*>(head), alignment);
  }

  // Makes the block this list's own with room for `needed` elements.
  void reserve_for(size_type needed) {
    if (unique() && capacity() >= needed) return;
    if (needed > std::numeric_limits<size_type>::max() / 2)
      throw std::length_error("kerv::core::tmpl::Expressions: too many elements");
    detail::ListHead* const fresh = new_block(std::bit_ceil(needed));
    size_type const count = size();
    try {
      if (unique() && std::is_nothrow_move_constructible_v<T>)
        std::uninitialized_move_n(data(), count, elements(fresh));
      else
        std::uninitialized_copy_n(data(), count, elements(fresh));
    } catch (...) {
      free_block(fresh);
      throw;
    }
    fresh->size = count;
    release();
    head_ = fresh;
  }

  detail::ListHead* head_ = nullptr;
};

// A list that is never empty. Making one from an empty list throws
// InvalidExpressions1.
template <class T>
class Expressions1 {
 public:
  using value_type = T;
  using size_type = std::size_t;
  using const_iterator = typename Expressions<T>::const_iterator;
  using iterator = const_iterator;

  explicit Expressions1(Expressions<T> list) : list_(std::move(list)) {
    if (list_.empty()) throw InvalidExpressions1();
  }
  Expressions1(std::initializer_list<T> items) : Expressions1(Expressions<T>(items)) {}
  // No moves: a moved-from list would be empty. Copies only share the block.
  Expressions1(Expressions1 const&) = default;
  Expressions1& operator=(Expressions1 const&) = default;

  Expressions<T> const& list() const noexcept { return list_; }

  size_type size() const noexcept { return list_.size(); }
  T const& operator[](size_type i) const noexcept { return list_[i]; }
  T const& front() const noexcept { return list_.front(); }
  T const& back() const noexcept { return list_.back(); }
  const_iterator begin() const noexcept { return list_.begin(); }
  const_iterator end() const noexcept { return list_.end(); }
  bool shares(Expressions1 const& other) const noexcept { return list_.shares(other.list_); }

  void push_back(T item) { list_.push_back(std::move(item)); }

 private:
  Expressions<T> list_;
};

}  // namespace kerv::core::tmpl

#pragma GCC visibility pop
