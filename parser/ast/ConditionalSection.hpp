#pragma once

#include <boost/optional.hpp>
#include <string>
#include <vector>
#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/ast/ElseSection.hpp>
#include <veltrix/compiler/core/parser/ast/ElseifSection.hpp>
#include <veltrix/compiler/core/parser/ast/IfSection.hpp>
#include <veltrix/compiler/core/parser/ast/Node.hpp>

namespace veltrix::compiler::core {

// if p ... elseif q ... else ... end: blocks of a body that depend on
// predicates. Held by value; copies share the branches' bodies. Its
// equality and hash are internal (detail/ConditionalSectionRelations.hpp):
// hashes first, then the branches in order; to the hash an absent else
// branch is all bits set.
class VELTRIX_CORE_API ConditionalSection
    : public detail::ValueNode<ConditionalSection, detail::Field<"ifSection", IfSection>,
                               detail::Field<"elseifSections", std::vector<ElseifSection>>,
                               detail::Field<"elseSection", boost::optional<ElseSection>>> {
 public:
  ConditionalSection(IfSection const& ifSection, std::vector<ElseifSection> const& elseifSections,
                     boost::optional<ElseSection> elseSection);

  IfSection const& ifSection() const;
  std::vector<ElseifSection> const& elseifSections() const;
  // Empty without an else branch.
  boost::optional<ElseSection> elseSection() const;
  // The branches in order at `indent`, then "end", with no line end after
  // it.
  std::u16string string(unsigned long indent, unsigned long step) const;
};

}  // namespace veltrix::compiler::core
