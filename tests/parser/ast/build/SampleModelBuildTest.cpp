/*
 * Parses the sample files and builds each one several times, then compares the results by
 * structural equivalence. One test sets a plain builder against a copy of the converting one; the
 * other compares eight threads that share a builder with a run made beforehand on a single thread.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parser/ast/build/BuildHelpers.hpp"
#include "support/Together.hpp"

namespace {

using namespace build_test;

constexpr char const* samples[] = {"Electrical.vlx", "Thermistor.vlx", "saturate.vlx"};

ParsedFile build_sample(char const* file, ASTBuilder const& builder) {
  std::string const name(file);
  // Widening the name one char at a time gives correct UTF-16 only for ASCII names, which the
  // samples have.
  ParseTree const root = parse_file(sample(file), std::u16string(name.begin(), name.end()));
  return builder.buildVLXFile(root, FileSource::closed);
}

// The samples hold no concrete_value__ call, the one form the two builders
// build apart.
bool equivalent(ParsedFile const& a, ParsedFile const& b) {
  // The explicit return type lets both branches yield the common base by reference, without
  // copying the file. The test for 0 relies on ModelFile being the first alternative of
  // ParsedFile.
  auto const entity = [](ParsedFile const& file) -> PackageEntity const& {
    if (file.which() == 0) return boost::get<ModelFile>(file);
    return boost::get<VLXFunctionFile>(file);
  };
  return entity(a).isEquivalent(entity(b));
}

TEST(BuildSampleModels, BuildersWithAndWithoutAConverterAgreeOnTheSamples) {
  ASTBuilder const copy(converting_builder());
  for (char const* file : samples) {
    SCOPED_TRACE(file);
    EXPECT_TRUE(equivalent(build_sample(file, plain_builder()), build_sample(file, copy)));
  }
}

TEST(BuildSampleModels, EightThreadsBuildTheSamplesWithOneBuilder) {
  std::vector<ParsedFile> expected;
  for (char const* file : samples) expected.push_back(build_sample(file, plain_builder()));
  auto const built = test_support::gathered_together(8, [](unsigned) {
    std::vector<ParsedFile> files;
    for (char const* file : samples) files.push_back(build_sample(file, plain_builder()));
    return files;
  });
  for (std::vector<ParsedFile> const& files : built)
    for (std::size_t i = 0; i < files.size(); ++i) EXPECT_TRUE(equivalent(files[i], expected[i]));
}

}  // namespace
