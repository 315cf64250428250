/*
 * Holds a whole parsed model in one record and prints it back as source text. The second
 * constructor only gathers separate section lists and hands them to the first, so both build the
 * same record. Printing runs from operator<< or string() through detail::printed to
 * detail::append, which writes the head line, the sections, the setup function if there is one,
 * and the end.
 */
#include <algorithm>
#include <cassert>
#include <ostream>
#include <tk/i18n.hpp>
#include <veltrix/compiler/core/parser/ast/Expr.hpp>
#include <veltrix/compiler/core/parser/ast/Model.hpp>
#include <veltrix/compiler/core/parser/ast/detail/BlockText.hpp>
#include <veltrix/compiler/core/parser/ast/detail/ClassInitializerRelations.hpp>
#include <veltrix/compiler/core/parser/ast/detail/DeclarativeSectionsRelations.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Family.hpp>
#include <veltrix/compiler/core/parser/ast/detail/ModelRelations.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Printing.hpp>
#include <veltrix/compiler/core/parser/ast/detail/TextAppend.hpp>
#include <veltrix/compiler/core/parser/parse/FunctionText.hpp>

namespace veltrix::compiler::core {

// The arguments are in the order of the record's fields, which are filled in place.
Model::Model(ModelType::Value type, Ident const& name, boost::optional<ClassInitializer> const& baseClassName,
             DeclarativeSections const& sections, kerv::core::tmpl::Expressions<IdentValuePair> const& attributes,
             FileSource const& modelSource, ParseTree const& setupFunctionParseTree, qdf::Location const& location)
    : RecordNode(std::in_place, type, name, baseClassName, sections, attributes, modelSource, setupFunctionParseTree,
                 location) {}
// Packs the eight lists into a DeclarativeSections, whose ninth argument is left empty, and
// delegates. Their order must match that constructor's parameters.
Model::Model(ModelType::Value type, Ident const& name, boost::optional<ClassInitializer> const& baseClassName,
             std::vector<DeclarationBlock> const& declarationBlocks, std::vector<BranchBlock> const& branchBlocks,
             std::vector<ConnectionBlock> const& connectionBlocks, std::vector<EquationBlock> const& equationBlocks,
             std::vector<EventBlock> const& eventBlocks, std::vector<ModechartBlock> const& modechartBlocks,
             std::vector<AnnotationsBlock> const& annotationsBlocks,
             std::vector<ConditionalSection> const& conditionalSections,
             kerv::core::tmpl::Expressions<IdentValuePair> const& attributes, FileSource const& modelSource,
             ParseTree const& setupFunctionParseTree, qdf::Location const& location)
    : Model(type, name, baseClassName,
            DeclarativeSections(declarationBlocks, branchBlocks, connectionBlocks, equationBlocks, eventBlocks,
                                modechartBlocks, annotationsBlocks, conditionalSections, {}),
            attributes, modelSource, setupFunctionParseTree, location) {}
VELTRIX_AST_DEFINE_RECORD_NODE(Model);
// Only equality is defined here, unlike the nodes that also define a hash.
VELTRIX_AST_DEFINE_INTERNAL_RELATIONS(Model, equal);

ModelType::Value Model::type() const { return field<"type">(); }
Ident const& Model::name() const { return field<"name">(); }
unsigned long Model::numOfAttributes() const { return attributes().size(); }
IdentValuePair const& Model::attribute(unsigned long i) const {
  // Checked only where assert is enabled; a caller must keep i below numOfAttributes().
  assert(i < numOfAttributes());
  return attributes()[i];
}
kerv::core::tmpl::Expressions<IdentValuePair> const& Model::attributes() const { return field<"attributes">(); }
boost::optional<ClassInitializer> const& Model::baseClassName() const { return field<"baseClassName">(); }
DeclarativeSections const& Model::declarativeSections() const { return field<"declarativeSections">(); }
FileSource Model::modelSource() const { return field<"modelSource">(); }
ParseTree const& Model::setupFunctionParseTree() const { return field<"setupFunctionParseTree">(); }
// Every model stores a parse tree, so the tree's type tells whether there is a setup function:
// only a NONTERMINAL root counts as one.
bool Model::hasSetupFunctionParseTree() const { return setupFunctionParseTree().type() == ParseTreeData::NONTERMINAL; }
// False when there are no equation blocks or when all are empty. Only the list returned by
// equationBlocks() is searched; conditional sections are not looked into.
bool Model::hasNonEmptyEquationBlock() const {
  auto const& blocks = declarativeSections().equationBlocks();
  return std::any_of(blocks.begin(), blocks.end(), [](EquationBlock const& block) { return !block.isEmpty(); });
}
qdf::Location Model::location() const { return field<"location">().value(); }

// The head line is the type's word, the attributes if any, the name and, for a derived model, " <
// " and the base class.
void detail::append(std::u16string& out, Model const& model, unsigned long indent, unsigned long step) {
  append_blanks(out, indent);
  append_widened(out, ModelType::name(model.type()));
  out += u' ';
  // The blank after the attributes is written only with them; otherwise the name would follow two
  // blanks.
  if (model.numOfAttributes() != 0) {
    append_attributes(out, model.attributes());
    out += u' ';
  }
  append(out, model.name());
  // The base class is optional, so it must be tested before it is dereferenced.
  if (model.baseClassName()) {
    out += u" < ";
    append(out, *model.baseClassName());
  }
  out += u'\n';
  // Sections stand one step deeper than the model: with indent 0 and step 2, they start after 2
  // blanks.
  append(out, model.declarativeSections(), indent + step, step);
  // The setup function belongs to the model's text: without it a printed
  // model, and every file written from one, would read back as another.
  if (model.hasSetupFunctionParseTree()) {
    append_function_text(out, model.setupFunctionParseTree(), indent + step, step);
    // Ends the function's last line, so that the model's own end does not run on from it.
    out += u'\n';
  }
  close_block(out, indent);
  // Unlike the nested blocks, a model finishes its last line itself, with a blank before the line
  // end. A caller that compares or joins printed models must allow for both.
  out += u" \n";
}

std::u16string Model::string(unsigned long indent, unsigned long step) const {
  return detail::printed(*this, indent, step);
}

// Prints from the left margin with a step of 2. The UTF-16 text is converted to a narrow string
// first, because the stream takes char.
std::ostream& operator<<(std::ostream& out, Model const& model) {
  return out << tk::i18n::to_string(model.string(0, 2));
}

}  // namespace veltrix::compiler::core
