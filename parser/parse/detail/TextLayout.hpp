#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <veltrix/compiler/core/parser/parse/ParseTree.hpp>

namespace veltrix::compiler::core::detail {

// One step of writing a nonterminal as source text.
struct LayoutItem {
  enum Op : std::uint8_t {
    CHILD,           // the child, at the node's nesting level
    OPTIONAL_CHILD,  // the same, or nothing for the default tree
    DEEPER,          // the child one level deeper: the body of a block
    BEGIN,           // a new item follows: a blank, or the indentation when a line starts
    BREAK,           // the line ends
    TEXT,            // a fixed text
  };
  Op op;
  std::uint8_t child;
  std::u16string_view text;
};

// How a nonterminal is written: either fixed items over a fixed number of
// children, or a list of members with a separator between two.
struct Layout {
  std::span<LayoutItem const> items;
  // The counts of children a node may have; items naming a child beyond the
  // node's count write nothing (a statement without its separator).
  std::size_t fewest = 0;
  std::size_t most = 0;
  bool list = false;
  std::u16string_view separator;
  // A member that would write nothing writes "," instead, so that it is not
  // lost: the empty row of a matrix of several rows.
  bool keepsEmptyMembers = false;
};

// The layout of a nonterminal that a parsed function definition holds;
// refuse_tree for any other node.
Layout const& layout_of(ParseTree const& node);

// A tree the parser does not make: std::logic_error.
[[noreturn]] void refuse_tree();

}  // namespace veltrix::compiler::core::detail
