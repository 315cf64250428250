#pragma once

#include <cstddef>
#include <cstdint>
#include <veltrix/compiler/core/parser/ast/OpExprType.hpp>

namespace veltrix::compiler::core::detail {

// The row of `type` in the operator tables: op_expr_type_count or more for a
// type outside them.
constexpr std::size_t operator_row(OpExprType type) {
  return static_cast<std::size_t>(static_cast<std::uint32_t>(type));
}

// The row of `type`; a type outside the tables raises std::logic_error.
std::size_t checked_operator_row(OpExprType type);

}  // namespace veltrix::compiler::core::detail
