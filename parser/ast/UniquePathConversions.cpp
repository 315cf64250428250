#include <charconv>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <string_view>
#include <veltrix/compiler/core/parser/ast/AstDiagnostics.hpp>
#include <veltrix/compiler/core/parser/ast/Expr.hpp>
#include <veltrix/compiler/core/parser/ast/UniquePathConversions.hpp>

namespace veltrix::compiler::core {

namespace {

using quadrel::veltrix::compiler::core::ast::InvalidFullPathVariableSyntax;

// Plain decimal text is read exactly, since a double would change indices
// above 2^53; other number texts go through their value. The answer is a
// flag and an out value rather than an optional: GCC 12 takes an optional
// integer returned through two inlined calls for an uninitialised one.
bool number_of_text(qdf::NumberString const& text, std::uint64_t& number) {
  std::string_view const digits = text.view();
  bool const plainDecimal = !digits.empty() && digits.find_first_not_of("0123456789") == std::string_view::npos;
  if (plainDecimal) {
    auto const [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return error == std::errc() && end == digits.data() + digits.size();
  }
  double const value = text.number();
  // Written so that a NaN fails too; 2^64 itself is out of range.
  if (!(value >= 0.0 && value < 18446744073709551616.0) || std::floor(value) != value) return false;
  number = static_cast<std::uint64_t>(value);
  return true;
}

bool step_number(Subscript const& subscript, std::uint64_t& number) {
  auto const expr = subscript.expr();
  return expr && expr->id() == Expr::index_of<NumberLiteral> &&
         number_of_text(expr->get<NumberLiteral>().value(), number);
}

// One step from its written name and the subscripts after it, null when no
// parentheses follow the name.
boost::optional<UniquePathElement> read_step(qdf::NbId const& name, std::vector<Subscript> const* subs) {
  if (name == BaseClassPathElement::id()) {
    if (subs) return boost::none;
    return UniquePathElement(BaseClassPathElement());
  }
  if (name == MemberPathElement::id()) {
    if (!subs || subs->size() != 1) return boost::none;
    std::uint64_t number = 0;
    if (!step_number((*subs)[0], number)) return boost::none;
    return UniquePathElement(MemberPathElement(number));
  }
  if (name == ArrayMemberPathElement::id()) {
    if (!subs || subs->size() != 2) return boost::none;
    std::uint64_t first = 0;
    std::uint64_t second = 0;
    if (!step_number((*subs)[0], first) || !step_number((*subs)[1], second)) return boost::none;
    return UniquePathElement(ArrayMemberPathElement(first, second));
  }
  return boost::none;
}

[[noreturn]] void throw_invalid(qdf::Location const& location) {
  throw make_ast_exception<InvalidFullPathVariableSyntax>(location);
}

}  // namespace

UniquePath to_unique_path(Expr const& expr) {
  if (expr.id() != Expr::index_of<Variable>) throw_invalid(expr_location(expr));
  Variable const& variable = expr.get<Variable>();
  kerv::core::tmpl::Expressions<UniquePathElement> steps;
  auto const append = [&](qdf::NbId const& name, std::vector<Subscript> const* subs) {
    auto step = read_step(name, subs);
    if (!step) throw_invalid(variable.location());
    steps.push_back(*step);
  };
  for (IdParenSubs const& component : variable.leadingPath()) {
    auto const subs = component.subs();
    append(component.ident().id(), subs ? &subs->subs() : nullptr);
  }
  auto const tail = variable.tail();
  if (tail && !tail->namedArgs().empty()) throw_invalid(variable.location());
  append(variable.id().id(), tail ? &tail->posArgs() : nullptr);
  return UniquePath(std::move(steps));
}

std::vector<UniquePath> to_unique_paths(Expr const& expr) {
  if (expr.id() != Expr::index_of<MatrixExpr>) return {to_unique_path(expr)};
  auto const& rows = expr.get<MatrixExpr>().rows();
  if (rows.empty()) return {};
  if (rows.size() > 1) throw_invalid(expr_location(expr));
  std::vector<UniquePath> paths;
  for (Expr const& element : rows[0]) paths.push_back(to_unique_path(element));
  return paths;
}

std::ostream& operator<<(std::ostream& out, BaseClassPathElement const&) {
  return out << BaseClassPathElement::id().view();
}

std::ostream& operator<<(std::ostream& out, MemberPathElement const& step) {
  return out << MemberPathElement::id().view() << '(' << step.number() << ')';
}

std::ostream& operator<<(std::ostream& out, ArrayMemberPathElement const& step) {
  return out << ArrayMemberPathElement::id().view() << '(' << step.first() << ',' << step.second() << ')';
}

std::ostream& operator<<(std::ostream& out, UniquePathElement const& step) {
  return step.visit([&out](auto const& held) -> std::ostream& { return out << held; });
}

}  // namespace veltrix::compiler::core
