/*
 * Implements a subscript that is either a colon or an expression, with its ordering, equality,
 * hash, digest and stripping. The constructors keep one invariant that the rest relies on: expr_
 * is set exactly when the type is EXPR. The functions therefore settle the colon case first and
 * then dereference the expression without a further test.
 */
#include <boost/make_shared.hpp>
#include <stdexcept>
#include <veltrix/compiler/core/parser/ast/Expr.hpp>
#include <veltrix/compiler/core/parser/ast/Subscript.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Family.hpp>

namespace veltrix::compiler::core {

Subscript::Subscript(Type type, qdf::Location const& location) : type_(type), location_(location) {
  // Every reader of an EXPR subscript reads its expression.
  if (type != COLON) throw std::logic_error("Internal error: a subscript other than a colon needs an expression.");
}

// Takes a heap copy, so later changes to the caller's expression do not reach the subscript.
Subscript::Subscript(Expr const& expr)
    : type_(EXPR), expr_(boost::make_shared<Expr>(expr)), location_(expr_location(expr)) {}

// The constructor makes a new heap copy and derives the location again; the other branch is
// reached only by a colon, the one type that constructor accepts.
Subscript Subscript::copy() const { return expr_ ? Subscript(*expr_) : Subscript(type_, location_); }

VELTRIX_AST_DEFINE_FAMILY(Subscript);

bool operator<(Subscript const& a, Subscript const& b) {
  if (a.type() != b.type()) return a.type() < b.type();
  // Two colons are not less than each other, and an unordered pair gives false both ways.
  return a.type() != Subscript::COLON && compare(*a.expr(), *b.expr()) == qdf::compare_less;
}

int compare_subscript_sequences(std::vector<Subscript>::const_iterator first1,
                                std::vector<Subscript>::const_iterator last1,
                                std::vector<Subscript>::const_iterator first2,
                                std::vector<Subscript>::const_iterator last2) {
  return detail::Family::compareRange(first1, last1, first2, last2);
}

namespace detail {

// What == and < give (3 for expressions that neither orders), in one walk
// of the expressions: asking == and then < both ways would walk each nested
// subscript three times, once more per level.
int OwnFamilyRules<Subscript>::compare(Subscript const& a, Subscript const& b) {
  // Two colons compare equal by type, and a mixed pair is decided by type alone; past this line
  // both hold expressions.
  if (a.type() != b.type() || a.type() == Subscript::COLON) return Family::compareField(a.type(), b.type());
  return core::compare(*a.expr(), *b.expr());
}

bool OwnFamilyRules<Subscript>::equal(Subscript const& a, Subscript const& b, bool ignoreAnnotation) {
  // With a colon on either side, equal types mean two colons.
  if (a.type() == Subscript::COLON || b.type() == Subscript::COLON) return a.type() == b.type();
  return ignoreAnnotation ? equal_ignore_annotation(*a.expr(), *b.expr()) : *a.expr() == *b.expr();
}

std::uint64_t OwnFamilyRules<Subscript>::hash(Subscript const& x) {
  // The location is left out, as in equality, so equal subscripts at different places hash alike.
  std::uint64_t h = qdf::hash_fold(0, Family::hashField(x.type()));
  if (x.expr()) qdf::hash_combine(h, hash_value(*x.expr()));
  return h;
}

void OwnFamilyRules<Subscript>::digest(qdf::DigestSink& sink, Subscript const& x) {
  Family::digestField(sink, x.type());
  if (x.expr()) incorporate_data(sink, *x.expr());
}

void OwnFamilyRules<Subscript>::strip(Subscript& x) {
  if (x.type() == Subscript::COLON) {
    x = Subscript(x.type(), qdf::Location());
    return;
  }
  // Copies of a subscript share the expression, so stripping it in place would change them as
  // well. The work is done on a copy, and x then gets a new expression.
  Expr copy = *x.expr();
  strip_annotation_inplace(copy);
  // Built after stripping, because the constructor takes the location from the expression it is
  // given.
  x = Subscript(copy);
}

}  // namespace detail

}  // namespace veltrix::compiler::core
