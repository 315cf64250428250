/*
 * Holds the body of an else branch behind a shared pointer and prints it under the else keyword,
 * using the append overload for DeclarativeSections.
 */
#include <boost/make_shared.hpp>
#include <veltrix/compiler/core/parser/ast/ElseSection.hpp>
#include <veltrix/compiler/core/parser/ast/detail/BlockText.hpp>
#include <veltrix/compiler/core/parser/ast/detail/DeclarativeSectionsRelations.hpp>
#include <veltrix/compiler/core/parser/ast/detail/ElseSectionRelations.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Family.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Printing.hpp>

namespace veltrix::compiler::core {

// The pointer is always set here, which is what lets declarations() dereference it without a test.
ElseSection::ElseSection(DeclarativeSections const& declarations)
    : ValueNode(std::in_place, boost::make_shared<DeclarativeSections>(declarations)) {}
VELTRIX_AST_DEFINE_INTERNAL_RELATIONS(ElseSection, equal, hash);

DeclarativeSections const& ElseSection::declarations() const { return *field<"declarations">(); }

void detail::append(std::u16string& out, ElseSection const& section, unsigned long indent, unsigned long step) {
  // With indent 0 and step 2, else starts the line and the body is printed with indent 2. No end
  // keyword is written here.
  open_block(out, indent, u"else\n");
  append(out, section.declarations(), indent + step, step);
}

std::u16string ElseSection::string(unsigned long indent, unsigned long step) const {
  return detail::printed(*this, indent, step);
}

}  // namespace veltrix::compiler::core
