#include <qdf/Exception.hpp>
#include <qdf/Message.hpp>
#include <qdf/NbId.hpp>
#include <type_traits>
#include <utility>
#include <vector>
#include <veltrix/compiler/core/parser/ast/Expr.hpp>
#include <veltrix/compiler/core/parser/ast/build/detail/TreeAccess.hpp>
#include <veltrix/compiler/core/parser/parse/detail/ChildPositions.hpp>
#include <veltrix/compiler/core/setup/SetupDiagnostics.hpp>
#include <veltrix/compiler/core/setup/SetupExpr.hpp>
#include <veltrix/compiler/core/setup/SimpleSetupConversion.hpp>
#include <veltrix/compiler/core/setup/detail/BranchMap.hpp>

namespace veltrix::compiler::core {

namespace {

namespace diag = quadrel::veltrix::compiler::core::setup;
using Block = kerv::core::tmpl::Expressions<SimpleSetupStmt>;

// Gives the exception the file and line of `location` as its one frame,
// unless an inner node gave it one already: the innermost place reported
// wins.
void attach_parse_location(qdf::MessageException& failure, qdf::Location const& location) {
  if (!failure.stack().empty()) return;
  failure.stack({qdf::StackFrame(location.fileName(), std::u16string(), location.lineColumn().line())});
}

// Every setup diagnostic is made here; one raised without a location gets
// that of the innermost open statement (StatementWalk).
template <class Diag>
qdf::MessageException setup_exception() {
  return qdf::MessageException(qdf::Message(Diag()));
}
template <class Diag>
[[noreturn]] void raise_at(qdf::Location const& location) {
  qdf::MessageException failure = setup_exception<Diag>();
  attach_parse_location(failure, location);
  throw failure;
}

qdf::Location location_of(ParseTree const& node) { return ptree::first_token(node).location(); }

// The text of a '...' token between its quotes, nothing else changed.
std::u16string between_quotes(Token const& token) {
  std::u16string_view const quoted = token.text().view();
  if (quoted.size() < 2) ptree::unexpected();
  return std::u16string(quoted.substr(1, quoted.size() - 2));
}

Expr setup_expr_or_throw(ParseTree const& node) {
  boost::optional<Expr> expr = to_setup_expr(node);
  if (!expr) raise_at<diag::SimpleSetupUnsupportedExpression>(location_of(node));
  return std::move(*expr);
}

// a.b.c as a target: a name whose components carry no subscripts.
Name setup_lhs_to_name(Expr const& target) {
  if (target.id() != Expr::index_of<Variable>) raise_at<diag::SimpleSetupUnsupportedStatement>(expr_location(target));
  Variable const& variable = target.get<Variable>();
  kerv::core::tmpl::Expressions<Ident> ids;
  for (IdParenSubs const& component : variable.leadingPath()) {
    if (component.subs()) raise_at<diag::SimpleSetupIllegalIndexingLhs>(component.ident().location());
    ids.push_back(component.ident());
  }
  if (variable.tail()) raise_at<diag::SimpleSetupIllegalIndexingLhs>(variable.id().location());
  ids.push_back(variable.id());
  return Name(ids);
}

// The value is converted before the target is read as a name, so an
// unsupported value is reported before an indexed target.
SimpleSetupStmt setup_assignment(ParseTree const& target, ParseTree const& value) {
  Expr const lhs = setup_expr_or_throw(target);
  Expr const rhs = setup_expr_or_throw(value);
  return SimpleSetupAsgnStmt(setup_lhs_to_name(lhs), rhs);
}

void expect_semicolon(ParseTree const& terminator) {
  if (!ptree::is_token(terminator, TokenId::SEMI))
    throw setup_exception<diag::SimpleSetupMissingSemicolonInAssignment>();
}

// ID LP ExprList0 RP as a whole statement: a call of a diagnostic function,
// whatever follows it.
bool is_diagnostic_call(ParseTree const& expr) {
  using Call = children::SubscriptedVariable;
  return ptree::is_node(expr, Call::code) && expr.count() == Call::count &&
         ptree::is_token(expr.child(Call::head), TokenId::ID) &&
         ptree::is_node(expr.child(Call::arguments), NonTerminal::ExprList);
}

SimpleSetupStmt setup_diagnostic_call(SetupMessageLookup const& lookup, ParseTree const& call) {
  using Call = children::SubscriptedVariable;
  boost::optional<SetupMessageBuilder> const builder =
      lookup(qdf::detail::NbIdCheck::make(ptree::token_child(call, Call::head).text().view()));
  if (!builder) throw setup_exception<diag::SimpleSetupUnsupportedStatement>();
  ParseTree const& arguments = ptree::child(call, Call::arguments);
  std::vector<std::u16string> texts;
  for (std::size_t i = 0, n = ptree::count(arguments); i < n; ++i) {
    ParseTree const& argument = ptree::child(arguments, i);
    if (!ptree::is_token(argument, TokenId::STRING))
      raise_at<diag::SimpleSetupInvalidDiagnosticArgument>(location_of(argument));
    texts.push_back(between_quotes(ptree::token(argument)));
  }
  qdf::Range const range = ptree::text_range(call);
  return boost::apply_visitor(
      [&range](auto const& made) -> SimpleSetupStmt {
        return std::decay_t<decltype(made)>(made.messageId(), made.text(), range);
      },
      (*builder)(texts));
}

// Expr Sep | Variable EQUALS Expr Sep | Matrix EQUALS Expr Sep
SimpleSetupStmt setup_expr_stmt(SetupMessageLookup const& lookup, ParseTree const& node) {
  using Statement = children::ExprStmt;
  using Assignment = children::Assignment;
  std::size_t const n = ptree::count(node);
  if (n == 0) ptree::unexpected();
  ParseTree const& expr = ptree::child(node, Statement::expr);
  if (n == 2 && ptree::is_node(expr, NonTerminal::Assign)) {
    expect_semicolon(ptree::child(node, Statement::terminator));
    return setup_assignment(ptree::child(expr, Assignment::target), ptree::child(expr, Assignment::value));
  }
  if (n == 2 && ptree::is_node(expr, NonTerminal::MultiAssign)) {
    expect_semicolon(ptree::child(node, Statement::terminator));
    ParseTree const& matrix = ptree::node_child(expr, Assignment::target, children::Matrix::code);
    ParseTree const& rows = ptree::node_child(matrix, children::Matrix::rows);
    ParseTree const& targets = ptree::node_child(rows, 0, NonTerminal::Row);
    if (ptree::count(targets) == 0) throw setup_exception<diag::SimpleSetupWithZeroLhs>();
    if (ptree::count(targets) > 1) throw setup_exception<diag::SimpleSetupWithMultipleLhs>();
    return setup_assignment(ptree::child(targets, 0), ptree::child(expr, Assignment::value));
  }
  if (is_diagnostic_call(expr)) return setup_diagnostic_call(lookup, expr);
  throw setup_exception<diag::SimpleSetupUnsupportedStatement>();
}

// The else-branch made of the elseif clauses from `index` on (their
// conditions and converted bodies, in source order) and the converted else
// part: nested from the last clause out, in a loop.
SimpleSetupStmt setup_elseif_chain(std::vector<Expr> const& conditions, std::vector<SimpleSetupStmt> const& bodies,
                                   std::size_t index, SimpleSetupStmt elsePart) {
  for (std::size_t i = conditions.size(); i-- > index;)
    elsePart = SimpleSetupIfStmt(conditions[i], bodies[i], elsePart);
  return elsePart;
}

// The conversion of one statement node and all statements inside it, not
// simplified. Statements inside statements are converted from a work list
// of open nodes, not by a call per level, so nesting as deep as the parser
// allows takes constant stack. A diagnostic that leaves without a place gets
// the innermost open node's (where its first token stands) and leaves as
// the same exception, whatever its type.
class StatementWalk {
 public:
  explicit StatementWalk(SetupMessageLookup const& lookup) : lookup_(lookup) {}

