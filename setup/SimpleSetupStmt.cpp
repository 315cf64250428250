/*
 * Defines the special members of the statement union and the copying that resets message ranges.
 * The strip overloads call one another: the statement overload dispatches on the held kind, the
 * block overload goes through its list, and the if overload hands both branches to map_branches.
 * An elseif chain therefore adds no stack depth, while nesting in blocks or then-branches does.
 */
#include <type_traits>
#include <veltrix/compiler/core/parser/ast/Expr.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Family.hpp>
#include <veltrix/compiler/core/setup/SimpleSetupStmt.hpp>
#include <veltrix/compiler/core/setup/detail/BranchMap.hpp>

namespace veltrix::compiler::core {

SimpleSetupStmt::SimpleSetupStmt() : TaggedUnion(kerv::core::tmpl::Expressions<SimpleSetupStmt>()) {}
SimpleSetupStmt::SimpleSetupStmt(SimpleSetupStmt const& other) = default;
SimpleSetupStmt::SimpleSetupStmt(SimpleSetupStmt&& other) noexcept = default;
// Taken by value, so the argument is complete before the old content goes; a statement can thus be
// assigned one of its own branches.
SimpleSetupStmt& SimpleSetupStmt::operator=(SimpleSetupStmt other) noexcept {
  TaggedUnion::operator=(std::move(other));
  return *this;
}
SimpleSetupStmt::~SimpleSetupStmt() = default;
VELTRIX_AST_DEFINE_FAMILY(SimpleSetupStmt);

SimpleSetupStmt strip(SimpleSetupStmt const& statement) {
  // The return type is written out because the branches below return different types.
  return statement.visit([](auto const& held) -> SimpleSetupStmt {
    using Held = std::decay_t<decltype(held)>;
    if constexpr (std::is_same_v<Held, SimpleSetupAsgnStmt>)
      return held;
    else if constexpr (std::is_same_v<Held, SimpleSetupErrorStmt> || std::is_same_v<Held, SimpleSetupWarningStmt>)
      return Held(held.messageId(), held.text(), qdf::Range());
    else
      return strip(held);
  });
}

SimpleSetupIfStmt strip(SimpleSetupIfStmt const& statement) {
  return detail::map_branches(statement, [](SimpleSetupStmt const& branch) { return strip(branch); });
}

kerv::core::tmpl::Expressions<SimpleSetupStmt> strip(kerv::core::tmpl::Expressions<SimpleSetupStmt> const& block) {
  kerv::core::tmpl::Expressions<SimpleSetupStmt> stripped;
  for (SimpleSetupStmt const& statement : block) stripped.push_back(strip(statement));
  return stripped;
}

}  // namespace veltrix::compiler::core
