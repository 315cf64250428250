#pragma once

#include <string>
#include <vector>
#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/ast/Family.hpp>
#include <veltrix/compiler/core/parser/ast/Mode.hpp>
#include <veltrix/compiler/core/parser/ast/Node.hpp>

namespace veltrix::compiler::core {

// modes mode ... end ... end, in a modechart. Held by value. Equal when the
// hashes and the modes in order are.
class VELTRIX_CORE_API ModesSection
    : public detail::ValueNode<ModesSection, detail::Field<"modes", std::vector<Mode>>> {
 public:
  // In source order, maybe none.
  explicit ModesSection(std::vector<Mode> const& modes);

  std::vector<Mode> const& modes() const;
  // "modes", each mode one step deeper on lines of its own, and "end", with
  // no line end after it.
  std::u16string string(unsigned long indent, unsigned long step) const;
};

VELTRIX_AST_RELATIONS(ModesSection, equal, hash);

}  // namespace veltrix::compiler::core
