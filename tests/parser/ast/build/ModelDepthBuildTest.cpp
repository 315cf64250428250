/*
 * Builds very long and deeply nested model files, then releases them, to show that neither step
 * exhausts the default stack.
 */
#include <gtest/gtest.h>

#include <string>

#include "parser/ast/build/BuildHelpers.hpp"
#include "support/DepthShapes.hpp"

namespace {

using namespace build_test;
namespace ts = veltrix::compiler::core::test_support;

// The model file `text`, built and released on this thread's stack.
void build_and_release(std::string const& text) {
  ParseTree const root = parse_file(text);
  ASSERT_TRUE(root.isNonTerminalType(NonTerminal::FileGoal));
  ParsedFile const file = plain_builder().buildVLXFile(root, FileSource::closed);
  ASSERT_EQ(file.which(), 0);
  EXPECT_EQ(boost::get<ModelFile>(file).name(), u"M.vlx");
}

TEST(BuildModelDepth, LongListsAndNestingToTheLimitBuildOnTheDefaultStack) {
  for (ts::DepthShape const& shape : ts::depth_shapes()) {
    std::string const name = shape.name;
    if (name != "equations" && name != "sections" && name != "for sections") continue;
    SCOPED_TRACE(name);
    // Shapes marked as limited go to the parser's nesting limit; the others get 200,000 elements.
    // Both the file and its parse tree are destroyed before the call returns.
    build_and_release(shape.make(shape.limited ? Parser::max_nesting : 200'000).text);
  }
  build_and_release(ts::long_sum(1'000'000));
}

}  // namespace
