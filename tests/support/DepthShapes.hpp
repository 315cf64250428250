#pragma once

#include <cstddef>
#include <iosfwd>
#include <span>
#include <string>
#include <vector>

// Texts that nest or chain as deep as the depth tests ask: every shape of
// input that once made a walk of the trees recurse once per link, so that
// the tests of each stage can run them all through their own walks.
namespace veltrix::compiler::core::test_support {

// A place in a text, line and column counted from 1, as an editor and the
// tests of diagnostics show them.
struct Place {
  unsigned long line;
  unsigned long column;
  friend bool operator==(Place const&, Place const&) = default;
};

// A text and the place of each construct in it that opens a level of
// nesting, outermost first.
struct DeepText {
  std::string text;
  std::vector<Place> openers;
};

struct DepthShape {
  char const* name;
  // Nesting the parser limits to Parser::max_nesting levels; otherwise a
  // chain of links that left-recursive rules build, as long as memory
  // allows.
  bool limited;
  // The diagnostic one level beyond the limit gives, at the opener of that
  // level (limited shapes only).
  char const* refusal;
  // The text is a model whose equations section holds the shape as its only
  // equation, "x == ...": the syntax tree's walks apply to it too.
  bool equation;
  // The text with `size` links or levels.
  DeepText (*make)(std::size_t size);
};

std::span<DepthShape const> depth_shapes();
// Those whose text is a model with the shape as its only equation.
std::vector<DepthShape> equation_shapes();

// The size the depth tests take a shape to: the limit of a limited shape,
// else a chain as long as those that once overflowed the stack of every walk
// (a sum of 200,000 terms did).
std::size_t largest_size(DepthShape const& shape);

// The shape's name as a test name: '_' for every character but letters and
// digits.
std::string identifier(DepthShape const& shape);
// Test failures show a shape by its name.
void PrintTo(DepthShape const& shape, std::ostream* out);

// A sum of `terms` terms as the only equation of a model: a left-nested
// chain of as many nodes.
std::string long_sum(std::size_t terms);

}  // namespace veltrix::compiler::core::test_support
