#pragma once

#include <kerv/core/tmpl/Expressions.hpp>
#include <qdf/Range.hpp>
#include <string>
#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/ast/Family.hpp>
#include <veltrix/compiler/core/parser/ast/IdentValuePair.hpp>
#include <veltrix/compiler/core/parser/ast/Node.hpp>

namespace veltrix::compiler::core {

// entry actions end: the assignments (name = value) a mode performs on
// entry, in source order. Held by value. Unlike the positions of other
// blocks, its range takes part in equality and in the hash.
class VELTRIX_CORE_API EntryBlock
    : public detail::ValueNode<EntryBlock, detail::Field<"actions", kerv::core::tmpl::Expressions<IdentValuePair>>,
                               detail::Field<"range", qdf::Range>> {
 public:
  EntryBlock(kerv::core::tmpl::Expressions<IdentValuePair> const& actions, qdf::Range const& range);

  kerv::core::tmpl::Expressions<IdentValuePair> const& actions() const;
  qdf::Range range() const;

  // "entry", each action one step deeper followed by ";", and "end", with
  // no line end after it.
  std::u16string string(unsigned long indent, unsigned long step) const;
};

// Unequal cached hashes first; then the actions, then the ranges.
VELTRIX_AST_RELATIONS(EntryBlock, equal, hash);

}  // namespace veltrix::compiler::core
