#pragma once

#include <cstdint>
#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/ast/Node.hpp>
#include <veltrix/compiler/core/parser/ast/TaggedUnion.hpp>

namespace veltrix::compiler::core {

// The steps of a unique member path, written base, member(number) and
// arraymember(first, second).
class BaseClassPathElement : public detail::ValueNode<BaseClassPathElement> {
 public:
  BaseClassPathElement() : ValueNode(std::in_place) {}
};

class MemberPathElement : public detail::ValueNode<MemberPathElement, std::uint64_t> {  // number
 public:
  explicit MemberPathElement(std::uint64_t number) : ValueNode(std::in_place, number) {}

  std::uint64_t number() const noexcept { return std::get<0>(fields()); }
};

class ArrayMemberPathElement
    : public detail::ValueNode<ArrayMemberPathElement, std::uint64_t, std::uint64_t> {  // first, second
 public:
  ArrayMemberPathElement(std::uint64_t first, std::uint64_t second) : ValueNode(std::in_place, first, second) {}

  std::uint64_t first() const noexcept { return std::get<0>(fields()); }
  std::uint64_t second() const noexcept { return std::get<1>(fields()); }
};

// One step of a unique member path: 0 base (the default), 1 member,
// 2 array member.
class UniquePathElement : public detail::TaggedUnion<BaseClassPathElement, MemberPathElement, ArrayMemberPathElement> {
 public:
  UniquePathElement() : TaggedUnion(BaseClassPathElement()) {}
  using TaggedUnion::TaggedUnion;
};

}  // namespace veltrix::compiler::core
