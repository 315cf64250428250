#include <array>
#include <cstddef>
#include <istream>
#include <ostream>
#include <string>
#include <string_view>
#include <unordered_map>
#include <veltrix/compiler/core/parser/ast/FileSource.hpp>

namespace veltrix::compiler::core {

namespace {

// The stream words, in value order.
constexpr std::array<std::string_view, 2> words{"open", "closed"};
static_assert(open == 0 && closed == 1);

std::unordered_map<std::string_view, FileSource> const& word_values() {
  static std::unordered_map<std::string_view, FileSource> const values = [] {
    std::unordered_map<std::string_view, FileSource> made;
    for (std::size_t i = 0; i < words.size(); ++i) made.emplace(words[i], static_cast<FileSource>(i));
    return made;
  }();
  return values;
}

}  // namespace

std::ostream& operator<<(std::ostream& out, FileSource const& source) {
  if (static_cast<std::uint32_t>(source) >= words.size()) {
    out.setstate(std::ios_base::badbit);
    return out;
  }
  return out << words[static_cast<std::size_t>(source)];
}

std::istream& operator>>(std::istream& in, FileSource& source) {
  std::string word;
  in >> word;
  auto const found = word_values().find(word);
  source = found == word_values().end() ? static_cast<FileSource>(-1) : found->second;
  return in;
}

}  // namespace veltrix::compiler::core
