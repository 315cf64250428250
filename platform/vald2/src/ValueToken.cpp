/*
 * Writes a string token between single quotes and a numeric token as it stands.
 */
#include <vald2/core/ValueToken.hpp>

namespace vald2::core {

std::string as_numbra(ValueToken const& token) {
  if (auto const* text = std::get_if<StringValueToken>(&token)) return '\'' + text->text() + '\'';
  return std::get<NumericValueToken>(token).text();
}

}  // namespace vald2::core
