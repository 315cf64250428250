#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <tk/i18n.hpp>
#include <tk/utf.hpp>
#include <vector>
#include <veltrix/compiler/core/parser/ast/EqnItem.hpp>
#include <veltrix/compiler/core/parser/ast/Expr.hpp>
#include <veltrix/compiler/core/parser/ast/ExprPrinter.hpp>
#include <veltrix/compiler/core/parser/ast/ToStringContext.hpp>
#include <veltrix/compiler/core/parser/ast/build/Snippets.hpp>

#include "support/RoundTrip.hpp"
#include "support/SourceGenerator.hpp"

// Expressions and equation items printed on their own read back, through
// the snippet parsers and a builder with a value converter, as equal trees.
namespace {

using namespace veltrix::compiler::core;
using test_support::GeneratedFile;
using test_support::GeneratedPiece;

std::u16string printed(Expr const& expr) { return to_string(expr); }
std::u16string printed(EqnItem const& item) { return to_string(item, ToStringContext()); }

Expr read(std::u16string const& text, Expr const*) { return str_to_astexpr(text, test_support::converting_builder()); }
EqnItem read(std::u16string const& text, EqnItem const*) {
  return str_to_asteqnitem(text, test_support::converting_builder());
}

// Why the tree read from `text` does not print as text that reads back as
// an equal tree; empty when it does. Long texts show their start alone.
template <class Node>
std::string round_trip_failure(std::u16string const& text) {
  std::u16string shown;
  std::string failure;
  try {
    Node const tree = read(text, static_cast<Node const*>(nullptr));
    shown = printed(tree);
    if (!(read(shown, static_cast<Node const*>(nullptr)) == tree)) failure = "the printed text reads back as another tree";
  } catch (std::exception const& e) {
    failure = std::string(shown.empty() ? "the text does not build: " : "the printed text does not read back: ") +
              e.what();
  }
  if (!failure.empty() && !shown.empty()) failure += "\nprinted text:\n" + tk::i18n::to_string(shown.substr(0, 2000));
  return failure;
}

std::string piece_failure(GeneratedPiece const& piece) {
  std::u16string const text = tk::utf::utf8_to_utf16(piece.text);
  switch (piece.kind) {
    case GeneratedPiece::Kind::expression:
      return round_trip_failure<Expr>(text);
    case GeneratedPiece::Kind::item:
      return round_trip_failure<EqnItem>(text);
    case GeneratedPiece::Kind::block:
      break;
  }
  return "";
}

// The failures of the pieces of the generated file `index`, at most three.
std::vector<std::string> file_failures(std::uint64_t seed, std::uint64_t index) {
  std::vector<std::string> failures;
  GeneratedFile const file = test_support::generated_file(seed, index);
  for (GeneratedPiece const& piece : file.pieces) {
    std::string const failure = piece_failure(piece);
    if (failure.empty()) continue;
    std::ostringstream report;
    report << "seed " << seed << ", file " << index << " (replay with VELTRIX_ROUNDTRIP_SEED=" << seed
           << " VELTRIX_ROUNDTRIP_FIRST=" << index << " VELTRIX_ROUNDTRIP_COUNT=1), "
           << test_support::kind_name(piece.kind) << ":\n"
           << piece.text << "\n"
           << failure;
    failures.push_back(report.str());
    if (failures.size() == 3) break;
  }
  return failures;
}

// Every expression and equation item the generator wrote into the corpus,
// at every depth it recorded them; the corpus options of the file round trip
// apply. One snippet is parsed per read, so the files are shared out among
// threads (the parsers and the builder are made for that).
TEST(ExprRoundTrip, EveryGeneratedExpressionAndItemReadsBackAsItself) {
  auto const [seed, first, count] = test_support::corpus_run();
  std::atomic<std::uint64_t> next{first};
  std::mutex lock;
  std::vector<std::string> failures;
  auto const work = [&, seed = seed, end = first + count] {
    for (std::uint64_t index = next++; index < end; index = next++) {
      std::vector<std::string> found = file_failures(seed, index);
      std::lock_guard<std::mutex> const guard(lock);
      failures.insert(failures.end(), found.begin(), found.end());
    }
  };
  std::vector<std::thread> threads(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
  for (std::thread& thread : threads) thread = std::thread(work);
  for (std::thread& thread : threads) thread.join();
  for (std::size_t i = 0; i < failures.size() && i < 3; ++i) ADD_FAILURE() << failures[i];
}

// `link` repeated `count` times after `head`.
std::string chain(std::string const& head, std::string const& link, std::size_t count) {
  std::string text = head;
  for (std::size_t i = 0; i < count; ++i) text += link;
  return text;
}

// `open` nested `levels` deep around `inner`, each level closed by `close`.
std::string nested(std::string const& open, std::string const& inner, std::string const& close, std::size_t levels) {
  return chain("", open, levels) + inner + chain("", close, levels);
}

struct DeepForm {
  char const* name;
  std::string text;
};

// Deep and long forms, whose printers and builders walk links without
// recursion, or nest as deep as the parser lets them.
TEST(ExprRoundTrip, DeepFormsReadBackAsThemselves) {
  DeepForm const forms[] = {
      {"sum of 10,000 terms", chain("a", " + a", 9999)},
      {"difference of signed terms", chain("-a", " - -b", 5000)},
      {"product", chain("a", " * b", 5000)},
      {"element-wise quotient", chain("a", " ./ b", 5000)},
      {"power chain", chain("a", " ^ b", 5000)},
      {"signed power chain", chain("a", " ^ -b", 20)},
      {"nested if-expressions", nested("if c, ", "a", " else b end", 20)},
      {"if-expressions in else branches", nested("if c, a else ", "b", " end", 20)},
      {"nested let-expressions", nested("let x = 1; in ", "x", " end", 20)},
      {"nested brackets", nested("(", "a + b", ") * c", 20)},
      {"derivatives of derivatives", chain("a", ".der", 1000)},
      {"long call", chain("f(a", ", a", 3000) + ")"},
      {"long row", chain("[a", ", a", 3000) + "]"},
      {"and chain", chain("a", " && b", 5000)},
  };
  for (DeepForm const& form : forms)
    EXPECT_EQ(round_trip_failure<Expr>(tk::utf::utf8_to_utf16(form.text)), "") << form.name;
  EXPECT_EQ(round_trip_failure<EqnItem>(tk::utf::utf8_to_utf16(chain("x == a", " + a", 9999) + ";")), "")
      << "equation of 10,000 terms";
}

}  // namespace
