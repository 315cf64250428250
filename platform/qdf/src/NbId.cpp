#include <ostream>
#include <qdf/Compare.hpp>
#include <qdf/NbId.hpp>

namespace qdf {

namespace {

catalog_core::BaseMsgID invalidNbIdMessage(std::u16string text) {
  return catalog_core::BaseMsgID("quadrel:qdf", "InvalidNbId", 1, {std::move(text)});
}

template <class Char>
bool validIdentifier(std::basic_string_view<Char> text) noexcept {
  auto const letter = [](Char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
  auto const digit = [](Char c) { return c >= '0' && c <= '9'; };
  if (text.empty() || !letter(text[0])) return false;
  for (Char c : text.substr(1))
    if (!letter(c) && !digit(c) && c != '_') return false;
  return true;
}

}  // namespace

InvalidNbId::InvalidNbId(std::u16string text) : MessageException(Message(invalidNbIdMessage(std::move(text)))) {}

namespace detail {

bool NbIdCheck::valid(std::string_view text) noexcept { return validIdentifier(text); }
bool NbIdCheck::valid(std::u16string_view text) noexcept { return validIdentifier(text); }

NbId NbIdCheck::make(std::string_view text) {
  if (!valid(text)) throw InvalidNbId(std::u16string(text.begin(), text.end()));
  return NbId(TableString(text));
}

NbId NbIdCheck::make(std::u16string_view text) {
  if (!valid(text)) throw InvalidNbId(std::u16string(text));
  // Valid identifiers are ASCII, so each unit is one byte.
  std::string narrow(text.begin(), text.end());
  return NbId(TableString(narrow));
}

}  // namespace detail

int compare(NbId const& a, NbId const& b) {
  int const c = a.text().compare_(b.text());
  return c < 0 ? compare_less : c > 0 ? compare_greater : compare_equal;
}

std::uint64_t hash_value(NbId const& id) { return id.hash(); }

std::ostream& operator<<(std::ostream& out, NbId const& id) { return out << id.view(); }

}  // namespace qdf
