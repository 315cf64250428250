#pragma once

#include <cstdint>
#include <kerv/core/tmpl/Expressions.hpp>
#include <qdf/NbId.hpp>
#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/ast/Family.hpp>
#include <veltrix/compiler/core/parser/ast/Node.hpp>
#include <veltrix/compiler/core/parser/ast/TaggedUnion.hpp>

namespace veltrix::compiler::core {

// The steps of a unique member path, written base, member(number) and
// arraymember(first, second); id() is the step's written name. The numbers
// mean nothing to the front end: it carries them.
class VELTRIX_CORE_API BaseClassPathElement : public detail::ValueNode<BaseClassPathElement> {
 public:
  BaseClassPathElement() : ValueNode(std::in_place) {}

  // "base".
  static qdf::NbId const& id();
};

class VELTRIX_CORE_API MemberPathElement
    : public detail::ValueNode<MemberPathElement, detail::Field<"number", std::uint64_t>> {
 public:
  explicit MemberPathElement(std::uint64_t number) : ValueNode(std::in_place, number) {}

  std::uint64_t number() const noexcept { return field<"number">(); }

  // "member".
  static qdf::NbId const& id();
};

class VELTRIX_CORE_API ArrayMemberPathElement
    : public detail::ValueNode<ArrayMemberPathElement, detail::Field<"first", std::uint64_t>,
                               detail::Field<"second", std::uint64_t>> {
 public:
  ArrayMemberPathElement(std::uint64_t first, std::uint64_t second) : ValueNode(std::in_place, first, second) {}

  std::uint64_t first() const noexcept { return field<"first">(); }
  std::uint64_t second() const noexcept { return field<"second">(); }

  // "arraymember".
  static qdf::NbId const& id();
};

// One step of a unique member path, held by value with the step's cached
// hash: 0 base (the default), 1 member, 2 array member.
class UniquePathElement : public detail::TaggedUnion<BaseClassPathElement, MemberPathElement, ArrayMemberPathElement> {
 public:
  UniquePathElement() : TaggedUnion(BaseClassPathElement()) {}
  using TaggedUnion::TaggedUnion;
};

VELTRIX_AST_FAMILY(BaseClassPathElement);
VELTRIX_AST_FAMILY(MemberPathElement);
VELTRIX_AST_FAMILY(ArrayMemberPathElement);
VELTRIX_AST_FAMILY(UniquePathElement);

// A unique member path: its steps in written order, never none.
using UniquePath = kerv::core::tmpl::Expressions1<UniquePathElement>;

}  // namespace veltrix::compiler::core
