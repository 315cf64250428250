#pragma once

#include <string_view>
#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/ast/EventBranch.hpp>
#include <veltrix/compiler/core/parser/ast/Family.hpp>

namespace veltrix::compiler::core {

// when predicate assignments: the first branch of a when clause. Equal when
// the hashes, the predicates and the assignments in order are.
class VELTRIX_CORE_API WhenBranch : public detail::EventBranch<WhenBranch> {
 public:
  static constexpr std::u16string_view keyword = u"when ";

  using EventBranch::EventBranch;
};

VELTRIX_AST_RELATIONS(WhenBranch, equal, hash);

}  // namespace veltrix::compiler::core
