// GCC 12 reports false uninitialised uses inside <regex> in optimised builds.
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#ifdef VELTRIX_GRAMMAR_REPORT

namespace veltrix::compiler::core {
namespace {

// The generator's report of the parser it built: the grammar, then one block
// per state, each opened by a line "State N".
class GrammarReport : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::ifstream file(VELTRIX_GRAMMAR_REPORT);
    ASSERT_TRUE(file) << VELTRIX_GRAMMAR_REPORT;
    std::ostringstream text;
    text << file.rdbuf();
    report_ = new std::string(text.str());
  }
  static void TearDownTestSuite() {
    delete report_;
    report_ = nullptr;
  }

  static std::string const& report() { return *report_; }

  // The text of each state block, by state number.
  static std::map<int, std::string> states() {
    std::map<int, std::string> blocks;
    std::regex const header(R"(\nState (\d+)\n)");
    std::string const& text = report();
    std::sregex_iterator const end;
    std::sregex_iterator it(text.begin(), text.end(), header);
    while (it != end) {
      int const number = std::stoi((*it)[1]);
      std::size_t const begin = static_cast<std::size_t>(it->position() + it->length());
      ++it;
      std::size_t const stop = it == end ? text.size() : static_cast<std::size_t>(it->position());
      blocks[number] = text.substr(begin, stop - begin);
    }
    return blocks;
  }

 private:
  static inline std::string* report_ = nullptr;
};

TEST_F(GrammarReport, HasTheSymbolsAndRulesOfTheLanguage) {
  // Terminals are numbered 0 to 131, so the first nonterminal is 132; the
  // nonterminals are 165 with the mid-rule action of EquationsBlock.
  EXPECT_NE(report().find("\n    $accept (132)\n"), std::string::npos);
  EXPECT_NE(report().find("\n    $@1 ("), std::string::npos);
  EXPECT_NE(report().find("\n    OptEqnSep <ParseTree> (296)\n"), std::string::npos);
  EXPECT_EQ(report().find(" (297)\n"), std::string::npos);
  // Rules 0 to 425, the start rule first.
  EXPECT_NE(report().find("\n    0 $accept: File \"$end\"\n"), std::string::npos);
  EXPECT_NE(report().find("\n  425          | EqnSep\n"), std::string::npos);
  EXPECT_EQ(report().find("\n  426 "), std::string::npos);
}

TEST_F(GrammarReport, Has801StatesAndAcceptsInState3) {
  std::map<int, std::string> const blocks = states();
  ASSERT_EQ(blocks.size(), 801u);
  EXPECT_EQ(blocks.begin()->first, 0);
  EXPECT_EQ(blocks.rbegin()->first, 800);
  std::regex const final_item(R"(^\s+0 \$accept: File "\$end" •\s+\$default\s+accept\s*$)");
  EXPECT_TRUE(std::regex_match(blocks.at(3), final_item)) << blocks.at(3);
}

TEST_F(GrammarReport, HasTheExpectedConflicts) {
  // Every shift/reduce conflict that precedence does not settle is meant to
  // shift (separators taken greedily, subscripts, "value(", the body of an
  // anonymous function); a new one is a change of the language.
  std::regex const line(R"(\nState (\d+) conflicts: (?:(\d+) shift/reduce)?(?:, )?(?:(\d+) reduce/reduce)?)");
  int shiftReduce = 0;
  int reduceReduce = 0;
  std::vector<int> reduceReduceStates;
  for (std::sregex_iterator it(report().begin(), report().end(), line), end; it != end; ++it) {
    if ((*it)[2].matched) shiftReduce += std::stoi((*it)[2]);
    if ((*it)[3].matched) {
      reduceReduce += std::stoi((*it)[3]);
      reduceReduceStates.push_back(std::stoi((*it)[1]));
    }
  }
  EXPECT_EQ(shiftReduce, 119);
  EXPECT_EQ(reduceReduce, 4);
  ASSERT_EQ(reduceReduceStates.size(), 1u);

  // The one reduce/reduce conflict: a plain variable as a branch end is a
  // ThroughVariable, because that rule comes first.
  std::string const state = std::regex_replace(states().at(reduceReduceStates[0]), std::regex(" +"), " ");
  for (char const* lookahead : {"\",\"", "\";\"", "\"->\"", "\"end of line\""}) {
    SCOPED_TRACE(lookahead);
    std::string const chosen = std::string("\n ") + lookahead + " reduce using rule \\d+ \\(ThroughVariable\\)\n";
    std::string const rejected = std::string("\n ") + lookahead + " \\[reduce using rule \\d+ \\(EqnExpr\\)\\]\n";
    EXPECT_TRUE(std::regex_search(state, std::regex(chosen + rejected.substr(1)))) << state;
  }
}

}  // namespace
}  // namespace veltrix::compiler::core

#endif
