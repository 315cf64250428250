#include <utility>
#include <veltrix/compiler/core/parser/ast/ConditionalSection.hpp>
#include <veltrix/compiler/core/parser/ast/detail/BlockText.hpp>
#include <veltrix/compiler/core/parser/ast/detail/ConditionalSectionRelations.hpp>
#include <veltrix/compiler/core/parser/ast/detail/ElseSectionRelations.hpp>
#include <veltrix/compiler/core/parser/ast/detail/ElseifSectionRelations.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Family.hpp>
#include <veltrix/compiler/core/parser/ast/detail/IfSectionRelations.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Printing.hpp>

namespace veltrix::compiler::core {

ConditionalSection::ConditionalSection(IfSection const& ifSection, std::vector<ElseifSection> const& elseifSections,
                                       boost::optional<ElseSection> elseSection)
    : ValueNode(std::in_place, ifSection, elseifSections, std::move(elseSection)) {}
VELTRIX_AST_DEFINE_INTERNAL_RELATIONS(ConditionalSection, equal, hash);

IfSection const& ConditionalSection::ifSection() const { return field<"ifSection">(); }
std::vector<ElseifSection> const& ConditionalSection::elseifSections() const { return field<"elseifSections">(); }
boost::optional<ElseSection> ConditionalSection::elseSection() const { return field<"elseSection">(); }

void detail::append(std::u16string& out, ConditionalSection const& section, unsigned long indent,
                    unsigned long step) {
  append(out, section.ifSection(), indent, step);
  for (ElseifSection const& branch : section.elseifSections()) append(out, branch, indent, step);
  if (auto const last = section.elseSection()) append(out, *last, indent, step);
  close_block(out, indent);
}

std::u16string ConditionalSection::string(unsigned long indent, unsigned long step) const {
  return detail::printed(*this, indent, step);
}

}  // namespace veltrix::compiler::core
