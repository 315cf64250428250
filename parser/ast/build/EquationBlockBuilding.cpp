/*
 * Turns an equations section into an EquationBlock located at its keyword, leaving attributes and
 * items to the shared list builders.
 */
#include <veltrix/compiler/core/parser/ast/build/ASTBuilder.hpp>
#include <veltrix/compiler/core/parser/ast/build/detail/TreeAccess.hpp>
#include <veltrix/compiler/core/parser/parse/detail/ChildPositions.hpp>

namespace veltrix::compiler::core {

// EquationsBlock: EQUATIONS [( EqnAvPairs )] EqnItems END: the attributes
// before the items.
EquationBlock ASTBuilder::buildEquationBlock(ParseTree const& node) const {
  using Shape = children::EquationsBlock;
  qdf::Location const location = ptree::token_child(node, Shape::keyword).location();
  // Needs its own statement: C++ does not fix the order of constructor arguments, and that order
  // decides which error is reported first.
  kerv::core::tmpl::Expressions<IdentValuePair> const attributes =
      buildIdentValuePairs(ptree::node_child(node, Shape::attributes));
  return EquationBlock(buildEqnItemList(ptree::node_child(node, Shape::items)), attributes, location);
}

}  // namespace veltrix::compiler::core
