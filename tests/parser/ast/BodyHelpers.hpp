/*
 * Builds small sample blocks and bodies for the tests. The free functions make one block each,
 * with fixed contents or a few parameters. Body collects blocks into lists by kind and turns them
 * into SemanticSections or DeclarativeSections, which loop() and conditional() take in turn as
 * their contents, so bodies can be nested to any depth. Every call builds new objects, so two
 * results of the same call are equal without having been copied from one another.
 */
#pragma once

#include <initializer_list>
#include <vector>
#include <veltrix/compiler/core/parser/ast/ConditionalSection.hpp>
#include <veltrix/compiler/core/parser/ast/EventBlock.hpp>
#include <veltrix/compiler/core/parser/ast/ForLoop.hpp>
#include <veltrix/compiler/core/parser/ast/ModechartBlock.hpp>

#include "BlockHelpers.hpp"

namespace ast_test {

// parameters p = 1 end.
inline DeclarationBlock parameters(char const* name = "p", char const* value = "1") {
  // The list of identifiers has one entry, so the declaration gives one value to one name. Other
  // names or values make blocks that differ in just that place.
  kerv::core::tmpl::Expressions<OptIdent> ids{OptIdent(ident(name))};
  return DeclarationBlock(MemberType::PARAMETER, {}, {DeclarationItem(IdListValuePair(ids, number(value), false))},
                          qdf::Location());
}

inline EquationBlock equations(std::vector<EqnItem> const& items) { return EquationBlock(items, {}, qdf::Location()); }

// connect(a.p, b.p).
inline ConnectionBlock connections() {
  return ConnectionBlock({Connection(Expr(member("a", "p")), {ConnectionArg(member("b", "p"))}, qdf::Location())},
                         qdf::Location());
}

// i : a.p -> b.n.
inline BranchBlock branches() {
  return BranchBlock({Through(through_variable("i"), ThroughLeaf(member("a", "p")), ThroughLeaf(member("b", "n")),
                              qdf::Location())},
                     qdf::Location());
}

// events when c x = 1; end end.
inline EventBlock events() {
  return EventBlock({WhenClause(WhenBranch(variable("c"), {pair("x", "1")}), {})}, qdf::Location());
}

// modecharts mc = modechart: m1 and m2, m1->m2 under c, initially m1.
inline ModechartBlock modecharts() {
  Modechart const chart({ModesSection({Mode(idents({"m1"}), {}, {}, qdf::Range()),
                                       Mode(idents({"m2"}), {}, {}, qdf::Range())})},
                        {TransitionsSection({Transition(idents({"m1", "m2"}), variable("c"))})},
                        {InitialSection({InitialMode(ident("m1"), variable("d"))})}, qdf::Range());
  return ModechartBlock({}, {ModechartDeclaration(ident("mc"), chart)}, qdf::Location());
}

// annotations a = 1 end.
inline AnnotationsBlock annotations(char const* name = "a") {
  // The name is a parameter so that a test can tell two annotations blocks in one list apart.
  return AnnotationsBlock({pair(name, "1")}, {}, qdf::Location());
}

// A body of the blocks given by kind; the other lists empty.
struct Body {
  // A test fills the lists it needs, in whatever order, and then calls semantic() or
  // declarative(). The order of assignment has no effect, since each kind has its own list.
  std::vector<DeclarationBlock> declarations;
  std::vector<BranchBlock> branches;
  std::vector<ConnectionBlock> connections;
  std::vector<EquationBlock> equations;
  std::vector<EventBlock> events;
  std::vector<ModechartBlock> modecharts;
  std::vector<AnnotationsBlock> annotations;
  std::vector<ConditionalSection> conditionals;
  std::vector<ForLoop> loops;

  // Leaves the annotations out, as SemanticSections has no place for them; declarative() adds them
  // beside it. A body passed through semantic(), as for a for loop, therefore loses its
  // annotations.
  SemanticSections semantic() const {
    return SemanticSections(declarations, branches, connections, equations, events, modecharts, conditionals, loops);
  }
  DeclarativeSections declarative() const { return DeclarativeSections(semantic(), annotations); }
};

// if predicate body end.
inline ConditionalSection conditional(Expr const& predicate, DeclarativeSections const& body = Body().declarative()) {
  // No elseif sections and no else section: boost::none means that the branch is absent, which
  // differs from an else with an empty body.
  return ConditionalSection(IfSection(predicate, body), {}, boost::none);
}

// for i = 1 : 3 body end.
inline ForLoop loop(SemanticSections const& body = SemanticSections(), char const* name = "i") {
  // The header is a name paired with a range expression, so the default prints as "i = 1 : 3".
  // Nested loops can pass another name.
  return ForLoop(IdentValuePair(ident(name), OpExpr(OpExprType::COLON, number("1"), number("3"), qdf::Range()),
                                qdf::Location()),
                 body);
}

// A body with a block of every kind, a for loop and a conditional section
// holding equations with `value`.
inline DeclarativeSections rich_body(char const* value = "1") {
  // The inner body is used four times: under the for loop and in the if, elseif and else branches.
  // The equations are there and not at the top level, so `value` reaches the parameters and these
  // four nested places.
  Body inner;
  inner.equations = {equations({equation("x", value)})};
  Body body;
  body.declarations = {parameters("p", value)};
  body.branches = {branches()};
  body.connections = {connections()};
  body.events = {events()};
  body.modecharts = {modecharts()};
  body.annotations = {annotations()};
  body.loops = {loop(inner.semantic())};
  // Each declarative() call builds its own sections, so the three branches have equal bodies that
  // were made separately.
  body.conditionals = {ConditionalSection(IfSection(variable("c"), inner.declarative()),
                                          {ElseifSection(variable("d"), inner.declarative())},
                                          ElseSection(inner.declarative()))};
  return body.declarative();
}

}  // namespace ast_test
