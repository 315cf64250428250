#pragma once

#include <array>
#include <cstddef>
#include <veltrix/compiler/core/parser/parse/NonTerminal.hpp>

// Where the actions of VLXParser.yy put the children that later stages read,
// by name: readers write children::EqnIfExpr::condition, never a bare
// position, and a change of an action shows in the test that holds these
// names against the trees the parser builds. A struct is named after its
// node; where one code has two shapes it is named after its rule (an elseif
// branch of an if-expression is not one of an if statement).
namespace veltrix::compiler::core::children {

// The operators. `operands` lists the operand positions in source order;
// `codes` the nodes of one shape.

// left OP right: the binary operators and comparisons.
struct Binary {
  static constexpr std::size_t left = 0, op = 1, right = 2;
  static constexpr std::array<std::size_t, 2> operands{left, right};
  static constexpr std::array codes{NonTerminal::Power, NonTerminal::DotPower, NonTerminal::Mul,   NonTerminal::DotMul,
                                    NonTerminal::Div,   NonTerminal::DotDiv,   NonTerminal::RDiv,  NonTerminal::DotRDiv,
                                    NonTerminal::Add,   NonTerminal::Sub,      NonTerminal::Colon, NonTerminal::Lt,
                                    NonTerminal::Le,    NonTerminal::Gt,       NonTerminal::Ge,    NonTerminal::Eq,
                                    NonTerminal::Ne,    NonTerminal::And,      NonTerminal::Or,    NonTerminal::AndAnd,
                                    NonTerminal::OrOr};
};
// OP operand: unary plus, minus and not.
struct Prefix {
  static constexpr std::size_t op = 0, operand = 1;
  static constexpr std::array<std::size_t, 1> operands{operand};
  static constexpr std::array codes{NonTerminal::UnaryPlus, NonTerminal::UnaryMinus, NonTerminal::Not};
};
// sign operand: PlusExponent, MinusExponent and NotExponent, which the
// grammar makes of the exponents of a^+b, a^-b and a^~b.
struct SignedExponent {
  static constexpr std::size_t sign = 0, operand = 1;
  static constexpr std::array<std::size_t, 1> operands{operand};
};
// operand OP: the transposes.
struct Postfix {
  static constexpr std::size_t operand = 0, op = 1;
  static constexpr std::array<std::size_t, 1> operands{operand};
  static constexpr std::array codes{NonTerminal::Transpose, NonTerminal::DotTranspose};
};
// der(x) and x.der: the keyword first in both forms, although in x.der it
// ends the text.
struct Der {
  static constexpr NonTerminal::Value code = NonTerminal::Der;
  static constexpr std::size_t keyword = 0, operand = 1;
  static constexpr std::array<std::size_t, 1> operands{operand};
};
// first : step : last, one node for the range with a step.
struct Colon3 {
  static constexpr NonTerminal::Value code = NonTerminal::Colon3;
  static constexpr std::size_t first = 0, step = 2, last = 4;
  static constexpr std::array<std::size_t, 3> operands{first, step, last};
};

struct ParenExpr {
  static constexpr NonTerminal::Value code = NonTerminal::ParenExpr;
  static constexpr std::size_t open = 0, expr = 1, close = 2;
};
// [rows]: one Row node per row, its children the elements.
struct Matrix {
  static constexpr NonTerminal::Value code = NonTerminal::Matrix;
  static constexpr std::size_t open = 0, rows = 1, close = 2;
};
// value(expr, 'unit') with 3 children, value(expr, 'unit', 'text') with 4.
struct ValueExpr {
  static constexpr NonTerminal::Value code = NonTerminal::ValueExpr;
  static constexpr std::size_t keyword = 0, value = 1, unit = 2, text = 3;
  static constexpr std::size_t count_without_text = 3, count_with_text = 4;
};
// {expr, 'unit'}.
struct UnitExpression {
  static constexpr NonTerminal::Value code = NonTerminal::UnitExpression;
  static constexpr std::size_t expr = 0, unit = 1;
};
// if condition, items, elseif branches (EqnElseif), else part (EqnElseExpr),
// end.
struct EqnIfExpr {
  static constexpr NonTerminal::Value code = NonTerminal::EqnIfExpr;
  static constexpr std::size_t keyword = 0, condition = 1, items = 2, elseifs = 3, elsePart = 4, end = 5;
};
// elseif condition, items: a branch of an if-expression.
struct EqnElseif {
  static constexpr NonTerminal::Value code = NonTerminal::ElseifStmt;
  static constexpr std::size_t condition = 0, items = 1;
};
struct EqnElseExpr {
  static constexpr NonTerminal::Value code = NonTerminal::EqnElseExpr;
  static constexpr std::size_t items = 0;
};
// let declarations in items (the closing end is not kept).
struct EqnLetExpr {
  static constexpr NonTerminal::Value code = NonTerminal::EqnLetExpr;
  static constexpr std::size_t keyword = 0, declarations = 1, items = 2;
};
// [ids] = value, or id = value with a list of one.
struct EqnDecl {
  static constexpr NonTerminal::Value code = NonTerminal::EqnDecl;
  static constexpr std::size_t ids = 0, value = 1;
};
// name = value: an AvPair (attributes, field-value arrays) or an EqnUpdate
// (event updates, entry actions).
struct NameValuePair {
  static constexpr std::size_t name = 0, op = 1, value = 2;
};
// {pairs}: the braces are not kept.
struct FieldValueArray {
  static constexpr NonTerminal::Value code = NonTerminal::FieldValueArray;
  static constexpr std::size_t pairs = 0;
};
// A name in an equation, one flat node over its whole path: an ID token at
// 0, then DOT ID pairs; any ID may be followed by "(", an EqnArgs node and
// ")". The offsets count from the position of an ID.
struct EqnName {
  static constexpr NonTerminal::Value code = NonTerminal::Subsref;
  static constexpr std::size_t first = 0;
  static constexpr std::size_t after_id = 1, arguments_after_id = 2, close_after_id = 3;
};
// f(arguments): a name of one identifier with one argument list, the shape
// of every reserved pseudo-call.
struct EqnCall {
  static constexpr NonTerminal::Value code = NonTerminal::Subsref;
  static constexpr std::size_t name = 0, open = 1, arguments = 2, close = 3;
  static constexpr std::size_t count = 4;
};
// The positional arguments (an ExprList; a lone ":" is a COLON token), then
// the named ones (an EqnNamedArgList of EqnNamedArg nodes); either may be
// empty.
struct EqnArgs {
  static constexpr NonTerminal::Value code = NonTerminal::EqnArgs;
  static constexpr std::size_t positional = 0, named = 1;
};
// name = value or name := value.
struct EqnNamedArg {
  static constexpr NonTerminal::Value code = NonTerminal::EqnNamedArg;
  static constexpr std::size_t name = 0, op = 1, value = 2;
};
// assert(arguments).
struct EqnAssert {
  static constexpr NonTerminal::Value code = NonTerminal::EqnAssert;
  static constexpr std::size_t keyword = 0, open = 1, arguments = 2, close = 3;
};
// The keyword, the attribute list, the item list, end.
struct EquationsBlock {
  static constexpr NonTerminal::Value code = NonTerminal::EquationsBlock;
  static constexpr std::size_t keyword = 0, attributes = 1, items = 2, end = 3;
};
// The root of a model or function file: the imports, the model or the
// function, the local functions. A file of statements has its list alone.
struct FileGoal {
  static constexpr NonTerminal::Value code = NonTerminal::FileGoal;
  static constexpr std::size_t imports = 0, main = 1, functions = 2;
};
// component or domain, attributes, the name, the base class (or the empty
// tree), then one child per section in source order.
struct Model {
  static constexpr NonTerminal::Value code = NonTerminal::Model;
  static constexpr std::size_t type = 0, attributes = 1, name = 2, base_class = 3, first_section = 4;
};

// Statements, as a setup function holds them.

// A name in a statement, nested down its head: head.field, and
// head(arguments) with an ExprList of the arguments (a lone ":" is a COLON
// token).
struct Dot {
  static constexpr NonTerminal::Value code = NonTerminal::Dot;
  static constexpr std::size_t head = 0, dot = 1, field = 2;
};
struct SubscriptedVariable {
  static constexpr NonTerminal::Value code = NonTerminal::Subsref;
  static constexpr std::size_t head = 0, open = 1, arguments = 2, close = 3;
  static constexpr std::size_t count = 4;
};
// An expression or an assignment, then its separator (a ";", "," or line
// end, or the end of input).
struct ExprStmt {
  static constexpr NonTerminal::Value code = NonTerminal::ExprStmt;
  static constexpr std::size_t expr = 0, terminator = 1;
};
// target = value (Assign), [targets] = value (MultiAssign, a Matrix target).
struct Assignment {
  static constexpr std::size_t target = 0, equals = 1, value = 2;
};
// A statement that is no expression (if, loops, a function definition),
// then its separator where it has one.
struct NonExprStmt {
  static constexpr NonTerminal::Value code = NonTerminal::NonExprStmt;
  static constexpr std::size_t statement = 0;
};
// if condition, body (Stmts), the elseif clauses (PossibleElseif of
// ElseifStmt), the else part (Else or NoElse), end.
struct IfStmt {
  static constexpr NonTerminal::Value code = NonTerminal::IfStmt;
  static constexpr std::size_t keyword = 0, condition = 1, body = 2, elseifs = 3, elsePart = 4, end = 5;
};
// elseif condition, body: a clause of an if statement.
struct ElseifClause {
  static constexpr NonTerminal::Value code = NonTerminal::ElseifStmt;
  static constexpr std::size_t keyword = 0, condition = 1, body = 2;
};
struct Else {
  static constexpr NonTerminal::Value code = NonTerminal::Else;
  static constexpr std::size_t keyword = 0, body = 1;
};
// function, the outputs, the name, the inputs, the separator, the body
// (Stmts), end.
struct ClosedFcnDef {
  static constexpr NonTerminal::Value code = NonTerminal::ClosedFcnDef;
  static constexpr std::size_t keyword = 0, body = 5;
};

// import a.b, or import a.b.* with the third child.
struct ImportStmt {
  static constexpr NonTerminal::Value code = NonTerminal::ImportStmt;
  static constexpr std::size_t keyword = 0, name = 1, all = 2;
  static constexpr std::size_t count_unqualified = 3;
};
// < a.b, or < a.b(arguments) with the named arguments as a second child
// (written "()", they leave none).
struct Baseclass {
  static constexpr NonTerminal::Value code = NonTerminal::Baseclass;
  static constexpr std::size_t name = 0, arguments = 1;
  static constexpr std::size_t count_without_arguments = 1;
};
// The section keyword, the attribute list, the item list, end.
struct ModelDeclarationBlock {
  static constexpr NonTerminal::Value code = NonTerminal::ModelDeclarationBlock;
  static constexpr std::size_t keyword = 0, attributes = 1, items = 2, end = 3;
};
// x = value, x := value or [x, ~] = value: the identifiers as a list.
struct ModelItemDeclaration {
  static constexpr NonTerminal::Value code = NonTerminal::ModelItemDeclaration;
  static constexpr std::size_t ids = 0, op = 1, value = 2;
};
// c(i, j) = value.
struct ObjectArrayItemDeclaration {
  static constexpr NonTerminal::Value code = NonTerminal::ObjectArrayItemDeclaration;
  static constexpr std::size_t name = 0, open = 1, indices = 2, close = 3, op = 4, value = 5;
};
// A bare name in an inputs or outputs section.
struct ModelItemUntypedDeclaration {
  static constexpr NonTerminal::Value code = NonTerminal::ModelItemUntypedDeclaration;
  static constexpr std::size_t name = 0;
};
// The keyword, the item list, end: the sections whose header is a keyword
// alone. The items of an annotations block are AvPairs lines and
// ItemAnnotation nodes.
struct KeywordList {
  static constexpr std::size_t keyword = 0, items = 1, end = 2;
  static constexpr std::array codes{NonTerminal::AnnotationsBlock, NonTerminal::BranchesBlock,
                                    NonTerminal::ConnectionsBlock, NonTerminal::EventsBlock,
                                    NonTerminal::ModesSection,     NonTerminal::TransitionsSection,
                                    NonTerminal::InitialSection};
};
// x : pairs (the name token first), or [x, y] : pairs.
struct ItemAnnotation {
  static constexpr NonTerminal::Value code = NonTerminal::ItemAnnotation;
  static constexpr std::size_t first = 0;
  static constexpr std::size_t attributes_of_one = 2;
  static constexpr std::size_t names = 1, attributes_of_list = 4;
};

// function outputs = name inputs, then one child per definitions block.
struct VLXFunction {
  static constexpr NonTerminal::Value code = NonTerminal::VLXFunction;
  static constexpr std::size_t outputs = 0, name = 1, inputs = 2, first_block = 3;
};
// ( IdList ): a FcnInputs node; no inputs make a NoFcnInputs node instead.
struct FcnInputs {
  static constexpr NonTerminal::Value code = NonTerminal::FcnInputs;
  static constexpr std::size_t open = 0, ids = 1, close = 2;
};
// definitions (attributes) items end.
struct DefinitionsBlock {
  static constexpr NonTerminal::Value code = NonTerminal::VLXFunctionDefinitionsBlock;
  static constexpr std::size_t keyword = 0, attributes = 1, items = 2, end = 3;
};
// if condition body, the elseif branches (OptElseifSection), the else part
// (OptElseSection: no child, or the ElseSection); the keywords are not
// kept.
struct ConditionalSection {
  static constexpr NonTerminal::Value code = NonTerminal::ConditionalSection;
  static constexpr std::size_t condition = 0, body = 1, elseifs = 2, else_part = 3;
};
struct ElseifSection {
  static constexpr NonTerminal::Value code = NonTerminal::ElseifSection;
  static constexpr std::size_t condition = 0, body = 1;
};
struct OptElseSection {
  static constexpr NonTerminal::Value code = NonTerminal::OptElseSection;
  static constexpr std::size_t else_section = 0;
};
struct ElseSection {
  static constexpr NonTerminal::Value code = NonTerminal::ElseSection;
  static constexpr std::size_t body = 0;
};
// for i = range body: the iterator as a name = value pair.
struct ForLoopSection {
  static constexpr NonTerminal::Value code = NonTerminal::ForLoopSection;
  static constexpr std::size_t iterator = 0, body = 1;
};
// variable : from -> to, each end a name, another expression or "*".
struct Through {
  static constexpr NonTerminal::Value code = NonTerminal::Through;
  static constexpr std::size_t variable = 0, colon = 1, from = 2, arrow = 3, to = 4;
};
// connect ( arguments ).
struct Connection {
  static constexpr NonTerminal::Value code = NonTerminal::Connection;
  static constexpr std::size_t keyword = 0, open = 1, arguments = 2, close = 3;
};
// when condition updates elsewhen-branches end (the keywords not kept),
// and one elsewhen branch.
struct WhenClause {
  static constexpr NonTerminal::Value code = NonTerminal::WhenClause;
  static constexpr std::size_t condition = 0, updates = 1, elsewhens = 2;
};
struct EqnElsewhen {
  static constexpr NonTerminal::Value code = NonTerminal::EqnElsewhen;
  static constexpr std::size_t condition = 0, updates = 1;
};
// modecharts (attributes) declarations end.
struct ModechartBlock {
  static constexpr NonTerminal::Value code = NonTerminal::ModechartBlock;
  static constexpr std::size_t keyword = 0, attributes = 1, declarations = 2, end = 3;
};
// name = modechart ... end.
struct ModechartDeclaration {
  static constexpr NonTerminal::Value code = NonTerminal::ModechartDeclaration;
  static constexpr std::size_t name = 0, op = 1, definition = 2;
};
// modechart sections end.
struct ModechartDefinition {
  static constexpr NonTerminal::Value code = NonTerminal::ModechartDefinition;
  static constexpr std::size_t keyword = 0, sections = 1, end = 2;
};
// mode A body end, or mode {A, B} body end: the body an EquationsBlock or
// EqnUpdates (an entry block) per child.
struct ModeDeclaration {
  static constexpr NonTerminal::Value code = NonTerminal::ModeDeclaration;
  static constexpr std::size_t keyword = 0, first = 1;
  static constexpr std::size_t body_of_one = 2;
  static constexpr std::size_t names = 2, body_of_list = 4;
};
// A -> B -> C : condition.
struct Transition {
  static constexpr NonTerminal::Value code = NonTerminal::Transition;
  static constexpr std::size_t modes = 0, condition = 1;
};
// A : condition.
struct InitialMode {
  static constexpr NonTerminal::Value code = NonTerminal::InitialMode;
  static constexpr std::size_t name = 0, colon = 1, condition = 2;
};

}  // namespace veltrix::compiler::core::children
