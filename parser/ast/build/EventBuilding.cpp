/*
 * Builds the events section of a model, with one WhenClause for each clause node. The first branch
 * and the elsewhen branches share one template, which reads the condition and the updates at the
 * positions given by the node's shape.
 */
#include <veltrix/compiler/core/parser/ast/build/ASTBuilder.hpp>
#include <veltrix/compiler/core/parser/ast/build/detail/BuildFunctions.hpp>
#include <veltrix/compiler/core/parser/ast/build/detail/TreeAccess.hpp>
#include <veltrix/compiler/core/parser/parse/detail/ChildPositions.hpp>

namespace veltrix::compiler::core {
namespace {

// A branch of a when clause: the condition, then the updates.
template <class Branch, class Shape>
Branch build_event_branch(ASTBuilder const& builder, ParseTree const& node) {
  // Held in a local so that it is built before the updates; as two arguments of one call their
  // order would be unspecified.
  Expr const condition = builder.buildExpr(ptree::child(node, Shape::condition));
  return Branch(condition, builder.buildIdentValuePairs(ptree::node_child(node, Shape::updates)));
}

}  // namespace

// EventsBlock: EVENTS {WhenClause} END
EventBlock ASTBuilder::buildEventBlock(ParseTree const& node) const {
  std::vector<WhenClause> const events =
      build_section_entries<WhenClause, &ASTBuilder::buildWhenClause>(*this, node, children::WhenClause::code);
  return EventBlock(events, ptree::token_child(node, children::KeywordList::keyword).location());
}

// WhenClause: WHEN EqnExpr EqnUpdates {ELSEWHEN EqnExpr EqnUpdates} END
WhenClause ASTBuilder::buildWhenClause(ParseTree const& node) const {
  using Shape = children::WhenClause;
  // The first condition and its updates are children of the clause node itself, so the clause's
  // own shape is used to read them, while each elsewhen is a node of its own.
  WhenBranch const when = build_event_branch<WhenBranch, Shape>(*this, node);
  ParseTree const& list = ptree::node_child(node, Shape::elsewhens);
  std::vector<ElseWhenBranch> elseWhens;
  // Keeps source order; a clause without elsewhen parts leaves the vector empty.
  for (std::size_t i = 0, n = list.count(); i < n; ++i) {
    ParseTree const& branch = ptree::node_child(list, i, children::EqnElsewhen::code);
    append_out_of_line(elseWhens, build_event_branch<ElseWhenBranch, children::EqnElsewhen>(*this, branch));
  }
  return WhenClause(when, elseWhens);
}

}  // namespace veltrix::compiler::core
