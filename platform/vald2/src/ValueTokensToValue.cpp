/*
 * Rebuilds a value from a flat token list: type name, unit text, number of dimensions, extents,
 * then elements in storage order. The call operator reads it front to back with one running index
 * and gives none at the first token that does not fit. The shape is checked against the tokens
 * left before the array is allocated, and the elements are then parsed into it.
 */
#include <kerv/core/Names.hpp>
#include <quant2/core/ExprText.hpp>
#include <vald2/core/ValueTokensToValue.hpp>

#include "ElementText.hpp"

namespace vald2::core {

namespace {

using kerv::core::ArraySize;
using kerv::core::Constant;

// Null when the token is of another kind; otherwise the pointer refers into the token, which must
// outlive it.
template <class Token>
std::string const* text_of(ValueToken const& token) {
  auto const* typed = std::get_if<Token>(&token);
  return typed ? &typed->text() : nullptr;
}

// A pointer into a constant table rather than an optional: GCC 12 mistakes
// an optional enumeration for an uninitialised one in optimised builds.
kerv::core::type::Id const* type_named(std::string const* name) {
  // Static, so the returned pointer stays valid after the call.
  static constexpr kerv::core::type::Id types[] = {kerv::core::type::Bool, kerv::core::type::Int32,
                                                   kerv::core::type::UInt64, kerv::core::type::Double};
  for (auto const& type : types)
    if (name && kerv::core::to_user_name(type).view() == *name) return &type;
  return nullptr;
}

boost::optional<quant2::core::Expr> unit_spelled(std::string const* text) {
  if (!text) return boost::none;
  try {
    return quant2::core::Expr(quant2::core::ContextGetter(), quant2::core::parse_factors(*text));
  } catch (quant2::core::InvalidUnitExpression const&) {
    // A text that is no unit is an ordinary refusal; other exceptions pass through to the caller.
    return boost::none;
  }
}

Constant zeros(kerv::core::type::Id type, ArraySize const& size) {
  switch (type) {
    case kerv::core::type::Bool:
      return kerv::core::Array<bool>(size);
    case kerv::core::type::Int32:
      return kerv::core::Array<int>(size);
    case kerv::core::type::UInt64:
      return kerv::core::Array<unsigned long>(size);
    case kerv::core::type::Double:
      break;
  }
  return kerv::core::Array<double>(size);
}

// The number of elements the extents give, when it is `available` exactly;
// never overflows, so a huge shape in a short text is refused before anything
// is allocated.
bool element_count_is(std::vector<unsigned long> const& extents, unsigned long available) {
  // Settled first because a zero extent would make `count` zero and the division below undefined.
  if (std::find(extents.begin(), extents.end(), 0ul) != extents.end()) return available == 0;
  unsigned long count = 1;
  for (unsigned long extent : extents) {
    // With extents 3 and 4 and 10 tokens left, 4 > 10 / 3 = 3 refuses the shape before the product
    // is formed. No extents leave the count at 1, a single element.
    if (extent > available / count) return false;
    count *= extent;
  }
  return count == available;
}

}  // namespace

boost::optional<Value> ValueTokensToValue::operator()(std::vector<ValueToken> const& tokens) const {
  constexpr std::size_t shape_at = 2;
  if (tokens.size() <= shape_at) return boost::none;
  auto const type = type_named(text_of<StringValueToken>(tokens[0]));
  auto const unit = unit_spelled(text_of<StringValueToken>(tokens[1]));
  if (!type || !unit) return boost::none;

  auto const numeric = [&tokens](std::size_t at) -> std::string_view {
    std::string const* text = text_of<NumericValueToken>(tokens[at]);
    return text ? std::string_view(*text) : std::string_view();
  };
  auto const dimensions = detail::parse_element<unsigned long>(numeric(shape_at));
  std::size_t next = shape_at + 1;
  // At least three tokens exist here, so the subtraction cannot wrap; the bound keeps the extent
  // loop inside the list.
  if (!dimensions || *dimensions > tokens.size() - next) return boost::none;
  std::vector<unsigned long> extents;
  for (unsigned long d = 0; d < *dimensions; ++d) {
    auto const extent = detail::parse_element<unsigned long>(numeric(next++));
    if (!extent) return boost::none;
    extents.push_back(*extent);
  }
  if (!element_count_is(extents, tokens.size() - next)) return boost::none;

  Constant data = zeros(*type, ArraySize(extents.data(), extents.size()));
  bool const complete = std::visit(
      [&](auto& array) {
        using Element = std::remove_pointer_t<decltype(array.x())>;
        // The exact count checked above gives each element its own token, so `next` stays inside
        // the list.
        for (unsigned long i = 0; i < array.size().numElements(); ++i) {
          auto const element = detail::parse_element<Element>(numeric(next++));
          if (!element) return false;
          array.x()[i] = *element;
        }
        return true;
      },
      data);
  if (!complete) return boost::none;
  return Value(ValueData(std::move(data)), *unit);
}

}  // namespace vald2::core
