#include <gtest/gtest.h>

#include <string>
#include <vector>
#include <veltrix/compiler/core/parser/ast/EntryBlock.hpp>
#include <veltrix/compiler/core/parser/ast/EquationBlock.hpp>

#include "BlockHelpers.hpp"

namespace ast_test {
namespace {

struct PrintedCase {
  char const* what;
  std::u16string text;
  std::u16string expected;
};

TEST(BlockText, PrintedForms) {
  PrintedCase const cases[] = {
      {"empty equations", EquationBlock({}, {}, at(1, 0)).string(0, 2), u"equations \nend"},
      {"equations with attributes",
       EquationBlock({equation("x", "1")}, {pair("a", "1"), pair("b", "2")}, qdf::Location()).string(0, 2),
       u"equations (a = 1, b = 2)\n  x == 1;\nend"},
      {"indented equations", EquationBlock({equation("x", "1"), assertion("y")}, {}, qdf::Location()).string(2, 2),
       u"  equations \n    x == 1;\n    assert(y > 0);\n  end"},
      {"entry", EntryBlock({pair("x", "1")}, qdf::Range()).string(2, 2), u"  entry\n    x = 1;\n  end"},
      {"empty entry", EntryBlock({}, qdf::Range()).string(0, 2), u"entry\nend"},
  };
  for (PrintedCase const& c : cases) EXPECT_EQ(c.text, c.expected) << c.what;
}

}  // namespace
}  // namespace ast_test
