#pragma once

#include <string>
#include <vector>
#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/ast/Family.hpp>
#include <veltrix/compiler/core/parser/ast/Node.hpp>
#include <veltrix/compiler/core/parser/ast/Transition.hpp>

namespace veltrix::compiler::core {

// transitions a->b : c; ... end, in a modechart. Held by value. Equal when
// the hashes and the transitions in order are.
class VELTRIX_CORE_API TransitionsSection
    : public detail::ValueNode<TransitionsSection, detail::Field<"transitions", std::vector<Transition>>> {
 public:
  // In source order, maybe none.
  explicit TransitionsSection(std::vector<Transition> const& transitions);

  std::vector<Transition> const& transitions() const;
  // "transitions", each transition one step deeper followed by ";", and
  // "end", with no line end after it.
  std::u16string string(unsigned long indent, unsigned long step) const;
};

VELTRIX_AST_RELATIONS(TransitionsSection, equal, hash);

}  // namespace veltrix::compiler::core
