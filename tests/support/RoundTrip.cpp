/*
 * Prints a built file, reads the text back and checks that tree and text both survive.
 * round_trip_failure drives it: printed() gives the text, build_file() parses and builds it
 * through one shared builder, and equivalent() and a comparison of the two texts decide the
 * outcome. The outcome is a message, empty on success, which names the first differing line when
 * only the texts disagree. corpus_run() separately reads from the environment which generated
 * files to take.
 */
#include "RoundTrip.hpp"

#include <boost/variant/get.hpp>
#include <cstdlib>
#include <exception>
#include <memory>
#include <qdf/FileBuffer.hpp>
#include <qdf/FileName.hpp>
#include <tk/i18n.hpp>
#include <vald2/core/ValueTokensToValue.hpp>
#include <vector>
#include <veltrix/compiler/core/parser/ast/Model.hpp>
#include <veltrix/compiler/core/parser/ast/ModelFile.hpp>
#include <veltrix/compiler/core/parser/ast/VLXFunctionFile.hpp>
#include <veltrix/compiler/core/parser/parse/Parser.hpp>

#include "SourceGenerator.hpp"

namespace veltrix::compiler::core::test_support {

namespace {

// Returns a reference into the variant, so the file must outlive it. The second get throws if the
// file holds neither alternative.
PackageEntity const& entity(ParsedFile const& file) {
  if (ModelFile const* model = boost::get<ModelFile>(&file)) return *model;
  return boost::get<VLXFunctionFile>(file);
}

// Base 0 lets the prefix choose the radix: "0x10" gives 16 and "010" gives 8. Unset and empty both
// mean the fallback, while text that is no number makes stoull throw.
std::uint64_t option(char const* name, std::uint64_t fallback) {
  char const* const value = std::getenv(name);
  return value != nullptr && *value != '\0' ? std::stoull(value, nullptr, 0) : fallback;
}

// The file with its model's setup function stripped of token positions.
ModelFile without_setup_positions(ModelFile const& file) {
  Model const& model = file.model();
  ParseTree setup = model.setupFunctionParseTree();
  strip_annotation_inplace(setup);
  // Every other part is passed on unchanged, so a comparison ignores nothing but the positions in
  // the setup function.
  Model const stripped(model.type(), model.name(), model.baseClassName(), model.declarativeSections(),
                       model.attributes(), model.modelSource(), setup, model.location());
  return ModelFile(stripped, file.importStmts(), file.localVLXFunctions());
}

// The first line where the two texts differ, counted from 1, with both
// lines.
std::string first_difference(std::u16string const& a, std::u16string const& b) {
  std::size_t line = 1, start = 0;
  for (std::size_t i = 0; i < a.size() && i < b.size() && a[i] == b[i]; ++i)
    if (a[i] == u'\n') ++line, start = i + 1;
  auto const rest = [start](std::u16string const& text) {
    return tk::i18n::to_string(text.substr(start, text.find(u'\n', start) - start));
  };
  return "line " + std::to_string(line) + ":\n  first:  " + rest(a) + "\n  second: " + rest(b);
}

}  // namespace

CorpusRun corpus_run() {
  return {option("VELTRIX_ROUNDTRIP_SEED", default_corpus_seed), option("VELTRIX_ROUNDTRIP_FIRST", 0),
          option("VELTRIX_ROUNDTRIP_COUNT", suite_corpus_count)};
}

ASTBuilder const& converting_builder() {
  static ASTBuilder const builder{vald2::core::ValueTokensToValue()};
  return builder;
}

ParsedFile build_file(std::u16string const& name, std::u16string const& text) {
  auto const units = std::make_shared<std::vector<char16_t> const>(text.begin(), text.end());
  Parser parser(qdf::FileBuffer<char16_t>(qdf::FileName(name), units));
  return converting_builder().buildVLXFile(parser.parse(), FileSource::closed);
}

bool equivalent(ParsedFile const& a, ParsedFile const& b) {
  ModelFile const* modelA = boost::get<ModelFile>(&a);
  ModelFile const* modelB = boost::get<ModelFile>(&b);
  if (modelA && modelB) return without_setup_positions(*modelA).isEquivalent(without_setup_positions(*modelB));
  return entity(a).isEquivalent(entity(b));
}

std::u16string printed(ParsedFile const& file) { return entity(file).string(0, 2); }

std::string round_trip_failure(ParsedFile const& file, std::u16string const& name) {
  // Printed outside the try: an exception here reaches the caller, while one from reading back
  // becomes the failure message.
  std::u16string const text = printed(file);
  std::string failure;
  try {
    ParsedFile const again = build_file(name, text);
    std::u16string const textAgain = printed(again);
    if (!equivalent(file, again))
      failure = "the printed text reads back as another tree";
    else if (textAgain != text)
      failure = "the tree read back prints another text, from " + first_difference(text, textAgain);
  } catch (std::exception const& e) {
    failure = std::string("the printed text does not read back: ") + e.what();
  }
  // Added only to a failure, since an empty result is what signals success.
  if (!failure.empty()) failure += "\nprinted text:\n" + tk::i18n::to_string(text);
  return failure;
}

std::string round_trip_failure(std::u16string const& name, std::u16string const& text) {
  return round_trip_failure(build_file(name, text), name);
}

}  // namespace veltrix::compiler::core::test_support
