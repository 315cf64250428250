#pragma once

#include <string_view>
#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/ast/PredicatedSection.hpp>

namespace veltrix::compiler::core {

// elseif predicate body: a further branch of a conditional section, alike
// to its if branch. Its equality and hash are internal
// (detail/ElseifSectionRelations.hpp), as the if branch's.
class VELTRIX_CORE_API ElseifSection : public detail::PredicatedSection<ElseifSection> {
 public:
  static constexpr std::u16string_view keyword = u"elseif ";

  using PredicatedSection::PredicatedSection;
};

}  // namespace veltrix::compiler::core
