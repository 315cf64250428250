#pragma once

#include <boost/preprocessor/cat.hpp>
#include <boost/preprocessor/seq/for_each.hpp>
#include <boost/preprocessor/variadic/to_seq.hpp>
#include <cstdint>
#include <qdf/Digest.hpp>
#include <type_traits>
#include <veltrix/compiler/core/export.hpp>

// The value family of the syntax tree: compare (0 equal, 1 less, 2 greater,
// 3 unordered), operator==, hash_value, incorporate_data (the digest image),
// equal_ignore_annotation and strip_annotation_inplace. Each class declares
// its members in its own header, after the class, with one line,
//
//   VELTRIX_AST_FAMILY(OpExpr);
//
// or, for a class with fewer members, VELTRIX_AST_RELATIONS(T, compare,
// equal, hash, digest). Its source defines them with the matching line of
// detail/Family.hpp, which makes them from the class's field tuple. Callers
// find them by argument-dependent lookup.

#define VELTRIX_AST_DECLARE_compare(T) VELTRIX_CORE_API int compare(T const& a, T const& b);
#define VELTRIX_AST_DECLARE_equal(T) VELTRIX_CORE_API bool operator==(T const& a, T const& b);
#define VELTRIX_AST_DECLARE_hash(T) VELTRIX_CORE_API std::uint64_t hash_value(T const& x);
#define VELTRIX_AST_DECLARE_digest(T) VELTRIX_CORE_API void incorporate_data(qdf::DigestSink& sink, T const& x);
#define VELTRIX_AST_DECLARE_equal_ignore_annotation(T) \
  VELTRIX_CORE_API bool equal_ignore_annotation(T const& a, T const& b);
#define VELTRIX_AST_DECLARE_strip(T) VELTRIX_CORE_API void strip_annotation_inplace(T& x);

#define VELTRIX_AST_DECLARE_RELATION(r, T, relation) BOOST_PP_CAT(VELTRIX_AST_DECLARE_, relation)(T)
// Every member of the family moves without throwing, so that growing
// vectors of them move instead of copying.
#define VELTRIX_AST_RELATIONS(T, ...)                                                           \
  BOOST_PP_SEQ_FOR_EACH(VELTRIX_AST_DECLARE_RELATION, T, BOOST_PP_VARIADIC_TO_SEQ(__VA_ARGS__)) \
  static_assert(std::is_nothrow_move_constructible_v<T> && std::is_nothrow_move_assignable_v<T>)
#define VELTRIX_AST_FAMILY(T) VELTRIX_AST_RELATIONS(T, compare, equal, hash, digest, equal_ignore_annotation, strip)

// Declares, beside such a class (in namespace veltrix::compiler::core), the
// rules its members follow; the class's source defines them.
#define VELTRIX_AST_OWN_FAMILY_RULES(T)                               \
  template <>                                                         \
  struct detail::OwnFamilyRules<T> {                                  \
    static constexpr bool defined = true;                             \
    static int compare(T const& a, T const& b);                       \
    static bool equal(T const& a, T const& b, bool ignoreAnnotation); \
    static std::uint64_t hash(T const& x);                            \
    static void digest(qdf::DigestSink& sink, T const& x);            \
    static void strip(T& x);                                          \
  }

namespace veltrix::compiler::core {

// The digest word: the 8 bytes of the value, most significant first, in one
// call.
VELTRIX_CORE_API void incorporate_data(qdf::DigestSink& sink, unsigned long value);

namespace detail {

// Specialised, by VELTRIX_AST_OWN_FAMILY_RULES, for a class whose members
// follow rules of its own instead of its fields': the generic family then
// forwards to them.
template <class T>
struct OwnFamilyRules {
  static constexpr bool defined = false;
};

}  // namespace detail

}  // namespace veltrix::compiler::core
