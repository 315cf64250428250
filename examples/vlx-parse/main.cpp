// vlx-parse: parses each ".vlx" file named on the command line and prints its
// concrete parse tree, then builds its syntax tree and prints the file back
// from it, or prints the diagnostic that stopped the parse or the build.
// Exits with 1 when any file fails to read, to parse or to build, or the
// output cannot be written.
#include <cstdio>
#include <fstream>
#include <ios>
#include <iostream>
#include <iterator>
#include <memory>
#include <optional>
#include <ostream>
#include <qdf/LocationException.hpp>
#include <qdf/Text.hpp>
#include <streambuf>
#include <string>
#include <tk/utf.hpp>
#include <variant>
#include <vector>
#include <veltrix/compiler/core/parser/ast/build/ASTBuilder.hpp>
#include <veltrix/compiler/core/parser/parse/Parser.hpp>

namespace {

using veltrix::compiler::core::ASTBuilder;
using veltrix::compiler::core::FileSource;
using veltrix::compiler::core::ParsedFile;
using veltrix::compiler::core::Parser;
using veltrix::compiler::core::ParseTree;
using Buffer = qdf::FileBuffer<char16_t, qdf::FileBufferDisplay<char16_t>>;

// Standard output in blocks of 1 MiB. The tree's text form flushes after
// every line; here a flush waits for the block to fill, so that a large tree
// costs one write per block rather than one per line.
class BlockOutput : public std::streambuf {
 public:
  BlockOutput() : block_(1 << 20) { setp(block_.data(), block_.data() + block_.size()); }

  // Writes what is held; false when the output refused it.
  bool finish() { return writeHeld() && std::fflush(stdout) == 0; }

 protected:
  int_type overflow(int_type c) override {
    if (!writeHeld()) return traits_type::eof();
    if (!traits_type::eq_int_type(c, traits_type::eof())) sputc(traits_type::to_char_type(c));
    return traits_type::not_eof(c);
  }
  int sync() override { return 0; }

 private:
  bool writeHeld() {
    std::size_t const held = static_cast<std::size_t>(pptr() - pbase());
    bool const written = std::fwrite(pbase(), 1, held, stdout) == held;
    setp(block_.data(), block_.data() + block_.size());
    return written;
  }

  std::vector<char> block_;
};

// Source files are UTF-8 on disk, or UTF-16 little-endian when they start
// with its byte-order mark.
std::u16string decode(std::string const& bytes) {
  if (bytes.size() >= 2 && bytes[0] == '\xFF' && bytes[1] == '\xFE') {
    std::u16string text;
    for (std::size_t i = 2; i + 1 < bytes.size(); i += 2)
      text +=
          static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) | static_cast<unsigned char>(bytes[i + 1]) << 8);
    return text;
  }
  std::string_view utf8 = bytes;
  if (utf8.starts_with("\xEF\xBB\xBF")) utf8.remove_prefix(3);
  return tk::utf::utf8_to_utf16(utf8);
}

// The bytes of the file, or nothing after a one-line message on why they
// cannot be read (a directory, say, opens but gives a read error).
std::optional<std::string> read_file(std::string const& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::cerr << path << ": cannot be read\n";
    return std::nullopt;
  }
  try {
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  } catch (std::ios_base::failure const& failure) {
    std::cerr << path << ": cannot be read: " << failure.code().message() << '\n';
    return std::nullopt;
  }
}

std::string argument_text(catalog_core::MsgArgument const& argument) {
  if (auto const* number = std::get_if<long>(&argument)) return std::to_string(*number);
  if (auto const* narrow = std::get_if<std::string>(&argument)) return *narrow;
  return qdf::ustring_to_local_encoded_string(std::get<std::u16string>(argument));
}

void print_diagnostic(std::ostream& out, std::string const& path, qdf::Message const& message) {
  out << path << ": " << message.id();
  for (auto const& argument : message.arguments()) out << "\n  " << argument_text(argument);
  out << '\n';
}

bool parse_file(std::string const& path, std::ostream& out) {
  std::optional<std::string> const bytes = read_file(path);
  if (!bytes) return false;
  std::u16string const text = decode(*bytes);
  Buffer buffer(qdf::FileName(tk::utf::utf8_to_utf16(path)),
                std::make_shared<std::vector<char16_t> const>(text.begin(), text.end()));
  try {
    Parser parser(std::move(buffer));
    ParseTree const tree = parser.parse();
    out << "== " << path << '\n' << tree << '\n';
    ParsedFile const file = ASTBuilder().buildVLXFile(tree, FileSource::open);
    std::u16string const printed = boost::apply_visitor([](auto const& entity) { return entity.string(0, 2); }, file);
    out << "== " << path << ", printed from its syntax tree\n" << tk::utf::utf16_to_utf8(printed) << '\n';
    return true;
  } catch (qdf::MessageException const& e) {
    print_diagnostic(std::cerr, path, e.message());
    return false;
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: vlx-parse FILE.vlx...\n";
    return 2;
  }
  BlockOutput block;
  std::ostream out(&block);
  bool ok = true;
  for (int i = 1; i < argc; ++i) ok = parse_file(argv[i], out) && ok;
  if (!block.finish() || !out) {
    std::cerr << "vlx-parse: the output cannot be written\n";
    return 1;
  }
  return ok ? 0 : 1;
}
