#include <veltrix/compiler/core/parser/ast/ExprPrinter.hpp>
#include <veltrix/compiler/core/parser/ast/IdListValuePair.hpp>
#include <veltrix/compiler/core/parser/ast/NamePrinter.hpp>
#include <veltrix/compiler/core/parser/ast/NamedArgumentName.hpp>
#include <veltrix/compiler/core/parser/ast/detail/NarrowWriting.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Printing.hpp>
#include <veltrix/compiler/core/parser/ast/detail/TextAppend.hpp>

namespace veltrix::compiler::core {

namespace {

// The first identifier mapped, the later ones plain.
template <class Path, class Component>
void append_path_text(std::u16string& out, Path const& path, ToStringContext const& context, Component&& component) {
  bool first = true;
  detail::append_joined(out, path, u".", [&](std::u16string& text, auto const& item) {
    if (first)
      detail::append_mapped(text, item.ident().id(), context);
    else
      detail::append_widened(text, item.ident().id().view());
    first = false;
    component(item);
  });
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

namespace detail {

void append_mapped(std::u16string& out, qdf::NbId const& id, ToStringContext const& context) {
  // The default mapping gives the identifier alone: written without making
  // the path.
  if (&context.mapIdentifierFcn() == ToStringContext::makeDefaultMapIdentifierFcn().get())
    append_widened(out, id.view());
  else
    append_path(out, context.mapIdentifier(id));
}

void append(std::u16string& out, Subscript const& subscript, ToStringContext const& context) {
  if (subscript.type() == Subscript::COLON) {
    out += u':';
    return;
  }
  if (context.indent().count == 0) return append(out, *subscript.expr(), context);
  ToStringContext flat(context);
  flat.indent(Indentation{0});
  append(out, *subscript.expr(), flat);
}

void append(std::u16string& out, ParenSubs const& subs, ToStringContext const& context) {
  out += u'(';
  append_joined(out, subs.subs(), u", ",
                [&](std::u16string& text, Subscript const& sub) { append(text, sub, context); });
  out += u')';
}

void append(std::u16string& out, NamedArgument const& argument, ToStringContext const& context) {
  append(out, to_expr(argument.name()), context);
  out += argument.colonEquals() ? u" := " : u" = ";
  append(out, argument.value(), context);
}

void append(std::u16string& out, Arguments const& arguments, ToStringContext const& context) {
  out += u'(';
  append_joined(out, arguments.posArgs(), u", ",
                [&](std::u16string& text, Subscript const& sub) { append(text, sub, context); });
  if (!arguments.posArgs().empty() && !arguments.namedArgs().empty()) out += u", ";
  append_joined(out, arguments.namedArgs(), u", ",
                [&](std::u16string& text, NamedArgument const& arg) { append(text, arg, context); });
  out += u')';
}

void append(std::u16string& out, IdParenSubs const& component, ToStringContext const& context) {
  append_mapped(out, component.ident().id(), context);
  if (auto const subs = component.subs()) append(out, *subs, context);
}

void append(std::u16string& out, IdSubsPath const& path, ToStringContext const& context) {
  append_path_text(out, path, context, [&](IdParenSubs const& component) {
    if (auto const subs = component.subs()) append(out, *subs, context);
  });
}

void append(std::u16string& out, kerv::core::tmpl::Expressions<ConcreteValueExpr> const& indices,
            ToStringContext const& context) {
  out += u'(';
  append_joined(out, indices, u",",
                [&](std::u16string& text, ConcreteValueExpr const& index) { append(text, Expr(index), context); });
  out += u')';
}

void append(std::u16string& out, kerv::core::tmpl::Expressions<IdValueIndices> const& path,
            ToStringContext const& context) {
  append_path_text(out, path, context, [&](IdValueIndices const& component) {
    if (auto const indices = component.indices()) append(out, *indices, context);
  });
}

void append(std::u16string& out, ValueRefTail const& tail, ToStringContext const& context) {
  tail.visit([&](auto const& held) {
    if constexpr (std::is_same_v<std::remove_cvref_t<decltype(held)>, Ident>) {
      append_widened(out, ValueRef::idTailCtor().view());
      out += u'(';
      append_widened(out, held.id().view());
      out += u')';
    } else {
      append_widened(out, ValueRef::subsTailCtor().view());
      append(out, held, context);
    }
  });
}

void append(std::u16string& out, IdListValuePair const& declaration, ToStringContext const& context) {
  append_indent(out, context);
  auto const appendEntry = [](std::u16string& text, OptIdent const& entry) { text += to_string(entry); };
  if (declaration.ids().size() == 1) {
    appendEntry(out, declaration.ids()[0]);
  } else {
    out += u'[';
    append_joined(out, declaration.ids(), u",", appendEntry);
    out += u']';
  }
  out += declaration.colonEquals() ? u" := " : u" = ";
  append_rvalue(out, declaration.value(), context);
}

}  // namespace detail

std::u16string Ident::string(ToStringContext const&) const { return detail::printed(*this); }

std::u16string Subscript::string(ToStringContext context) const { return detail::printed(*this, context); }

std::u16string ParenSubs::string(ToStringContext const& context) const { return detail::printed(*this, context); }

std::u16string NamedArgument::string(ToStringContext const& context) const { return detail::printed(*this, context); }

std::u16string Arguments::string(ToStringContext const& context) const { return detail::printed(*this, context); }

std::u16string to_string(Arguments const& arguments, ToStringContext const& context) {
  return detail::printed(arguments, context);
}

std::u16string to_string(IdParenSubs const& component, ToStringContext const& context) {
  return detail::printed(component, context);
}

std::u16string to_string(IdSubsPath const& path, ToStringContext const& context) {
  return detail::printed(path, context);
}

std::u16string to_string(kerv::core::tmpl::Expressions<ConcreteValueExpr> const& indices,
                         ToStringContext const& context) {
  return detail::printed(indices, context);
}

std::u16string to_string(kerv::core::tmpl::Expressions<IdValueIndices> const& path, ToStringContext const& context) {
  return detail::printed(path, context);
}

std::u16string to_string(ValueRefTail const& tail, ToStringContext const& context) {
  return detail::printed(tail, context);
}

void detail::append(std::u16string& out, Ident const& id) { append_widened(out, id.id().view()); }

void detail::append_names(std::u16string& out, kerv::core::tmpl::Expressions<Ident> const& ids, char16_t open,
                          char16_t close) {
  if (ids.size() == 1) return append(out, ids.front());
  out += open;
  append_joined(out, ids, u", ", [](std::u16string& text, Ident const& id) { append(text, id); });
  out += close;
}

void detail::append(std::u16string& out, IdentValuePair const& pair) {
  append(out, pair.ident());
  out += u" = ";
  append(out, pair.value(), ToStringContext());
}

void detail::append_attributes(std::u16string& out, kerv::core::tmpl::Expressions<IdentValuePair> const& pairs) {
  if (pairs.empty()) return;
  out += u'(';
  append_joined(out, pairs, u", ", [](std::u16string& text, IdentValuePair const& pair) { append(text, pair); });
  out += u')';
}

std::u16string IdentValuePair::string() const { return detail::printed(*this); }

std::u16string attributes_string(kerv::core::tmpl::Expressions<IdentValuePair> const& pairs) {
  std::u16string out;
  detail::append_attributes(out, pairs);
  return out;
}

std::u16string IdListValuePair::string(ToStringContext const& context) const { return detail::printed(*this, context); }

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

std::ostream& operator<<(std::ostream& out, ParenSubs const& subs) { return detail::write_narrow(out, subs); }
std::ostream& operator<<(std::ostream& out, IdParenSubs const& component) {
  return detail::write_narrow(out, component);
}
std::ostream& operator<<(std::ostream& out, IdSubsPath const& path) { return detail::write_narrow(out, path); }
std::ostream& operator<<(std::ostream& out, Arguments const& arguments) { return detail::write_narrow(out, arguments); }
std::ostream& operator<<(std::ostream& out, kerv::core::tmpl::Expressions<IdValueIndices> const& path) {
  return detail::write_narrow(out, path);
}

}  // namespace veltrix::compiler::core
