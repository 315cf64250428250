/*
 * Puts bodies under two kinds of strain: a thousand levels of nesting, and eight threads working
 * on one model. The nested bodies are printed, hashed, compared and, at the end of the test,
 * released. The threads share two equal but separately built models whose hashes have not been
 * asked for before the threads start.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>
#include <veltrix/compiler/core/parser/ast/Model.hpp>
#include <veltrix/compiler/core/parser/ast/detail/ConditionalSectionRelations.hpp>
#include <veltrix/compiler/core/parser/ast/detail/DeclarativeSectionsRelations.hpp>
#include <veltrix/compiler/core/parser/ast/detail/ModelRelations.hpp>

#include "BodyHelpers.hpp"

namespace ast_test {
namespace {

// `levels` bodies inside each other: for loops inside conditional sections,
// each level holding an equations block.
DeclarativeSections nested(unsigned levels) {
  // Starts from an empty body and wraps it from the inside out. Even levels become for loops and
  // odd ones conditional sections, so with 1000 levels the outermost, level 999, is a conditional
  // section.
  DeclarativeSections body = Body().declarative();
  for (unsigned level = 0; level < levels; ++level) {
    Body outer;
    outer.equations = {equations({equation("x", "1")})};
    if (level % 2 == 0)
      outer.loops = {loop(body.semanticSections())};
    else
      outer.conditionals = {conditional(variable("c"), body)};
    body = outer.declarative();
  }
  return body;
}

TEST(BodyDepth, AThousandLevelsPrintHashCompareAndRelease) {
  unsigned const levels = 1000;
  DeclarativeSections const a = nested(levels);
  DeclarativeSections const b = nested(levels);
  std::u16string const text = a.string(0, 1);
  EXPECT_EQ(text, b.string(0, 1));
  // With an indent step of 1, one line at each depth from 0 to 999 already needs 499500 spaces,
  // and a level prints several lines, so the text passes 500000 characters.
  EXPECT_GT(text.size(), std::size_t{levels} * levels / 2);
  EXPECT_EQ(hash(a), hash(b));
  EXPECT_TRUE(equal(a, b));
  // With 999 levels the outermost section is a for loop and not a conditional one.
  EXPECT_FALSE(equal(a, nested(levels - 1)));
}

Model shared_model() {
  return Model(ModelType::component, ident("R"), boost::none, rich_body(), {pair("a", "1")}, FileSource::open,
               ParseTree(), qdf::Location());
}

TEST(BodyThreads, EightThreadsHashAndCompareOneSharedModel) {
  Model const shared = shared_model();
  Model const apart = shared_model();
  // The expected hash comes from a third model, which leaves the hash words of `shared` and
  // `apart` for the threads to fill.
  std::uint64_t const expected = hash(shared_model().declarativeSections());
  std::atomic<int> agreeing{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; ++t)
    threads.emplace_back([&] {
      bool const same = detail::InternalRelations<Model>::equal(shared, apart) &&
                        hash(shared.declarativeSections()) == expected &&
                        hash(shared.declarativeSections().conditionalSections()[0]) ==
                            hash(apart.declarativeSections().conditionalSections()[0]);
      if (same) ++agreeing;
    });
  // The join must come before the count is read, and before the models captured by reference go
  // out of scope.
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(agreeing.load(), 8);
}

}  // namespace
}  // namespace ast_test
