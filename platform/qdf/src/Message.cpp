/*
 * Renders a message as its id followed by its arguments in parentheses, separated by commas.
 */
#include <qdf/Message.hpp>
#include <tk/utf.hpp>
#include <type_traits>

namespace qdf {

std::string Message::text() const {
  std::string out = id() + '(';
  bool first = true;
  for (auto const& argument : arguments()) {
    if (!first) out += ", ";
    first = false;
    std::visit(
        [&out](auto const& value) {
          using T = std::decay_t<decltype(value)>;
          // Whatever is neither long nor std::string takes the UTF-16 branch, so a new argument
          // type needs a branch here unless it converts to UTF-16 text.
          if constexpr (std::is_same_v<T, long>)
            out += std::to_string(value);
          else if constexpr (std::is_same_v<T, std::string>)
            out += value;
          else
            out += tk::utf::utf16_to_utf8(value);
        },
        argument);
  }
  return out + ')';
}

}  // namespace qdf
