#pragma once

#include <string>
#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/ast/Expr.hpp>
#include <veltrix/compiler/core/parser/ast/Family.hpp>
#include <veltrix/compiler/core/parser/ast/Ident.hpp>
#include <veltrix/compiler/core/parser/ast/Node.hpp>

namespace veltrix::compiler::core {

// mode : predicate, in an initial section: the mode a modechart starts in
// when the predicate holds. Held by value; it has no position. Equal when
// the hashes, the names' texts and the predicates are.
class VELTRIX_CORE_API InitialMode
    : public detail::ValueNode<InitialMode, detail::Field<"id", Ident>, detail::Field<"predicate", Expr>> {
 public:
  InitialMode(Ident const& id, Expr const& predicate);

  Ident const& id() const;
  Expr const& predicate() const;
  // `indent` blanks, the name, " : " and the predicate; `step` is not used.
  std::u16string string(unsigned long indent, unsigned long step) const;
};

VELTRIX_AST_RELATIONS(InitialMode, equal, hash);

}  // namespace veltrix::compiler::core
