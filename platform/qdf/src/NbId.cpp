/*
 * Holds the rule for identifiers, an ASCII letter followed by ASCII letters, digits or
 * underscores, and gives them order, hash and output.
 */
#include <ostream>
#include <qdf/Compare.hpp>
#include <qdf/NbId.hpp>

namespace qdf {

namespace {

template <class Char>
bool validIdentifier(std::basic_string_view<Char> text) noexcept {
  // Explicit ranges keep the test independent of the locale and usable for both character types.
  auto const letter = [](Char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
  auto const digit = [](Char c) { return c >= '0' && c <= '9'; };
  // Refusing the empty text first also keeps text[0] in range.
  if (text.empty() || !letter(text[0])) return false;
  for (Char c : text.substr(1))
    if (!letter(c) && !digit(c) && c != '_') return false;
  return true;
}

}  // namespace

InvalidNbId::InvalidNbId(std::u16string text)
    : MessageException(Message(detail::invalid_text_message("InvalidNbId", std::move(text)))) {}

bool detail::NbIdRule::accepts(std::string_view text) noexcept { return validIdentifier(text); }
bool detail::NbIdRule::accepts(std::u16string_view text) noexcept { return validIdentifier(text); }

int compare(NbId const& a, NbId const& b) {
  int const c = a.text().compare_(b.text());
  // compare_ tells the order by its sign, so the result is mapped to the codes of the compare
  // family and not returned as it is.
  return c < 0 ? compare_less : c > 0 ? compare_greater : compare_equal;
}

std::uint64_t hash_value(NbId const& id) { return id.hash(); }

std::ostream& operator<<(std::ostream& out, NbId const& id) { return out << id.view(); }

}  // namespace qdf
