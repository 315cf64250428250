// Feeds arbitrary bytes to the parser. The first byte chooses the form of
// the text: odd, UTF-16 from the following bytes taken in little-endian
// pairs; even, ASCII from the following bytes with their top bit cleared.
// Every text must either parse or end with a qdf::MessageException, and
// every text that parses is built as a whole file, which must succeed or
// end with a qdf::Exception (the array library's errors among them), a
// boost::bad_lexical_cast or a std::out_of_range; anything else is a
// finding. Every tree the parser
// gives goes through every walk of the parse tree, whose answers must agree
// with each other. Every file that builds with a value converter must print
// as text that builds again into the same file (RoundTripCheck.hpp).
#include <boost/lexical_cast.hpp>
#include <boost/optional.hpp>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <qdf/AsciiString.hpp>
#include <qdf/Compare.hpp>
#include <qdf/Exception.hpp>
#include <qdf/FileBuffer.hpp>
#include <qdf/FileName.hpp>
#include <qdf/Warning.hpp>
#include <stdexcept>
#include <string>
#include <vald2/core/ValueTokensToValue.hpp>
#include <vector>
#include <veltrix/compiler/core/parser/ast/build/ASTBuilder.hpp>
#include <veltrix/compiler/core/parser/parse/MarkupListener.hpp>
#include <veltrix/compiler/core/parser/parse/NonTerminal.hpp>
#include <veltrix/compiler/core/parser/parse/ParseTree.hpp>
#include <veltrix/compiler/core/parser/parse/ParseTreeVisitor.hpp>
#include <veltrix/compiler/core/parser/parse/Parser.hpp>
#include <veltrix/compiler/core/parser/parse/Token.hpp>
#include <veltrix/compiler/core/parser/parse/TokenId.hpp>

#include "RoundTripCheck.hpp"
#include "support/ParseTreeForms.hpp"

namespace {

using namespace veltrix::compiler::core;
using test_support::image_hash;
using test_support::text_form;
using test_support::TextForm;

// A file name, so that the name-against-file warnings take part.
qdf::FileName const& fileName() {
  static qdf::FileName const name(u"lib/Fuzz.vlx");
  return name;
}

Parser parserFor(std::uint8_t const* data, std::size_t size) {
  if ((data[0] & 1) != 0) {
    auto text = std::make_shared<std::vector<char16_t>>();
    for (std::size_t i = 1; i + 1 < size; i += 2) text->push_back(static_cast<char16_t>(data[i] | data[i + 1] << 8));
    return Parser(qdf::FileBuffer<char16_t>(fileName(), std::move(text)));
  }
  std::string text(reinterpret_cast<char const*>(data) + 1, size - 1);
  for (char& c : text) c = static_cast<char>(c & 0x7f);
  return Parser(qdf::AsciiString(text), fileName());
}

// Reads every comment, so that its text and position are made.
class Comments : public MarkupListener {
 public:
  void notify(std::u16string const& text, qdf::LineColumn const& position) override {
    seen_ += text.size() + position.line();
  }
  std::unique_ptr<MarkupListener> clone() const override { return std::make_unique<Comments>(*this); }

 private:
  std::size_t seen_ = 0;
};

// Reads every token of the tree.
struct AllTokens : ParseTreeVisitor {
  bool wants(TokenId::Value) override { return true; }
  void visit(Token const& token) override { text += token.text().size(); }
  std::size_t text = 0;
};

void require(bool holds) {
  if (!holds) std::abort();
}

// A token the lexer hands the parser always carries a code of the table.
void checkToken(Token const& token) { require(TokenId::toString(token.code()) != nullptr); }

// The same text parsed by a parser of its own; having parsed once, it must
// parse again.
ParseTree parseAgain(std::uint8_t const* data, std::size_t size) noexcept { return parserFor(data, size).parse(); }

// compare(b, a) given compare(a, b).
int reversed(int order) { return order == 0 ? 0 : 3 - order; }

// Walks `tree` every way there is. The tree parsed again from the same
// text shares no node with it and answers alike; a copy stripped of its
// locations is equal, orders against the tree the same way from either
// side, is identical to the other tree stripped, and stripping it leaves
// the tree it shared untouched.
void walkEveryWay(ParseTree const& tree, ParseTree const& again) {
  AllTokens tokens;
  tree.visit(tokens);
  TextForm const printed = text_form(tree);
  std::uint64_t const hash = hash_value(tree);
  std::uint64_t const image = image_hash(tree);
  require(again.equal(tree) && compare(again, tree) == qdf::compare_equal);
  require(hash_value(again) == hash && image_hash(again) == image && text_form(again) == printed);

  ParseTree stripped = tree;
  strip_annotation_inplace(stripped);
  require(stripped.equal(tree) && compare(stripped, tree) == reversed(compare(tree, stripped)));
  AllTokens strippedTokens;
  stripped.visit(strippedTokens);
  require(strippedTokens.text == tokens.text);
  ParseTree strippedAgain = again;
  strip_annotation_inplace(strippedAgain);
  require(compare(stripped, strippedAgain) == qdf::compare_equal && hash_value(stripped) == hash_value(strippedAgain));
  require(compare(tree, again) == qdf::compare_equal && image_hash(tree) == image);
}

// Builds the file, and the structure summary of a model file. A file of
// statements ends with the builder's file-shape diagnostic.
boost::optional<ParsedFile> buildAllowingItsFailures(ParseTree const& root) {
  static ASTBuilder const builder{vald2::core::ValueTokensToValue()};
  try {
    ParsedFile file = builder.buildVLXFile(root, FileSource::closed);
    if (file.which() == 0) builder.extractStructureInfo(root);
    return file;
  } catch (qdf::Exception const& failure) {
    (void)failure.what();
  } catch (boost::bad_lexical_cast const&) {
  } catch (std::out_of_range const&) {
  }
  return boost::none;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Warnings are part of a parse that goes on; they are read, not printed.
  qdf::Warning::get().setHandler([](qdf::Message const& message) { (void)message.id(); });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size) {
  if (size == 0) return 0;
  try {
    Parser parser = parserFor(data, size);
    parser.tokenListener(checkToken);
    parser.markupListener(Comments());
    ParseTree const tree = parser.parse();
    // A parse that reports success has the tree of a whole file.
    require(tree.isNonTerminalType(NonTerminal::FileGoal));
    walkEveryWay(tree, parseAgain(data, size));
    if (boost::optional<ParsedFile> const file = buildAllowingItsFailures(tree)) fuzz::checkRoundTrip(*file, fileName());
  } catch (qdf::MessageException const& failure) {
    // The diagnostic must be complete enough to be told.
    (void)failure.message().id();
  } catch (...) {
    std::abort();
  }
  return 0;
}
