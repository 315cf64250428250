#include <veltrix/compiler/core/parser/ast/build/ASTBuilder.hpp>
#include <veltrix/compiler/core/parser/ast/build/detail/BuildFunctions.hpp>
#include <veltrix/compiler/core/parser/ast/build/detail/TreeAccess.hpp>
#include <veltrix/compiler/core/parser/parse/detail/ChildPositions.hpp>

namespace veltrix::compiler::core {

// TransitionsSection: TRANSITIONS {Transition} END
TransitionsSection ASTBuilder::buildTransitionsSection(ParseTree const& node) const {
  return TransitionsSection(
      build_section_entries<Transition, &ASTBuilder::buildTransition>(*this, node, children::Transition::code));
}

// Transition: ID -> ID {-> ID} : EqnExpr: the condition before the names.
Transition ASTBuilder::buildTransition(ParseTree const& node) const {
  using Shape = children::Transition;
  Expr const condition = buildExpr(ptree::child(node, Shape::condition));
  return Transition(buildIdentList1(ptree::node_child(node, Shape::modes)), condition);
}

// InitialSection: INITIAL {InitialMode} END
InitialSection ASTBuilder::buildInitialSection(ParseTree const& node) const {
  return InitialSection(
      build_section_entries<InitialMode, &ASTBuilder::buildInitialMode>(*this, node, children::InitialMode::code));
}

// InitialMode: ID : EqnExpr: the condition before the name.
InitialMode ASTBuilder::buildInitialMode(ParseTree const& node) const {
  using Shape = children::InitialMode;
  Expr const condition = buildExpr(ptree::child(node, Shape::condition));
  return InitialMode(buildIdent(ptree::child(node, Shape::name)), condition);
}

}  // namespace veltrix::compiler::core
