/*
 * Builds a whole source file from the root of its parse tree, either a model file or a function
 * file. buildVLXFile picks the kind from the main child, and both kinds then run through
 * build_entity_file, which builds the local functions, the imports and the main entity in that
 * order. The order matters because building stops at the first exception, so it decides which
 * error the user sees. Functions are assembled from identifier lists and definitions blocks, whose
 * items are assertions or declarations.
 */
#include <veltrix/compiler/core/parser/ast/ToStringContext.hpp>
#include <veltrix/compiler/core/parser/ast/build/ASTBuilder.hpp>
#include <veltrix/compiler/core/parser/ast/build/detail/BuildDiagnostics.hpp>
#include <veltrix/compiler/core/parser/ast/build/detail/BuildFunctions.hpp>
#include <veltrix/compiler/core/parser/ast/build/detail/TreeAccess.hpp>
#include <veltrix/compiler/core/parser/parse/detail/ChildPositions.hpp>

namespace veltrix::compiler::core {

namespace diag = quadrel::veltrix::compiler::core::ast;

bool is_entity_file(ParseTree const& root) {
  // The child count is tested before any child is read, since a root that is too short has no main
  // entity to look at. After that, a Stmts node in the place of the imports marks a file of
  // statements.
  return ptree::count(root) > children::FileGoal::main &&
         !ptree::is_node(root.child(children::FileGoal::imports), NonTerminal::Stmts);
}

bool is_entity_file(ParseTree const& root, NonTerminal::Value main) {
  // Relies on the short circuit: the main child is read only once the first test has shown that it
  // exists.
  return is_entity_file(root) && ptree::is_node(root.child(children::FileGoal::main), main);
}

// FileGoal: ImportStmtList Model VLXFunctions | ImportStmtList VLXFunction
// VLXFunctions: a file of statements is neither.
ParsedFile ASTBuilder::buildVLXFile(ParseTree const& root, FileSource source) const {
  // The exception carries no location, because the file as a whole is of the wrong kind.
  if (!is_entity_file(root)) throw make_unlocated_ast_exception<diag::InvalidVlxFile>();
  // Any main entity that is not a Model goes to buildVLXFunctionFile, which tests the kind again,
  // so an entity of some third kind ends in InvalidVlxFunction and not in InvalidVlxFile.
  if (ptree::is_node(root.child(children::FileGoal::main), NonTerminal::Model)) return buildModelFile(root, source);
  return buildVLXFunctionFile(root, source);
}

namespace {

// A file whose main entity is a `Main` node, built by `BuildMain`: the local
// functions first, so an error in one is reported before any in the main
// entity; then the imports and the main entity.
template <class File, class Diag, class Main, auto BuildMain>
File build_entity_file(ASTBuilder const& builder, ParseTree const& root, FileSource source) {
  using Shape = children::FileGoal;
  if (!is_entity_file(root, Main::code)) throw make_unlocated_ast_exception<Diag>();
  ParseTree const& main = root.child(Shape::main);
  // Built ahead of the main entity because buildVLXFunctions needs the name to detect a clash with
  // it.
  Ident const mainName = builder.buildIdent(ptree::child(main, Main::name));
  ASTBuilder::LocalFunctions functions =
      builder.buildVLXFunctions(ptree::node_child(root, Shape::functions), mainName, source);
  std::vector<ImportStmt> imports = builder.buildImports(ptree::node_child(root, Shape::imports));
  // Imports and functions are finished by now, so building the main entity is the only step left
  // that can report an error in the source.
  return File((builder.*BuildMain)(main, source), imports, functions);
}

}  // namespace

// FileGoal: ImportStmtList Model VLXFunctions
ModelFile ASTBuilder::buildModelFile(ParseTree const& root, FileSource source) const {
  // A root with any other main entity ends in InvalidVlxModel.
  return build_entity_file<ModelFile, diag::InvalidVlxModel, children::Model, &ASTBuilder::buildModel>(*this, root,
                                                                                                       source);
}

// FileGoal: ImportStmtList VLXFunction VLXFunctions
VLXFunctionFile ASTBuilder::buildVLXFunctionFile(ParseTree const& root, FileSource source) const {
  return build_entity_file<VLXFunctionFile, diag::InvalidVlxFunction, children::VLXFunction,
                           &ASTBuilder::buildVLXFunction>(*this, root, source);
}

// VLXFunctions: {VLXFunction}: each function whole before its name is
// judged, in source order, so an error inside one comes before any name
// clash.
ASTBuilder::LocalFunctions ASTBuilder::buildVLXFunctions(ParseTree const& list, Ident const& mainName,
                                                         FileSource source) const {
  LocalFunctions functions;
  for (std::size_t i = 0, n = ptree::count(list); i < n; ++i) {
    ParseTree const& node = ptree::node_child(list, i, children::VLXFunction::code);
    VLXFunction function = buildVLXFunction(node, source);
    qdf::NbId const& id = function.name().id();
    // The map holds local functions only, so a clash with the main entity needs this separate
    // test.
    if (id == mainName.id())
      throw make_ast_exception<diag::NoSameNameForLocalVLXFcn>(node.location(),
                                                               function.name().string(ToStringContext()));
    // The map holds the functions that come earlier in the source, so with two functions named g
    // the second one is reported, at the location of its own node.
    if (functions.count(id) != 0)
      throw make_ast_exception<diag::DuplicateLocalVLXFcnId>(node.location(),
                                                             function.name().string(ToStringContext()));
    functions.emplace(id, std::move(function));
  }
  return functions;
}

// VLXFunction: FUNCTION outputs = ID [( IdList )] VLXFunctionDefinitionsBlock
// {VLXFunctionDefinitionsBlock} END: without inputs, an empty list.
VLXFunction ASTBuilder::buildVLXFunction(ParseTree const& function, FileSource source) const {
  using Shape = children::VLXFunction;
  // Outputs, name, inputs and blocks are built in the order in which they are written, so the
  // leftmost error is the one reported.
  kerv::core::tmpl::Expressions<Ident> const outputs = buildIdentList1(ptree::node_child(function, Shape::outputs));
  Ident const name = buildIdent(ptree::child(function, Shape::name));
  ParseTree const& inputNode = ptree::child(function, Shape::inputs);
  kerv::core::tmpl::Expressions<Ident> inputs;
  // Only an FcnInputs node carries names; whatever else stands in this position leaves the list
  // empty.
  if (ptree::is_node(inputNode, children::FcnInputs::code))
    inputs = buildIdentList1(ptree::node_child(inputNode, children::FcnInputs::ids));
  kerv::core::tmpl::Expressions<DefinitionsBlock> blocks;
  // The blocks are the trailing children from first_block on, so their number follows from the
  // child count and each one must be a definitions block.
  for (std::size_t i = Shape::first_block, n = ptree::count(function); i < n; ++i)
    blocks.push_back(buildDefinitionsBlock(ptree::node_child(function, i, children::DefinitionsBlock::code)));
  return VLXFunction(name, outputs, inputs, kerv::core::tmpl::Expressions1<DefinitionsBlock>(blocks), source);
}

// VLXFunctionDefinitionsBlock: DEFINITIONS [( EqnAvPairs )]
// VLXFunctionEqnItems END: the attributes before the items.
DefinitionsBlock ASTBuilder::buildDefinitionsBlock(ParseTree const& block) const {
  using Shape = children::DefinitionsBlock;
  qdf::Location const location = ptree::token_child(block, Shape::keyword).location();
  // Built before the return statement, because the items are built inside the constructor call and
  // would otherwise have no fixed order relative to the attributes.
  kerv::core::tmpl::Expressions<IdentValuePair> const attributes =
      buildIdentValuePairs(ptree::node_child(block, Shape::attributes));
  return DefinitionsBlock(buildFunctionEqnItems(ptree::node_child(block, Shape::items)), attributes, location);
}

// VLXFunctionEqnItems: VLXFunctionEqnItem {; VLXFunctionEqnItem}
kerv::core::tmpl::Expressions<FunctionEqnItem> ASTBuilder::buildFunctionEqnItems(ParseTree const& list) const {
  kerv::core::tmpl::Expressions<FunctionEqnItem> items;
  for (std::size_t i = 0, n = ptree::count(list); i < n; ++i) items.push_back(buildFunctionEqnItem(list.child(i)));
  return items;
}

// VLXFunctionEqnItem: EqnDecl | EqnAssert
FunctionEqnItem ASTBuilder::buildFunctionEqnItem(ParseTree const& item) const {
  // Only the assertion is recognised by its code. Everything else is read as a declaration, with
  // its identifiers and value at the positions of EqnDecl.
  if (ptree::is_node(item, children::EqnAssert::code)) return FunctionEqnItem(buildEqnAssertion(item));
  return FunctionEqnItem(buildEqnDeclaration(item, children::EqnDecl::ids, children::EqnDecl::value));
}

// ImportStmtList: {IMPORT TypeSpecifier [.*]}: the form with ".*" has the
// third child.
std::vector<ImportStmt> ASTBuilder::buildImports(ParseTree const& list) const {
  using Shape = children::ImportStmt;
  std::vector<ImportStmt> imports;
  for (std::size_t i = 0, n = ptree::count(list); i < n; ++i) {
    ParseTree const& statement = ptree::node_child(list, i, Shape::code);
    // The child count alone tells the forms apart: import a.b.* gives true and import a.b gives
    // false, and the name is read from the same position in both.
    bool const unqualified = statement.count() == Shape::count_unqualified;
    qdf::Location const location = ptree::token_child(statement, Shape::keyword).location();
    ImportStmt import(buildTypeSpecifier(ptree::node_child(statement, Shape::name)), unqualified, location);
    append_out_of_line(imports, std::move(import));
  }
  return imports;
}

}  // namespace veltrix::compiler::core
