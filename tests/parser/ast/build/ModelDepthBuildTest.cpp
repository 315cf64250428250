#include <gtest/gtest.h>

#include <string>

#include "parser/ast/build/BuildHelpers.hpp"
#include "support/DepthShapes.hpp"

namespace {

using namespace build_test;
namespace ts = veltrix::compiler::core::test_support;

// The model of `text`, built and released on this thread's stack.
void build_and_release(std::string const& text) {
  ParseTree const root = parse_file(text);
  ASSERT_TRUE(root.isNonTerminalType(NonTerminal::FileGoal));
  Model const model = plain_builder().buildModel(root.child(children::FileGoal::main), FileSource::closed);
  EXPECT_EQ(tk::i18n::to_string(model.name().string(ToStringContext())), "M");
}

TEST(BuildModelDepth, LongListsAndNestingToTheLimitBuildOnTheDefaultStack) {
  for (ts::DepthShape const& shape : ts::depth_shapes()) {
    std::string const name = shape.name;
    if (name != "equations" && name != "sections" && name != "for sections") continue;
    SCOPED_TRACE(name);
    build_and_release(shape.make(shape.limited ? Parser::max_nesting : 200'000).text);
  }
  build_and_release(ts::long_sum(1'000'000));
}

}  // namespace
