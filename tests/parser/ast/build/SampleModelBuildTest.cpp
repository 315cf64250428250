#include <gtest/gtest.h>

#include <string>
#include <vector>
#include <veltrix/compiler/core/parser/ast/detail/ModelRelations.hpp>

#include "parser/ast/build/BuildHelpers.hpp"
#include "support/Together.hpp"

namespace {

using namespace build_test;

constexpr char const* model_samples[] = {"Electrical.vlx", "Thermistor.vlx"};

Model build_sample(char const* file, ASTBuilder const& builder) {
  std::string const name(file);
  ParseTree const root = parse_file(sample(file), std::u16string(name.begin(), name.end()));
  return builder.buildModel(root.child(children::FileGoal::main), FileSource::closed);
}

TEST(BuildSampleModels, BuildersWithAndWithoutAConverterAgreeOnTheSamples) {
  ASTBuilder const copy(converting_builder());
  for (char const* file : model_samples) {
    SCOPED_TRACE(file);
    EXPECT_TRUE(detail::InternalRelations<Model>::equal(build_sample(file, plain_builder()), build_sample(file, copy)));
  }
}

TEST(BuildSampleModels, EightThreadsBuildTheSamplesWithOneBuilder) {
  std::vector<Model> expected;
  for (char const* file : model_samples) expected.push_back(build_sample(file, plain_builder()));
  auto const built = test_support::gathered_together(8, [](unsigned) {
    std::vector<Model> models;
    for (char const* file : model_samples) models.push_back(build_sample(file, plain_builder()));
    return models;
  });
  for (std::vector<Model> const& models : built)
    for (std::size_t i = 0; i < models.size(); ++i)
      EXPECT_TRUE(detail::InternalRelations<Model>::equal(models[i], expected[i]));
}

}  // namespace
