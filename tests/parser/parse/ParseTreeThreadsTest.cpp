#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <thread>
#include <utility>
#include <vector>
#include <veltrix/compiler/core/parser/parse/Parser.hpp>

#include "Corpus.hpp"

namespace veltrix::compiler::core {
namespace {

std::vector<ParseTree> parse_files(std::size_t first, std::size_t step) {
  auto const& buffers = bench::corpus_buffers();
  std::vector<ParseTree> trees;
  for (std::size_t i = first; i < buffers.size(); i += step) trees.push_back(Parser(buffers[i]).parse());
  return trees;
}

// Trees outlive the parser and the thread that built them: built on threads
// that end, read and dropped on others, whose node memory then serves new
// trees; the sanitizer builds check that no node is used after its release.
TEST(ParseTreeThreads, TreesBuiltOnOneThreadAreReadAndReleasedOnAnother) {
  constexpr std::size_t threads = 4;
  std::vector<std::vector<ParseTree>> built(threads);
  {
    std::vector<std::thread> builders;
    for (std::size_t t = 0; t < threads; ++t) builders.emplace_back([&, t] { built[t] = parse_files(t, 8); });
    for (std::thread& builder : builders) builder.join();
  }
  std::vector<std::thread> releasers;
  for (std::size_t t = 0; t < threads; ++t) {
    releasers.emplace_back([&, t] {
      std::vector<ParseTree> trees = std::move(built[(t + 1) % threads]);
      std::vector<ParseTree> const again = parse_files((t + 1) % threads, 8);
      ASSERT_EQ(trees.size(), again.size());
      for (std::size_t i = 0; i < trees.size(); ++i) EXPECT_TRUE(trees[i].equal(again[i]));
      trees.clear();
      std::vector<ParseTree> const more = parse_files(threads + t, 8);
      EXPECT_FALSE(more.empty());
    });
  }
  for (std::thread& releaser : releasers) releaser.join();
}

// One tree shared by handles on many threads at once: copies, reads and
// drops race on its counts only.
TEST(ParseTreeThreads, ATreeSharedByManyThreadsIsReleasedOnce) {
  ParseTree tree = Parser(bench::corpus_buffers()[0]).parse();
  std::string const text = tree.getText();
  std::vector<std::thread> readers;
  for (int t = 0; t < 4; ++t) {
    readers.emplace_back([copy = tree, &text] {
      for (int i = 0; i < 50; ++i) {
        ParseTree const again = copy;
        EXPECT_TRUE(again.child(1).equal(copy.child(1)));
      }
      EXPECT_EQ(copy.getText(), text);
    });
  }
  tree = ParseTree();
  for (std::thread& reader : readers) reader.join();
}

}  // namespace
}  // namespace veltrix::compiler::core
