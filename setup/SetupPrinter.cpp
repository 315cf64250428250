/*
 * Prints a setup statement tree by recursion. The overload for a general statement dispatches on
 * what it holds, and the if and block overloads hand their inner statements back to it. The
 * nesting level travels as an argument and grows by one for a branch, while a block prints at the
 * level it is given.
 */
#include <ostream>
#include <tk/i18n.hpp>
#include <type_traits>
#include <utility>
#include <veltrix/compiler/core/parser/ast/Expr.hpp>
#include <veltrix/compiler/core/parser/ast/ExprPrinter.hpp>
#include <veltrix/compiler/core/setup/SetupPrinter.hpp>

namespace veltrix::compiler::core {

namespace {

std::ostream& indent(std::ostream& os, unsigned long level) {
  for (unsigned long i = 0; i < level; ++i) os << "  ";
  return os;
}

void end_line(std::ostream& os) { os << '\n' << std::flush; }

// The else-branch of an if statement printed at `level`: the chain of if
// statements in else-branches as elseif parts, in a loop, then the last
// else-branch unless it is empty.
void out_setup_else_branch(std::ostream& os, SimpleSetupStmt const* branch, unsigned long level) {
  // An if in the else-branch prints at the same level and needs no end of its own; the caller
  // writes one for the whole chain.
  while (branch->id() == SimpleSetupStmt::index_of<SimpleSetupIfStmt>) {
    SimpleSetupIfStmt const& elseif = branch->get<SimpleSetupIfStmt>();
    indent(os, level) << "elseif " << elseif.predicate();
    end_line(os);
    out(os, elseif.branch(true), level + 1);
    branch = &elseif.branch(false);
  }
  // A default statement stands for an empty else part, so no else line is written for it.
  if (*branch == SimpleSetupStmt()) return;
  indent(os, level) << "else";
  end_line(os);
  out(os, *branch, level + 1);
}

}  // namespace

void out(std::ostream& os, SimpleSetupStmt const& statement, unsigned long level) {
  statement.visit([&os, level](auto const& held) {
    using Held = std::decay_t<decltype(held)>;
    // These two kinds differ here by function name alone and share one printer; the others pick
    // their overload by type.
    if constexpr (std::is_same_v<Held, SimpleSetupErrorStmt> || std::is_same_v<Held, SimpleSetupWarningStmt>)
      detail::out(os, Held::function_name, held.messageId(), held.text(), level);
    else
      out(os, held, level);
  });
}

void out(std::ostream& os, SimpleSetupAsgnStmt const& statement, unsigned long level) {
  indent(os, level);
  char const* separator = "";
  // The exchange yields an empty separator first and a dot from then on, so a, b, c print as
  // a.b.c.
  for (Ident const& id : statement.lhs().ids()) os << std::exchange(separator, ".") << id.id().view();
  os << " = " << statement.rhs() << ';';
  end_line(os);
}

void out(std::ostream& os, SimpleSetupIfStmt const& statement, unsigned long level) {
  indent(os, level) << "if " << statement.predicate();
  end_line(os);
  out(os, statement.branch(true), level + 1);
  out_setup_else_branch(os, &statement.branch(false), level);
  indent(os, level) << "end";
  end_line(os);
}

void out(std::ostream& os, kerv::core::tmpl::Expressions<SimpleSetupStmt> const& block, unsigned long level) {
  for (SimpleSetupStmt const& statement : block) out(os, statement, level);
}

void detail::out(std::ostream& os, std::string const& function, qdf::MessageId const& messageId,
                 std::u16string const& text, unsigned long level) {
  indent(os, level) << function << "('" << messageId.view() << "', '" << tk::i18n::to_string(text) << "');";
  end_line(os);
}

}  // namespace veltrix::compiler::core
