#include <array>
#include <bedrock/core/diag.hpp>
#include <veltrix/compiler/core/parser/ast/build/ASTBuilder.hpp>
#include <veltrix/compiler/core/parser/ast/build/detail/BuildDiagnostics.hpp>
#include <veltrix/compiler/core/parser/ast/build/detail/BuildFunctions.hpp>
#include <veltrix/compiler/core/parser/ast/build/detail/SectionDispatch.hpp>
#include <veltrix/compiler/core/parser/ast/build/detail/TreeAccess.hpp>
#include <veltrix/compiler/core/parser/parse/detail/ChildPositions.hpp>

namespace veltrix::compiler::core {
namespace {

namespace diag = quadrel::veltrix::compiler::core::ast;
using sections::Use;

// What a walk of a body collects: the nine lists, each in source order,
// and what only a model's own body holds.
struct Body {
  std::vector<DeclarationBlock> declarations;
  std::vector<BranchBlock> branches;
  std::vector<ConnectionBlock> connections;
  std::vector<EquationBlock> equations;
  std::vector<EventBlock> events;
  std::vector<ModechartBlock> modecharts;
  std::vector<ConditionalSection> conditionals;
  std::vector<ForLoop> forLoops;
  std::vector<AnnotationsBlock> annotations;
  boost::optional<ClassInitializer> baseClass;
  ParseTree const* setup = nullptr;

