/*
 * Splits a dotted text into identifiers, each checked on its own; the empty text gives an empty
 * list.
 */
#include <qdf/NbIdPath.hpp>
#include <string_view>

namespace qdf::detail {

std::vector<NbId> parse_ids(char const* text, std::size_t size) {
  std::vector<NbId> ids;
  if (size == 0) return ids;
  std::string_view rest(text, size);
  for (;;) {
    std::size_t const dot = rest.find('.');
    // When no dot is left, dot is npos and substr takes the whole rest.
    ids.push_back(NbIdCheck::make(rest.substr(0, dot)));
    if (dot == std::string_view::npos) return ids;
    rest.remove_prefix(dot + 1);
  }
}

}  // namespace qdf::detail
