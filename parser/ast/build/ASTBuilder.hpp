#pragma once

#include <boost/optional.hpp>
#include <boost/unordered_map.hpp>
#include <boost/variant.hpp>
#include <kerv/core/tmpl/Expressions.hpp>
#include <memory>
#include <qdf/NbId.hpp>
#include <qdf/Range.hpp>
#include <vald2/core/ValueTokensToValue.hpp>
#include <vector>
#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/ast/AnnotationsBlock.hpp>
#include <veltrix/compiler/core/parser/ast/Arguments.hpp>
#include <veltrix/compiler/core/parser/ast/BranchBlock.hpp>
#include <veltrix/compiler/core/parser/ast/ClassInitializer.hpp>
#include <veltrix/compiler/core/parser/ast/ComponentStructureInfo.hpp>
#include <veltrix/compiler/core/parser/ast/ConditionalSection.hpp>
#include <veltrix/compiler/core/parser/ast/Connection.hpp>
#include <veltrix/compiler/core/parser/ast/ConnectionBlock.hpp>
#include <veltrix/compiler/core/parser/ast/DeclarationBlock.hpp>
#include <veltrix/compiler/core/parser/ast/DeclarativeSections.hpp>
#include <veltrix/compiler/core/parser/ast/DefinitionsBlock.hpp>
#include <veltrix/compiler/core/parser/ast/ElseSection.hpp>
#include <veltrix/compiler/core/parser/ast/ElseifSection.hpp>
#include <veltrix/compiler/core/parser/ast/EqnAssertion.hpp>
#include <veltrix/compiler/core/parser/ast/EqnItem.hpp>
#include <veltrix/compiler/core/parser/ast/EquationBlock.hpp>
#include <veltrix/compiler/core/parser/ast/EventBlock.hpp>
#include <veltrix/compiler/core/parser/ast/Expr.hpp>
#include <veltrix/compiler/core/parser/ast/FieldValueArrayExpr.hpp>
#include <veltrix/compiler/core/parser/ast/FileSource.hpp>
#include <veltrix/compiler/core/parser/ast/ForLoop.hpp>
#include <veltrix/compiler/core/parser/ast/FullPathVariable.hpp>
#include <veltrix/compiler/core/parser/ast/FunctionEqnItem.hpp>
#include <veltrix/compiler/core/parser/ast/IdListValuePair.hpp>
#include <veltrix/compiler/core/parser/ast/IdParenSubs.hpp>
#include <veltrix/compiler/core/parser/ast/Ident.hpp>
#include <veltrix/compiler/core/parser/ast/IdentValuePair.hpp>
#include <veltrix/compiler/core/parser/ast/IfExpr.hpp>
#include <veltrix/compiler/core/parser/ast/IfSection.hpp>
#include <veltrix/compiler/core/parser/ast/ImplicitReference.hpp>
#include <veltrix/compiler/core/parser/ast/ImportStmt.hpp>
#include <veltrix/compiler/core/parser/ast/InitialMode.hpp>
#include <veltrix/compiler/core/parser/ast/InitialSection.hpp>
#include <veltrix/compiler/core/parser/ast/LetExpr.hpp>
#include <veltrix/compiler/core/parser/ast/Literal.hpp>
#include <veltrix/compiler/core/parser/ast/MatrixExpr.hpp>
#include <veltrix/compiler/core/parser/ast/MemberAnnotation.hpp>
#include <veltrix/compiler/core/parser/ast/Mode.hpp>
#include <veltrix/compiler/core/parser/ast/Modechart.hpp>
#include <veltrix/compiler/core/parser/ast/ModechartBlock.hpp>
#include <veltrix/compiler/core/parser/ast/ModechartDeclaration.hpp>
#include <veltrix/compiler/core/parser/ast/Model.hpp>
#include <veltrix/compiler/core/parser/ast/ModelFile.hpp>
#include <veltrix/compiler/core/parser/ast/ModesSection.hpp>
#include <veltrix/compiler/core/parser/ast/Name.hpp>
#include <veltrix/compiler/core/parser/ast/NamedArgument.hpp>
#include <veltrix/compiler/core/parser/ast/NativeFunctionCall.hpp>
#include <veltrix/compiler/core/parser/ast/NumbraFunctionCall.hpp>
#include <veltrix/compiler/core/parser/ast/ObjectArrayElementDecl.hpp>
#include <veltrix/compiler/core/parser/ast/ObjectRef.hpp>
#include <veltrix/compiler/core/parser/ast/OptIdent.hpp>
#include <veltrix/compiler/core/parser/ast/RelativePathVariable.hpp>
#include <veltrix/compiler/core/parser/ast/Subscript.hpp>
#include <veltrix/compiler/core/parser/ast/Through.hpp>
#include <veltrix/compiler/core/parser/ast/ThroughLeaf.hpp>
#include <veltrix/compiler/core/parser/ast/Transition.hpp>
#include <veltrix/compiler/core/parser/ast/TransitionsSection.hpp>
#include <veltrix/compiler/core/parser/ast/VLXFunction.hpp>
#include <veltrix/compiler/core/parser/ast/VLXFunctionFile.hpp>
#include <veltrix/compiler/core/parser/ast/ValueRef.hpp>
#include <veltrix/compiler/core/parser/ast/ValueRefTail.hpp>
#include <veltrix/compiler/core/parser/ast/Variable.hpp>
#include <veltrix/compiler/core/parser/ast/VeltrixFunctionCall.hpp>
#include <veltrix/compiler/core/parser/ast/VeltrixLocalFunctionCall.hpp>
#include <veltrix/compiler/core/parser/ast/WhenClause.hpp>
#include <veltrix/compiler/core/parser/parse/ParseTree.hpp>
#include <veltrix/compiler/core/parser/parse/Token.hpp>

