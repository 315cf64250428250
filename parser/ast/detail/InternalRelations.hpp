#pragma once

#include <boost/preprocessor/cat.hpp>
#include <boost/preprocessor/seq/for_each.hpp>
#include <boost/preprocessor/variadic/to_seq.hpp>
#include <cstdint>
#include <qdf/Digest.hpp>
#include <type_traits>

// Members of the value family that a class has only inside the library: the
// structure types whose design gives them no public operators (names,
// imports, initializers, annotations, the parts of declaration items), but
// whose equality and hash the classes holding them, the structural
// equivalence of package entities and the setup statements apply. Each
// such class declares them beside itself, in an internal header next to its
// public one, with one line naming the members as VELTRIX_AST_RELATIONS does,
//
//   VELTRIX_AST_INTERNAL_RELATIONS(Name, equal, hash);
//
// or VELTRIX_AST_INTERNAL_FAMILY(T) for all six, and defines them in its
// source from its field tuple with the matching line of detail/Family.hpp.
// They are called as detail::InternalRelations<Name>::equal(a, b); the family
// of a class that holds such a value reaches them the same way, so a source
// that walks one includes the header that declares them.

namespace veltrix::compiler::core::detail {

template <class T>
struct InternalRelations {
  static constexpr bool declared = false;
};

}  // namespace veltrix::compiler::core::detail

#define VELTRIX_AST_INTERNAL_DECLARE_compare(T) static int compare(T const& a, T const& b);
#define VELTRIX_AST_INTERNAL_DECLARE_equal(T) static bool equal(T const& a, T const& b);
#define VELTRIX_AST_INTERNAL_DECLARE_hash(T) static std::uint64_t hash(T const& x);
#define VELTRIX_AST_INTERNAL_DECLARE_digest(T) static void digest(qdf::DigestSink& sink, T const& x);
#define VELTRIX_AST_INTERNAL_DECLARE_equal_ignore_annotation(T) \
  static bool equal_ignore_annotation(T const& a, T const& b);
#define VELTRIX_AST_INTERNAL_DECLARE_strip(T) static void strip(T& x);

#define VELTRIX_AST_INTERNAL_DECLARE(r, T, relation) BOOST_PP_CAT(VELTRIX_AST_INTERNAL_DECLARE_, relation)(T)
// In namespace veltrix::compiler::core, after the class. Like every member
// of the family, the class moves without throwing.
#define VELTRIX_AST_INTERNAL_RELATIONS(T, ...)                                                    \
  template <>                                                                                     \
  struct detail::InternalRelations<T> {                                                           \
    static constexpr bool declared = true;                                                        \
    BOOST_PP_SEQ_FOR_EACH(VELTRIX_AST_INTERNAL_DECLARE, T, BOOST_PP_VARIADIC_TO_SEQ(__VA_ARGS__)) \
  };                                                                                              \
  static_assert(std::is_nothrow_move_constructible_v<T> && std::is_nothrow_move_assignable_v<T>)
#define VELTRIX_AST_INTERNAL_FAMILY(T) \
  VELTRIX_AST_INTERNAL_RELATIONS(T, compare, equal, hash, digest, equal_ignore_annotation, strip)
