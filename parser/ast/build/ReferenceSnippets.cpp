/*
 * Turns strings into object and value references whose indices are concrete numbers. The text is
 * parsed as an expression that must be a variable, then its subscripts become index arrays: a
 * literal gives a 1-by-1 array, and a matrix is joined from its elements. The components of the
 * leading path are evaluated this way for both kinds of reference, but only an object reference
 * evaluates the final subscripts too; a value reference keeps them as written. The results carry
 * empty ranges, as the text comes from no source file.
 */
#include <boost/numeric/conversion/cast.hpp>
#include <kerv/core/Array.hpp>
#include <kerv/core/ArraySize.hpp>
#include <kerv/core/Concatenator.hpp>
#include <quant2/core/Expr.hpp>
#include <quant2/core/Factors.hpp>
#include <vald2/core/Value.hpp>
#include <vald2/core/ValueData.hpp>
#include <vector>
#include <veltrix/compiler/core/parser/ast/AstDiagnostics.hpp>
#include <veltrix/compiler/core/parser/ast/build/ReferenceSnippets.hpp>
#include <veltrix/compiler/core/parser/ast/build/Snippets.hpp>

namespace veltrix::compiler::core {
namespace {

namespace diag = quadrel::veltrix::compiler::core::ast::unlocated;
using Indices = kerv::core::Array<unsigned long>;
using IndexValues = kerv::core::tmpl::Expressions<ConcreteValueExpr>;

// Every rejection below throws a copy of the parser's one `error`, made
// before anything is parsed.

Variable variable_from_string(std::string const& text, qdf::MessageException const& error) {
  // The text may parse and still be refused: 1 + 2 is an expression but not a variable. An
  // exception from the parse itself passes through unchanged.
  Expr const expr = str_to_astexpr(text);
  if (expr.id() != Expr::index_of<Variable>) throw error;
  return expr.get<Variable>();
}

// Declared ahead because the two conversions call each other: an element of a matrix may be a
// matrix.
Indices subscripts_to_indices(MatrixExpr const& matrix, qdf::MessageException const& error);

// A number literal cut toward zero, or a matrix of them.
Indices expr_to_indices(Expr const& expr, qdf::MessageException const& error) {
  if (expr.id() == Expr::index_of<MatrixExpr>) return subscripts_to_indices(expr.get<MatrixExpr>(), error);
  if (expr.id() != Expr::index_of<NumberLiteral>) throw error;
  Indices index(kerv::core::ArraySize{1, 1});
  // The cast turns 2.9 into 2 and 0.5 into 0, and zero is not refused here. A value that does not
  // fit in unsigned long raises Boost's own exception.
  index.x()[0] = boost::numeric_cast<unsigned long>(expr.get<NumberLiteral>().value().number());
  return index;
}

// `parts` joined along `dimension` (0 stacks them, 1 puts them side by
// side); sizes that do not join are the array library's to refuse.
Indices concatenate(std::vector<Indices> const& parts, std::size_t dimension) {
  std::vector<kerv::core::ArraySize> sizes;
  sizes.reserve(parts.size());
  for (Indices const& part : parts) sizes.push_back(part.size());
  kerv::core::Concatenator const plan(dimension, sizes);
  Indices joined(plan.size());
  // An entry of the plan covers one part: `src` is its number in `parts`, and the two indexers run
  // in step over its elements and their places in the joined array. Parts of 1-by-2 and 1-by-1
  // along dimension 1 fill a 1-by-3 array.
  for (kerv::core::Concatenator::Entry const& entry : plan) {
    unsigned long const* const source = parts[entry.src()].x();
    auto to = entry.dstIndexer().begin();
    auto from = entry.srcIndexer().begin();
    for (auto const toEnd = entry.dstIndexer().end(), fromEnd = entry.srcIndexer().end();
         to != toEnd && from != fromEnd; ++to, ++from)
      joined.x()[*to] = source[*from];
  }
  return joined;
}

// Elements side by side within a row, rows stacked; each row is joined
// before the next is read, so the first failure in row order is raised.
Indices subscripts_to_indices(MatrixExpr const& matrix, qdf::MessageException const& error) {
  // An empty matrix is a valid index that selects nothing; returning here also avoids planning a
  // join of no parts.
  if (matrix.numOfRows() == 0) return Indices(kerv::core::ArraySize{0, 1});
  std::vector<Indices> rows;
  rows.reserve(matrix.numOfRows());
  for (std::vector<Expr> const& row : matrix.rows()) {
    // For [1, 2; 3, 4] each row becomes a 1-by-2 array, and stacking the two gives 2-by-2.
    // Elements may be larger than 1-by-1, so [[1; 2], [3; 4]] joins two columns into the same
    // shape.
    std::vector<Indices> elements;
    elements.reserve(row.size());
    for (Expr const& element : row) elements.push_back(expr_to_indices(element, error));
    rows.push_back(concatenate(elements, 1));
  }
  return concatenate(rows, 0);
}

// Takes the array by value so that callers can hand over a temporary, which is moved into the
// value without copying its elements.
ConcreteValueExpr index_value(Indices indices) {
  quant2::core::Expr const one{quant2::core::ContextGetter(), quant2::core::Factors()};
  return ConcreteValueExpr(vald2::core::Value(vald2::core::ValueData(std::move(indices)), one), qdf::Range());
}

// Colons are refused: an index names positions.
IndexValues paren_subs_to_index_values(std::vector<Subscript> const& subscripts, qdf::MessageException const& error) {
  IndexValues values;
  for (Subscript const& subscript : subscripts) {
    // This test must stay ahead of the dereference below, since a colon subscript holds no
    // expression.
    if (subscript.type() != Subscript::EXPR) throw error;
    values.push_back(index_value(expr_to_indices(*subscript.expr(), error)));
  }
  return values;
}

// The indices stay unset for a component without parentheses: a(2).b gives a with the index 2 and
// b with none.
kerv::core::tmpl::Expressions<IdValueIndices> idsubspath_to_value_indices(IdSubsPath const& path,
                                                                          qdf::MessageException const& error) {
  kerv::core::tmpl::Expressions<IdValueIndices> evaluated;
  for (IdParenSubs const& component : path) {
    boost::optional<IndexValues> indices;
    if (boost::optional<ParenSubs> const subs = component.subs())
      indices = paren_subs_to_index_values(subs->subs(), error);
    evaluated.push_back(IdValueIndices(component.ident(), indices));
  }
  return evaluated;
}

// The parentheses after the final identifier, which may hold no named
// argument.
boost::optional<Arguments> positional_tail(Variable const& variable, qdf::MessageException const& error) {
  // Unset when the variable ends without parentheses, which callers take as no indices and not as
  // an error.
  boost::optional<Arguments> tail = variable.tail();
  if (tail && !tail->namedArgs().empty()) throw error;
  return tail;
}

}  // namespace

// The final identifier joins the path as its last component: a(2).b(3) gives a with 2, then b with
// 3. The variable as parsed is stored beside the evaluated path.
ObjectRef str_to_objectref(std::string const& text) {
  qdf::MessageException const error = make_unlocated_ast_exception<diag::InvalidObjectRefSyntax>(text);
  Variable const variable = variable_from_string(text, error);
  kerv::core::tmpl::Expressions<IdValueIndices> path = idsubspath_to_value_indices(variable.leadingPath(), error);
  boost::optional<IndexValues> last;
  if (boost::optional<Arguments> const tail = positional_tail(variable, error))
    last = paren_subs_to_index_values(tail->posArgs(), error);
  // This also makes the path non-empty for a plain name, whose leading path has no components.
  path.push_back(IdValueIndices(variable.id(), last));
  return ObjectRef(kerv::core::tmpl::Expressions1<IdValueIndices>(path), variable, qdf::Range());
}

// Only the leading path must be numeric: in a(1).b(i) the 1 is evaluated, while i stays an
// expression in the tail. A colon is likewise accepted in the tail but refused in the path.
ValueRef str_to_valueref(std::string const& text) {
  qdf::MessageException const error = make_unlocated_ast_exception<diag::InvalidValueRefSyntax>(text);
  Variable const variable = variable_from_string(text, error);
  kerv::core::tmpl::Expressions<IdValueIndices> const leadingPath =
      idsubspath_to_value_indices(variable.leadingPath(), error);
  boost::optional<ValueRefTail> tail;
  if (boost::optional<Arguments> const arguments = positional_tail(variable, error))
    tail = ValueRefTail(ParenSubs(arguments->posArgs(), arguments->range()));
  return ValueRef(variable.id(), leadingPath, tail, variable, qdf::Range());
}

ValueRef str_to_valueref(std::string const& text, std::string const& member) {
  ValueRef const reference = str_to_valueref(text);
  // A reference has room for one tail, either subscripts or a member, so a text that ends in
  // parentheses, such as a(1), cannot take a member.
  if (reference.tail()) throw make_unlocated_ast_exception<diag::InvalidValueRefSyntax>(text);
  // Parsed again so that the stored variable includes the member. For a.b and the member c it
  // reads a.b.c, while the identifier stays b, the leading path stays a, and c goes into the tail.
  Expr const joined = str_to_astexpr(text + "." + member);
  ValueRefTail const tail(Ident(qdf::detail::NbIdCheck::make(member), qdf::Range()));
  return ValueRef(reference.id(), reference.leadingPath(), tail, joined.get<Variable>(), qdf::Range());
}

}  // namespace veltrix::compiler::core
