#pragma once

#include <boost/optional.hpp>
#include <iosfwd>
#include <kerv/core/tmpl/Expressions.hpp>
#include <qdf/Location.hpp>
#include <string>
#include <vector>
#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/ast/ClassInitializer.hpp>
#include <veltrix/compiler/core/parser/ast/ConditionalSection.hpp>
#include <veltrix/compiler/core/parser/ast/DeclarativeSections.hpp>
#include <veltrix/compiler/core/parser/ast/FileSource.hpp>
#include <veltrix/compiler/core/parser/ast/ForLoop.hpp>
#include <veltrix/compiler/core/parser/ast/Ident.hpp>
#include <veltrix/compiler/core/parser/ast/IdentValuePair.hpp>
#include <veltrix/compiler/core/parser/ast/IgnoreValue.hpp>
#include <veltrix/compiler/core/parser/ast/ModelType.hpp>
#include <veltrix/compiler/core/parser/ast/Node.hpp>
#include <veltrix/compiler/core/parser/parse/ParseTree.hpp>

namespace veltrix::compiler::core {

// component (attributes) Name < Base(args) body setup function end: one
// component or domain of a file. The setup function stays a parse tree; the
// default ParseTree() stands for none. Its equality is internal
// (detail/ModelRelations.hpp): the same record, or the fields in order, the
// setup function's token positions counting; the location takes no part,
// and nothing hashes a model.
class VELTRIX_CORE_API Model
    : public detail::RecordNode<Model, detail::Field<"type", ModelType::Value>, detail::Field<"name", Ident>,
                                detail::Field<"baseClassName", boost::optional<ClassInitializer>>,
                                detail::Field<"declarativeSections", DeclarativeSections>,
                                detail::Field<"attributes", kerv::core::tmpl::Expressions<IdentValuePair>>,
                                detail::Field<"modelSource", FileSource>,
                                detail::Field<"setupFunctionParseTree", ParseTree>,
                                detail::Field<"location", detail::IgnoreValue<qdf::Location>>> {
 public:
  // `location` is where the model's keyword stands.
  Model(ModelType::Value type, Ident const& name, boost::optional<ClassInitializer> const& baseClassName,
        DeclarativeSections const& sections, kerv::core::tmpl::Expressions<IdentValuePair> const& attributes,
        FileSource const& modelSource, ParseTree const& setupFunctionParseTree, qdf::Location const& location);
  // The body from the lists, as DeclarativeSections' nine-list constructor
  // makes it, without for loops.
  Model(ModelType::Value type, Ident const& name, boost::optional<ClassInitializer> const& baseClassName,
        std::vector<DeclarationBlock> const& declarationBlocks, std::vector<BranchBlock> const& branchBlocks,
        std::vector<ConnectionBlock> const& connectionBlocks, std::vector<EquationBlock> const& equationBlocks,
        std::vector<EventBlock> const& eventBlocks, std::vector<ModechartBlock> const& modechartBlocks,
        std::vector<AnnotationsBlock> const& annotationsBlocks,
        std::vector<ConditionalSection> const& conditionalSections,
        kerv::core::tmpl::Expressions<IdentValuePair> const& attributes, FileSource const& modelSource,
        ParseTree const& setupFunctionParseTree, qdf::Location const& location);
  VELTRIX_AST_RECORD_NODE(Model);

  ModelType::Value type() const;
  Ident const& name() const;
  unsigned long numOfAttributes() const;
  // `i` below numOfAttributes().
  IdentValuePair const& attribute(unsigned long i) const;
  kerv::core::tmpl::Expressions<IdentValuePair> const& attributes() const;
  // None when the model has no base class.
  boost::optional<ClassInitializer> const& baseClassName() const;
  DeclarativeSections const& declarativeSections() const;
  FileSource modelSource() const;
  ParseTree const& setupFunctionParseTree() const;
  // Whether the model has a setup function: its tree is a nonterminal.
  bool hasSetupFunctionParseTree() const;
  // Whether an equations block of the body itself holds an item; those in
  // conditional sections, for loops and modecharts are not looked at.
  bool hasNonEmptyEquationBlock() const;
  qdf::Location location() const;
  // The keyword (a type outside the model types raises std::logic_error
  // "invalid model type"), the attributes, the name and the base class on
  // one line; the body and the setup function one step deeper; "end \n".
  std::u16string string(unsigned long indent, unsigned long step) const;
};

// string(0, 2) in the local narrow encoding.
VELTRIX_CORE_API std::ostream& operator<<(std::ostream& out, Model const& model);

}  // namespace veltrix::compiler::core