namespace veltrix::compiler::core {

class CvLiteralConverter;

// A whole file as built: alternative 0 a model file, 1 a function file.
using ParsedFile = boost::variant<ModelFile, VLXFunctionFile>;

// Turns parse trees into syntax trees. Every operation takes the parse-tree
// node of what it builds, reads it without changing it, and returns the
// finished node or ends with an exception (a located diagnostic of the
// component "quadrel:veltrix:compiler:core:ast", or an error of the node
// classes and the platform); nothing half built is returned. The builder
// does not change after construction and keeps nothing between calls, so
// any number of threads may build with one builder at once.
//
// Trees of another shape than the parser makes end in the internal
// assertion "Unexpected parse tree." (std::logic_error).
class VELTRIX_CORE_API ASTBuilder {
 public:
  // Without a value converter: calls of concrete_value__ stay variables.
  ASTBuilder();
  // With `converter` (null allowed) for the values of concrete_value__.
  explicit ASTBuilder(std::unique_ptr<vald2::core::ValueTokensToValue> converter);
  explicit ASTBuilder(vald2::core::ValueTokensToValue&& converter);
  // A copy of the other's converter, if it has one.
  ASTBuilder(ASTBuilder const& other);
  ASTBuilder& operator=(ASTBuilder const&) = delete;
  ~ASTBuilder();

  // A whole file: a model file (alternative 0) or a function file
  // (alternative 1). `source` is recorded on the model and every function.
  // A file of statements raises InvalidVlxFile, InvalidVlxModel or
  // InvalidVlxFunction; so does a file of the other kind given to
  // buildModelFile or buildVLXFunctionFile.
  ParsedFile buildVLXFile(ParseTree const& root, FileSource source) const;
  ModelFile buildModelFile(ParseTree const& root, FileSource source) const;
  VLXFunctionFile buildVLXFunctionFile(ParseTree const& root, FileSource source) const;

