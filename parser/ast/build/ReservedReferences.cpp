/*
 * Turns reserved calls written as ordinary function-call syntax into the reference and path nodes
 * of the AST. The builders share one gate, which hands over the positional arguments or null, and
 * test the shape before they read an argument as a particular kind of node. Value and object
 * references take a name node whose subscripts must evaluate to concrete indices. Full and
 * relative paths go through built subscripts instead: the leading ones have fixed roles and the
 * rest become the variable's own subscripts. A value reference may also carry a tail, which is
 * built on its own and reports errors at its own position.
 */
#include <cmath>
#include <optional>
#include <veltrix/compiler/core/parser/ast/UniquePathConversions.hpp>
#include <veltrix/compiler/core/parser/ast/ValueRefConversions.hpp>
#include <veltrix/compiler/core/parser/ast/build/ASTBuilder.hpp>
#include <veltrix/compiler/core/parser/ast/build/detail/BuildDiagnostics.hpp>
#include <veltrix/compiler/core/parser/ast/build/detail/BuildFunctions.hpp>
#include <veltrix/compiler/core/parser/ast/build/detail/ReservedArguments.hpp>
#include <veltrix/compiler/core/parser/ast/build/detail/TreeAccess.hpp>
#include <veltrix/compiler/core/parser/parse/detail/ChildPositions.hpp>

