/*
 * Turns assertions, equation items and elseif branches back into source text. An assertion is
 * first rebuilt as an ordinary call expression, with its message spelled as further arguments, and
 * that call goes to the expression printer, so quoting and argument layout are decided there. An
 * item prints as whichever alternative it holds, and a branch prints its condition and then its
 * items through the item printer. The string, to_string and stream functions are thin wrappers
 * over the append overloads.
 */
#include <ostream>
#include <tk/i18n.hpp>
#include <veltrix/compiler/core/parser/ast/ExprPrinter.hpp>
#include <veltrix/compiler/core/parser/ast/NamedArgumentName.hpp>
#include <veltrix/compiler/core/parser/ast/detail/NarrowWriting.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Printing.hpp>
#include <veltrix/compiler/core/parser/ast/detail/ReservedName.hpp>
#include <veltrix/compiler/core/parser/ast/detail/TextAppend.hpp>

namespace veltrix::compiler::core {

namespace {

// The nodes built by these helpers exist just for printing, so they carry a default range instead
// of a source position.
Expr text_literal(std::u16string text) { return CharacterVectorLiteral(std::move(text), qdf::Range()); }

Expr id_literal(qdf::MessageId const& id) { return text_literal(detail::widened(id.text().view())); }

Expr call(qdf::NbId const& name, std::vector<Expr> const& args) {
  return make_variable(qdf::NbIdPath(name), args, qdf::Range());
}

// Plain text becomes a bare literal, while member and reference texts are wrapped in a call to
// their own constructor name, which keeps the three distinguishable in the output.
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
  // Held by reference, so the visitor must not outlive the assertion; each overload copies the
  // predicate into the list it returns.
  Expr const& predicate;

  std::vector<Expr> operator()(EqnAssertion::NoMessage const&) const { return {predicate}; }
  std::vector<Expr> operator()(EqnAssertion::MessageObject const& message) const {
    // The identifier leads and the arguments follow in order: with two arguments the inner call
    // has three, yet the assertion itself still has two positional arguments.
    std::vector<Expr> args{id_literal(message.messageId())};
    for (EqnAssertion::MessageArgument const& arg : message.arguments())
      args.push_back(boost::apply_visitor(MessageArgumentExpr(), arg));
    return {predicate, call(EqnAssertion::MessageObject::ctor(), args)};
  }
  std::vector<Expr> operator()(EqnAssertion::PreformattedMessage const& message) const {
    std::vector<Expr> args{predicate};
    // An empty identifier is left out rather than printed as an empty literal, so the list has two
    // entries without one and three with one.
    if (message.messageId().size() != 0) args.push_back(id_literal(message.messageId()));
    args.push_back(text_literal(message.text()));
    return args;
  }
};

}  // namespace

void detail::append(std::u16string& out, EqnAssertion const& assertion, Indentation indentation) {
  std::vector<Expr> const positional =
      boost::apply_visitor(PositionalArguments{assertion.predicate()}, assertion.message());
  // Holds one entry when the assertion has an action and stays empty otherwise, so an absent
  // action leaves no trace in the text.
  std::vector<NamedArgument> named;
  if (auto const& action = assertion.action())
    named.emplace_back(NamedArgumentName(Variable(detail::reserved_name<"Action">(), qdf::Range())), *action);
  Arguments const args(std::vector<Subscript>(positional.begin(), positional.end()), named, qdf::Range());
  Variable const call(Ident(EqnAssertion::ctor(), qdf::Range()), IdSubsPath(), args, qdf::Range());
  // The blanks are written here because the call below is printed with a fresh context that knows
  // nothing of `indentation`.
  out.append(indentation.count, u' ');
  append(out, Expr(call), ToStringContext());
}

std::u16string EqnAssertion::string(Indentation indentation) const { return detail::printed(*this, indentation); }

std::u16string to_string(EqnAssertion const& assertion, ToStringContext context) {
  return assertion.string(context.indent());
}

std::ostream& operator<<(std::ostream& out, EqnAssertion const& assertion) {
  return out << tk::i18n::to_string(to_string(assertion, ToStringContext()));
}

void detail::append(std::u16string& out, EqnItem const& item, ToStringContext context) {
  // An item is a statement even when the surrounding text is a value. The context is a by-value
  // copy, so the caller's setting is untouched.
  context.asRValue(false);
  item.visit([&](auto const& held) {
    if constexpr (std::is_same_v<std::remove_cvref_t<decltype(held)>, Expr>)
      append(out, held, context);
    else
      append(out, held, context.indent());
  });
}

std::u16string to_string(EqnItem const& item, ToStringContext context) { return detail::printed(item, context); }

std::ostream& operator<<(std::ostream& out, EqnItem const& item) { return detail::write_narrow(out, item); }

void detail::append(std::u16string& out, ElseifBranch const& branch, ToStringContext const& context) {
  // Zero indentation selects the one-line form: condition c with items a and b gives "elseif c, ",
  // then each item followed by "; ", the last one included. Otherwise the condition and each item
  // end their line. No "end" is written in either form.
  bool const oneLine = context.indent().count == 0;
  append_indent(out, context);
  out += u"elseif ";
  append(out, branch.condition(), context.rvalue());
  out += oneLine ? u", " : u"\n";
  ToStringContext const raised = context.incrementIndent(1);
  for (EqnItemHandle const& item : branch.eqnItems()) {
    append(out, item.get(), raised);
    out += oneLine ? u"; " : u";\n";
  }
}

std::u16string ElseifBranch::string(ToStringContext const& context) const { return detail::printed(*this, context); }

}  // namespace veltrix::compiler::core
