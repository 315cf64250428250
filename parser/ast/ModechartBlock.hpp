#pragma once

#include <kerv/core/tmpl/Expressions.hpp>
#include <qdf/Location.hpp>
#include <string>
#include <vector>
#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/ast/Family.hpp>
#include <veltrix/compiler/core/parser/ast/IdentValuePair.hpp>
#include <veltrix/compiler/core/parser/ast/IgnoreValue.hpp>
#include <veltrix/compiler/core/parser/ast/ModechartDeclaration.hpp>
#include <veltrix/compiler/core/parser/ast/Node.hpp>

namespace veltrix::compiler::core {

// modecharts (attributes) declarations end: the named modecharts of a
// model, in source order, and the attribute pairs written after the keyword.
// Held by value; copies copy every modechart, sharing what lies in records
// below. Equal when the hashes, the attributes and the declarations in
// order are; the location takes no part.
class VELTRIX_CORE_API ModechartBlock
    : public detail::ValueNode<ModechartBlock,
                               detail::Field<"attributes", kerv::core::tmpl::Expressions<IdentValuePair>>,
                               detail::Field<"declarations", std::vector<ModechartDeclaration>>,
                               detail::Field<"location", detail::IgnoreValue<qdf::Location>>> {
 public:
  // `location` is where the keyword stands.
  ModechartBlock(kerv::core::tmpl::Expressions<IdentValuePair> const& attributes,
                 std::vector<ModechartDeclaration> const& declarations, qdf::Location const& location);

  kerv::core::tmpl::Expressions<IdentValuePair> const& attributes() const;
  std::vector<ModechartDeclaration> const& declarations() const;
  qdf::Location location() const;
  // "modecharts" and the attributes in parentheses, if any; each
  // declaration one step deeper on lines of its own, and "end", with no line
  // end after it.
  std::u16string string(unsigned long indent, unsigned long step) const;
};

VELTRIX_AST_RELATIONS(ModechartBlock, equal, hash);

}  // namespace veltrix::compiler::core