  // Identifier leaves.
  Ident buildIdent(ParseTree const& terminal) const;
  kerv::core::tmpl::Expressions<Ident> buildIdentList1(ParseTree const& list) const;
  // A dotted type name, a.b.C.
  Name buildTypeSpecifier(ParseTree const& dotted) const;

  // The local functions of a file, each under its name, which must be
  // neither `mainName` (the file's model or main function) nor an earlier
  // one's.
  using LocalFunctions = boost::unordered_map<qdf::NbId, VLXFunction>;

  // Files: the local functions, a function written in the language, one
  // definitions block and its items, the import list. `source` is recorded
  // on every function built.
  LocalFunctions buildVLXFunctions(ParseTree const& list, Ident const& mainName, FileSource source) const;
  VLXFunction buildVLXFunction(ParseTree const& function, FileSource source) const;
  DefinitionsBlock buildDefinitionsBlock(ParseTree const& block) const;
  kerv::core::tmpl::Expressions<FunctionEqnItem> buildFunctionEqnItems(ParseTree const& list) const;
  FunctionEqnItem buildFunctionEqnItem(ParseTree const& item) const;
  std::vector<ImportStmt> buildImports(ParseTree const& list) const;

  // A model (`source` recorded on it), a nested body of a conditional
  // section or a for loop, those two sections and their parts, and the
  // structure summary of a component file.
  Model buildModel(ParseTree const& node, FileSource source) const;
  DeclarativeSections buildDeclarative(ParseTree const& body) const;
  ConditionalSection buildConditionalSection(ParseTree const& node) const;
  std::vector<ElseifSection> buildElseifSections(ParseTree const& list) const;
  ElseifSection buildElseifSection(ParseTree const& node) const;
  ElseSection buildElseSection(ParseTree const& node) const;
  ForLoop buildForLoop(ParseTree const& node) const;
  ComponentStructureInfo extractStructureInfo(ParseTree const& root) const;

  // Parts of a model body: the base class, an annotations block and one of
  // its member annotations.
  ClassInitializer buildClassInitializer(ParseTree const& node) const;
  AnnotationsBlock buildAnnotationsBlock(ParseTree const& node) const;
  MemberAnnotation buildMemberAnnotation(ParseTree const& item) const;

  // A declaration section and its three forms of item; the bare name of an
  // untyped item is its child `position`.
  DeclarationBlock buildDeclarationBlock(ParseTree const& block) const;
  IdListValuePair buildModelItemDecl(ParseTree const& item) const;
  ObjectArrayElementDecl buildObjArrayDecl(ParseTree const& item) const;
  Ident buildUntypedEqnDeclaration(ParseTree const& node, unsigned long position) const;

  // Expressions: any expression node; the parts of if- and let-expressions
  // and matrices; the source range of a node (from its first to its last
  // token); the character vector of a string token.
  Expr buildExpr(ParseTree const& node) const;
  qdf::Range computeRange(ParseTree const& node) const;
  CharacterVectorLiteral toCvLiteral(Token const& token) const;
  IfExpr buildIfExpr(ParseTree const& node) const;
  LetExpr buildLetExpr(ParseTree const& node) const;
  MatrixExpr buildMatrixExpr(ParseTree const& node) const;
  std::vector<Expr> buildMatrixRow(ParseTree const& row) const;
  std::vector<EqnItem> buildEqnItemList(ParseTree const& list) const;
  EqnItem buildEqnItem(ParseTree const& item) const;

  // Names: a name node, its subscript lists and named arguments. The path
  // takes the positions of the identifiers of `node` that form it; ":="
  // raises NoColonEquals unless `allowColonEquals`.
  Variable buildVariable(ParseTree const& node) const;
  std::vector<Subscript> buildSubscripts(ParseTree const& list) const;
  IdSubsPath buildIdSubsPath(ParseTree const& node, std::vector<unsigned long> const& positions) const;
  std::vector<NamedArgument> buildEqnNamedArgs(ParseTree const& list, bool allowColonEquals) const;

