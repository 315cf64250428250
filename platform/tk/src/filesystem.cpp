#include <tk/filesystem.hpp>
#include <tk/utf.hpp>

namespace tk::filesystem::detail {

std::u16string extract_stem(std::u16string_view filePath) {
  // Through the project's codec: the standard conversion throws on lone surrogates.
  return utf::utf8_to_utf16(path(utf::utf16_to_utf8(filePath)).stem().string());
}

}  // namespace tk::filesystem::detail
