/*
 * Maps each member type to its section keyword and its words through one constant table. The
 * type's value is the index into the table, so a lookup is a bounds check and one array access.
 * Static assertions tie the table to the enumerators and to the token codes, so a mismatch stops
 * the build instead of giving wrong words at run time.
 */
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <veltrix/compiler/core/parser/ast/MemberType.hpp>
#include <veltrix/compiler/core/parser/ast/detail/MemberTypeRow.hpp>

namespace veltrix::compiler::core {

namespace {

using Row = detail::MemberTypeRow;

// One row per member type, in value order.
constexpr std::array<Row, 9> rows{{
    {MemberType::VARIABLE, TokenId::VARIABLES, u"variables", "variable", "variable"},
    {MemberType::THROUGH, TokenId::THROUGHS, u"throughs", "through", "through_variable"},
    {MemberType::PARAMETER, TokenId::PARAMETERS, u"parameters", "parameter", "parameter"},
    {MemberType::INPUT, TokenId::INPUTS, u"inputs", "input", "input"},
    {MemberType::OUTPUT, TokenId::OUTPUTS, u"outputs", "output", "output"},
    {MemberType::NODE, TokenId::NODES, u"nodes", "node", "node"},
    {MemberType::COMPONENT, TokenId::COMPONENTS, u"components", "component", "component"},
    {MemberType::MODECHART, TokenId::MODECHARTS, u"modecharts", "modechart", "modechart"},
    {MemberType::INTERMEDIATE, TokenId::INTERMEDIATES, u"intermediates", "intermediate", "intermediate"},
}};

// member_type_row indexes by value without comparing types, so row i must hold the type with value
// i. Swapping the INPUT and OUTPUT rows, for instance, would fail here at i = 3.
constexpr bool rows_in_value_order() {
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (rows[i].type != static_cast<MemberType::Value>(i)) return false;
  return true;
}
static_assert(rows_in_value_order());

// The section keywords the token codes map to are exactly the table's.
constexpr bool keywords_agree_with_token_codes() {
  // First direction: each row's keyword must map back to that row's type.
  for (Row const& row : rows)
    if (TokenId::memberType(row.keyword) != row.type) return false;
  // Second direction: over the codes from FILE_LINE_COLUMN to VALUE, a token has a member type
  // exactly when its keyword is in the table. This catches a keyword that was given a type but no
  // row.
  for (int code = TokenId::FILE_LINE_COLUMN; code <= TokenId::VALUE; ++code) {
    auto const value = static_cast<TokenId::Value>(code);
    bool const inTable = std::ranges::any_of(rows, [value](Row const& row) { return row.keyword == value; });
    if (inTable != (TokenId::memberType(value) != MemberType::none)) return false;
  }
  return true;
}
static_assert(keywords_agree_with_token_codes());

}  // namespace

// The cast to unsigned lets one comparison refuse both ends: none is -1 and becomes 4294967295,
// which is not below 9.
detail::MemberTypeRow const& detail::member_type_row(MemberType::Value type) {
  // ~0 and every other value outside the table are refused, never read.
  if (static_cast<std::uint32_t>(type) >= rows.size()) throw std::logic_error("invalid member type");
  return rows[static_cast<std::size_t>(type)];
}

char const* MemberType::name(Value type) { return detail::member_type_row(type).name; }
char const* MemberType::function(Value type) { return detail::member_type_row(type).function; }

}  // namespace veltrix::compiler::core