  SimpleSetupStmt run(ParseTree const& root) {
    try {
      return walk(root);
    } catch (qdf::MessageException& failure) {
      for (auto open = open_.rbegin(); open != open_.rend() && failure.stack().empty(); ++open)
        if (Token const* const first = open->node->left()) attach_parse_location(failure, first->location());
      throw;
    }
  }

 private:
  // A node being converted: how far it has got, the statements converted
  // inside it so far, and (for an if statement) its conditions so far.
  struct Open {
    explicit Open(ParseTree const& node) : node(&node) {}

    ParseTree const* node;
    std::size_t step = 0;
    std::vector<SimpleSetupStmt> statements;
    std::vector<Expr> conditions;
  };

  SimpleSetupStmt walk(ParseTree const& root) {
    open(root);
    while (true) {
      boost::optional<SimpleSetupStmt> done = advance(open_.size() - 1);
      if (!done) continue;
      open_.pop_back();
      if (open_.empty()) return std::move(*done);
      open_.back().statements.push_back(std::move(*done));
    }
  }

  // Opens the next statement inside the node at `at`, or gives the node's
  // conversion when nothing inside it is left.
  boost::optional<SimpleSetupStmt> advance(std::size_t at) {
    ParseTree const& node = *open_[at].node;
    if (!ptree::is_node(node)) {
      TokenId::Value const code = ptree::token(node).code();
      if (code == TokenId::COMMA || code == TokenId::SEMI || code == TokenId::EOL) return SimpleSetupStmt();
      throw setup_exception<diag::SimpleSetupUnsupportedStatement>();
    }
    switch (node.code()) {
      case NonTerminal::Stmts: {
        // Separators stay as empty blocks until the simplification.
        std::size_t const step = open_[at].step++;
        if (step < ptree::count(node)) return open(ptree::child(node, step));
        Block block;
        for (SimpleSetupStmt& statement : open_[at].statements) block.push_back(std::move(statement));
        return SimpleSetupStmt(std::move(block));
      }
      case NonTerminal::NonExprStmt:
        if (open_[at].step++ == 0) return open(ptree::child(node, children::NonExprStmt::statement));
        return std::move(open_[at].statements.front());
      case NonTerminal::IfStmt:
        return advance_if(at);
      case NonTerminal::ExprStmt:
        return setup_expr_stmt(lookup_, node);
      default:
        throw setup_exception<diag::SimpleSetupUnsupportedStatement>();
    }
  }

