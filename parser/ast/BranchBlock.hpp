#pragma once

#include <qdf/Location.hpp>
#include <string>
#include <vector>
#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/ast/Family.hpp>
#include <veltrix/compiler/core/parser/ast/IgnoreValue.hpp>
#include <veltrix/compiler/core/parser/ast/Node.hpp>
#include <veltrix/compiler/core/parser/ast/Through.hpp>

namespace veltrix::compiler::core {

// branches statements end: the through statements of a model, in source
// order.
class VELTRIX_CORE_API BranchBlock
    : public detail::RecordNode<BranchBlock, detail::Field<"throughs", std::vector<Through>>,
                                detail::Field<"location", detail::IgnoreValue<qdf::Location>>> {
 public:
  // `location` is where the keyword stands; the statements are shared.
  BranchBlock(std::vector<Through> const& throughs, qdf::Location const& location);
  VELTRIX_AST_RECORD_NODE(BranchBlock);

  qdf::Location location() const;
  std::vector<Through> const& throughs() const;
  unsigned long numOfThroughs() const;
  bool isEmpty() const;
  // `i` below numOfThroughs().
  Through const& through(unsigned long i) const;

  // "branches", each statement one step deeper under a default context and
  // followed by ";", and "end", with no line end after it.
  std::u16string string(unsigned long indent, unsigned long step) const;
};

// The statements pair by pair; the location takes no part.
VELTRIX_AST_RELATIONS(BranchBlock, equal, hash);

}  // namespace veltrix::compiler::core
