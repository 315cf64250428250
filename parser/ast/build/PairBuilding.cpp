/*
 * Builds pairs of a name and a value, equation declarations with one or more names on the left,
 * and the identifier lists these use. The list methods build their children one by one in source
 * order through the single-item methods, and values go through `buildExpr`. An empty list gives an
 * empty result, and repeated names are neither merged nor refused here.
 */
#include <veltrix/compiler/core/parser/ast/build/ASTBuilder.hpp>
#include <veltrix/compiler/core/parser/ast/build/detail/BuildFunctions.hpp>
#include <veltrix/compiler/core/parser/ast/build/detail/TreeAccess.hpp>
#include <veltrix/compiler/core/parser/parse/detail/ChildPositions.hpp>

namespace veltrix::compiler::core {

// EqnAvPair: Id = EqnExpr: located at its last token; the value before the
// name.
IdentValuePair ASTBuilder::buildIdentValuePair(ParseTree const& pair) const {
  using Shape = children::NameValuePair;
  // For x = 3 this is the location of 3, not of x, so a message placed at the pair points to the
  // end of its value.
  qdf::Location const location = ptree::last_token(pair).location();
  Expr const value = buildExpr(ptree::child(pair, Shape::value));
  return IdentValuePair(buildIdent(ptree::child(pair, Shape::name)), value, location);
}

// EqnAvPairs: EqnAvPair {, EqnAvPair}
kerv::core::tmpl::Expressions<IdentValuePair> ASTBuilder::buildIdentValuePairs(ParseTree const& list) const {
  kerv::core::tmpl::Expressions<IdentValuePair> pairs;
  for (std::size_t i = 0, n = ptree::count(list); i < n; ++i) pairs.push_back(buildIdentValuePair(list.child(i)));
  return pairs;
}

// EqnDecl: [ IdTList ] = EqnExpr | Id = EqnExpr: at least one identifier
// that is not "~", tested after the value is built.
IdListValuePair ASTBuilder::buildEqnDeclaration(ParseTree const& node, unsigned long ids, unsigned long value) const {
  // `ids` and `value` are child positions, not contents, which lets one method serve nodes that
  // hold these parts at different places.
  kerv::core::tmpl::Expressions<OptIdent> const names = buildIdentList(ptree::child(node, ids));
  IdListValuePair pair(names, buildExpr(ptree::child(node, value)), false);
  // In [~, ~] = f(x) the right side has been built by now, so an error inside f(x) is raised
  // before the one for having no real name.
  require_effective_ids(pair);
  return pair;
}

// EqnDecls: EqnDecl {; EqnDecl}
std::vector<IdListValuePair> ASTBuilder::buildEqDeclarationList(ParseTree const& list) const {
  using Decl = children::EqnDecl;
  std::vector<IdListValuePair> declarations;
  for (std::size_t i = 0, n = ptree::count(list); i < n; ++i) {
    IdListValuePair declaration = buildEqnDeclaration(ptree::node_child(list, i, Decl::code), Decl::ids, Decl::value);
    append_out_of_line(declarations, std::move(declaration));
  }
  return declarations;
}

// IdTList: IDT {, IDT}
kerv::core::tmpl::Expressions<OptIdent> ASTBuilder::buildIdentList(ParseTree const& list) const {
  kerv::core::tmpl::Expressions<OptIdent> ids;
  // A "~" keeps its place: [a, ~, b] gives three entries, so an entry's index still matches its
  // position on the left side.
  for (std::size_t i = 0, n = ptree::count(list); i < n; ++i) ids.push_back(buildOptIdent(list.child(i)));
  return ids;
}

// IDT: IdOrKeywordAsId | ~
OptIdent ASTBuilder::buildOptIdent(ParseTree const& terminal) const { return to_opt_ident(ptree::token(terminal)); }

// EqnExpr: { EqnAvPairs }
FieldValueArrayExpr ASTBuilder::buildFieldValueArrayExpr(ParseTree const& node) const {
  qdf::Range const range = computeRange(node);
  return FieldValueArrayExpr(buildIdentValuePairs(ptree::child(node, children::FieldValueArray::pairs)), range);
}

}  // namespace veltrix::compiler::core
