/*
 * Builds an assert item from its parse node and enforces the rules on its arguments.
 * buildEqnAssertion first turns the positional and named arguments into syntax nodes, then checks
 * the count, the predicate, the message and the action in that order, so the earliest broken rule
 * decides the diagnostic. The message forms are told apart by argument count and expression kind;
 * a message(...) call has its further arguments converted by to_message_argument, which passes
 * variables on to text_reference.
 */
#include <qdf/MessageId.hpp>
#include <type_traits>
#include <veltrix/compiler/core/parser/ast/CallConversions.hpp>
#include <veltrix/compiler/core/parser/ast/ExprPrinter.hpp>
#include <veltrix/compiler/core/parser/ast/NamedArgumentName.hpp>
#include <veltrix/compiler/core/parser/ast/build/ASTBuilder.hpp>
#include <veltrix/compiler/core/parser/ast/build/detail/BuildDiagnostics.hpp>
#include <veltrix/compiler/core/parser/ast/build/detail/BuildFunctions.hpp>
#include <veltrix/compiler/core/parser/ast/build/detail/TreeAccess.hpp>
#include <veltrix/compiler/core/parser/parse/detail/ChildPositions.hpp>

namespace veltrix::compiler::core {
namespace {

namespace diag = quadrel::veltrix::compiler::core::ast;

// The predicate and up to two message arguments; more is too many.
constexpr std::size_t max_positional_arguments = 3;

bool is_cv_literal(Expr const& expr) { return expr.id() == Expr::index_of<CharacterVectorLiteral>; }

std::u16string const& cv_text(Expr const& expr) { return expr.get<CharacterVectorLiteral>().value(); }

// The call `variable` spells when its name is the one identifier `name` and
// it has no named arguments; none otherwise.
boost::optional<NativeFunctionCall> reserved_call(Variable const& variable, qdf::NbId const& name) {
  boost::optional<NativeFunctionCall> call = to_nativefunctioncall(variable);
  // The path size is tested before its first element is read. A dotted name, another identifier or
  // a named argument makes the call an ordinary one, reported as none.
  if (!call || call->path().size() != 1 || call->path()[0] != name || !call->namedArgs().empty()) return boost::none;
  return call;
}

// The message ID a character-vector literal spells; a text that spells
// none, or only the empty ID, is InvalidAssertErrorID.
qdf::MessageId message_id(Expr const& literal) {
  boost::optional<qdf::MessageId> const id = qdf::MessageId::make(std::u16string_view(cv_text(literal)));
  // The optional must be tested first, since id->empty() and the later dereference need a value.
  if (!id || id->empty())
    throw make_ast_exception<diag::InvalidAssertErrorID>(expr_location(literal), cv_text(literal));
  return *id;
}

// message(ID, argument, ...)
EqnAssertion::MessageObject message_object(Variable const& variable) {
  boost::optional<NativeFunctionCall> const call = reserved_call(variable, EqnAssertion::MessageObject::ctor());
  // The empty test protects front(). The first argument has to be a literal because message_id
  // reads its text without checking the kind again.
  if (!call || call->posArgs().empty() || !is_cv_literal(call->posArgs().front()))
    throw make_ast_exception<diag::InvalidMessageObject>(variable.location());
  std::vector<Expr> const& arguments = call->posArgs();
  // The ID is validated before the remaining arguments are converted, so when both are wrong the
  // ID is reported.
  qdf::MessageId const id = message_id(arguments.front());
  std::vector<EqnAssertion::MessageArgument> parts;
  // Starts after the ID, so three arguments give one ID and two parts, in source order; an ID
  // alone gives no parts.
  for (auto argument = arguments.begin() + 1; argument != arguments.end(); ++argument)
    parts.push_back(to_message_argument(*argument));
  return EqnAssertion::MessageObject(id, parts);
}

// The message arguments after the predicate: none, a text, message(...), or
// an ID and a text.
EqnAssertion::Message assertion_message(std::vector<Expr> const& arguments) {
  if (arguments.empty()) return EqnAssertion::NoMessage();
  // A lone literal is taken as the text even if it looks like an ID. Only with two literals does
  // the first become the ID.
  if (arguments.size() == 1 && is_cv_literal(arguments[0]))
    return EqnAssertion::PreformattedMessage(qdf::detail::MessageIdCheck::make(std::u16string_view()),
                                             std::u16string(cv_text(arguments[0])));
  // Once the lone argument is a variable it must be a valid message(...) call: message_object
  // raises its own diagnostic instead of falling through to the one below.
  if (arguments.size() == 1 && arguments[0].id() == Expr::index_of<Variable>)
    return message_object(arguments[0].get<Variable>());
  if (arguments.size() == 2 && is_cv_literal(arguments[0]) && is_cv_literal(arguments[1]))
    return EqnAssertion::PreformattedMessage(message_id(arguments[0]), std::u16string(cv_text(arguments[1])));
  // Reading arguments[0] is valid here because the empty list returned at the top.
  throw make_ast_exception<diag::InvalidAssertMessage>(expr_location(arguments[0]));
}

// Action = expression, Warn = true or Warn = false.
boost::optional<Expr> assertion_action(std::vector<NamedArgument> const& named, Token const& keyword) {
  if (named.empty()) return boost::none;
  if (named.size() > 1) throw make_ast_exception<diag::InvalidNumberOfNamedArgsForAssert>(keyword.location());
  Expr const name = to_expr(named.front().name());
  // The printed name is needed both for the diagnostic below and for the comparisons with Action
  // and Warn.
  std::u16string const nameText = to_string(name);
  if (name.id() != Expr::index_of<Variable> || !name.get<Variable>().isID())
    throw make_ast_exception<diag::InvalidNamedArg>(expr_location(name), nameText);
  Expr const& value = named.front().value();
  std::u16string const valueText = to_string(value);
  if (nameText == u"Action") {
    // The bare truth values belong to Warn, so Action = true is rejected here, while another
    // expression is kept unevaluated.
    if (valueText == u"true" || valueText == u"false")
      throw make_ast_exception<diag::InvalidValueForAssertAction>(expr_location(value));
    return value;
  }
  if (nameText == u"Warn") {
    // Both the kind and the printed text must match: an expression that is not a variable is
    // refused whatever it prints as.
    if (value.id() != Expr::index_of<Variable> || (valueText != u"true" && valueText != u"false"))
      throw make_ast_exception<diag::InvalidValueForWarn>(expr_location(value));
    // Warn is translated into an action value: Warn = false yields Error. The resulting expression
    // is made here, not read from the source, so it gets a default range.
    EqnAssertion::ActionType const action = valueText == u"true" ? EqnAssertion::Warn : EqnAssertion::Error;
    return Expr(ConcreteValueExpr(EqnAssertion::toValue(action), qdf::Range()));
  }
  // Names are compared exactly, so warn in lower case ends here.
  throw make_ast_exception<diag::InvalidAttributeForAssert>(expr_location(name));
}

// text(member) or text(internal_value_ref__(...)), without subscripts or
// tails.
EqnAssertion::MessageArgument text_reference(Variable const& variable) {
  // The call is dereferenced only after it is known to exist, and exactly one argument is required
  // before front() is read.
  if (boost::optional<NativeFunctionCall> const call = reserved_call(variable, EqnAssertion::MemberText::ctor());
      call && call->posArgs().size() == 1) {
    Expr const& referenced = call->posArgs().front();
    if (referenced.id() == Expr::index_of<Variable>) {
      Variable const& member = referenced.get<Variable>();
      // A member that has no path form, or has a tail after its path, is not accepted and falls
      // through to the throw.
      if (auto const pathTail = to_pathtailpair(member); pathTail && !pathTail->second)
        return EqnAssertion::MemberText(pathTail->first, member.range());
    } else if (referenced.id() == Expr::index_of<ValueRef>) {
      ValueRef const& ref = referenced.get<ValueRef>();
      if (!ref.tail()) return EqnAssertion::RefText(ref, ref.range());
    }
  }
  // Reached by each rejected shape above; the location is that of the whole variable, not of the
  // inner argument.
  throw make_ast_exception<diag::InvalidMessageObject>(variable.location());
}

}  // namespace

// EqnAssert: ASSERT ( EqnArgs ): every argument is built before any rule of
// the assert item is tested.
EqnAssertion ASTBuilder::buildEqnAssertion(ParseTree const& node) const {
  using Shape = children::EqnAssert;
  Token const& keyword = ptree::token_child(node, Shape::keyword);
  ParseTree const& arguments = ptree::node_child(node, Shape::arguments, children::EqnArgs::code);
  // Positional arguments are built as subscripts, so a bare colon can appear among them and has to
  // be excluded below before expr() is dereferenced.
  std::vector<Subscript> const positional =
      buildSubscripts(ptree::node_child(arguments, children::EqnArgs::positional));
  std::vector<NamedArgument> const named =
      buildEqnNamedArgs(ptree::node_child(arguments, children::EqnArgs::named), false);
  // Also guarantees that front() exists below. A predicate, an ID and a text make three and pass;
  // a fourth argument is refused.
  if (positional.empty() || positional.size() > max_positional_arguments)
    throw make_ast_exception<diag::InvalidNumberOfPosArgsForAssert>(keyword.location());
  if (positional.front().type() == Subscript::COLON)
    throw make_ast_exception<diag::InvalidAssertPredicate>(positional.front().location());
  std::vector<Expr> messageArguments;
  for (auto argument = positional.begin() + 1; argument != positional.end(); ++argument) {
    if (argument->type() == Subscript::COLON)
      throw make_ast_exception<diag::InvalidAssertMessage>(argument->location());
    messageArguments.push_back(*argument->expr());
  }
  // The message is resolved before the action, so if both are invalid the message diagnostic is
  // raised.
  EqnAssertion::Message const message = assertion_message(messageArguments);
  boost::optional<Expr> const action = assertion_action(named, keyword);
  // The recorded range covers the assert keyword only, not the argument list.
  return EqnAssertion(*positional.front().expr(), message, action, computeRange(node.child(Shape::keyword)));
}

// The explicit return type lets the branches return different alternatives. Literals become plain
// text, variables must be a text(...) reference, and any other kind raises the diagnostic at the
// whole expression.
EqnAssertion::MessageArgument to_message_argument(Expr const& expr) {
  return expr.visit([&expr](auto const& held) -> EqnAssertion::MessageArgument {
    using Held = std::decay_t<decltype(held)>;
    if constexpr (std::is_same_v<Held, CharacterVectorLiteral>) {
      return held.value();
    } else if constexpr (std::is_same_v<Held, Variable>) {
      return text_reference(held);
    } else {
      throw_invalid_message_object(expr);
    }
  });
}

}  // namespace veltrix::compiler::core
