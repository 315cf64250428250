#pragma once

#include <atomic>
#include <cstddef>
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
  CowHandle() : shared_(Beside::make(T())) {}
  explicit CowHandle(T const& value) : shared_(Beside::make(value)) {}
  explicit CowHandle(T&& value) : shared_(Beside::make(std::move(value))) {}
  // Takes ownership; an empty pointer raises std::logic_error.
  explicit CowHandle(std::unique_ptr<T> value) {
    if (!value) throw std::logic_error("Internal error: empty pointer handed to a copy-on-write handle.");
    shared_ = new Shared{value.get(), [](Shared* shared) noexcept {
                           delete shared->value;
                           delete shared;
                         }};
    value.release();
  }

  CowHandle(CowHandle const& other) noexcept : shared_(other.shared_) { share(); }
  CowHandle(CowHandle&& other) noexcept : shared_(std::exchange(other.shared_, nullptr)) {}
  CowHandle& operator=(CowHandle const& other) noexcept {
    CowHandle(other).swapWith(*this);
    return *this;
  }
  CowHandle& operator=(CowHandle&& other) noexcept {
    CowHandle(std::move(other)).swapWith(*this);
    return *this;
  }
  ~CowHandle() { release(); }

  T const& get() const noexcept { return *shared_->value; }
  T& get() {
    // The acquire load sees the other owners' releases, so this handle's
    // writes come after their last reads.
    if (shared_->count.load(std::memory_order_acquire) != 1) *this = CowHandle(std::as_const(*shared_->value));
    return *shared_->value;
  }

  // True when both handles share one value.
  bool shares(CowHandle const& other) const noexcept { return shared_ == other.shared_; }

  friend void swap(CowHandle& a, CowHandle& b) noexcept { a.swapWith(b); }

 private:
  // The count of the handles sharing the value. How both are freed is
  // chosen where the handle is made, so handles can be copied and dropped
  // where T is incomplete.
  struct Shared {
    T* value;
    void (*destroy)(Shared*) noexcept;
    std::atomic<std::size_t> count{1};
  };
  // A value made with its count, in one block.
  struct Beside : Shared {
    T held;
    template <class Value>
    static Shared* make(Value&& value) {
      auto* const made = new Beside{{nullptr, [](Shared* shared) noexcept { delete static_cast<Beside*>(shared); }},
                                    std::forward<Value>(value)};
      made->value = &made->held;
      return made;
    }
  };

  void share() const noexcept {
    if (shared_) shared_->count.fetch_add(1, std::memory_order_relaxed);
  }
  // The last owner to let go must see every other owner's reads done.
  void release() noexcept {
    if (shared_ && shared_->count.fetch_sub(1, std::memory_order_acq_rel) == 1) {
      shared_->destroy(shared_);
    }
  }
  void swapWith(CowHandle& other) noexcept { std::swap(shared_, other.shared_); }

  Shared* shared_ = nullptr;
};

}  // namespace veltrix::compiler::core::detail
