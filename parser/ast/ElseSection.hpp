#pragma once

#include <boost/shared_ptr.hpp>
#include <string>
#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/ast/DeclarativeSections.hpp>
#include <veltrix/compiler/core/parser/ast/Node.hpp>

namespace veltrix::compiler::core {

// else body: the last branch of a conditional section. The body is a heap
// copy that all copies of the branch share. Its equality and hash are
// internal (detail/ElseSectionRelations.hpp): hashes first, then the bodies
// by value.
class VELTRIX_CORE_API ElseSection
    : public detail::ValueNode<ElseSection, detail::Field<"declarations", boost::shared_ptr<DeclarativeSections>>> {
 public:
  explicit ElseSection(DeclarativeSections const& declarations);

  DeclarativeSections const& declarations() const;
  // "else\n", then the body one step deeper.
  std::u16string string(unsigned long indent, unsigned long step) const;
};

}  // namespace veltrix::compiler::core
