#pragma once

#include <string>
#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/ast/Family.hpp>
#include <veltrix/compiler/core/parser/ast/Ident.hpp>
#include <veltrix/compiler/core/parser/ast/Modechart.hpp>
#include <veltrix/compiler/core/parser/ast/Node.hpp>

namespace veltrix::compiler::core {

// name = modechart ... end, in a modecharts block: a modechart and its name.
// Held by value, the modechart too. Equal when the hashes, the names' texts
// and the modecharts (their hashes first) are.
class VELTRIX_CORE_API ModechartDeclaration : public detail::ValueNode<ModechartDeclaration, detail::Field<"id", Ident>,
                                                                       detail::Field<"modechart", Modechart>> {
 public:
  // The modechart is copied with its cached hash.
  ModechartDeclaration(Ident const& id, Modechart const& modechart);

  Ident const& id() const;
  Modechart const& modechart() const;
  // The name and " = ..." on a line of its own, the line continued by the
  // modechart one step deeper; no line end after its "end".
  std::u16string string(unsigned long indent, unsigned long step) const;
};

VELTRIX_AST_RELATIONS(ModechartDeclaration, equal, hash);

}  // namespace veltrix::compiler::core
