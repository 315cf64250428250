#pragma once

#include <qdf/Range.hpp>
#include <string>
#include <vector>
#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/ast/Family.hpp>
#include <veltrix/compiler/core/parser/ast/IgnoreValue.hpp>
#include <veltrix/compiler/core/parser/ast/InitialSection.hpp>
#include <veltrix/compiler/core/parser/ast/Located.hpp>
#include <veltrix/compiler/core/parser/ast/ModesSection.hpp>
#include <veltrix/compiler/core/parser/ast/Node.hpp>
#include <veltrix/compiler/core/parser/ast/TransitionsSection.hpp>

namespace veltrix::compiler::core {

// modechart sections end: the modes, transitions and initial sections of a
// modechart, each kind in source order; how the kinds were interleaved is
// not kept. Held by value. Equal when the hashes and the three lists in
// order are; the range takes no part.
class VELTRIX_CORE_API Modechart
    : public detail::ValueNode<Modechart, detail::Field<"modesSections", std::vector<ModesSection>>,
                               detail::Field<"transitionsSections", std::vector<TransitionsSection>>,
                               detail::Field<"initialSections", std::vector<InitialSection>>,
                               detail::Field<"range", detail::IgnoreValue<qdf::Range>>>,
      public detail::Located<Modechart> {
 public:
  Modechart(std::vector<ModesSection> const& modesSections, std::vector<TransitionsSection> const& transitionsSections,
            std::vector<InitialSection> const& initialSections, qdf::Range const& range);

  std::vector<ModesSection> const& modesSections() const;
  std::vector<TransitionsSection> const& transitionsSections() const;
  std::vector<InitialSection> const& initialSections() const;
  // "modechart", the modes, then the transitions, then the initial sections,
  // each one step deeper on lines of its own, and "end", with no line end
  // after it.
  std::u16string string(unsigned long indent, unsigned long step) const;
};

VELTRIX_AST_RELATIONS(Modechart, equal, hash);

}  // namespace veltrix::compiler::core