namespace veltrix::compiler::core {
namespace {

namespace diag = quadrel::veltrix::compiler::core::ast;
using NameShape = children::EqnName;
using namespace reserved_arguments;

// The positional arguments of a reserved call written f(...) without named
// arguments; none for any other shape.
ParseTree const* positional_only(ParseTree const& call) {
  if (!ptree::is_call(call) || ptree::count(ptree::call_named(call)) != 0) return nullptr;
  return &ptree::call_positional(call);
}

// The components of a name as evaluated positions: none when a subscript is
// no concrete value.
boost::optional<kerv::core::tmpl::Expressions<IdValueIndices>> reference_path(ASTBuilder const& builder,
                                                                              ParseTree const& name) {
  std::vector<std::size_t> const positions = id_child_positions(name);
  // The caller for value references takes the last component and all before it, so a name without
  // components must stop here.
  if (positions.empty()) ptree::unexpected();
  return to_idvalueindicespath(builder.buildIdSubsPath(name, positions));
}

// The subscripts after the leading arguments of a path call, with the range
// of the whole argument list; none when there are none.
boost::optional<ParenSubs> trailing_subscripts(ASTBuilder const& builder, std::vector<Subscript> const& subscripts,
                                               std::size_t leading, ParseTree const& arguments) {
  // With leading = 2, three subscripts give a list of one, while exactly two give none rather than
  // an empty list.
  if (subscripts.size() <= leading) return boost::none;
  return ParenSubs(std::vector<Subscript>(subscripts.begin() + static_cast<std::ptrdiff_t>(leading), subscripts.end()),
                   builder.computeRange(arguments));
}

// A whole number from 1 to 2^64 - 1 written as a number literal.
std::optional<unsigned long> relative_depth(Subscript const& subscript) {
  // The pointer is null when the subscript holds no expression, so it is tested before the kind is
  // read.
  Expr const* const expr = subscript.expr().get();
  if (!expr || expr->id() != Expr::index_of<NumberLiteral>) return std::nullopt;
  double const depth = expr->get<NumberLiteral>().value().number();
  // 2^64 is exact as a double but 2^64 - 1 is not, so the upper bound is exclusive.
  constexpr double beyond = 18446744073709551616.0;  // 2^64
  // The negated range test also turns away NaN, for which both comparisons are false. 0.5 passes
  // the range but differs from its floor, 0; 3.0 passes both tests and gives 3. The cast below
  // relies on this check, since converting an out-of-range double is undefined.
  if (!(depth > 0 && depth < beyond) || depth != std::floor(depth)) return std::nullopt;
  return static_cast<unsigned long>(depth);
}

}  // namespace

// internal_value_ref__(EqnVariable) | internal_value_ref__(EqnVariable, Tail)
ValueRef ASTBuilder::buildValueRef(ParseTree const& call) const {
  using Args = ValueRefArgs;
  ParseTree const* const arguments = positional_only(call);
  // The order matters: null is ruled out before counting, and the count before the path argument
  // is read.
  if (!arguments || ptree::count(*arguments) < Args::least || ptree::count(*arguments) > Args::most ||
      !ptree::is_node(arguments->child(Args::path), NameShape::code))
    throw make_invalid_value_ref_syntax(call);
  auto const path = reference_path(*this, arguments->child(Args::path));
  // The final identifier may have no subscripts here, as those belong in the tail argument: a(2).b
  // is accepted, a.b(1) is not.
  if (!path || path->back().indices()) throw make_invalid_value_ref_syntax(call);
  // For a(2).b this keeps a(2), and b becomes the identifier; for a lone b it is empty.
  kerv::core::tmpl::Expressions<IdValueIndices> const leading(path->begin(), path->end() - 1);
  boost::optional<ValueRefTail> const tail =
      arguments->count() > Args::tail ? buildValueRefTail(arguments->child(Args::tail)) : boost::none;
  return ValueRef(path->back().ident(), leading, tail, boost::none, computeRange(call));
}

// Tail: internal_value_ref_id_tail__(Id) | Name(EqnPositionalArgList): the
// diagnostic at the tail's own first token.
boost::optional<ValueRefTail> ASTBuilder::buildValueRefTail(ParseTree const& tail) const {
  auto const malformed = [&tail] {
    return make_ast_exception<diag::InvalidValueRefSyntax>(ptree::first_token(tail).location());
  };
  ParseTree const* const arguments = positional_only(tail);
  if (!arguments) throw malformed();
  // Any name other than the reserved one selects the subscript form. The name itself is not kept,
  // only its arguments.
  if (!matches_reserved_name(ptree::token_child(tail, NameShape::first).text(), ValueRef::idTailCtor().text()))
    return ValueRefTail(ParenSubs(buildSubscripts(*arguments), computeRange(tail)));
  if (ptree::count(*arguments) != IdTailArgs::count ||
      !ptree::is_node(arguments->child(IdTailArgs::id), NameShape::code))
    throw malformed();
  Variable const id = buildVariable(arguments->child(IdTailArgs::id));
  // A name node can be more than a bare identifier, so this is tested before the identifier is
  // taken.
  if (!id.isID()) throw malformed();
  return ValueRefTail(id.id());
}

// internal_object_ref__(EqnVariable)
ObjectRef ASTBuilder::buildObjectRef(ParseTree const& call) const {
  ParseTree const* const arguments = positional_only(call);
  using Args = ObjectRefArgs;
  if (!arguments || ptree::count(*arguments) != Args::count ||
      !ptree::is_node(arguments->child(Args::path), NameShape::code))
    throw make_invalid_object_ref_syntax(call);
  auto const path = reference_path(*this, arguments->child(Args::path));
  // Unlike in a value reference, the last component may keep its indices, so a(2).b(1) is accepted
  // whole.
  if (!path) throw make_invalid_object_ref_syntax(call);
  return ObjectRef(kerv::core::tmpl::Expressions1<IdValueIndices>(*path), boost::none, computeRange(call));
}

// internal_full_path__(Paths {, Subscript})
FullPathVariable ASTBuilder::buildFullPathVariable(ParseTree const& call) const {
  ParseTree const* const arguments = positional_only(call);
  if (!arguments) throw make_at_reserved_identifier<diag::InvalidFullPathVariableSyntax>(call);
  std::vector<Subscript> const subscripts = buildSubscripts(*arguments);
  // Without any argument, the read of the paths throws std::out_of_range.
  Subscript const& paths = subscripts.at(FullPathArgs::paths);
  // A colon carries no expression, so it must be refused before the dereference below.
  if (paths.type() == Subscript::COLON) throw make_at_reserved_identifier<diag::InvalidFullPathVariableSyntax>(call);
  return FullPathVariable(to_unique_paths(*paths.expr()),
                          trailing_subscripts(*this, subscripts, FullPathArgs::subscripts, *arguments), boost::none,
                          computeRange(call));
}

// internal_relative_path__(Depth, Id {, Subscript})
RelativePathVariable ASTBuilder::buildRelativePathVariable(ParseTree const& call) const {
  auto const malformed = [&call] { return make_at_reserved_identifier<diag::InvalidRelativePathVariableSyntax>(call); };
  ParseTree const* const arguments = positional_only(call);
  if (!arguments) throw malformed();
  // Subscripts are built before they are counted, so an error raised inside an argument comes
  // ahead of the one for too few arguments.
  std::vector<Subscript> const subscripts = buildSubscripts(*arguments);
  using Args = RelativePathArgs;
  // The unchecked indexing below depends on this count.
  if (subscripts.size() < Args::subscripts) throw malformed();
  std::optional<unsigned long> const depth = relative_depth(subscripts[Args::depth]);
  if (!depth) throw malformed();
  Expr const* const name = subscripts[Args::name].expr().get();
  // The kind is tested before the variable is read, and the variable must be a bare identifier.
  if (!name || name->id() != Expr::index_of<Variable> || !name->get<Variable>().isID()) throw malformed();
  // The depth is at least 1 here, because relative_depth gives none for zero, negative or
  // fractional numbers.
  return RelativePathVariable(qdf::Positive<unsigned long>(*depth), name->get<Variable>().id().id(),
                              trailing_subscripts(*this, subscripts, Args::subscripts, *arguments), computeRange(call));
}

}  // namespace veltrix::compiler::core
