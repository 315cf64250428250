#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <thread>
#include <vector>
#include <veltrix/compiler/core/parser/parse/detail/NodePool.hpp>

namespace veltrix::compiler::core::detail::node_pool {
namespace {

struct Block {
  unsigned char* memory;
  std::size_t bytes;
  unsigned char mark;
};

Block take(std::size_t bytes, unsigned char mark) {
  auto* const memory = static_cast<unsigned char*>(allocate(bytes));
  std::memset(memory, mark, bytes);
  return {memory, bytes, mark};
}

bool intact(Block const& block) {
  for (std::size_t i = 0; i < block.bytes; ++i)
    if (block.memory[i] != block.mark) return false;
  return true;
}

// Sizes of every pooled class and a few beyond, in an order that mixes them.
std::size_t size_at(std::size_t i) { return 1 + (i * 37) % (max_pooled + 64); }

// Blocks that overlap, or one reused while still taken, spoil each other's
// marks: every block is filled, some are given back and taken again, and all
// marks must survive.
TEST(NodePool, BlocksOfEverySizeNeverOverlap) {
  std::vector<Block> blocks;
  for (std::size_t i = 0; i < 20000; ++i) blocks.push_back(take(size_at(i), static_cast<unsigned char>(i)));
  for (std::size_t i = 0; i < blocks.size(); i += 3) {
    deallocate(blocks[i].memory, blocks[i].bytes);
    blocks[i] = take(size_at(i + 1), static_cast<unsigned char>(~i));
  }
  for (Block const& block : blocks) {
    EXPECT_TRUE(intact(block)) << block.bytes << " bytes";
    deallocate(block.memory, block.bytes);
  }
}

TEST(NodePool, TheBytesInUseFollowTakingAndGivingBack) {
  std::int64_t const before = thread_bytes_in_use();
  std::vector<Block> blocks;
  for (std::size_t i = 0; i < 1000; ++i) blocks.push_back(take(size_at(i), 1));
  EXPECT_GE(thread_bytes_in_use() - before, 1000 * 24);
  for (Block const& block : blocks) deallocate(block.memory, block.bytes);
  EXPECT_EQ(thread_bytes_in_use(), before);
}

// Blocks taken on threads that then end, given back on another, and taken
// again there and on new threads: the depot hands them on without losing or
// doubling one.
TEST(NodePool, BlocksPassBetweenThreadsThatComeAndGo) {
  constexpr std::size_t per_thread = 5000;
  std::vector<std::vector<Block>> made(4);
  for (int round = 0; round < 3; ++round) {
    std::vector<std::thread> makers;
    for (std::size_t t = 0; t < made.size(); ++t) {
      makers.emplace_back([&, t] {
        for (Block const& block : made[t]) {
          EXPECT_TRUE(intact(block));
          deallocate(block.memory, block.bytes);
        }
        made[t].clear();
        for (std::size_t i = 0; i < per_thread; ++i)
          made[t].push_back(take(size_at(i + t), static_cast<unsigned char>(t * 16 + i)));
      });
    }
    for (std::thread& maker : makers) maker.join();
    std::swap(made[0], made[made.size() - 1]);
  }
  for (auto const& blocks : made) {
    for (Block const& block : blocks) {
      EXPECT_TRUE(intact(block));
      deallocate(block.memory, block.bytes);
    }
  }
}

}  // namespace
}  // namespace veltrix::compiler::core::detail::node_pool
