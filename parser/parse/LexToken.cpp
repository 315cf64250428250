#include <ostream>
#include <qdf/Text.hpp>
#include <veltrix/compiler/core/parser/parse/LexToken.hpp>
#include <veltrix/compiler/core/parser/parse/detail/DumpText.hpp>

namespace veltrix::compiler::core {

char16_t* LexToken::dump(char16_t* out) const {
  out = detail::put_text(out, kind_name(kind));
  out = detail::put_text(out, u" (");
  out = detail::put_number(out, length, 10);
  out = detail::put_text(out, u") ");
  *out = 0;
  return out;
}

std::ostream& operator<<(std::ostream& out, LexToken const& token) {
  char16_t buffer[LexToken::dump_capacity];
  char16_t const* const end = token.dump(buffer);
  return out << qdf::ustring_to_local_encoded_string({buffer, end}) << std::endl;
}

}  // namespace veltrix::compiler::core
