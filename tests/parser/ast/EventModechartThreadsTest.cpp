/*
 * Lets eight threads hash and compare the same events and modecharts blocks at once and checks
 * that they agree with a single-threaded run. Behaviour builds equal blocks on each construction,
 * so separate instances can serve as the shared pair, the partner for comparison and the source of
 * expected hashes.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>
#include <veltrix/compiler/core/parser/ast/EventBlock.hpp>
#include <veltrix/compiler/core/parser/ast/ModechartBlock.hpp>

#include "BlockHelpers.hpp"
#include "support/Together.hpp"

namespace ast_test {
namespace {

// An events block and a modecharts block of 32 clauses and modes, whose hash
// words are all still 0.
struct Behaviour {
  EventBlock events;
  ModechartBlock modecharts;

  // Both blocks start empty because their parts are first gathered in vectors in the body; the
  // finished blocks are then assigned.
  Behaviour() : events({}, qdf::Location()), modecharts({}, {}, qdf::Location()) {
    std::vector<WhenClause> clauses;
    std::vector<Mode> modes;
    std::vector<Transition> transitions;
    for (unsigned long i = 0; i < 32; ++i) {
      // For i = 5 the names are m5 and m6: a clause "when m5 … elsewhen m6", a mode m5 and a
      // transition between the two names.
      std::string const name = "m" + std::to_string(i), next = "m" + std::to_string(i + 1);
      clauses.emplace_back(WhenBranch(variable(name.c_str()), {pair("x", "1")}),
                           std::vector<ElseWhenBranch>{ElseWhenBranch(variable(next.c_str()), {pair("x", "2")})});
      modes.emplace_back(idents({name.c_str()}),
                         std::vector<EquationBlock>{EquationBlock({equation("x", "1")}, {}, qdf::Location())},
                         std::vector<EntryBlock>{EntryBlock({pair("y", "2")}, span(i, 0, 4))}, qdf::Range());
      transitions.emplace_back(idents({name.c_str(), next.c_str()}), variable("c"));
    }
    events = EventBlock(clauses, qdf::Location());
    Modechart const chart({ModesSection(modes)}, {TransitionsSection(transitions)},
                          {InitialSection({InitialMode(ident("m0"), variable("d"))})}, qdf::Range());
    modecharts = ModechartBlock({pair("a", "1")}, {ModechartDeclaration(ident("mc"), chart)}, qdf::Location());
  }
};

// Half of the threads compare before they hash, so that equality and the
// hash make the first stores into the shared words together.
TEST(BehaviourThreads, EightThreadsHashAndCompareSharedEventAndModechartBlocks) {
  // Neither object may be hashed or compared before the threads start, or the first stores into
  // their hash words would already be done.
  Behaviour const shared;
  Behaviour const apart;
  struct Answers {
    std::uint64_t events = 0, modecharts = 0;
    bool equal = false;
  };
  std::vector<Answers> const answers = test_support::gathered_together(8, [&](unsigned t) {
    Answers a;
    auto const compare = [&] { a.equal = shared.events == apart.events && shared.modecharts == apart.modecharts; };
    // Odd threads compare first and even ones hash first.
    if (t % 2) compare();
    a.events = hash_value(shared.events);
    a.modecharts = hash_value(shared.modecharts);
    if (t % 2 == 0) compare();
    return a;
  });
  // Built after the threads are done and hashed on this thread alone, so the expected values do
  // not come from words the threads wrote.
  Behaviour const fresh;
  for (Answers const& a : answers) {
    EXPECT_TRUE(a.equal);
    EXPECT_EQ(a.events, hash_value(fresh.events));
    EXPECT_EQ(a.modecharts, hash_value(fresh.modecharts));
  }
}

}  // namespace
}  // namespace ast_test
