#pragma once

#pragma GCC visibility push(default)

#include <kerv/core/Array.hpp>
#include <memory>
#include <quant2/core/Expr.hpp>
#include <vald2/core/ValueData.hpp>

namespace vald2::core {

// A stored value: an array with a unit, in an immutable record that copies
// share (so two copies have the same data() address).
class Value {
 public:
  Value(ValueData const& data, quant2::core::Expr const& unit)
      : record_(std::make_shared<Record const>(Record{data, unit})) {}

  ValueData const& data() const noexcept { return record_->data; }
  quant2::core::Expr const& unit() const noexcept { return record_->unit; }

 private:
  struct Record {
    ValueData data;
    quant2::core::Expr unit;
  };
  std::shared_ptr<Record const> record_;
};

// A copy of the value's array.
inline kerv::core::Constant to_constant(Value const& value) { return value.data().data(); }

}  // namespace vald2::core

#pragma GCC visibility pop
