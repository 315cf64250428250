#pragma once

#include <string_view>
#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/ast/EventBranch.hpp>
#include <veltrix/compiler/core/parser/ast/Family.hpp>

namespace veltrix::compiler::core {

// elsewhen predicate assignments: a further branch of a when clause, taken
// when the branches before it are not. Its own class, so that it never
// compares equal to a when branch of the same fields.
class VELTRIX_CORE_API ElseWhenBranch : public detail::EventBranch<ElseWhenBranch> {
 public:
  static constexpr std::u16string_view keyword = u"elsewhen ";

  using EventBranch::EventBranch;
};

VELTRIX_AST_RELATIONS(ElseWhenBranch, equal, hash);

}  // namespace veltrix::compiler::core
