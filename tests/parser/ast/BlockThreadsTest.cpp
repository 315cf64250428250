#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>
#include <veltrix/compiler/core/parser/ast/BranchBlock.hpp>
#include <veltrix/compiler/core/parser/ast/ConnectionBlock.hpp>

#include "BlockHelpers.hpp"
#include "support/Together.hpp"

namespace ast_test {
namespace {

struct Blocks {
  BranchBlock branches;
  ConnectionBlock connections;
};

// Stars everywhere, no hash taken yet, no record shared with another call.
Blocks blocks() {
  std::vector<Through> throughs;
  std::vector<Connection> connections;
  for (unsigned long i = 0; i < 64; ++i) {
    std::string name(1, 'c');
    name += std::to_string(i);
    throughs.emplace_back(through_variable("i"), member(name.c_str(), "p"), star(span(i, 0, 1)), qdf::Location());
    connections.emplace_back(star(span(i, 1, 1)), std::vector<ConnectionArg>{member(name.c_str(), "p"), star()},
                             qdf::Location());
  }
  return {BranchBlock(throughs, qdf::Location()), ConnectionBlock(connections, qdf::Location())};
}

struct Answers {
  std::uint64_t branchHash = 0;
  std::uint64_t connectionHash = 0;
  bool equal = false;
};

// The threads make the first use of every hash word together: equality
// writes the stars' words as the hash does. Half of them compare first.
TEST(BlockThreads, EightThreadsHashAndCompareSharedBlocks) {
  Blocks const shared = blocks();
  Blocks const apart = blocks();
  auto const equal = [&] { return shared.branches == apart.branches && shared.connections == apart.connections; };
  std::vector<Answers> const answers = test_support::gathered_together(8, [&](unsigned t) {
    Answers a;
    if (t % 2) a.equal = equal();
    a.branchHash = hash_value(shared.branches);
    a.connectionHash = hash_value(shared.connections);
    if (t % 2 == 0) a.equal = equal();
    return a;
  });
  Blocks const fresh = blocks();
  for (Answers const& a : answers) {
    EXPECT_TRUE(a.equal);
    EXPECT_EQ(a.branchHash, hash_value(fresh.branches));
    EXPECT_EQ(a.connectionHash, hash_value(fresh.connections));
  }
}

}  // namespace
}  // namespace ast_test
