#pragma once

#include <kerv/core/tmpl/Expressions.hpp>
#include <qdf/Range.hpp>
#include <string>
#include <vector>
#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/ast/EntryBlock.hpp>
#include <veltrix/compiler/core/parser/ast/EquationBlock.hpp>
#include <veltrix/compiler/core/parser/ast/Family.hpp>
#include <veltrix/compiler/core/parser/ast/Ident.hpp>
#include <veltrix/compiler/core/parser/ast/IgnoreValue.hpp>
#include <veltrix/compiler/core/parser/ast/Located.hpp>
#include <veltrix/compiler/core/parser/ast/Node.hpp>

namespace veltrix::compiler::core {

// mode a ... end or mode {a, b} ... end, in a modes section: the modes
// named and the equation and entry blocks that hold in them, each kind in
// source order; how the two kinds were interleaved is not kept. Held by
// value. Equal when the hashes, the names, the equation blocks and the
// entry blocks in order are; its own range takes no part.
class VELTRIX_CORE_API Mode : public detail::ValueNode<Mode, detail::Field<"ids", kerv::core::tmpl::Expressions<Ident>>,
                                                       detail::Field<"equationBlocks", std::vector<EquationBlock>>,
                                                       detail::Field<"entryBlocks", std::vector<EntryBlock>>,
                                                       detail::Field<"range", detail::IgnoreValue<qdf::Range>>>,
                              public detail::Ranged<Mode> {
 public:
  // The parser gives at least one name.
  Mode(kerv::core::tmpl::Expressions<Ident> const& ids, std::vector<EquationBlock> const& equationBlocks,
       std::vector<EntryBlock> const& entryBlocks, qdf::Range const& range);

  kerv::core::tmpl::Expressions<Ident> const& ids() const;
  std::vector<EquationBlock> const& equationBlocks() const;
  std::vector<EntryBlock> const& entryBlocks() const;
  // "mode " and the one name, or the names in braces joined by ", "; then
  // the equation blocks and after them the entry blocks, each one step
  // deeper on lines of its own; and "end", with no line end after it.
  std::u16string string(unsigned long indent, unsigned long step) const;
};

VELTRIX_AST_RELATIONS(Mode, equal, hash);

}  // namespace veltrix::compiler::core
