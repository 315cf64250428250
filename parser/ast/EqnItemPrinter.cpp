#include <ostream>
#include <tk/i18n.hpp>
#include <veltrix/compiler/core/parser/ast/ExprPrinter.hpp>
#include <veltrix/compiler/core/parser/ast/NamedArgumentName.hpp>
#include <veltrix/compiler/core/parser/ast/detail/ReservedName.hpp>
#include <veltrix/compiler/core/parser/ast/detail/TextAppend.hpp>

namespace veltrix::compiler::core {

namespace {

Expr text_literal(std::u16string text) { return CharacterVectorLiteral(std::move(text), qdf::Range()); }

Expr id_literal(qdf::MessageId const& id) { return text_literal(detail::widened(id.text().view())); }

Expr call(qdf::NbId const& name, std::vector<Expr> const& args) {
  return make_variable(qdf::NbIdPath(name), args, qdf::Range());
}

struct MessageArgumentExpr {
  Expr operator()(std::u16string const& text) const { return text_literal(text); }
  Expr operator()(EqnAssertion::MemberText const& member) const {
    return call(EqnAssertion::MemberText::ctor(), {make_variable(member.path(), boost::none, qdf::Range())});
  }
  Expr operator()(EqnAssertion::RefText const& ref) const {
    return call(EqnAssertion::RefText::ctor(), {Expr(ref.ref())});
  }
};

// The predicate, then what spells the message.
struct PositionalArguments {
  Expr const& predicate;

  std::vector<Expr> operator()(EqnAssertion::NoMessage const&) const { return {predicate}; }
  std::vector<Expr> operator()(EqnAssertion::MessageObject const& message) const {
    std::vector<Expr> args{id_literal(message.messageId())};
    for (EqnAssertion::MessageArgument const& arg : message.arguments())
      args.push_back(boost::apply_visitor(MessageArgumentExpr(), arg));
    return {predicate, call(EqnAssertion::MessageObject::ctor(), args)};
  }
  std::vector<Expr> operator()(EqnAssertion::PreformattedMessage const& message) const {
    std::vector<Expr> args{predicate};
    if (message.messageId().size() != 0) args.push_back(id_literal(message.messageId()));
    args.push_back(text_literal(message.text()));
    return args;
  }
};

}  // namespace

std::u16string EqnAssertion::string(Indentation indentation) const {
  std::vector<Expr> const positional = boost::apply_visitor(PositionalArguments{predicate()}, message());
  std::vector<NamedArgument> named;
  if (action_)
    named.emplace_back(NamedArgumentName(Variable(detail::reserved_name<"Action">(), qdf::Range())), *action_);
  Arguments const args(std::vector<Subscript>(positional.begin(), positional.end()), named, qdf::Range());
  Variable const assertion(Ident(ctor(), qdf::Range()), IdSubsPath(), args, qdf::Range());
  return std::u16string(indentation.count, u' ') + to_string(Expr(assertion));
}

std::u16string to_string(EqnAssertion const& assertion, ToStringContext context) {
  return assertion.string(context.indent());
}

std::ostream& operator<<(std::ostream& out, EqnAssertion const& assertion) {
  return out << tk::i18n::to_string(to_string(assertion, ToStringContext()));
}

std::u16string to_string(EqnItem const& item, ToStringContext context) {
  context.asRValue(false);
  return item.visit([&](auto const& held) { return to_string(held, context); });
}

std::ostream& operator<<(std::ostream& out, EqnItem const& item) {
  return out << tk::i18n::to_string(to_string(item, ToStringContext()));
}

std::u16string ElseifBranch::string(ToStringContext const& context) const {
  bool const oneLine = context.indent().count == 0;
  std::u16string out = context.indentStr() + u"elseif " + to_string(condition(), context.rvalue());
  out += oneLine ? u", " : u"\n";
  ToStringContext const raised = context.incrementIndent(1);
  for (EqnItemHandle const& item : eqnItems()) out += to_string(item.get(), raised) + u";" + (oneLine ? u" " : u"\n");
  return out;
}

}  // namespace veltrix::compiler::core