  // The reserved references, each from the whole call.
  ValueRef buildValueRef(ParseTree const& call) const;
  boost::optional<ValueRefTail> buildValueRefTail(ParseTree const& tail) const;
  ObjectRef buildObjectRef(ParseTree const& call) const;
  FullPathVariable buildFullPathVariable(ParseTree const& call) const;
  RelativePathVariable buildRelativePathVariable(ParseTree const& call) const;

  // The reserved selections, transitions, calls and values, each from the
  // whole call. A concrete value that cannot be read, or any concrete value
  // without a converter, is the variable the call spells.
  Expr buildMRVIndex(ParseTree const& call) const;
  Expr buildTransitionExpr(ParseTree const& call) const;
  Expr buildModechartEqnExpr(ParseTree const& call) const;
  NativeFunctionCall buildNativeFunctionCall(ParseTree const& call) const;
  NumbraFunctionCall buildNumbraFunctionCall(ParseTree const& call) const;
  VeltrixFunctionCall buildVeltrixFunctionCall(ParseTree const& call) const;
  VeltrixLocalFunctionCall buildVeltrixLocalFunctionCall(ParseTree const& call) const;
  Expr buildConcreteValueExpr(ParseTree const& call) const;

  // An equations block.
  EquationBlock buildEquationBlock(ParseTree const& node) const;

  // A branches block, one through statement and one of its ends; the star
  // of a branch end or a connection argument.
  BranchBlock buildBranchBlock(ParseTree const& node) const;
  Through buildThrough(ParseTree const& node) const;
  ThroughLeaf buildThroughLeaf(ParseTree const& node) const;
  ImplicitReference buildImplicitReference(ParseTree const& node) const;

  // A connections block and one connect statement.
  ConnectionBlock buildConnectionBlock(ParseTree const& node) const;
  Connection buildConnection(ParseTree const& node) const;

  // An events block and one of its when clauses.
  EventBlock buildEventBlock(ParseTree const& node) const;
  WhenClause buildWhenClause(ParseTree const& node) const;

  // A modecharts block, one declaration and its modechart; the sections of
  // a modechart and their entries.
  ModechartBlock buildModechartBlock(ParseTree const& node) const;
  ModechartDeclaration buildModechartDeclaration(ParseTree const& node) const;
  Modechart buildModechart(ParseTree const& node) const;
  ModesSection buildModesSection(ParseTree const& node) const;
  Mode buildMode(ParseTree const& node) const;
  TransitionsSection buildTransitionsSection(ParseTree const& node) const;
  Transition buildTransition(ParseTree const& node) const;
  InitialSection buildInitialSection(ParseTree const& node) const;
  InitialMode buildInitialMode(ParseTree const& node) const;

  // An assert item.
  EqnAssertion buildEqnAssertion(ParseTree const& node) const;

  // Pair forms: name = value and its lists, identifier-list declarations
  // (the list at child `ids`, the value at child `value`), identifier
  // lists with "~" placeholders, field-value arrays.
  IdentValuePair buildIdentValuePair(ParseTree const& pair) const;
  kerv::core::tmpl::Expressions<IdentValuePair> buildIdentValuePairs(ParseTree const& list) const;
  IdListValuePair buildEqnDeclaration(ParseTree const& node, unsigned long ids, unsigned long value) const;
  std::vector<IdListValuePair> buildEqDeclarationList(ParseTree const& list) const;
  kerv::core::tmpl::Expressions<OptIdent> buildIdentList(ParseTree const& list) const;
  OptIdent buildOptIdent(ParseTree const& terminal) const;
  FieldValueArrayExpr buildFieldValueArrayExpr(ParseTree const& node) const;

 private:
  std::unique_ptr<vald2::core::ValueTokensToValue> valueConverter_;
  std::unique_ptr<CvLiteralConverter> literalConverter_;
};

}  // namespace veltrix::compiler::core
