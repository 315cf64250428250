#include <veltrix/compiler/core/parser/ast/Family.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Family.hpp>

namespace veltrix::compiler::core {

namespace detail {

bool Family::equalSubscripts(Subscript const& a, Subscript const& b, bool ignoreAnnotation) {
  if (a.type() == Subscript::COLON || b.type() == Subscript::COLON) return a.type() == b.type();
  return ignoreAnnotation ? equal<true>(*a.expr(), *b.expr()) : equal<false>(*a.expr(), *b.expr());
}

int Family::compareSubscripts(Subscript const& a, Subscript const& b) {
  if (a == b) return qdf::compare_equal;
  if (a < b) return qdf::compare_less;
  if (b < a) return qdf::compare_greater;
  return 3;
}

std::uint64_t Family::hashSubscript(Subscript const& x) {
  std::uint64_t h = qdf::hash_fold(0, hash(x.type()));
  if (x.expr()) qdf::hash_combine(h, hash(*x.expr()));
  return h;
}

void Family::digestSubscript(qdf::DigestSink& sink, Subscript const& x) {
  digest(sink, x.type());
  if (x.expr()) digest(sink, *x.expr());
}

void Family::stripSubscript(Subscript& x) {
  if (x.type() == Subscript::COLON) {
    x = Subscript(x.type(), qdf::Location());
    return;
  }
  Expr copy = *x.expr();
  strip(copy);
  x = Subscript(copy);
}

bool Family::equalAssertions(EqnAssertion const& a, EqnAssertion const& b) {
  return equal<false>(a.predicate(), b.predicate()) && equal<false>(a.message(), b.message()) &&
         equal<false>(a.action(), b.action());
}

int Family::compareAssertions(EqnAssertion const& a, EqnAssertion const& b) {
  if (a == b) return qdf::compare_equal;
  if (a < b) return qdf::compare_less;
  if (b < a) return qdf::compare_greater;
  return 3;
}

std::uint64_t Family::hashAssertion(EqnAssertion const& x) {
  return qdf::hash_fold(0, hash(x.predicate()), hash(x.message()), hash(x.action()));
}

void Family::digestAssertion(qdf::DigestSink& sink, EqnAssertion const& x) {
  digest(sink, x.predicate());
  digest(sink, x.message());
  digest(sink, x.action());
}

}  // namespace detail

using detail::Family;

#define VELTRIX_AST_DEFINE_FAMILY(T)                                                         \
  int compare(T const& a, T const& b) { return Family::compare(a, b); }                      \
  bool operator==(T const& a, T const& b) { return Family::equal<false>(a, b); }             \
  std::uint64_t hash_value(T const& x) { return Family::hash(x); }                           \
  void incorporate_data(qdf::DigestSink& sink, T const& x) { Family::digest(sink, x); }      \
  bool equal_ignore_annotation(T const& a, T const& b) { return Family::equal<true>(a, b); } \
  void strip_annotation_inplace(T& x) { Family::strip(x); }

VELTRIX_AST_DEFINE_FAMILY(Expr)
VELTRIX_AST_DEFINE_FAMILY(ExprHandle)
VELTRIX_AST_DEFINE_FAMILY(Time)
VELTRIX_AST_DEFINE_FAMILY(EndIndex)
VELTRIX_AST_DEFINE_FAMILY(NumberLiteral)
VELTRIX_AST_DEFINE_FAMILY(CharacterVectorLiteral)
VELTRIX_AST_DEFINE_FAMILY(UnitLiteral)
VELTRIX_AST_DEFINE_FAMILY(Variable)
VELTRIX_AST_DEFINE_FAMILY(FullPathVariable)
VELTRIX_AST_DEFINE_FAMILY(RelativePathVariable)
VELTRIX_AST_DEFINE_FAMILY(UnitExpr)
VELTRIX_AST_DEFINE_FAMILY(ValueExpr)
VELTRIX_AST_DEFINE_FAMILY(MatrixExpr)
VELTRIX_AST_DEFINE_FAMILY(FieldValueArrayExpr)
VELTRIX_AST_DEFINE_FAMILY(IfExpr)
VELTRIX_AST_DEFINE_FAMILY(OpExpr)
VELTRIX_AST_DEFINE_FAMILY(LetExpr)
VELTRIX_AST_DEFINE_FAMILY(ConcreteValueExpr)
VELTRIX_AST_DEFINE_FAMILY(MRVIndex)
VELTRIX_AST_DEFINE_FAMILY(TransitionExpr)
VELTRIX_AST_DEFINE_FAMILY(ModechartEqnExpr)
VELTRIX_AST_DEFINE_FAMILY(NativeFunctionCall)
VELTRIX_AST_DEFINE_FAMILY(NumbraFunctionCall)
VELTRIX_AST_DEFINE_FAMILY(VeltrixFunctionCall)
VELTRIX_AST_DEFINE_FAMILY(VeltrixLocalFunctionCall)
VELTRIX_AST_DEFINE_FAMILY(ValueRef)
VELTRIX_AST_DEFINE_FAMILY(ValueRefTail)
VELTRIX_AST_DEFINE_FAMILY(ObjectRef)
VELTRIX_AST_DEFINE_FAMILY(IdValueIndices)
VELTRIX_AST_DEFINE_FAMILY(Ident)
VELTRIX_AST_DEFINE_FAMILY(Tilde)
VELTRIX_AST_DEFINE_FAMILY(OptIdent)
VELTRIX_AST_DEFINE_FAMILY(IdentValuePair)
VELTRIX_AST_DEFINE_FAMILY(IdListValuePair)
VELTRIX_AST_DEFINE_FAMILY(Subscript)
VELTRIX_AST_DEFINE_FAMILY(Arguments)
VELTRIX_AST_DEFINE_FAMILY(NamedArgument)
VELTRIX_AST_DEFINE_FAMILY(NamedArgumentName)
VELTRIX_AST_DEFINE_FAMILY(NamedArgumentNameHandle)
VELTRIX_AST_DEFINE_FAMILY(ParenSubs)
VELTRIX_AST_DEFINE_FAMILY(IdParenSubs)
VELTRIX_AST_DEFINE_FAMILY(UniquePathElement)
VELTRIX_AST_DEFINE_FAMILY(BaseClassPathElement)
VELTRIX_AST_DEFINE_FAMILY(MemberPathElement)
VELTRIX_AST_DEFINE_FAMILY(ArrayMemberPathElement)
VELTRIX_AST_DEFINE_FAMILY(ElseifBranch)
VELTRIX_AST_DEFINE_FAMILY(EqnItem)
VELTRIX_AST_DEFINE_FAMILY(EqnItemHandle)

#undef VELTRIX_AST_DEFINE_FAMILY

bool operator<(Subscript const& a, Subscript const& b) {
  if (a.type() != b.type()) return a.type() < b.type();
  return a.type() != Subscript::COLON && compare(*a.expr(), *b.expr()) == qdf::compare_less;
}

bool operator==(EqnAssertion const& a, EqnAssertion const& b) { return Family::equalAssertions(a, b); }

bool operator<(EqnAssertion const& a, EqnAssertion const& b) {
  // Field by field; each field is tested for equality before it decides.
  if (!(a.predicate() == b.predicate())) return compare(a.predicate(), b.predicate()) == qdf::compare_less;
  if (!Family::equal<false>(a.message(), b.message()))
    return Family::compare(a.message(), b.message()) == qdf::compare_less;
  if (!b.action()) return false;
  if (!a.action()) return true;
  return compare(*a.action(), *b.action()) == qdf::compare_less;
}

std::uint64_t hash_value(EqnAssertion const& x) { return Family::hashAssertion(x); }

void incorporate_data(qdf::DigestSink& sink, EqnAssertion const& x) { Family::digestAssertion(sink, x); }

void incorporate_data(qdf::DigestSink& sink, unsigned long value) { qdf::digest_be64(sink, value); }

int compare_subscript_sequences(std::vector<Subscript>::const_iterator first1,
                                std::vector<Subscript>::const_iterator last1,
                                std::vector<Subscript>::const_iterator first2,
                                std::vector<Subscript>::const_iterator last2) {
  return Family::compareRange(first1, last1, first2, last2);
}

int compare_id_value_indices(IdValueIndices const* first1, IdValueIndices const* last1, IdValueIndices const* first2,
                             IdValueIndices const* last2) {
  return Family::compareRange(first1, last1, first2, last2);
}

}  // namespace veltrix::compiler::core
