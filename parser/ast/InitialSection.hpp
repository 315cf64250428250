#pragma once

#include <string>
#include <vector>
#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/ast/Family.hpp>
#include <veltrix/compiler/core/parser/ast/InitialMode.hpp>
#include <veltrix/compiler/core/parser/ast/Node.hpp>

namespace veltrix::compiler::core {

// initial a : d; ... end, in a modechart. Held by value. Equal when the
// hashes and the initial modes in order are.
class VELTRIX_CORE_API InitialSection
    : public detail::ValueNode<InitialSection, detail::Field<"initialModes", std::vector<InitialMode>>> {
 public:
  // In source order, maybe none.
  explicit InitialSection(std::vector<InitialMode> const& initialModes);

  std::vector<InitialMode> const& initialModes() const;
  // "initial", each initial mode one step deeper followed by ";", and "end",
  // with no line end after it.
  std::u16string string(unsigned long indent, unsigned long step) const;
};

VELTRIX_AST_RELATIONS(InitialSection, equal, hash);

}  // namespace veltrix::compiler::core
