#pragma once

#include <kerv/core/tmpl/Expressions.hpp>
#include <string>
#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/ast/Ident.hpp>
#include <veltrix/compiler/core/parser/ast/IdentValuePair.hpp>
#include <veltrix/compiler/core/parser/ast/Node.hpp>

namespace veltrix::compiler::core {

// x : a = 1, b = 2; or [x, y] : a = 1; in an annotations block: attribute
// pairs of the members named, both lists in source order. Held by value,
// sharing the two lists. Its equality and hash are internal
// (detail/MemberAnnotationRelations.hpp): hashes first, then the members'
// texts, then the pairs.
class VELTRIX_CORE_API MemberAnnotation
    : public detail::ValueNode<MemberAnnotation, detail::Field<"ids", kerv::core::tmpl::Expressions<Ident>>,
                               detail::Field<"attributes", kerv::core::tmpl::Expressions<IdentValuePair>>> {
 public:
  MemberAnnotation(kerv::core::tmpl::Expressions<Ident> const& ids,
                   kerv::core::tmpl::Expressions<IdentValuePair> const& attributes);

  kerv::core::tmpl::Expressions<Ident> const& ids() const;
  kerv::core::tmpl::Expressions<IdentValuePair> const& attributes() const;
  // `indent` blanks, the one member alone or the members in brackets
  // ("[]" for none), " : ", the pairs and ";"; `step` is not used.
  std::u16string string(unsigned long indent, unsigned long step) const;
};

}  // namespace veltrix::compiler::core
