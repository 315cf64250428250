#pragma once

#include <kerv/core/tmpl/Expressions.hpp>
#include <qdf/Location.hpp>
#include <string>
#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/ast/FunctionEqnItem.hpp>
#include <veltrix/compiler/core/parser/ast/IdentValuePair.hpp>
#include <veltrix/compiler/core/parser/ast/IgnoreValue.hpp>
#include <veltrix/compiler/core/parser/ast/Node.hpp>

namespace veltrix::compiler::core {

// definitions (attributes) items end: one section of a function's body, its
// items in source order. Its equality is internal
// (detail/DefinitionsBlockRelations.hpp): the same record, or the items,
// then the attributes; the location takes no part.
class VELTRIX_CORE_API DefinitionsBlock
    : public detail::RecordNode<DefinitionsBlock, detail::Field<"items", kerv::core::tmpl::Expressions<FunctionEqnItem>>,
                                detail::Field<"attributes", kerv::core::tmpl::Expressions<IdentValuePair>>,
                                detail::Field<"location", detail::IgnoreValue<qdf::Location>>> {
 public:
  // Shares both lists; `location` is where the keyword stands.
  DefinitionsBlock(kerv::core::tmpl::Expressions<FunctionEqnItem> const& items,
                   kerv::core::tmpl::Expressions<IdentValuePair> const& attributes, qdf::Location const& location);
  VELTRIX_AST_RECORD_NODE(DefinitionsBlock);

  kerv::core::tmpl::Expressions<FunctionEqnItem> const& items() const;
  kerv::core::tmpl::Expressions<IdentValuePair> const& attributes() const;
  qdf::Location location() const;
  // "definitions " and the attributes (none: no parentheses) on the keyword
  // line, each item one step deeper under a default context, its line ended
  // without ";", and "end \n".
  std::u16string string(unsigned long indent, unsigned long step) const;
};

}  // namespace veltrix::compiler::core
