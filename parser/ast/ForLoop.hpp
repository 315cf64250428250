#pragma once

#include <string>
#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/ast/IdentValuePair.hpp>
#include <veltrix/compiler/core/parser/ast/Node.hpp>
#include <veltrix/compiler/core/parser/ast/SemanticSections.hpp>

namespace veltrix::compiler::core {

// for i = range body end: a loop the library keeps and prints, never
// unrolls. Its body has no annotations blocks. Its equality and hash are
// internal (detail/ForLoopRelations.hpp): the same record, or the pair,
// then the body.
class VELTRIX_CORE_API ForLoop
    : public detail::RecordNode<ForLoop, detail::Field<"idValuePair", IdentValuePair>,
                                detail::Field<"body", SemanticSections>> {
 public:
  // Shares the pair and the body.
  ForLoop(IdentValuePair const& idValuePair, SemanticSections const& body);
  VELTRIX_AST_RECORD_NODE(ForLoop);

  // The loop variable and what it runs over.
  IdentValuePair const& idValuePair() const;
  SemanticSections const& body() const;
  // "for " and the pair, the body one step deeper, and "end", with no line
  // end after it.
  std::u16string string(unsigned long indent, unsigned long step) const;
};

}  // namespace veltrix::compiler::core
