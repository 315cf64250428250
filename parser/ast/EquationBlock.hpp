#pragma once

#include <kerv/core/tmpl/Expressions.hpp>
#include <qdf/Location.hpp>
#include <string>
#include <vector>
#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/ast/EqnItem.hpp>
#include <veltrix/compiler/core/parser/ast/Expr.hpp>
#include <veltrix/compiler/core/parser/ast/Family.hpp>
#include <veltrix/compiler/core/parser/ast/IdentValuePair.hpp>
#include <veltrix/compiler/core/parser/ast/IgnoreValue.hpp>
#include <veltrix/compiler/core/parser/ast/Node.hpp>

namespace veltrix::compiler::core {

// equations (attributes) items end: the equation items of a model, of a
// branch of a conditional section, of a for loop or of a mode, in source
// order, and the attribute pairs written after the keyword (none: the null
// list).
class VELTRIX_CORE_API EquationBlock
    : public detail::RecordNode<EquationBlock, detail::Field<"eqnItems", std::vector<EqnItem>>,
                                detail::Field<"attributes", kerv::core::tmpl::Expressions<IdentValuePair>>,
                                detail::Field<"location", detail::IgnoreValue<qdf::Location>>> {
 public:
  // `location` is where the keyword stands. The items are copied, the
  // attribute list shared.
  EquationBlock(std::vector<EqnItem> const& eqnItems, kerv::core::tmpl::Expressions<IdentValuePair> const& attributes,
                qdf::Location const& location);
  VELTRIX_AST_RECORD_NODE(EquationBlock);

  qdf::Location location() const;
  kerv::core::tmpl::Expressions<IdentValuePair> const& attributes() const;
  std::vector<EqnItem> const& eqnItems() const;
  // No items; attributes do not count.
  bool isEmpty() const;
  unsigned long numOfEqnItems() const;
  // `i` below numOfEqnItems().
  EqnItem const& eqnItem(unsigned long i) const;
  // Copies of the items that are expressions, and of those that are
  // assertions, each in source order.
  std::vector<Expr> eqnExprs() const;
  std::vector<EqnAssertion> eqnAssertions() const;

  // "equations " (the blank also without attributes) and the attributes
  // in parentheses, then each item as a statement one step deeper followed
  // by ";", and "end", with no line end after it.
  std::u16string string(unsigned long indent, unsigned long step) const;
};

// Items pair by pair, then the attribute lists; the location takes no part.
VELTRIX_AST_RELATIONS(EquationBlock, equal, hash);

}  // namespace veltrix::compiler::core
