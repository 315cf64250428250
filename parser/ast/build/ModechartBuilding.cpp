/*
 * Turns the parse tree of a modecharts block into syntax tree nodes, from the top down: the block
 * builds its declarations, a declaration its modechart, a modechart its sections, and a section
 * its modes, transitions or initial modes. The methods share no state; each takes one tree node
 * and finds its parts by the child positions in `children`. Building an expression can throw, so
 * the order in which the parts are built settles which error is raised when several parts are bad.
 */
#include <bedrock/core/diag.hpp>
#include <veltrix/compiler/core/parser/ast/build/ASTBuilder.hpp>
#include <veltrix/compiler/core/parser/ast/build/detail/BuildDiagnostics.hpp>
#include <veltrix/compiler/core/parser/ast/build/detail/BuildFunctions.hpp>
#include <veltrix/compiler/core/parser/ast/build/detail/TreeAccess.hpp>
#include <veltrix/compiler/core/parser/parse/detail/ChildPositions.hpp>

namespace veltrix::compiler::core {

// ModechartBlock: MODECHARTS [( EqnAvPairs )] {ModechartDeclaration} END
ModechartBlock ASTBuilder::buildModechartBlock(ParseTree const& node) const {
  using Shape = children::ModechartBlock;
  // Built before the declarations, so an error in an attribute is raised ahead of one in a
  // declaration.
  kerv::core::tmpl::Expressions<IdentValuePair> const attributes =
      buildIdentValuePairs(ptree::node_child(node, Shape::attributes));
  ParseTree const& list = ptree::node_child(node, Shape::declarations, NonTerminal::ModechartDeclarationList);
  // A block without declarations is accepted and leaves this vector empty.
  std::vector<ModechartDeclaration> declarations;
  for (std::size_t i = 0, n = list.count(); i < n; ++i)
    append_out_of_line(declarations,
                       buildModechartDeclaration(ptree::node_child(list, i, children::ModechartDeclaration::code)));
  return ModechartBlock(attributes, declarations, ptree::token_child(node, Shape::keyword).location());
}

// ModechartDeclaration: ID = ModechartDefinition: the modechart before the
// name.
ModechartDeclaration ASTBuilder::buildModechartDeclaration(ParseTree const& node) const {
  using Shape = children::ModechartDeclaration;
  // A statement of its own, because C++ leaves the order of evaluation of constructor arguments
  // unspecified. Written inline below, either the name or the modechart could be built first,
  // depending on the compiler.
  Modechart const modechart =
      buildModechart(ptree::node_child(node, Shape::definition, children::ModechartDefinition::code));
  return ModechartDeclaration(buildIdent(ptree::child(node, Shape::name)), modechart);
}

// ModechartDefinition: MODECHART {ModesSection | TransitionsSection |
// InitialSection} END: each kind in its own list, in source order.
Modechart ASTBuilder::buildModechart(ParseTree const& node) const {
  using Shape = children::ModechartDefinition;
  ParseTree const& sections = ptree::node_child(node, Shape::sections, NonTerminal::ModechartInternal);
  // Order is kept within a kind but not between kinds: INITIAL, MODES, INITIAL gives two initial
  // sections and one modes section, with no record that the modes stood between them.
  std::vector<ModesSection> modes;
  std::vector<TransitionsSection> transitions;
  std::vector<InitialSection> initials;
  for (std::size_t i = 0, n = sections.count(); i < n; ++i) {
    ParseTree const& section = ptree::node_child(sections, i);
    switch (section.code()) {
      case NonTerminal::ModesSection:
        append_out_of_line(modes, buildModesSection(section));
        break;
      case NonTerminal::TransitionsSection:
        append_out_of_line(transitions, buildTransitionsSection(section));
        break;
      case NonTerminal::InitialSection:
        append_out_of_line(initials, buildInitialSection(section));
        break;
      default:
        // A section of another kind means that the grammar and this switch disagree, not that the
        // user's text is wrong, hence a termination and no diagnostic. A new kind of section needs
        // a case and a list here.
        BEDROCK_TERMINATE(assertion_text::node_not_recognized);
    }
  }
  return Modechart(modes, transitions, initials, computeRange(node));
}

// ModesSection: MODES {ModeDeclaration} END
ModesSection ASTBuilder::buildModesSection(ParseTree const& node) const {
  return ModesSection(
      build_section_entries<Mode, &ASTBuilder::buildMode>(*this, node, children::ModeDeclaration::code));
}

// ModeDeclaration: MODE ID ModeInternals END | MODE { IdList } ModeInternals
// END: the body's equations blocks and entry blocks each in source order;
// an entry block is its list of actions, without a range.
Mode ASTBuilder::buildMode(ParseTree const& node) const {
  using Shape = children::ModeDeclaration;
  // The first child tells the two forms apart: an ID token is the single name, anything else opens
  // the braced list. The same flag must also pick the body below, which sits at a different child
  // in each form.
  bool const oneName = ptree::is_token(ptree::child(node, Shape::first), TokenId::ID);
  kerv::core::tmpl::Expressions<Ident> ids;
  if (oneName)
    ids.push_back(buildIdent(node.child(Shape::first)));
  else
    ids = buildIdentList1(ptree::node_child(node, Shape::names));
  ParseTree const& body =
      ptree::node_child(node, oneName ? Shape::body_of_one : Shape::body_of_list, NonTerminal::ModeInternals);
  std::vector<EquationBlock> equationBlocks;
  std::vector<EntryBlock> entryBlocks;
  for (std::size_t i = 0, n = body.count(); i < n; ++i) {
    ParseTree const& part = ptree::node_child(body, i);
    // The entry branch is the fallback and does not test the code, so a further kind of body part
    // would need its own test before it, or it would be read as a list of pairs.
    if (part.code() == children::EquationsBlock::code)
      append_out_of_line(equationBlocks, buildEquationBlock(part));
    else
      append_out_of_line(entryBlocks, EntryBlock(buildIdentValuePairs(part), qdf::Range()));
  }
  return Mode(ids, equationBlocks, entryBlocks, computeRange(node));
}

// TransitionsSection: TRANSITIONS {Transition} END
TransitionsSection ASTBuilder::buildTransitionsSection(ParseTree const& node) const {
  return TransitionsSection(
      build_section_entries<Transition, &ASTBuilder::buildTransition>(*this, node, children::Transition::code));
}

// Transition: ID -> ID {-> ID} : EqnExpr: the condition before the names.
Transition ASTBuilder::buildTransition(ParseTree const& node) const {
  using Shape = children::Transition;
  // The condition is written last but built first; if both it and the names fail, its error is the
  // one raised.
  Expr const condition = buildExpr(ptree::child(node, Shape::condition));
  // A chain stays one transition: A -> B -> C gives a single node with three names, not two nodes
  // with two names each.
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
