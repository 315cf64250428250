#pragma once

#include <string_view>
#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/ast/PredicatedSection.hpp>

namespace veltrix::compiler::core {

// if predicate body: the first branch of a conditional section. Its equality
// and hash are internal (detail/IfSectionRelations.hpp): hashes first, then
// the predicate, then the bodies by value.
class VELTRIX_CORE_API IfSection : public detail::PredicatedSection<IfSection> {
 public:
  static constexpr std::u16string_view keyword = u"if ";

  using PredicatedSection::PredicatedSection;
  // if time, with an empty body.
  IfSection();
};

}  // namespace veltrix::compiler::core
