#include <type_traits>
#include <veltrix/compiler/core/parser/ast/Expr.hpp>
#include <veltrix/compiler/core/parser/ast/Through.hpp>
#include <veltrix/compiler/core/parser/ast/ToStringContext.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Family.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Printing.hpp>

namespace veltrix::compiler::core {

Through::Through(IdParenSubs const& lhs, ThroughLeaf const& from, ThroughLeaf const& to, qdf::Location const& location)
    : RecordNode(std::in_place, lhs, from, to, location) {}
VELTRIX_AST_DEFINE_RECORD_NODE(Through);
VELTRIX_AST_DEFINE_RELATIONS(Through, equal, hash);

IdParenSubs const& Through::lhs() const { return field<"lhs">(); }
ThroughLeaf const& Through::from() const { return field<"from">(); }
ThroughLeaf const& Through::to() const { return field<"to">(); }
qdf::Location const& Through::location() const { return field<"location">().value(); }

namespace {

void append_end(std::u16string& out, ThroughLeaf const& end, ToStringContext const& context) {
  end.visit([&](auto const& held) {
    if constexpr (std::is_same_v<std::remove_cvref_t<decltype(held)>, ImplicitReference>)
      out += held.string();
    else
      detail::append(out, Expr(held), context);
  });
}

}  // namespace

void detail::append(std::u16string& out, Through const& through, ToStringContext const& context) {
  append(out, through.lhs(), context);
  out += u" : ";
  append_end(out, through.from(), context);
  out += u" -> ";
  append_end(out, through.to(), context);
}

std::u16string Through::string(ToStringContext const& context) const { return detail::printed(*this, context); }

}  // namespace veltrix::compiler::core
