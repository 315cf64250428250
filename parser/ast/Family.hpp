#pragma once

#include <cstdint>
#include <qdf/Digest.hpp>
#include <vector>
#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/ast/EqnItem.hpp>
#include <veltrix/compiler/core/parser/ast/Expr.hpp>
#include <veltrix/compiler/core/parser/ast/NamedArgumentName.hpp>

// The value family of the syntax tree: compare (0 equal, 1 less, 2 greater,
// 3 unordered), operator==, hash_value, incorporate_data (the digest image),
// equal_ignore_annotation and strip_annotation_inplace. Every member is
// generated from the node's field tuple; callers find them by
// argument-dependent lookup once this header is included.

namespace veltrix::compiler::core {

#define VELTRIX_AST_DECLARE_FAMILY(T)                                        \
  VELTRIX_CORE_API int compare(T const& a, T const& b);                      \
  VELTRIX_CORE_API bool operator==(T const& a, T const& b);                  \
  VELTRIX_CORE_API std::uint64_t hash_value(T const& x);                     \
  VELTRIX_CORE_API void incorporate_data(qdf::DigestSink& sink, T const& x); \
  VELTRIX_CORE_API bool equal_ignore_annotation(T const& a, T const& b);     \
  VELTRIX_CORE_API void strip_annotation_inplace(T& x)

VELTRIX_AST_DECLARE_FAMILY(Expr);
VELTRIX_AST_DECLARE_FAMILY(ExprHandle);
VELTRIX_AST_DECLARE_FAMILY(Time);
VELTRIX_AST_DECLARE_FAMILY(EndIndex);
VELTRIX_AST_DECLARE_FAMILY(NumberLiteral);
VELTRIX_AST_DECLARE_FAMILY(CharacterVectorLiteral);
VELTRIX_AST_DECLARE_FAMILY(UnitLiteral);
VELTRIX_AST_DECLARE_FAMILY(Variable);
VELTRIX_AST_DECLARE_FAMILY(FullPathVariable);
VELTRIX_AST_DECLARE_FAMILY(RelativePathVariable);
VELTRIX_AST_DECLARE_FAMILY(UnitExpr);
VELTRIX_AST_DECLARE_FAMILY(ValueExpr);
VELTRIX_AST_DECLARE_FAMILY(MatrixExpr);
VELTRIX_AST_DECLARE_FAMILY(FieldValueArrayExpr);
VELTRIX_AST_DECLARE_FAMILY(IfExpr);
VELTRIX_AST_DECLARE_FAMILY(OpExpr);
VELTRIX_AST_DECLARE_FAMILY(LetExpr);
VELTRIX_AST_DECLARE_FAMILY(ConcreteValueExpr);
VELTRIX_AST_DECLARE_FAMILY(MRVIndex);
VELTRIX_AST_DECLARE_FAMILY(TransitionExpr);
VELTRIX_AST_DECLARE_FAMILY(ModechartEqnExpr);
VELTRIX_AST_DECLARE_FAMILY(NativeFunctionCall);
VELTRIX_AST_DECLARE_FAMILY(NumbraFunctionCall);
VELTRIX_AST_DECLARE_FAMILY(VeltrixFunctionCall);
VELTRIX_AST_DECLARE_FAMILY(VeltrixLocalFunctionCall);
VELTRIX_AST_DECLARE_FAMILY(ValueRef);
VELTRIX_AST_DECLARE_FAMILY(ValueRefTail);
VELTRIX_AST_DECLARE_FAMILY(ObjectRef);
VELTRIX_AST_DECLARE_FAMILY(IdValueIndices);
VELTRIX_AST_DECLARE_FAMILY(Ident);
VELTRIX_AST_DECLARE_FAMILY(Tilde);
VELTRIX_AST_DECLARE_FAMILY(OptIdent);
VELTRIX_AST_DECLARE_FAMILY(IdentValuePair);
VELTRIX_AST_DECLARE_FAMILY(IdListValuePair);
VELTRIX_AST_DECLARE_FAMILY(Subscript);
VELTRIX_AST_DECLARE_FAMILY(Arguments);
VELTRIX_AST_DECLARE_FAMILY(NamedArgument);
VELTRIX_AST_DECLARE_FAMILY(NamedArgumentName);
VELTRIX_AST_DECLARE_FAMILY(NamedArgumentNameHandle);
VELTRIX_AST_DECLARE_FAMILY(ParenSubs);
VELTRIX_AST_DECLARE_FAMILY(IdParenSubs);
VELTRIX_AST_DECLARE_FAMILY(UniquePathElement);
VELTRIX_AST_DECLARE_FAMILY(BaseClassPathElement);
VELTRIX_AST_DECLARE_FAMILY(MemberPathElement);
VELTRIX_AST_DECLARE_FAMILY(ArrayMemberPathElement);
VELTRIX_AST_DECLARE_FAMILY(ElseifBranch);
VELTRIX_AST_DECLARE_FAMILY(EqnItem);
VELTRIX_AST_DECLARE_FAMILY(EqnItemHandle);

#undef VELTRIX_AST_DECLARE_FAMILY

// A subscript orders by type (the colon first), then by its expression;
// two subscripts whose expressions are unordered order neither way.
VELTRIX_CORE_API bool operator<(Subscript const& a, Subscript const& b);

// An assert item takes part in equality, ordering, hashing and the digest;
// it carries no annotation of its own.
VELTRIX_CORE_API bool operator==(EqnAssertion const& a, EqnAssertion const& b);
VELTRIX_CORE_API bool operator<(EqnAssertion const& a, EqnAssertion const& b);
VELTRIX_CORE_API std::uint64_t hash_value(EqnAssertion const& x);
VELTRIX_CORE_API void incorporate_data(qdf::DigestSink& sink, EqnAssertion const& x);

// The digest word: the 8 bytes of the value, most significant first, in one
// call.
VELTRIX_CORE_API void incorporate_data(qdf::DigestSink& sink, unsigned long value);

// Two subscript lists pairwise: at the first pair that differs, 1 or 2 as
// `<` orders it and 3 when it orders neither way; else the shorter first.
VELTRIX_CORE_API int compare_subscript_sequences(std::vector<Subscript>::const_iterator first1,
                                                 std::vector<Subscript>::const_iterator last1,
                                                 std::vector<Subscript>::const_iterator first2,
                                                 std::vector<Subscript>::const_iterator last2);

// Two paths of value-reference components pairwise (identifier, then the
// index values); the shorter first.
VELTRIX_CORE_API int compare_id_value_indices(IdValueIndices const* first1, IdValueIndices const* last1,
                                              IdValueIndices const* first2, IdValueIndices const* last2);

}  // namespace veltrix::compiler::core
