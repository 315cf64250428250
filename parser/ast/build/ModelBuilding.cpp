#include <veltrix/compiler/core/parser/ast/build/ASTBuilder.hpp>
#include <veltrix/compiler/core/parser/ast/build/detail/BuildFunctions.hpp>
#include <veltrix/compiler/core/parser/ast/build/detail/TreeAccess.hpp>
#include <veltrix/compiler/core/parser/parse/detail/ChildPositions.hpp>

namespace veltrix::compiler::core {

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
