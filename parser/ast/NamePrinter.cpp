#include <ostream>
#include <tk/i18n.hpp>
#include <veltrix/compiler/core/parser/ast/ExprPrinter.hpp>
#include <veltrix/compiler/core/parser/ast/IdListValuePair.hpp>
#include <veltrix/compiler/core/parser/ast/NamePrinter.hpp>
#include <veltrix/compiler/core/parser/ast/NamedArgumentName.hpp>
#include <veltrix/compiler/core/parser/ast/detail/TextAppend.hpp>

namespace veltrix::compiler::core {

namespace {

void append_mapped(std::u16string& out, qdf::NbId const& id, ToStringContext const& context) {
  detail::append_path(out, context.mapIdentifier(id));
}

// The first identifier mapped, the later ones plain.
template <class Path, class Component>
std::u16string path_text(Path const& path, ToStringContext const& context, Component&& component) {
  std::u16string out;
  bool first = true;
  detail::append_joined(out, path, u".", [&](std::u16string& text, auto const& item) {
    if (first)
      append_mapped(text, item.ident().id(), context);
    else
      text += item.ident().string(context);
    first = false;
    component(text, item);
  });
  return out;
}

template <class Value>
std::ostream& write_narrow(std::ostream& out, Value const& value) {
  return out << tk::i18n::to_string(to_string(value, ToStringContext()));
}

Expr number_expr(std::uint64_t number) {
  return NumberLiteral(qdf::detail::NumberStringCheck::make(detail::decimal_text(number)), qdf::Range());
}

// The name of a unique-path step and the numbers written after it, if any.
struct StepSpelling {
  qdf::NbId name;
  boost::optional<std::vector<Subscript>> numbers;
};

StepSpelling spelling(UniquePathElement const& step) {
  return step.visit([](auto const& held) -> StepSpelling {
    using Held = std::remove_cvref_t<decltype(held)>;
    if constexpr (std::is_same_v<Held, MemberPathElement>)
      return {Held::id(), std::vector<Subscript>{Subscript(number_expr(held.number()))}};
    else if constexpr (std::is_same_v<Held, ArrayMemberPathElement>)
      return {Held::id(),
              std::vector<Subscript>{Subscript(number_expr(held.first())), Subscript(number_expr(held.second()))}};
    else
      return {Held::id(), boost::none};
  });
}

}  // namespace

std::u16string Ident::string(ToStringContext const&) const { return detail::widened(id().view()); }

std::u16string Subscript::string(ToStringContext context) const {
  if (type() == COLON) return u":";
  context.indent(Indentation{0});
  return to_string(*expr(), context);
}

std::u16string ParenSubs::string(ToStringContext const& context) const {
  std::u16string out = u"(";
  detail::append_joined(out, subs(), u", ",
                        [&](std::u16string& text, Subscript const& sub) { text += sub.string(context); });
  return out + u")";
}

std::u16string NamedArgument::string(ToStringContext const& context) const {
  return to_string(to_expr(name()), context) + (colonEquals() ? u" := " : u" = ") + to_string(value(), context);
}

std::u16string Arguments::string(ToStringContext const& context) const {
  std::u16string out = u"(";
  detail::append_joined(out, posArgs(), u", ",
                        [&](std::u16string& text, Subscript const& sub) { text += sub.string(context); });
  if (!posArgs().empty() && !namedArgs().empty()) out += u", ";
  detail::append_joined(out, namedArgs(), u", ",
                        [&](std::u16string& text, NamedArgument const& arg) { text += arg.string(context); });
  return out + u")";
}

std::u16string to_string(Arguments const& arguments, ToStringContext const& context) {
  return arguments.string(context);
}

std::u16string to_string(IdParenSubs const& component, ToStringContext const& context) {
  std::u16string out;
  append_mapped(out, component.ident().id(), context);
  if (auto const subs = component.subs()) out += subs->string(context);
  return out;
}

std::u16string to_string(IdSubsPath const& path, ToStringContext const& context) {
  return path_text(path, context, [&](std::u16string& text, IdParenSubs const& component) {
    if (auto const subs = component.subs()) text += subs->string(context);
  });
}

std::u16string to_string(kerv::core::tmpl::Expressions<ConcreteValueExpr> const& indices,
                         ToStringContext const& context) {
  std::u16string out = u"(";
  detail::append_joined(out, indices, u",", [&](std::u16string& text, ConcreteValueExpr const& index) {
    text += to_string(Expr(index), context);
  });
  return out + u")";
}

std::u16string to_string(kerv::core::tmpl::Expressions<IdValueIndices> const& path, ToStringContext const& context) {
  return path_text(path, context, [&](std::u16string& text, IdValueIndices const& component) {
    if (auto const indices = component.indices()) text += to_string(*indices, context);
  });
}

std::u16string to_string(ValueRefTail const& tail, ToStringContext const& context) {
  return tail.visit([&](auto const& held) {
    if constexpr (std::is_same_v<std::remove_cvref_t<decltype(held)>, Ident>)
      return detail::widened(ValueRef::idTailCtor().view()) + u"(" + held.string(context) + u")";
    else
      return detail::widened(ValueRef::subsTailCtor().view()) + held.string(context);
  });
}

std::u16string IdentValuePair::string() const {
  ToStringContext const context;
  return ident().string(context) + u" = " + to_string(value(), context);
}

std::u16string attributes_string(kerv::core::tmpl::Expressions<IdentValuePair> const& pairs) {
  if (pairs.empty()) return {};
  std::u16string out = u"(";
  detail::append_joined(out, pairs, u", ",
                        [](std::u16string& text, IdentValuePair const& pair) { text += pair.string(); });
  return out + u")";
}

std::u16string IdListValuePair::string(ToStringContext const& context) const {
  std::u16string out = context.indentStr();
  auto const appendEntry = [](std::u16string& text, OptIdent const& entry) { text += to_string(entry); };
  if (ids().size() == 1) {
    appendEntry(out, ids()[0]);
  } else {
    out += u'[';
    detail::append_joined(out, ids(), u",", appendEntry);
    out += u']';
  }
  return out + (colonEquals() ? u" := " : u" = ") + to_string(value(), context.rvalue());
}

Expr to_expr(UniquePath const& path) {
  IdSubsPath leading;
  for (std::size_t i = 0; i + 1 < path.size(); ++i) {
    StepSpelling step = spelling(path[i]);
    boost::optional<ParenSubs> subs;
    if (step.numbers) subs = ParenSubs(*step.numbers, qdf::Range());
    leading.push_back(IdParenSubs(Ident(step.name, qdf::Range()), subs));
  }
  StepSpelling last = spelling(path.back());
  boost::optional<Arguments> tail;
  if (last.numbers) tail = Arguments(*last.numbers, {}, qdf::Range());
  return Variable(Ident(last.name, qdf::Range()), leading, tail, qdf::Range());
}

std::ostream& operator<<(std::ostream& out, ParenSubs const& subs) {
  return out << tk::i18n::to_string(subs.string(ToStringContext()));
}
std::ostream& operator<<(std::ostream& out, IdParenSubs const& component) { return write_narrow(out, component); }
std::ostream& operator<<(std::ostream& out, IdSubsPath const& path) { return write_narrow(out, path); }
std::ostream& operator<<(std::ostream& out, Arguments const& arguments) { return write_narrow(out, arguments); }
std::ostream& operator<<(std::ostream& out, kerv::core::tmpl::Expressions<IdValueIndices> const& path) {
  return write_narrow(out, path);
}

}  // namespace veltrix::compiler::core
