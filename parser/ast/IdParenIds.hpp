#pragma once

#include <kerv/core/tmpl/Expressions.hpp>
#include <string>
#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/ast/Ident.hpp>
#include <veltrix/compiler/core/parser/ast/Node.hpp>

namespace veltrix::compiler::core {

// nd(i, j): the element of an object array that a declaration names, the
// array's name and the index identifiers in source order. Its family is
// internal (detail/IdParenIdsRelations.hpp), reached through the
// declaration items that hold it.
class VELTRIX_CORE_API IdParenIds
    : public detail::RecordNode<IdParenIds, detail::Field<"id", Ident>,
                                detail::Field<"indices", kerv::core::tmpl::Expressions<Ident>>> {
 public:
  // The identifier "x" without indices, which no declaration has.
  IdParenIds();
  // An empty index list raises std::logic_error.
  IdParenIds(Ident const& id, kerv::core::tmpl::Expressions<Ident> const& indices);
  VELTRIX_AST_RECORD_NODE(IdParenIds);

  Ident const& id() const;
  kerv::core::tmpl::Expressions<Ident> const& indices() const;
  // The name, "(", the indices joined by "," and ")".
  std::u16string string() const;
};

}  // namespace veltrix::compiler::core
