#include <boost/lexical_cast.hpp>
#include <qdf/AsciiString.hpp>
#include <utility>
#include <vald2/core/ValueToken.hpp>
#include <veltrix/compiler/core/parser/ast/CallConversions.hpp>
#include <veltrix/compiler/core/parser/ast/build/ASTBuilder.hpp>
#include <veltrix/compiler/core/parser/ast/build/detail/BuildDiagnostics.hpp>
#include <veltrix/compiler/core/parser/ast/build/detail/BuildFunctions.hpp>
#include <veltrix/compiler/core/parser/ast/build/detail/ReservedArguments.hpp>
#include <veltrix/compiler/core/parser/ast/build/detail/TreeAccess.hpp>
#include <veltrix/compiler/core/parser/parse/detail/ChildPositions.hpp>

namespace veltrix::compiler::core {
namespace {

using namespace reserved_arguments;

// The shape tests of the reserved selections, transitions and calls. Their
// names are ordinary identifiers, so any text may hold them in any shape;
// every shape other than the one their nodes print as is
// InvalidFunctionCallSyntax at the reserved identifier.
void require(bool shapeHolds, ParseTree const& call) {
  if (!shapeHolds) throw make_invalid_function_call_syntax(call);
}

// The positional arguments of a call written f(...) with at least `least`
// of them; the call's own named arguments are not read.
ParseTree const& call_arguments(ParseTree const& call, std::size_t least) {
  require(ptree::is_call(call), call);
  ParseTree const& arguments = ptree::call_positional(call);
  require(ptree::count(arguments) >= least, call);
  return arguments;
}

// A lone ":" would be built as the default expression, time.
bool is_lone_colon(ParseTree const& argument) { return ptree::is_token(argument, TokenId::COLON); }

bool is_single_token(ParseTree const& argument) { return !ptree::is_node(argument); }

// An argument that must be a name, as the callee of a call.
ParseTree const& name_argument(ParseTree const& call, ParseTree const& arguments, std::size_t position) {
  ParseTree const& argument = arguments.child(position);
  require(ptree::is_node(argument, children::EqnName::code), call);
  return argument;
}

std::string token_text(ParseTree const& argument) {
  qdf::UTableString const& text = argument.token().text();
  return narrow_text(text.data(), text.size());
}

// A callee as a dotted path and its positional arguments, if it was written
// with an argument list; named arguments and colons have no place there.
struct Callee {
  qdf::BasicNbIdPath<1> path;
  boost::optional<std::vector<Expr>> arguments;
};

Callee callee_of(Variable const& variable, ParseTree const& call) {
  auto const pathTail = to_pathtailpair(variable);
  require(pathTail.has_value(), call);
  if (!pathTail->second) return {pathTail->first, boost::none};
  auto const arguments = to_functioncall_args(*pathTail->second);
  require(arguments && arguments->second.empty(), call);
  return {pathTail->first, arguments->first};
}

// The value tokens of the arguments of concrete_value__: quoted texts of
// ASCII and numbers; none for anything else.
boost::optional<std::vector<vald2::core::ValueToken>> value_tokens(ParseTree const& arguments) {
  std::vector<vald2::core::ValueToken> tokens;
  for (std::size_t i = 0, n = ptree::count(arguments); i < n; ++i) {
    ParseTree const& argument = arguments.child(i);
    if (ptree::is_token(argument, TokenId::STRING)) {
      std::u16string_view const quoted = argument.token().text().view();
      if (quoted.size() < 2) ptree::unexpected();
      std::u16string_view const text = quoted.substr(1, quoted.size() - 2);
      if (!qdf::detail::AsciiStringCheck::valid(text)) return boost::none;
      tokens.emplace_back(vald2::core::StringValueToken(narrow_text(text.data(), text.size())));
    } else if (boost::optional<std::string> number = numeric_value_text(argument)) {
      tokens.emplace_back(vald2::core::NumericValueToken(std::move(*number)));
    } else {
      return boost::none;
    }
  }
  return tokens;
}

}  // namespace

// internal_mrv_index__(EqnExpr, NUMBER, NUMBER)
Expr ASTBuilder::buildMRVIndex(ParseTree const& call) const {
  ParseTree const& arguments = call_arguments(call, MRVIndexArgs::count);
  ParseTree const& selected = arguments.child(MRVIndexArgs::expr);
  ParseTree const& index = arguments.child(MRVIndexArgs::rvIndex);
  ParseTree const& count = arguments.child(MRVIndexArgs::numRvs);
  require(!is_lone_colon(selected) && is_single_token(index) && is_single_token(count), call);
  Expr const expr = buildExpr(selected);
  unsigned long const rvIndex = boost::lexical_cast<unsigned long>(token_text(index));
  unsigned long const numRvs = boost::lexical_cast<unsigned long>(token_text(count));
  return MRVIndex(expr, rvIndex, numRvs, computeRange(call));
}

// internal_transition_expr__(EqnExpr, EqnExpr)
Expr ASTBuilder::buildTransitionExpr(ParseTree const& call) const {
  ParseTree const& arguments = call_arguments(call, TransitionArgs::count);
  ParseTree const& transition = arguments.child(TransitionArgs::expr);
  ParseTree const& preCondition = arguments.child(TransitionArgs::preCondition);
  require(!is_lone_colon(transition) && !is_lone_colon(preCondition), call);
  Expr const expr = buildExpr(transition);
  return TransitionExpr(expr, buildExpr(preCondition));
}

// internal_modechart_eqn_expr__(EqnIfExpr): any other expression raises
// qdf::BadGet naming IfExpr.
Expr ASTBuilder::buildModechartEqnExpr(ParseTree const& call) const {
  Expr const expr = buildExpr(call_arguments(call, ModechartEqnArgs::count).child(ModechartEqnArgs::expr));
  return ModechartEqnExpr(expr.get<IfExpr>());
}

// internal_native_function_call__(EqnVariable)
NativeFunctionCall ASTBuilder::buildNativeFunctionCall(ParseTree const& call) const {
  ParseTree const& arguments = call_arguments(call, CallArgs::count);
  auto converted = to_nativefunctioncall(buildVariable(name_argument(call, arguments, CallArgs::callee)));
  require(converted.has_value(), call);
  return std::move(*converted);
}

// internal_numbra_function_call__(EqnVariable, Flag, Flag, Flag), each flag
// one token, set when it reads 1.
NumbraFunctionCall ASTBuilder::buildNumbraFunctionCall(ParseTree const& call) const {
  using Args = NumbraCallArgs;
  ParseTree const& arguments = call_arguments(call, Args::count);
  ParseTree const& callee = name_argument(call, arguments, Args::callee);
  for (std::size_t flag : {Args::isEnum, Args::dottedEnum, Args::evalCompileTime})
    require(is_single_token(arguments.child(flag)), call);
  Callee const target = callee_of(buildVariable(callee), call);
  auto const flag = [&arguments](std::size_t position) {
    return arguments.child(position).token().text().view() == u"1";
  };
  bool const isEnum = flag(Args::isEnum);
  bool const dottedEnum = flag(Args::dottedEnum);
  bool const evalCompileTime = flag(Args::evalCompileTime);
  if (!target.arguments)
    return NumbraFunctionCall(target.path, isEnum, dottedEnum, evalCompileTime, computeRange(call));
  return NumbraFunctionCall(target.path, *target.arguments, isEnum, dottedEnum, evalCompileTime, computeRange(call));
}

// internal_veltrix_function_call__(EqnVariable)
VeltrixFunctionCall ASTBuilder::buildVeltrixFunctionCall(ParseTree const& call) const {
  ParseTree const& arguments = call_arguments(call, CallArgs::count);
  Callee const target = callee_of(buildVariable(name_argument(call, arguments, CallArgs::callee)), call);
  if (!target.arguments) return VeltrixFunctionCall(target.path, computeRange(call));
  return VeltrixFunctionCall(target.path, *target.arguments, computeRange(call));
}

// internal_veltrix_local_function_call__(EqnVariable, Id [( Arguments )]):
// the qualifying path, then the local function.
VeltrixLocalFunctionCall ASTBuilder::buildVeltrixLocalFunctionCall(ParseTree const& call) const {
  ParseTree const& arguments = call_arguments(call, LocalCallArgs::count);
  ParseTree const& qualifier = name_argument(call, arguments, LocalCallArgs::path);
  ParseTree const& local = name_argument(call, arguments, LocalCallArgs::function);
  Variable const path = buildVariable(qualifier);
  Variable const function = buildVariable(local);
  require(function.leadingPath().empty(), call);
  Callee const qualifying = callee_of(path, call);
  Callee const target = callee_of(function, call);
  require(!qualifying.arguments, call);
  qdf::NbId const& fcnId = function.id().id();
  if (!target.arguments) return VeltrixLocalFunctionCall(qualifying.path, fcnId, computeRange(call));
  return VeltrixLocalFunctionCall(qualifying.path, fcnId, *target.arguments, computeRange(call));
}

// concrete_value__(ValueToken {, ValueToken}): the value the converter reads
// from the arguments, else the call as a variable.
Expr ASTBuilder::buildConcreteValueExpr(ParseTree const& call) const {
  if (valueConverter_ && ptree::is_call(call) && ptree::count(ptree::call_named(call)) == 0)
    if (auto const tokens = value_tokens(ptree::call_positional(call)))
      if (auto const value = (*valueConverter_)(*tokens)) return ConcreteValueExpr(*value, computeRange(call));
  return buildVariable(call);
}

}  // namespace veltrix::compiler::core
