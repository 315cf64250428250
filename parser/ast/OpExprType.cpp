#include <stdexcept>
#include <string>
#include <veltrix/compiler/core/parser/ast/OpExprType.hpp>
#include <veltrix/compiler/core/parser/ast/detail/OperatorRow.hpp>

namespace veltrix::compiler::core {

namespace {

struct Operator {
  char16_t const* text;
  std::int32_t arity;
  std::uint64_t precedence;
  // The parse-tree node it is built from.
  NonTerminal::Value code;
};

// In the order of the values of OpExprType.
constexpr Operator operators[op_expr_type_count] = {
    {u"der", 1, 0, NonTerminal::Der},
    {u"^", 2, 1, NonTerminal::Power},
    {u".^", 2, 1, NonTerminal::DotPower},
    {u"'", 1, 1, NonTerminal::Transpose},
    {u".'", 1, 1, NonTerminal::DotTranspose},
    {u"~", 1, 2, NonTerminal::Not},
    {u"+", 1, 2, NonTerminal::UnaryPlus},
    {u"-", 1, 2, NonTerminal::UnaryMinus},
    {u"*", 2, 3, NonTerminal::Mul},
    {u".*", 2, 3, NonTerminal::DotMul},
    {u"/", 2, 3, NonTerminal::Div},
    {u"./", 2, 3, NonTerminal::DotDiv},
    {u"\\", 2, 3, NonTerminal::RDiv},
    {u".\\", 2, 3, NonTerminal::DotRDiv},
    {u"+", 2, 4, NonTerminal::Add},
    {u"-", 2, 4, NonTerminal::Sub},
    {u":", 2, 5, NonTerminal::Colon},
    {u":", 3, 5, NonTerminal::Colon3},
    {u"<", 2, 6, NonTerminal::Lt},
    {u"<=", 2, 6, NonTerminal::Le},
    {u">", 2, 6, NonTerminal::Gt},
    {u">=", 2, 6, NonTerminal::Ge},
    {u"==", 2, 6, NonTerminal::Eq},
    {u"~=", 2, 6, NonTerminal::Ne},
    {u"&", 2, 7, NonTerminal::And},
    {u"|", 2, 8, NonTerminal::Or},
    {u"&&", 2, 9, NonTerminal::AndAnd},
    {u"||", 2, 10, NonTerminal::OrOr},
};

template <class T, T Operator::*column>
constexpr std::array<T, op_expr_type_count> columnOf() {
  std::array<T, op_expr_type_count> values{};
  for (std::size_t i = 0; i < op_expr_type_count; ++i) values[i] = operators[i].*column;
  return values;
}

constexpr OperatorTypePairs pairsOf() {
  OperatorTypePairs pairs{};
  for (std::size_t i = 0; i < op_expr_type_count; ++i) {
    pairs.codes[i] = operators[i].code;
    pairs.types[i] = static_cast<OpExprType>(i);
  }
  pairs.codes[op_expr_type_count] = static_cast<NonTerminal::Value>(~0);
  pairs.types[op_expr_type_count] = OpExprType::NONE;
  return pairs;
}

}  // namespace

// Constant-initialised, so that no first use, however early, sees them unset.
constinit std::array<char16_t const*, op_expr_type_count> const op_expr_type_strings =
    columnOf<char16_t const*, &Operator::text>();
constinit std::array<std::int32_t, op_expr_type_count> const op_expr_type_arity =
    columnOf<std::int32_t, &Operator::arity>();
constinit std::array<std::uint64_t, op_expr_type_count> const op_expr_type_precedence =
    columnOf<std::uint64_t, &Operator::precedence>();
constinit OperatorTypePairs const operator_type_pairs = pairsOf();

std::size_t detail::checked_operator_row(OpExprType type) {
  std::size_t const index = detail::operator_row(type);
  if (index >= op_expr_type_count)
    throw std::logic_error("Internal error: operator type " + std::to_string(static_cast<std::int32_t>(type)) +
                           " is no operator.");
  return index;
}

}  // namespace veltrix::compiler::core
