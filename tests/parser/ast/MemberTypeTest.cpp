#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>
#include <veltrix/compiler/core/parser/ast/DeclarationBlock.hpp>
#include <veltrix/compiler/core/parser/ast/MemberType.hpp>
#include <veltrix/compiler/core/parser/ast/ModelType.hpp>

#include "AstHelpers.hpp"
#include "support/Together.hpp"

namespace veltrix::compiler::core {
namespace {

struct Row {
  MemberType::Value type;
  int keyword;
  char16_t const* section;
  char const* name;
  char const* function;
};

// Every name of every member type.
Row const rows[] = {
    {MemberType::VARIABLE, 329, u"variables", "variable", "variable"},
    {MemberType::THROUGH, 344, u"throughs", "through", "through_variable"},
    {MemberType::PARAMETER, 328, u"parameters", "parameter", "parameter"},
    {MemberType::INPUT, 331, u"inputs", "input", "input"},
    {MemberType::OUTPUT, 332, u"outputs", "output", "output"},
    {MemberType::NODE, 330, u"nodes", "node", "node"},
    {MemberType::COMPONENT, 333, u"components", "component", "component"},
    {MemberType::MODECHART, 337, u"modecharts", "modechart", "modechart"},
    {MemberType::INTERMEDIATE, 334, u"intermediates", "intermediate", "intermediate"},
};

TEST(MemberType, EveryNameOfEveryType) {
  for (Row const& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_STREQ(MemberType::name(row.type), row.name);
    EXPECT_STREQ(MemberType::function(row.type), row.function);
    EXPECT_EQ(DeclarationBlock::typeString(row.type), row.section);
    EXPECT_EQ(DeclarationBlock::declarationType(static_cast<TokenId::Value>(row.keyword)), row.type);
  }
  EXPECT_STREQ(ModelType::name(ModelType::component), "component");
  EXPECT_STREQ(ModelType::name(ModelType::domain), "domain");
}

TEST(MemberType, OtherTokensDeclareNothing) {
  EXPECT_EQ(DeclarationBlock::declarationType(TokenId::BRANCHES), MemberType::none);
  EXPECT_EQ(DeclarationBlock::declarationType(TokenId::EQUATIONS), MemberType::none);
  EXPECT_EQ(DeclarationBlock::declarationType(static_cast<TokenId::Value>(-1)), MemberType::none);
  EXPECT_EQ(static_cast<std::uint32_t>(MemberType::none), ~std::uint32_t{0});
  int declaring = 0;
  for (int code = 0; code < 1000; ++code)
    if (DeclarationBlock::declarationType(static_cast<TokenId::Value>(code)) != MemberType::none) ++declaring;
  EXPECT_EQ(declaring, 9);
}

TEST(MemberType, ValuesOutsideTheTablesRaise) {
  // -1 is ~0, the value of no member type.
  for (int value : {9, -1, 100}) {
    SCOPED_TRACE(value);
    auto const type = static_cast<MemberType::Value>(value);
    ast_test::expect_logic_error([type] { MemberType::name(type); }, "invalid member type");
    ast_test::expect_logic_error([type] { MemberType::function(type); }, "invalid member type");
    ast_test::expect_logic_error([type] { DeclarationBlock::typeString(type); }, "invalid member type");
    ast_test::expect_logic_error([value] { ModelType::name(static_cast<ModelType::Value>(value)); },
                                 "invalid model type");
  }
  ast_test::expect_logic_error([] { ModelType::name(static_cast<ModelType::Value>(2)); }, "invalid model type");
}

// What one thread reads of the tables, starting at a different one than the
// others so that first uses overlap.
struct Answers {
  std::vector<std::string> names;
  std::vector<std::u16string> sections;
  std::vector<int> types;
  bool operator==(Answers const&) const = default;
};

Answers gather(unsigned seed) {
  Answers answers;
  for (unsigned step = 0; step < 4; ++step) {
    switch ((seed + step) % 4) {
      case 0:
        for (Row const& row : rows) answers.names.push_back(MemberType::name(row.type));
        for (Row const& row : rows) answers.names.push_back(MemberType::function(row.type));
        break;
      case 1:
        for (Row const& row : rows) answers.sections.push_back(DeclarationBlock::typeString(row.type));
        break;
      case 2:
        for (int code = 250; code < 400; ++code)
          answers.types.push_back(DeclarationBlock::declarationType(static_cast<TokenId::Value>(code)));
        break;
      case 3:
        answers.names.push_back(ModelType::name(ModelType::component));
        answers.names.push_back(ModelType::name(ModelType::domain));
        break;
    }
  }
  std::sort(answers.names.begin(), answers.names.end());
  return answers;
}

TEST(MemberType, EightThreadsStartingTogetherAgree) {
  std::vector<Answers> const answers = ::test_support::gathered_together(8, gather);
  ASSERT_EQ(answers[0].names.size(), 20u);
  for (unsigned t = 1; t < answers.size(); ++t) EXPECT_EQ(answers[t], answers[0]) << "thread " << t;
  EXPECT_EQ(gather(0), answers[0]);
}

}  // namespace
}  // namespace veltrix::compiler::core