  SemanticSections semantic() const {
    return SemanticSections(declarations, branches, connections, equations, events, modecharts, conditionals, forLoops);
  }
};

// Builds a section by the build operation of its kind into the list of its
// kind.
using BuildInto = void (*)(ASTBuilder const&, ParseTree const&, Body&);
template <auto Build, auto List>
void build_into(ASTBuilder const& builder, ParseTree const& section, Body& body) {
  append_out_of_line(body.*List, (builder.*Build)(section));
}

// By kind, in the order of sections::Kind; the setup function and the base
// class are no list's.
constexpr std::array<BuildInto, sections::kind_count> builders{
    &build_into<&ASTBuilder::buildDeclarationBlock, &Body::declarations>,
    &build_into<&ASTBuilder::buildBranchBlock, &Body::branches>,
    &build_into<&ASTBuilder::buildConnectionBlock, &Body::connections>,
    &build_into<&ASTBuilder::buildEquationBlock, &Body::equations>,
    &build_into<&ASTBuilder::buildEventBlock, &Body::events>,
    &build_into<&ASTBuilder::buildModechartBlock, &Body::modecharts>,
    &build_into<&ASTBuilder::buildConditionalSection, &Body::conditionals>,
    &build_into<&ASTBuilder::buildForLoop, &Body::forLoops>,
    &build_into<&ASTBuilder::buildAnnotationsBlock, &Body::annotations>,
    nullptr,
    nullptr,
};

// The sections among the children of `node` from `first` on, in source
// order, each used as `uses` says for its kind; terminals (the empty place
// of a model's base class) are passed over.
void collect_sections(ASTBuilder const& builder, ParseTree const& node, std::size_t first, sections::Uses const& uses,
                      Body& body) {
  for (std::size_t i = first, n = ptree::count(node); i < n; ++i) {
    ParseTree const& section = node.child(i);
    if (!ptree::is_node(section)) continue;
    sections::Row const* const row = sections::row_of(section.code());
    if (!row) BEDROCK_TERMINATE(assertion_text::node_not_recognized);
    auto const kind = static_cast<std::size_t>(row->kind);
    switch (uses[kind]) {
      case Use::build:
        builders[kind](builder, section, body);
        break;
      case Use::pass_over:
        break;
      case Use::keep_setup:
        if (body.setup) throw make_ast_exception<diag::MultipleSetupFunctions>(section.location());
        body.setup = &section;
        break;
      case Use::keep_base_class:
        body.baseClass = builder.buildClassInitializer(section);
        break;
      case Use::refuse_setup:
        throw make_ast_exception<diag::IllegalSetupFunction>(section.location());
      case Use::components_only:
        if (ptree::token_child(section, children::ModelDeclarationBlock::keyword).code() == TokenId::COMPONENTS)
          builders[kind](builder, section, body);
        break;
      case Use::not_recognized:
        BEDROCK_TERMINATE(assertion_text::node_not_recognized);
    }
  }
}

}  // namespace

// Model: ModelType [( EqnAvPairs )] ID [< Baseclass] {section} END: one
// setup function at most, kept as its parse tree.
Model ASTBuilder::buildModel(ParseTree const& node, FileSource source) const {
  using Shape = children::Model;
  Token const& keyword = ptree::token_child(node, Shape::type);
  kerv::core::tmpl::Expressions<IdentValuePair> const attributes =
      buildIdentValuePairs(ptree::node_child(node, Shape::attributes));
  Ident const name = buildIdent(ptree::child(node, Shape::name));
  Body body;
  collect_sections(*this, node, Shape::base_class, sections::model_uses, body);
  return Model(TokenId::modelType(keyword.code()), name, body.baseClass,
               DeclarativeSections(body.semantic(), body.annotations), attributes, source,
               body.setup ? *body.setup : ParseTree(), keyword.location());
}

// ModelSections: {section}, the body of a branch of a conditional section
// or of a for loop: no setup function, no base class.
DeclarativeSections ASTBuilder::buildDeclarative(ParseTree const& body) const {
  Body sections;
  collect_sections(*this, body, 0, sections::nested_uses, sections);
  return DeclarativeSections(sections.semantic(), sections.annotations);
}

// ConditionalSection: IF EqnExpr ModelSections {ElseifSection}
// [ElseSection] END: in source order.
ConditionalSection ASTBuilder::buildConditionalSection(ParseTree const& node) const {
  using Shape = children::ConditionalSection;
  Expr const condition = buildExpr(ptree::child(node, Shape::condition));
  IfSection const ifSection(condition, buildDeclarative(ptree::node_child(node, Shape::body)));
  std::vector<ElseifSection> const elseifs = buildElseifSections(ptree::node_child(node, Shape::elseifs));
  ParseTree const& elsePart = ptree::node_child(node, Shape::else_part, children::OptElseSection::code);
  boost::optional<ElseSection> elseSection;
  if (elsePart.count() != 0) elseSection = buildElseSection(elsePart);
  return ConditionalSection(ifSection, elseifs, elseSection);
}

// OptElseifSection: {ElseifSection}
std::vector<ElseifSection> ASTBuilder::buildElseifSections(ParseTree const& list) const {
  std::vector<ElseifSection> sections;
  for (std::size_t i = 0, n = ptree::count(list); i < n; ++i)
    append_out_of_line(sections, buildElseifSection(ptree::node_child(list, i, children::ElseifSection::code)));
  return sections;
}

// ElseifSection: ELSEIF EqnExpr ModelSections: the condition first.
ElseifSection ASTBuilder::buildElseifSection(ParseTree const& node) const {
  using Shape = children::ElseifSection;
  Expr const condition = buildExpr(ptree::child(node, Shape::condition));
  return ElseifSection(condition, buildDeclarative(ptree::node_child(node, Shape::body)));
}

// OptElseSection: ElseSection, where ElseSection: ELSE ModelSections
ElseSection ASTBuilder::buildElseSection(ParseTree const& node) const {
  ParseTree const& section =
      ptree::node_child(node, children::OptElseSection::else_section, children::ElseSection::code);
  return ElseSection(buildDeclarative(ptree::node_child(section, children::ElseSection::body)));
}

// ForLoopSection: FOR EqnAvPair ModelSections END: semantic sections only;
// the body is built before its annotations are refused.
ForLoop ASTBuilder::buildForLoop(ParseTree const& node) const {
  using Shape = children::ForLoopSection;
  IdentValuePair const iterator = buildIdentValuePair(ptree::node_child(node, Shape::iterator));
  DeclarativeSections const body = buildDeclarative(ptree::node_child(node, Shape::body));
  if (!body.annotationsBlocks().empty())
    throw make_ast_exception<diag::AnnotationsInForLoop>(body.annotationsBlocks().front().location());
  return ForLoop(iterator, body.semanticSections());
}

// FileGoal: ImportStmtList Model VLXFunctions: the top-level components
// declarations, connections and branches, then the imports. Every other
// section is passed over unbuilt: setup, base class, equations, events,
// and also conditional sections, for loops, modechart and annotations
// blocks, so nothing nested in a section is summarised. A file of
// statements or a function file raises InvalidVlxModel.
ComponentStructureInfo ASTBuilder::extractStructureInfo(ParseTree const& root) const {
  using Shape = children::FileGoal;
  if (!is_entity_file(root, NonTerminal::Model)) throw make_unlocated_ast_exception<diag::InvalidVlxModel>();
  Body body;
  collect_sections(*this, root.child(Shape::main), children::Model::base_class, sections::structure_uses, body);
  std::vector<ImportStmt> const imports = buildImports(ptree::node_child(root, Shape::imports));
  return ComponentStructureInfo(imports, body.declarations, body.connections, body.branches);
}

// Baseclass: < TypeSpecifier [( [EqnNamedArgList] )]: ":=" is allowed in
// the arguments.
ClassInitializer ASTBuilder::buildClassInitializer(ParseTree const& node) const {
  using Shape = children::Baseclass;
  Name const name = buildTypeSpecifier(ptree::node_child(node, Shape::name));
  if (ptree::count(node) == Shape::count_without_arguments) return ClassInitializer(name, {});
  return ClassInitializer(name, buildEqnNamedArgs(ptree::node_child(node, Shape::arguments), true));
}

// AnnotationsBlock: ANNOTATIONS {EqnAvPairs | ItemAnnotation} END: the
// pairs of every line of pairs, in order, are the block's own.
AnnotationsBlock ASTBuilder::buildAnnotationsBlock(ParseTree const& node) const {
  using Shape = children::KeywordList;
  std::vector<IdentValuePair> classAnnotations;
  std::vector<MemberAnnotation> memberAnnotations;
  ParseTree const& items = ptree::node_child(node, Shape::items, NonTerminal::AnnotationList);
  for (std::size_t i = 0, n = items.count(); i < n; ++i) {
    ParseTree const& item = ptree::node_child(items, i);
    if (item.code() != NonTerminal::AvPairs) {
      append_out_of_line(memberAnnotations, buildMemberAnnotation(item));
      continue;
    }
    for (std::size_t j = 0, pairs = item.count(); j < pairs; ++j)
      append_out_of_line(classAnnotations, buildIdentValuePair(item.child(j)));
  }
  return AnnotationsBlock(classAnnotations, memberAnnotations, ptree::token_child(node, Shape::keyword).location());
}

// ItemAnnotation: ID : EqnAvPairs | [ IdList ] : EqnAvPairs
MemberAnnotation ASTBuilder::buildMemberAnnotation(ParseTree const& item) const {
  using Shape = children::ItemAnnotation;
  if (ptree::is_token(ptree::child(item, Shape::first), TokenId::ID)) {
    kerv::core::tmpl::Expressions<Ident> names;
    names.push_back(buildIdent(item.child(Shape::first)));
    return MemberAnnotation(names, buildIdentValuePairs(ptree::node_child(item, Shape::attributes_of_one)));
  }
  kerv::core::tmpl::Expressions<Ident> const names = buildIdentList1(ptree::node_child(item, Shape::names));
  return MemberAnnotation(names, buildIdentValuePairs(ptree::node_child(item, Shape::attributes_of_list)));
}

}  // namespace veltrix::compiler::core
