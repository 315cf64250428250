#pragma once

#include <atomic>
#include <memory>
#include <stdexcept>
#include <utility>

namespace veltrix::compiler::core::detail {

// Shared ownership of one heap value with copy on write: copies share the
// value, get() const reads it, and get() gives this handle a copy of its own
// (shallow: the copy shares the value's records) before the first write
// through a shared handle. The handle used for writing must not be shared
// with another thread while it writes; other handles are never affected.
template <class T>
class CowHandle {
 public:
  // A new default T.
  CowHandle() : value_(std::make_shared<T>()) {}
  explicit CowHandle(T const& value) : value_(std::make_shared<T>(value)) {}
  explicit CowHandle(T&& value) : value_(std::make_shared<T>(std::move(value))) {}
  // Takes ownership; an empty pointer raises std::logic_error.
  explicit CowHandle(std::unique_ptr<T> value) : value_(std::move(value)) {
    if (!value_) throw std::logic_error("Internal error: empty pointer handed to a copy-on-write handle.");
  }

  T const& get() const noexcept { return *value_; }
  T& get() {
    if (value_.use_count() > 1)
      value_ = std::make_shared<T>(std::as_const(*value_));
    else
      // The other owners' last reads happen before their release, which this
      // thread has now seen; order this handle's writes after them.
      std::atomic_thread_fence(std::memory_order_acquire);
    return *value_;
  }

  // True when both handles share one value.
  bool shares(CowHandle const& other) const noexcept { return value_ == other.value_; }

  friend void swap(CowHandle& a, CowHandle& b) noexcept { a.value_.swap(b.value_); }

 private:
  std::shared_ptr<T> value_;
};

}  // namespace veltrix::compiler::core::detail
