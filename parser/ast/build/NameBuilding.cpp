/*
 * Builds names: variables with their dotted paths and arguments, and the reserved pseudo-calls
 * that are written like variables. `build_name` tries the leading identifier against a table of
 * reserved forms and falls back on `buildVariable`, which takes the last identifier with its
 * arguments as the variable proper and hands the earlier ones to `buildIdSubsPath`. In a name node
 * the identifiers, dots, parentheses and argument nodes are siblings, so an identifier is known by
 * its child index and its parentheses are found at fixed offsets from it.
 */
#include <veltrix/compiler/core/parser/ast/NamedArgumentName.hpp>
#include <veltrix/compiler/core/parser/ast/build/ASTBuilder.hpp>
#include <veltrix/compiler/core/parser/ast/build/detail/BuildDiagnostics.hpp>
#include <veltrix/compiler/core/parser/ast/build/detail/BuildFunctions.hpp>
#include <veltrix/compiler/core/parser/ast/build/detail/TreeAccess.hpp>
#include <veltrix/compiler/core/parser/parse/detail/ChildPositions.hpp>

namespace veltrix::compiler::core {
namespace {

namespace diag = quadrel::veltrix::compiler::core::ast;
using NameShape = children::EqnName;

// `buildVariable` passes a vector of std::size_t where `buildIdSubsPath` takes a vector of
// unsigned long, and the two vectors are one type only if this holds. It fails on 64-bit Windows,
// for example, where std::size_t is unsigned long long.
static_assert(std::is_same_v<std::size_t, unsigned long>, "identifier positions pass as unsigned long");

// The reserved pseudo-calls, in the order their names are tried, with their
// builders. The names are those the node classes print under.
struct ReservedForm {
  // A function and not the id itself, so that the constexpr table holds only addresses and a name
  // is fetched when a lookup runs.
  qdf::NbId const& (*name)();
  Expr (*build)(ASTBuilder const&, ParseTree const&);
};

// The first match wins, so a new form needs a row here and a name that no earlier row matches.
constexpr ReservedForm reserved_forms[] = {
    {&FullPathVariable::ctor, &build_as_expr<&ASTBuilder::buildFullPathVariable>},
    {&RelativePathVariable::ctor, &build_as_expr<&ASTBuilder::buildRelativePathVariable>},
    {&ConcreteValueExpr::constructorName, &build_as_expr<&ASTBuilder::buildConcreteValueExpr>},
    {&MRVIndex::ctor, &build_as_expr<&ASTBuilder::buildMRVIndex>},
    {&TransitionExpr::ctor, &build_as_expr<&ASTBuilder::buildTransitionExpr>},
    {&ModechartEqnExpr::ctor, &build_as_expr<&ASTBuilder::buildModechartEqnExpr>},
    {&NativeFunctionCall::ctor, &build_as_expr<&ASTBuilder::buildNativeFunctionCall>},
    {&NumbraFunctionCall::ctor, &build_as_expr<&ASTBuilder::buildNumbraFunctionCall>},
    {&VeltrixFunctionCall::ctor, &build_as_expr<&ASTBuilder::buildVeltrixFunctionCall>},
    {&VeltrixLocalFunctionCall::ctor, &build_as_expr<&ASTBuilder::buildVeltrixLocalFunctionCall>},
    {&ValueRef::ctor, &build_as_expr<&ASTBuilder::buildValueRef>},
    {&ObjectRef::ctor, &build_as_expr<&ASTBuilder::buildObjectRef>},
};

// The "(" EqnArgs ")" after the identifier at `position` of a name.
struct ArgumentList {
  // Both lists are references into the parse tree, which must outlive this struct; only the range
  // is a value.
  ParseTree const& positional;
  ParseTree const& named;
  qdf::Range range;
};

// `position` must be the index of an identifier, and what follows it must be an opening
// parenthesis, so callers first make sure that something other than a dot comes next.
ArgumentList argument_list_after(ParseTree const& name, std::size_t position) {
  if (!ptree::is_token(ptree::child(name, position + NameShape::after_id), TokenId::LP)) ptree::unexpected();
  ParseTree const& arguments =
      ptree::node_child(name, position + NameShape::arguments_after_id, children::EqnArgs::code);
  Token const& open = name.child(position + NameShape::after_id).token();
  Token const& close = ptree::token_child(name, position + NameShape::close_after_id);
  return {ptree::node_child(arguments, children::EqnArgs::positional),
          ptree::node_child(arguments, children::EqnArgs::named), open.range() + close.range()};
}

}  // namespace

// EqnExpr: EqnVariable, by its leading identifier.
Expr build_name(ASTBuilder const& builder, ParseTree const& name) {
  // Only the leading identifier counts: a reserved word after a dot is an ordinary component,
  // while one in front selects its builder whatever follows it.
  qdf::UTableString const& leading = ptree::token_child(name, NameShape::first).text();
  for (ReservedForm const& form : reserved_forms)
    if (matches_reserved_name(leading, form.name().text())) return form.build(builder, name);
  return builder.buildVariable(name);
}

// EqnVariable: Id [( EqnArgs )] {. Id [( EqnArgs )]}: the final identifier,
// its arguments, then the leading path.
Variable ASTBuilder::buildVariable(ParseTree const& node) const {
  // Needed because a caller may pass a child whose kind it has not tested, as `buildEqnNamedArgs`
  // does with the name of an argument.
  if (!ptree::is_node(node, NameShape::code)) ptree::unexpected();
  qdf::Range const range = computeRange(node);
  std::vector<std::size_t> positions = id_child_positions(node);
  if (positions.empty()) ptree::unexpected();
  std::size_t const last = positions.back();
  Ident const id = buildIdent(node.child(last));
  boost::optional<Arguments> tail;
  if (last + 1 < node.count()) {
    // The closing parenthesis must be the last child. In a.b(1) the children are a, dot, b, the
    // parenthesis, the arguments and the closing parenthesis, so `last` is 2 and the count must be
    // 6.
    if (last + NameShape::close_after_id + 1 != node.count()) ptree::unexpected();
    ArgumentList const list = argument_list_after(node, last);
    std::vector<Subscript> const positional = buildSubscripts(list.positional);
    // The tail is set even when the parentheses are empty, which keeps f() distinct from f.
    tail = Arguments(positional, buildEqnNamedArgs(list.named, true), list.range);
  }
  // What remains are the leading components; for a plain x nothing remains and the path is empty.
  positions.pop_back();
  return Variable(id, buildIdSubsPath(node, positions), tail, range);
}

// EqnPositionalArgList: (EqnExpr | :) {, (EqnExpr | :)}
std::vector<Subscript> ASTBuilder::buildSubscripts(ParseTree const& list) const {
  std::vector<Subscript> subscripts;
  for (std::size_t i = 0, n = ptree::count(list); i < n; ++i) {
    ParseTree const& argument = list.child(i);
    // A bare colon has no expression, so only its location is kept.
    if (ptree::is_token(argument, TokenId::COLON))
      subscripts.emplace_back(Subscript::COLON, argument.token().location());
    else
      subscripts.emplace_back(buildExpr(argument));
  }
  return subscripts;
}

// EqnVariable: Id [( EqnPositionalArgList )] . ...: the components at
// `positions`, each with the subscripts written after it.
IdSubsPath ASTBuilder::buildIdSubsPath(ParseTree const& node, std::vector<unsigned long> const& positions) const {
  IdSubsPath path;
  for (unsigned long position : positions) {
    Ident const ident = buildIdent(ptree::child(node, position));
    boost::optional<ParenSubs> subs;
    // What follows a component is either a dot, as in a.b, or its subscripts, as in a(1).b. The
    // count is tested first so that an identifier at the very end of the node does not read past
    // the last child.
    if (position + 1 < node.count() && !ptree::is_token(node.child(position + NameShape::after_id), TokenId::DOT)) {
      ArgumentList const list = argument_list_after(node, position);
      // Named arguments belong to the final identifier only: a.b(i=1) is accepted by
      // `buildVariable`, but a(i=1).b is refused here, at the first token of the named list.
      if (ptree::count(list.named) != 0)
        throw make_ast_exception<diag::UnexpectedNamedArg>(ptree::first_token(list.named).location());
      subs = ParenSubs(buildSubscripts(list.positional), list.range);
    }
    path.push_back(IdParenSubs(ident, subs));
  }
  return path;
}

// EqnNamedArgList: EqnNamedArg {, EqnNamedArg}; EqnNamedArg: EqnVariable (=
// | :=) EqnExpr: the value, the operator, then the name.
std::vector<NamedArgument> ASTBuilder::buildEqnNamedArgs(ParseTree const& list, bool allowColonEquals) const {
  using Arg = children::EqnNamedArg;
  std::vector<NamedArgument> arguments;
  for (std::size_t i = 0, n = ptree::count(list); i < n; ++i) {
    ParseTree const& argument = ptree::node_child(list, i, Arg::code);
    // Built before the operator is tested, so an error within the value is raised ahead of a
    // refused ":=".
    Expr const value = buildExpr(ptree::child(argument, Arg::value));
    Token const& op = ptree::token_child(argument, Arg::op);
    bool const colonEquals = op.code() == TokenId::COLONEQUALS;
    if (colonEquals && !allowColonEquals) throw make_ast_exception<diag::NoColonEquals>(op.location());
    ParseTree const& name = ptree::child(argument, Arg::name);
    // Of the reserved forms only the value reference is recognised as an argument's name; a name
    // that starts with any other reserved word is built as a plain variable.
    NamedArgumentName const built = matches_reserved_name(ptree::first_token(name).text(), ValueRef::ctor().text())
                                        ? NamedArgumentName(buildValueRef(name))
                                        : NamedArgumentName(buildVariable(name));
    arguments.emplace_back(built, value, colonEquals);
  }
  return arguments;
}

}  // namespace veltrix::compiler::core
