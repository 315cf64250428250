#include <algorithm>
#include <array>
#include <bedrock/core/diag.hpp>
#include <new>
#include <qdf/AsciiString.hpp>
#include <qdf/NumberString.hpp>
#include <qdf/Text.hpp>
#include <quant2/core/ExprText.hpp>
#include <utility>
#include <veltrix/compiler/core/parser/ast/CvLiteralConverter.hpp>
#include <veltrix/compiler/core/parser/ast/build/ASTBuilder.hpp>
#include <veltrix/compiler/core/parser/ast/build/detail/BuildDiagnostics.hpp>
#include <veltrix/compiler/core/parser/ast/build/detail/BuildFunctions.hpp>
#include <veltrix/compiler/core/parser/ast/build/detail/TreeAccess.hpp>
#include <veltrix/compiler/core/parser/parse/detail/ChildPositions.hpp>

namespace veltrix::compiler::core {
namespace {

namespace diag = quadrel::veltrix::compiler::core::ast;
using NT = NonTerminal;

// What buildExpr does with a nonterminal of one code: an operator (with
// its operands in source order), another form's builder, or nothing.
struct ExprRow {
  OpExprType type = OpExprType::NONE;
  std::array<std::size_t, 3> operands{};
  std::size_t count = 0;
  Expr (*build)(ASTBuilder const&, ParseTree const&) = nullptr;
};

constexpr std::size_t node_code_count = static_cast<std::size_t>(NT::VLXFunctionEqnExpr) + 1;

// The signed exponents the grammar makes of a^-b, a^+b and a^~b are the
// prefix operators of their signs.
constexpr std::pair<NT::Value, NT::Value> signed_exponents[] = {
    {NT::PlusExponent, NT::UnaryPlus}, {NT::MinusExponent, NT::UnaryMinus}, {NT::NotExponent, NT::Not}};

// Expr: VALUE ( Expr , String ) | VALUE ( Expr , String , String ): the
// unit first, then the text, then the value.
Expr build_value_expr(ASTBuilder const& builder, ParseTree const& node) {
  using Shape = children::ValueExpr;
  qdf::Range const range = builder.computeRange(node);
  UnitLiteral const unit = to_unit_literal(ptree::token_child(node, Shape::unit));
  switch (ptree::count(node)) {
    case Shape::count_without_text:
      return ValueExpr(builder.buildExpr(node.child(Shape::value)), unit, range);
    case Shape::count_with_text: {
      CharacterVectorLiteral const text = builder.toCvLiteral(ptree::token_child(node, Shape::text));
      return ValueExpr(builder.buildExpr(node.child(Shape::value)), unit, text, range);
    }
    default:
      ptree::unexpected();
  }
}

// Expr: { Expr , String }: the unit before the expression.
Expr build_unit_expr(ASTBuilder const& builder, ParseTree const& node) {
  using Shape = children::UnitExpression;
  qdf::Range const range = builder.computeRange(node);
  UnitLiteral const unit = to_unit_literal(ptree::token_child(node, Shape::unit));
  return UnitExpr(builder.buildExpr(ptree::child(node, Shape::expr)), unit, range);
}

// By node code. The operators are those of OpExpr::operatorType, their
// operands where the grammar's actions put them.
std::array<ExprRow, node_code_count> const& expr_rows() {
  static std::array<ExprRow, node_code_count> const rows = [] {
    std::array<ExprRow, node_code_count> table{};
    auto const add = []<class Shape>(ExprRow& row, Shape, OpExprType type) {
      row.type = type;
      std::copy(Shape::operands.begin(), Shape::operands.end(), row.operands.begin());
      row.count = Shape::operands.size();
    };
    for (NT::Value code : children::Binary::codes) add(table[code], children::Binary(), OpExpr::operatorType(code));
    for (NT::Value code : children::Prefix::codes) add(table[code], children::Prefix(), OpExpr::operatorType(code));
    for (NT::Value code : children::Postfix::codes) add(table[code], children::Postfix(), OpExpr::operatorType(code));
    add(table[children::Der::code], children::Der(), OpExpr::operatorType(children::Der::code));
    add(table[children::Colon3::code], children::Colon3(), OpExpr::operatorType(children::Colon3::code));
    for (auto [exponent, prefix] : signed_exponents)
      add(table[exponent], children::SignedExponent(), OpExpr::operatorType(prefix));
    // ( Expr ): parentheses leave no node.
    table[children::ParenExpr::code].build = [](ASTBuilder const& b, ParseTree const& n) {
      return b.buildExpr(ptree::child(n, children::ParenExpr::expr));
    };
    table[children::Matrix::code].build = &build_as_expr<&ASTBuilder::buildMatrixExpr>;
    table[children::EqnIfExpr::code].build = &build_as_expr<&ASTBuilder::buildIfExpr>;
    table[children::EqnLetExpr::code].build = &build_as_expr<&ASTBuilder::buildLetExpr>;
    table[children::FieldValueArray::code].build = &build_as_expr<&ASTBuilder::buildFieldValueArrayExpr>;
    table[children::ValueExpr::code].build = build_value_expr;
    table[children::UnitExpression::code].build = build_unit_expr;
    table[children::EqnName::code].build = build_name;
    return table;
  }();
  return rows;
}

ExprRow const* expr_row(ParseTree const& node) {
  auto const code = static_cast<std::size_t>(node.code());
  return code < node_code_count ? &expr_rows()[code] : nullptr;
}

bool is_operator(ParseTree const& node) {
  if (!ptree::is_node(node)) return false;
  ExprRow const* const row = expr_row(node);
  return row && row->count != 0;
}

// The links of an operator chain from the top down, the operands built on
// the way that are not the next link, and the first operand at the bottom.
struct Chain {
  struct Link {
    ParseTree const* node;
    ExprRow const* row;
    std::size_t others;  // where its other operands begin in `others`
  };
  std::vector<Link> links;
  std::vector<Expr> others;  // per link, in reverse source order
  ParseTree const* bottom;
};

// The chain's nodes from the bottom up. Each link's range joins the ends of
// the link below with those of its own other children.
[[gnu::noinline]] Expr assemble_chain(Chain const& chain, Expr operand) {
  ParseTree const* below = chain.bottom;
  Token const* first = &ptree::first_token(*below);
  Token const* last = &ptree::last_token(*below);
  for (auto link = chain.links.rbegin(); link != chain.links.rend(); ++link) {
    ParseTree const& node = *link->node;
    for (std::size_t i = 0; i < node.count(); ++i) {
      ParseTree const& part = node.child(i);
      if (&part == below) continue;
      first = &ptree::earlier(*first, ptree::first_token(part));
      last = &ptree::later(*last, ptree::last_token(part));
    }
    qdf::Range const range = first->range() + last->range();
    OpExprType const type = link->row->type;
    Expr const* rest = chain.others.data() + link->others;
    switch (link->row->count) {
      case 1:
        operand = OpExpr(type, operand, range);
        break;
      case 2:
        operand = OpExpr(type, operand, rest[0], range);
        break;
      default:
        operand = OpExpr(type, operand, rest[1], rest[0], range);
        break;
    }
    below = &node;
  }
  return operand;
}

// Adds the operator node `link` to the chain with its operands but the first,
// the last one first; returns its first operand.
[[gnu::noinline]] ParseTree const& add_link(Chain& chain, ASTBuilder const& builder, ParseTree const& link) {
  ExprRow const& row = *expr_row(link);
  append_out_of_line(chain.links, Chain::Link{&link, &row, chain.others.size()});
  for (std::size_t k = row.count; k-- > 1;) {
    Expr operand = builder.buildExpr(ptree::child(link, row.operands[k]));
    append_out_of_line(chain.others, std::move(operand));
  }
  return ptree::child(link, row.operands[0]);
}

// Expr: OP Expr | Expr OP | Expr OP Expr | Expr : Expr : Expr | der(Expr) |
// Expr.der, and chains of them.
//
// A chain (a + b + c, x'', - - y, x.der.der) is built by a loop down its
// first operands, not by a call per link, so its length is bounded by memory
// only. On the way down each link's other operands are built, the last one
// first, as one call per node would build them: of a node with two bad
// operands, the right one reports.
[[gnu::noinline]] Expr build_operator_chain(ASTBuilder const& builder, ParseTree const& top) {
  Chain chain;
  ParseTree const* below = &top;
  while (is_operator(*below)) below = &add_link(chain, builder, *below);
  chain.bottom = below;
  return assemble_chain(chain, builder.buildExpr(*below));
}

// Expr: NUMBER | STRING | STRING_LITERAL | END | TIME; any other token is
// the default expression.
[[gnu::noinline]] Expr build_leaf(ASTBuilder const& builder, Token const& token) {
  switch (token.code()) {
    case TokenId::NUMBER:
      return NumberLiteral(qdf::detail::NumberStringCheck::make(token.text().view()), token.range());
    case TokenId::STRING:
    case TokenId::STRING_LITERAL:
      return builder.toCvLiteral(token);
    case TokenId::END:
      return EndIndex(token);
    case TokenId::TIME:
      return Time(token);
    default:
      return Expr();
  }
}

// EqnElseifSelections: {ELSEIF EqnExpr EqnItems}: the items of a branch
// before its condition.
[[gnu::noinline]] std::vector<ElseifBranch> build_elseif_branches(ASTBuilder const& builder, ParseTree const& list) {
  using Branch = children::EqnElseif;
  std::vector<ElseifBranch> branches;
  for (std::size_t i = 0, n = ptree::count(list); i < n; ++i) {
    ParseTree const& branch = ptree::node_child(list, i, Branch::code);
    std::vector<EqnItem> const items = builder.buildEqnItemList(ptree::child(branch, Branch::items));
    Expr const condition = builder.buildExpr(ptree::child(branch, Branch::condition));
    append_out_of_line(branches, ElseifBranch(condition, items));
  }
  return branches;
}

// EqnItem: EqnAssert, out of line from buildEqnItem, which every level of
// nesting passes through.
[[gnu::noinline]] EqnItem build_assertion_item(ASTBuilder const& builder, ParseTree const& item) {
  return EqnItem(builder.buildEqnAssertion(item));
}

// The text of a number token, or inf or nan in any case.
boost::optional<std::string> unsigned_numeric_text(ParseTree const& argument) {
  if (!ptree::is_node(argument)) {
    Token const& token = argument.token();
    if (token.code() != TokenId::NUMBER) return boost::none;
    return narrow_text(token.text().data(), token.text().size());
  }
  if (!ptree::is_node(argument, children::EqnName::code) || argument.count() != 1 ||
      !ptree::is_token(argument.child(children::EqnName::first), TokenId::ID))
    return boost::none;
  qdf::UTableString const& name = argument.child(children::EqnName::first).token().text();
  std::string const word = qdf::lower(narrow_text(name.data(), name.size()));
  if (word != "inf" && word != "nan") return boost::none;
  return word;
}

}  // namespace

// Expr: any expression node. Every level of nesting passes through here,
// so the work lies out of line, behind the table, and the frame stays small.
Expr ASTBuilder::buildExpr(ParseTree const& node) const {
  if (!ptree::is_node(node)) return build_leaf(*this, node.token());
  ExprRow const* const row = expr_row(node);
  if (row && row->count != 0) return build_operator_chain(*this, node);
  if (row && row->build) return row->build(*this, node);
  BEDROCK_TERMINATE(assertion_text::node_not_recognized);
}

qdf::Range ASTBuilder::computeRange(ParseTree const& node) const { return ptree::text_range(node); }

// String: STRING | STRING_LITERAL
CharacterVectorLiteral ASTBuilder::toCvLiteral(Token const& token) const {
  return literalConverter_->to_cv_literal(token);
}

// EqnIfExpr: IF EqnExpr EqnItems {ELSEIF EqnExpr EqnItems} ELSE EqnItems END
IfExpr ASTBuilder::buildIfExpr(ParseTree const& node) const {
  using Shape = children::EqnIfExpr;
  using Else = children::EqnElseExpr;
  qdf::Range const range = computeRange(node);
  Expr const condition = buildExpr(ptree::child(node, Shape::condition));
  std::vector<EqnItem> const ifItems = buildEqnItemList(ptree::child(node, Shape::items));
  std::vector<ElseifBranch> const branches = build_elseif_branches(*this, ptree::child(node, Shape::elseifs));
  std::vector<EqnItem> const elseItems =
      buildEqnItemList(ptree::child(ptree::node_child(node, Shape::elsePart, Else::code), Else::items));
  return IfExpr(condition, ifItems, elseItems, branches, range);
}

// EqnLetExpr: LET EqnDecls IN EqnItems END
LetExpr ASTBuilder::buildLetExpr(ParseTree const& node) const {
  using Shape = children::EqnLetExpr;
  qdf::Range const range = computeRange(node);
  std::vector<IdListValuePair> const declarations = buildEqDeclarationList(ptree::child(node, Shape::declarations));
  return LetExpr(declarations, buildEqnItemList(ptree::child(node, Shape::items)), range);
}

// EqnMatrix: [ EqnRow {; EqnRow} ]: a row without elements adds no row.
MatrixExpr ASTBuilder::buildMatrixExpr(ParseTree const& node) const {
  qdf::Range const range = computeRange(node);
  ParseTree const& rowList = ptree::child(node, children::Matrix::rows);
  std::vector<std::vector<Expr>> rows;
  for (std::size_t i = 0, n = ptree::count(rowList); i < n; ++i) {
    ParseTree const& row = ptree::node_child(rowList, i, NT::Row);
    if (row.count() != 0) rows.push_back(buildMatrixRow(row));
  }
  return MatrixExpr(rows, range);
}

// EqnRow: EqnExpr {, EqnExpr}
std::vector<Expr> ASTBuilder::buildMatrixRow(ParseTree const& row) const {
  std::vector<Expr> elements;
  for (std::size_t i = 0, n = ptree::count(row); i < n; ++i) elements.push_back(buildExpr(row.child(i)));
  return elements;
}

// EqnItems: EqnItem {; EqnItem}
std::vector<EqnItem> ASTBuilder::buildEqnItemList(ParseTree const& list) const {
  std::vector<EqnItem> items;
  for (std::size_t i = 0, n = ptree::count(list); i < n; ++i) {
    EqnItem item = buildEqnItem(list.child(i));
    append_out_of_line(items, std::move(item));
  }
  return items;
}

// EqnItem: EqnExpr | EqnAssert
EqnItem ASTBuilder::buildEqnItem(ParseTree const& item) const {
  if (ptree::is_node(item, children::EqnAssert::code)) return build_assertion_item(*this, item);
  return EqnItem(buildExpr(item));
}

// String: STRING, read as a unit: the text between the quotes.
UnitLiteral to_unit_literal(Token const& token) {
  std::u16string_view const quoted = token.text().view();
  if (quoted.size() < 2) ptree::unexpected();
  std::u16string_view const text = quoted.substr(1, quoted.size() - 2);
  try {
    qdf::AsciiString const ascii = qdf::detail::AsciiStringCheck::make(text);
    return UnitLiteral(quant2::core::ExprString(quant2::core::detail::CheckExprString(ascii.str())), token.range());
  } catch (std::bad_alloc const&) {
    throw;
  } catch (std::exception const&) {
    throw make_ast_exception<diag::InvalidUnitLiteral>(token.location(), std::u16string(text));
  }
}

boost::optional<std::string> numeric_value_text(ParseTree const& argument) {
  // Signs are counted down the chain rather than recursing per sign.
  std::size_t signs = 0;
  ParseTree const* operand = &argument;
  for (; ptree::is_node(*operand, NT::UnaryMinus); ++signs)
    operand = &ptree::child(*operand, children::Prefix::operand);
  boost::optional<std::string> text = unsigned_numeric_text(*operand);
  if (text) text->insert(0, signs, '-');
  return text;
}

}  // namespace veltrix::compiler::core
