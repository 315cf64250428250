#include <algorithm>
#include <array>
#include <initializer_list>
#include <stdexcept>
#include <veltrix/compiler/core/parser/parse/detail/TextLayout.hpp>

namespace veltrix::compiler::core::detail {

namespace {

using Item = LayoutItem;

constexpr Item child(std::uint8_t i) { return {Item::CHILD, i, {}}; }
constexpr Item optional_child(std::uint8_t i) { return {Item::OPTIONAL_CHILD, i, {}}; }
constexpr Item deeper(std::uint8_t i) { return {Item::DEEPER, i, {}}; }
constexpr Item text(std::u16string_view t) { return {Item::TEXT, 0, t}; }
constexpr Item begin{Item::BEGIN, 0, {}};
constexpr Item line_break{Item::BREAK, 0, {}};
constexpr Item blank = text(u" ");

// The children a fixed layout names.
constexpr std::size_t arity(std::span<Item const> items) {
  std::size_t count = 0;
  for (Item const& item : items)
    if (item.op == Item::CHILD || item.op == Item::OPTIONAL_CHILD || item.op == Item::DEEPER)
      count = std::max<std::size_t>(count, item.child + 1u);
  return count;
}

constexpr Layout fixed(std::span<Item const> items) {
  Layout layout;
  layout.items = items;
  layout.fewest = layout.most = arity(items);
  return layout;
}

constexpr Layout list(std::u16string_view separator, bool keepsEmptyMembers = false) {
  Layout layout;
  layout.list = true;
  layout.separator = separator;
  layout.keepsEmptyMembers = keepsEmptyMembers;
  return layout;
}

// Binary operators, assignments and name = value pairs: a op b.
constexpr Item spaced[] = {child(0), blank, child(1), blank, child(2)};
// Children side by side: prefix and postfix operators, powers, ranges,
// brackets and subscripts. Powers stay tight as ranges do; the one place
// where that would join tokens (a number ending in "." before "^") is
// kept apart where the operator is written.
constexpr Item tight[] = {child(0), child(1), child(2), child(3), child(4)};
constexpr Layout tight_layout(std::size_t children) { return fixed(std::span<Item const>(tight, children)); }

// The layout of a fixed item list, made once.
template <auto const& items>
constexpr Layout fixed_layout = fixed(items);

// AnonymousFunction(AT, inputs, body)
constexpr Item anonymous_function[] = {child(0), child(1), blank, child(2)};
// NoFcnInputs(): "()" and no inputs alike
constexpr Item no_inputs[] = {text(u"()")};
// FieldValueArray(AvPairs)
constexpr Item field_value_array[] = {text(u"{"), child(0), text(u"}")};
// UnitExpression(value, unit): the cell array it was made from
constexpr Item unit_expression[] = {text(u"{"), child(0), text(u", "), child(1), text(u"}")};

// ExprStmt(expression or assignment, separator); NonExprStmt(statement,
// separator) and NonExprStmt(ClosedFcnDef)
constexpr Item statement[] = {begin, child(0), child(1)};
// IfStmt(IF, condition, body, PossibleElseif, NoElse or Else, END)
constexpr Item if_statement[] = {begin, child(0), blank, child(1), deeper(2), child(3), child(4), begin, child(5)};
// ElseifStmt(ELSEIF, condition, body)
constexpr Item elseif_part[] = {begin, child(0), blank, child(1), deeper(2)};
// Else(ELSE, body), Otherwise(OTHERWISE, body)
constexpr Item keyword_and_body[] = {begin, child(0), deeper(1)};
// SwitchStmt(SWITCH, subject, Cases, NoOtherwise or Otherwise, END); the
// separators after the subject are not kept, a line end stands for them
constexpr Item switch_statement[] = {begin,     child(0),  blank, child(1), line_break,
                                     deeper(2), deeper(3), begin, child(4)};
// Case(CASE, value, separator, body)
constexpr Item case_part[] = {begin, child(0), blank, child(1), child(2), deeper(3)};
// ForStmt(FOR, name, EQUALS, range, body, END)
constexpr Item for_statement[] = {begin, child(0), blank,     child(1), blank,   child(2),
                                  blank, child(3), deeper(4), begin,    child(5)};
// WhileStmt(WHILE, condition, body, END)
constexpr Item while_statement[] = {begin, child(0), blank, child(1), deeper(2), begin, child(3)};
// ClosedFcnDef(FUNCTION_TOKEN, outputs, name, inputs, separator or none,
// body, END)
constexpr Item function_definition[] = {begin,    child(0),          blank,     child(1), child(2),
                                        child(3), optional_child(4), deeper(5), begin,    child(6)};
// FcnOneOutput(output, EQUALS)
constexpr Item one_output[] = {child(0), blank, child(1), blank};
// FcnManyOutputs(LB, IdList, RB, EQUALS)
constexpr Item many_outputs[] = {child(0), child(1), child(2), blank, child(3), blank};

constexpr Layout tight2 = tight_layout(2);
constexpr Layout tight3 = tight_layout(3);
constexpr Layout tight4 = tight_layout(4);
constexpr Layout tight5 = tight_layout(5);
constexpr Layout nothing = fixed({});
constexpr Layout comma_list = list(u", ");
constexpr Layout statement_list = list(u"");
// A matrix's rows; an empty row among several stays as ",".
constexpr Layout matrix_rows = list(u"; ", true);
// Dot(Id, Id), a dotted function name, keeps no DOT token.
constexpr Layout dotted_name = list(u".");
constexpr Layout statement_layout = [] {
  Layout layout = fixed(statement);
  layout.fewest = 1;  // a function definition has no separator of its own
  return layout;
}();

using NT = NonTerminal;

constexpr std::size_t code_count = NT::VLXFunctionEqnExpr + 1;

// The layout of each node code; null for the nodes no function holds.
constexpr std::array<Layout const*, code_count> layouts = [] {
  std::array<Layout const*, code_count> table{};
  auto const use = [&table](Layout const& layout, std::initializer_list<NT::Value> codes) {
    for (NT::Value const code : codes) table[code] = &layout;
  };
  use(fixed_layout<spaced>, {NT::OrOr, NT::AndAnd, NT::Or,   NT::And,     NT::Lt,     NT::Le,          NT::Gt,
                             NT::Ge,   NT::Eq,     NT::Ne,   NT::Add,     NT::Sub,    NT::Mul,         NT::DotMul,
                             NT::Div,  NT::DotDiv, NT::RDiv, NT::DotRDiv, NT::Assign, NT::MultiAssign, NT::AvPair});
  use(tight2, {NT::UnaryPlus, NT::UnaryMinus, NT::Not, NT::PlusExponent, NT::MinusExponent, NT::NotExponent,
               NT::Transpose, NT::DotTranspose, NT::At});
  use(tight3, {NT::Power, NT::DotPower, NT::Colon, NT::ParenExpr, NT::Matrix, NT::CellArray, NT::FcnInputs, NT::Dot});
  use(tight4, {NT::Subsref, NT::CellIndex});
  use(tight5, {NT::Colon3, NT::DotParen});
  use(fixed_layout<anonymous_function>, {NT::AnonymousFunction});
  use(fixed_layout<no_inputs>, {NT::NoFcnInputs});
  use(fixed_layout<field_value_array>, {NT::FieldValueArray});
  use(fixed_layout<unit_expression>, {NT::UnitExpression});
  use(comma_list, {NT::ExprList, NT::Row, NT::IdList, NT::AvPairs});
  use(matrix_rows, {NT::ArrayBody});
  use(statement_list, {NT::Stmts, NT::PossibleElseif, NT::Cases});
  use(fixed_layout<statement>, {NT::ExprStmt});
  use(statement_layout, {NT::NonExprStmt});
  use(fixed_layout<if_statement>, {NT::IfStmt});
  use(fixed_layout<elseif_part>, {NT::ElseifStmt});
  use(fixed_layout<keyword_and_body>, {NT::Else, NT::Otherwise});
  use(nothing, {NT::NoElse, NT::NoOtherwise, NT::FcnNoOutputs});
  use(fixed_layout<switch_statement>, {NT::SwitchStmt});
  use(fixed_layout<case_part>, {NT::Case});
  use(fixed_layout<for_statement>, {NT::ForStmt});
  use(fixed_layout<while_statement>, {NT::WhileStmt});
  use(fixed_layout<function_definition>, {NT::ClosedFcnDef});
  use(fixed_layout<one_output>, {NT::FcnOneOutput});
  use(fixed_layout<many_outputs>, {NT::FcnManyOutputs});
  return table;
}();

}  // namespace

Layout const& layout_of(ParseTree const& node) {
  NonTerminal::Value const code = node.code();
  if (code == NT::Dot && node.count() == 2) return dotted_name;
  Layout const* const layout =
      code >= 0 && code < static_cast<NonTerminal::Value>(code_count) ? layouts[code] : nullptr;
  if (layout == nullptr) refuse_tree();
  return *layout;
}

void refuse_tree() { throw std::logic_error("Unexpected parse tree."); }

}  // namespace veltrix::compiler::core::detail
