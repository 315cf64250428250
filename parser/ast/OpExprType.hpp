#pragma once

#include <array>
#include <cstdint>
#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/parse/NonTerminal.hpp>

namespace veltrix::compiler::core {

// The operators of the language and der(x). Precedence level 0 binds
// tightest, 10 loosest.
enum class OpExprType : std::int32_t {
  DER = 0,
  POWER,
  DOT_POWER,
  TRANSPOSE,
  DOT_TRANSPOSE,
  NOT,
  UNARY_PLUS,
  UNARY_MINUS,
  MUL,
  DOT_MUL,
  DIV,
  DOT_DIV,
  RDIV,
  DOT_RDIV,
  ADD,
  SUB,
  COLON,
  COLON3,
  LT,
  LE,
  GT,
  GE,
  EQ,
  NE,
  AND,
  OR,
  ANDAND,
  OROR,
  // No operator (all 32 bits set).
  NONE = ~0
};

inline constexpr std::size_t op_expr_type_count = 28;

// Indexed by the operator's value: its source text, its operand count and its
// precedence level.
VELTRIX_CORE_API extern std::array<char16_t const*, op_expr_type_count> const op_expr_type_strings;
VELTRIX_CORE_API extern std::array<std::int32_t, op_expr_type_count> const op_expr_type_arity;
VELTRIX_CORE_API extern std::array<std::uint64_t, op_expr_type_count> const op_expr_type_precedence;

// The parse-tree node code of each operator and the operator, in the order of
// the operator values, then the pair ~0 to ~0.
inline constexpr std::size_t operator_type_pair_count = op_expr_type_count + 1;
struct OperatorTypePairs {
  std::array<NonTerminal::Value, operator_type_pair_count> codes;
  std::array<OpExprType, operator_type_pair_count> types;
};
VELTRIX_CORE_API extern OperatorTypePairs const operator_type_pairs;

}  // namespace veltrix::compiler::core
