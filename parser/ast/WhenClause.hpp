#pragma once

#include <string>
#include <vector>
#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/ast/ElseWhenBranch.hpp>
#include <veltrix/compiler/core/parser/ast/Family.hpp>
#include <veltrix/compiler/core/parser/ast/Node.hpp>
#include <veltrix/compiler/core/parser/ast/WhenBranch.hpp>

namespace veltrix::compiler::core {

// when c ... elsewhen d ... end: one clause of an events block. Held by
// value. Equal when the hashes, the when branches and the elsewhen branches
// in order are.
class VELTRIX_CORE_API WhenClause : public detail::ValueNode<WhenClause, detail::Field<"whenBranch", WhenBranch>,
                                                             detail::Field<"elseWhens", std::vector<ElseWhenBranch>>> {
 public:
  // `elseWhens` in source order; it may be empty.
  WhenClause(WhenBranch const& whenBranch, std::vector<ElseWhenBranch> const& elseWhens);

  WhenBranch const& whenBranch() const;
  std::vector<ElseWhenBranch> const& elseWhens() const;
  // The branches, all at `indent`, and "end" there, with nothing after it.
  std::u16string string(unsigned long indent, unsigned long step) const;
};

VELTRIX_AST_RELATIONS(WhenClause, equal, hash);

}  // namespace veltrix::compiler::core