  // IF Expr Stmts ElseifSelections ElseStmts END: in source order the
  // condition, the body, each elseif condition and its body, the else body.
  boost::optional<SimpleSetupStmt> advance_if(std::size_t at) {
    using If = children::IfStmt;
    using Clause = children::ElseifClause;
    ParseTree const& node = *open_[at].node;
    ParseTree const& elseifs = ptree::node_child(node, If::elseifs, NonTerminal::PossibleElseif);
    std::size_t const clauses = ptree::count(elseifs);
    std::size_t const step = open_[at].step++;
    if (step == 0) {
      open_[at].conditions.push_back(setup_expr_or_throw(ptree::child(node, If::condition)));
      return open(ptree::child(node, If::body));
    }
    if (step <= clauses) {
      ParseTree const& clause = ptree::node_child(elseifs, step - 1, Clause::code);
      open_[at].conditions.push_back(setup_expr_or_throw(ptree::child(clause, Clause::condition)));
      return open(ptree::child(clause, Clause::body));
    }
    ParseTree const& elsePart = ptree::child(node, If::elsePart);
    if (step == clauses + 1 && ptree::is_node(elsePart, children::Else::code))
      return open(ptree::child(elsePart, children::Else::body));
    std::vector<SimpleSetupStmt>& bodies = open_[at].statements;
    SimpleSetupStmt elseBranch;
    if (bodies.size() > clauses + 1) elseBranch = std::move(bodies.back());
    std::vector<Expr> const& conditions = open_[at].conditions;
    return SimpleSetupStmt(SimpleSetupIfStmt(conditions.front(), bodies.front(),
                                             setup_elseif_chain(conditions, bodies, 1, std::move(elseBranch))));
  }

  // Opens `node` on top; its conversion comes back to the node below it.
  boost::optional<SimpleSetupStmt> open(ParseTree const& node) {
    open_.emplace_back(node);
    return boost::none;
  }

  SetupMessageLookup const& lookup_;
  std::vector<Open> open_;
};

SimpleSetupStmt setup_stmt_from_tree(SetupMessageLookup const& lookup, ParseTree const& node) {
  return StatementWalk(lookup).run(node);
}

SimpleSetupStmt simplify_setup_stmts(Block const& block);

SimpleSetupStmt simplify_setup_stmt(SimpleSetupStmt const& statement) {
  return statement.visit([&statement](auto const& held) -> SimpleSetupStmt {
    using Held = std::decay_t<decltype(held)>;
    if constexpr (std::is_same_v<Held, Block>)
      return simplify_setup_stmts(held);
    else if constexpr (std::is_same_v<Held, SimpleSetupIfStmt>)
      return detail::map_branches(held, [](SimpleSetupStmt const& branch) { return simplify_setup_stmt(branch); });
    else
      return statement;
  });
}

// Blocks inside the block are opened in place, in a loop: their statements
// are taken next, so the result lists every statement that is no block in
// source order. One statement stands for itself.
SimpleSetupStmt simplify_setup_stmts(Block const& block) {
  std::vector<SimpleSetupStmt> pending(std::make_reverse_iterator(block.end()),
                                       std::make_reverse_iterator(block.begin()));
  Block result;
  while (!pending.empty()) {
    SimpleSetupStmt const next = std::move(pending.back());
    pending.pop_back();
    if (next.id() == SimpleSetupStmt::index_of<Block>) {
      Block const& inner = next.get<Block>();
      for (std::size_t i = inner.size(); i-- > 0;) pending.push_back(inner[i]);
    } else {
      result.push_back(simplify_setup_stmt(next));
    }
  }
  if (result.size() == 1) return result.front();
  return result;
}

}  // namespace

SimpleSetupStmt to_simple_setup_stmt(ParseTree const& setupFunction, SetupMessageLookup const& lookup) {
  if (compare(setupFunction, ParseTree()) == 0) return SimpleSetupStmt();
  if (!ptree::is_node(setupFunction, children::NonExprStmt::code) || ptree::count(setupFunction) != 1)
    ptree::unexpected();
  ParseTree const& definition =
      ptree::node_child(setupFunction, children::NonExprStmt::statement, children::ClosedFcnDef::code);
  ParseTree const& body = ptree::node_child(definition, children::ClosedFcnDef::body, NonTerminal::Stmts);
  return simplify_setup_stmt(setup_stmt_from_tree(lookup, body));
}

}  // namespace veltrix::compiler::core
