/*
 * Writes literals as source text, either appended to a UTF-16 string or sent to a stream.
 * Character vectors go through doubled_quotes, which builds the whole quoted text first, so each
 * stream operator makes a single unformatted write. Numbers and single-quoted units are widened
 * straight into the output string.
 */
#include <ostream>
#include <qdf/Text.hpp>
#include <veltrix/compiler/core/parser/ast/Literal.hpp>
#include <veltrix/compiler/core/parser/ast/detail/TextAppend.hpp>

namespace veltrix::compiler::core {

namespace {

// "'", the text with each quote doubled, "'".
template <class Char>
std::basic_string<Char> doubled_quotes(std::basic_string_view<Char> text) {
  std::basic_string<Char> out;
  // Two more for the enclosing quotes; each quote inside the text adds one beyond this, and the
  // string then grows as needed.
  out.reserve(text.size() + 2);
  out += Char('\'');
  for (Char c : text) {
    out += c;
    // A quote is written a second time so that it does not end the literal: a'b becomes 'a''b',
    // and an empty text becomes ''.
    if (c == Char('\'')) out += c;
  }
  out += Char('\'');
  return out;
}

}  // namespace

void SimpleOutputter::append(std::u16string& out, qdf::NumberString const& number) {
  detail::append_widened(out, number.view());
}

void CharacterVectorOutputter::append(std::u16string& out, std::u16string const& text) {
  out += doubled_quotes(std::u16string_view(text));
}

// Written unit by unit: char16_t streams have no facets to format with.
void CharacterVectorOutputter::operator()(std::basic_ostream<char16_t>& out, std::u16string const& text) const {
  std::u16string const quoted = doubled_quotes(std::u16string_view(text));
  out.write(quoted.data(), static_cast<std::streamsize>(quoted.size()));
}

void CharacterVectorOutputter::operator()(std::ostream& out, std::u16string const& text) const {
  std::string const narrow = qdf::ustring_to_local_encoded_string(text);
  // Quoting comes after the conversion, so the quotes are added in the same narrow encoding that
  // the stream receives.
  std::string const quoted = doubled_quotes(std::string_view(narrow));
  out.write(quoted.data(), static_cast<std::streamsize>(quoted.size()));
}

void SingleQuoteOutputter::append(std::u16string& out, quant2::core::ExprString const& unit) {
  out += u'\'';
  detail::append_widened(out, unit.view());
  out += u'\'';
}

}  // namespace veltrix::compiler::core
