#include <veltrix/compiler/core/parser/ast/OpExprType.hpp>

namespace veltrix::compiler::core {

namespace {

struct Operator {
  char16_t const* text;
  std::int32_t arity;
  std::uint64_t precedence;
};

// In the order of the values of OpExprType.
constexpr Operator operators[op_expr_type_count] = {
    {u"der", 1, 0}, {u"^", 2, 1},  {u".^", 2, 1}, {u"'", 1, 1}, {u".'", 1, 1}, {u"~", 1, 2},  {u"+", 1, 2},
    {u"-", 1, 2},   {u"*", 2, 3},  {u".*", 2, 3}, {u"/", 2, 3}, {u"./", 2, 3}, {u"\\", 2, 3}, {u".\\", 2, 3},
    {u"+", 2, 4},   {u"-", 2, 4},  {u":", 2, 5},  {u":", 3, 5}, {u"<", 2, 6},  {u"<=", 2, 6}, {u">", 2, 6},
    {u">=", 2, 6},  {u"==", 2, 6}, {u"~=", 2, 6}, {u"&", 2, 7}, {u"|", 2, 8},  {u"&&", 2, 9}, {u"||", 2, 10},
};

template <class T, T Operator::*column>
constexpr std::array<T, op_expr_type_count> columnOf() {
  std::array<T, op_expr_type_count> values{};
  for (std::size_t i = 0; i < op_expr_type_count; ++i) values[i] = operators[i].*column;
  return values;
}

}  // namespace

std::array<char16_t const*, op_expr_type_count> const op_expr_type_strings =
    columnOf<char16_t const*, &Operator::text>();
std::array<std::int32_t, op_expr_type_count> const op_expr_type_arity = columnOf<std::int32_t, &Operator::arity>();
std::array<std::uint64_t, op_expr_type_count> const op_expr_type_precedence =
    columnOf<std::uint64_t, &Operator::precedence>();

}  // namespace veltrix::compiler::core
