/*
 * Builds the declaration sections of a model, one DeclarationBlock for each section node. The
 * block's keyword decides the member type, and each item is sent by its node code to the builder
 * for a name with a value, an array element with indices, or a name alone. Identifiers and values
 * come from the shared buildIdent, buildIdentList and buildExpr, and the rules on names and
 * indices that go beyond the node shapes are checked here.
 */
#include <bedrock/core/diag.hpp>
#include <veltrix/compiler/core/parser/ast/ExprPrinter.hpp>
#include <veltrix/compiler/core/parser/ast/build/ASTBuilder.hpp>
#include <veltrix/compiler/core/parser/ast/build/detail/BuildDiagnostics.hpp>
#include <veltrix/compiler/core/parser/ast/build/detail/BuildFunctions.hpp>
#include <veltrix/compiler/core/parser/ast/build/detail/TreeAccess.hpp>
#include <veltrix/compiler/core/parser/parse/detail/ChildPositions.hpp>

namespace veltrix::compiler::core {
namespace {

namespace diag = quadrel::veltrix::compiler::core::ast;

// One item of a declaration section, by its node code.
DeclarationItem build_declaration_item(ASTBuilder const& builder, ParseTree const& item) {
  // The three codes exclude each other, so the order of the tests does not affect the result.
  if (ptree::is_node(item, children::ModelItemDeclaration::code))
    return DeclarationItem(builder.buildModelItemDecl(item));
  if (ptree::is_node(item, children::ObjectArrayItemDeclaration::code))
    return DeclarationItem(builder.buildObjArrayDecl(item));
  if (ptree::is_node(item, children::ModelItemUntypedDeclaration::code))
    return DeclarationItem(builder.buildUntypedEqnDeclaration(item, children::ModelItemUntypedDeclaration::name));
  // Reaching this point means the tree holds an item of an unexpected kind, not that the user
  // wrote a bad declaration, so it terminates instead of throwing a located diagnostic.
  BEDROCK_TERMINATE(assertion_text::invalid_non_terminal_item);
}

}  // namespace

// ModelDeclarationBlock: keyword [( EqnAvPairs )] {item} END: the member
// type from the keyword, the attributes before the items.
DeclarationBlock ASTBuilder::buildDeclarationBlock(ParseTree const& block) const {
  using Shape = children::ModelDeclarationBlock;
  Token const& keyword = ptree::token_child(block, Shape::keyword);
  MemberType::Value const type = DeclarationBlock::declarationType(keyword.code());
  kerv::core::tmpl::Expressions<IdentValuePair> const attributes =
      buildIdentValuePairs(ptree::node_child(block, Shape::attributes));
  ParseTree const& list = ptree::node_child(block, Shape::items);
  kerv::core::tmpl::Expressions<DeclarationItem> items;
  // A section without items gives an empty list, and the block is still built with its type and
  // attributes.
  for (std::size_t i = 0, n = list.count(); i < n; ++i) items.push_back(build_declaration_item(*this, list.child(i)));
  return DeclarationBlock(type, attributes, items, keyword.location());
}

// ModelItemDeclaration: IdOrKeywordAsId (= | :=) EqnExpr
//                     | [ IdTList ] (= | :=) EqnExpr
// The value before the operator; at least one identifier that is not "~".
IdListValuePair ASTBuilder::buildModelItemDecl(ParseTree const& item) const {
  using Shape = children::ModelItemDeclaration;
  kerv::core::tmpl::Expressions<OptIdent> const ids = buildIdentList(ptree::node_child(item, Shape::ids));
  Expr const value = buildExpr(ptree::child(item, Shape::value));
  // Keeps which operator was written: x = 1 gives false and x := 1 gives true.
  bool const colonEquals = ptree::token_child(item, Shape::op).code() == TokenId::COLONEQUALS;
  IdListValuePair pair(ids, value, colonEquals);
  // Runs on the finished pair, so an error inside the value is reported before a list such as [~,
  // ~] is judged.
  require_effective_ids(pair);
  return pair;
}

// ObjectArrayItemDeclaration: Id ( EqnExprList ) = EqnExpr: every index a
// plain identifier, tested in order before the value is built.
ObjectArrayElementDecl ASTBuilder::buildObjArrayDecl(ParseTree const& item) const {
  using Shape = children::ObjectArrayItemDeclaration;
  Ident const name = buildIdent(ptree::child(item, Shape::name));
  ParseTree const& indices = ptree::node_child(item, Shape::indices);
  kerv::core::tmpl::Expressions<Ident> indexIds;
  for (std::size_t i = 0, n = indices.count(); i < n; ++i) {
    Expr const index = buildExpr(indices.child(i));
    // The kind is tested first because get<Variable> is meant for an expression that holds a
    // Variable. In x(i, 2) = y the i passes and is stored, then the 2 fails the first test and is
    // reported at its own location.
    if (index.id() != Expr::index_of<Variable> || !index.get<Variable>().isID())
      throw make_ast_exception<diag::ArrayDeclIndexExpr>(expr_location(index), to_user_string(index));
    indexIds.push_back(index.get<Variable>().id());
  }
  Expr const value = buildExpr(ptree::child(item, Shape::value));
  return ObjectArrayElementDecl(IdParenIds(name, indexIds), value);
}

// ModelItemUntypedDeclaration: IdOrKeywordAsId
Ident ASTBuilder::buildUntypedEqnDeclaration(ParseTree const& node, unsigned long position) const {
  // The caller passes the child position, so this method does not depend on one node shape;
  // build_declaration_item passes that of the untyped declaration's name.
  return buildIdent(ptree::child(node, position));
}

}  // namespace veltrix::compiler::core
