#pragma once

#include <algorithm>
#include <boost/container/small_vector.hpp>
#include <boost/make_shared.hpp>
#include <boost/optional.hpp>
#include <boost/shared_ptr.hpp>
#include <boost/variant.hpp>
#include <compare>
#include <cstdint>
#include <kerv/core/tmpl/Expressions.hpp>
#include <map>
#include <qdf/Compare.hpp>
#include <qdf/Digest.hpp>
#include <qdf/Hash.hpp>
#include <qdf/NbIdPath.hpp>
#include <qdf/Positive.hpp>
#include <qdf/Range.hpp>
#include <qdf/TableString.hpp>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vald2/core/Value.hpp>
#include <vector>
#include <veltrix/compiler/core/parser/ast/CowHandle.hpp>
#include <veltrix/compiler/core/parser/ast/Family.hpp>
#include <veltrix/compiler/core/parser/ast/IgnoreValue.hpp>
#include <veltrix/compiler/core/parser/ast/TaggedUnion.hpp>
#include <veltrix/compiler/core/parser/ast/detail/InternalRelations.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Record.hpp>
#include <veltrix/compiler/core/parser/parse/ParseTree.hpp>

// The one generic implementation of the value family, instantiated by each
// class in its own source through the definition lines at the end of this
// file. A class is walked by its kind: a tuple node by its fields, a union by
// its active alternative, a handle by the value it holds, a class with rules
// of its own (detail::OwnFamilyRules) by those, a class that keeps its
// fields in shared data of its own (a declaration block) by that data's
// tuple. A field is walked by the rule of its kind; a field that is itself a
// member of the family is reached through its public functions, or through
// its internal ones (detail::InternalRelations), so that each class
// instantiates the walk of its own fields only. A field kind without a rule
// does not compile.
//
// Nodes that hold nodes of their own class (a sum whose operand is a sum, a
// call whose argument is a call, an if-expression inside an item of an
// if-expression) are walked in one loop over an explicit list instead of a
// call per level: a chain of any length takes constant stack.

namespace veltrix::compiler::core::detail {

template <class T>
struct KindOf {
  static constexpr bool ignore = false, handle = false, vector = false, list = false, list1 = false, optional = false,
                        variant = false, map = false, path = false, pointer = false;
};
template <class X>
struct KindOf<IgnoreValue<X>> : KindOf<void> {
  static constexpr bool ignore = true;
};
template <class X>
struct KindOf<CowHandle<X>> : KindOf<void> {
  using held = X;
  static constexpr bool handle = true;
};
template <class X>
struct KindOf<std::vector<X>> : KindOf<void> {
  using held = X;
  static constexpr bool vector = true;
};
template <class X>
struct KindOf<kerv::core::tmpl::Expressions<X>> : KindOf<void> {
  static constexpr bool list = true;
};
template <class X>
struct KindOf<kerv::core::tmpl::Expressions1<X>> : KindOf<void> {
  static constexpr bool list1 = true;
};
template <class X>
struct KindOf<boost::optional<X>> : KindOf<void> {
  static constexpr bool optional = true;
};
template <class... X>
struct KindOf<boost::variant<X...>> : KindOf<void> {
  static constexpr bool variant = true;
};
template <class K, class V>
struct KindOf<std::map<K, V>> : KindOf<void> {
  static constexpr bool map = true;
};
template <std::size_t N>
struct KindOf<qdf::BasicNbIdPath<N>> : KindOf<void> {
  static constexpr bool path = true;
};
template <class X>
struct KindOf<boost::shared_ptr<X>> : KindOf<void> {
  using held = X;
  static constexpr bool pointer = true;
};

template <class T>
concept TupleNode = requires {
  T::holds_record;
  typename T::Tuple;
};
template <class T>
concept UnionNode = requires(T const& t) {
  typename T::AlternativeTypes;
  t.id();
};
template <class T>
concept HasOwnRules = OwnFamilyRules<T>::defined;
template <class T>
concept HasInternalRelations = InternalRelations<T>::declared;
// A node whose compared fields are one tuple in immutable data that its
// copies share, with no cached hash (a declaration block).
template <class T>
concept SharedFieldsNode = requires {
  typename T::SharedFields;
};
// A value whose members are functions of its own, public or internal.
template <class T>
concept Member = HasOwnRules<T> || TupleNode<T> || UnionNode<T> || KindOf<T>::handle || SharedFieldsNode<T>;
// Interned 8-bit texts: identifiers, message IDs, number and unit texts.
template <class T>
concept Text8 = std::is_base_of_v<qdf::BasicTableString<char>, T> || requires(T const& t) {
  { t.text() } -> std::same_as<qdf::BasicTableString<char> const&>;
};
template <class T>
inline constexpr bool is_positive_v = false;
template <class X>
inline constexpr bool is_positive_v<qdf::Positive<X>> = true;
template <class T>
inline constexpr bool is_word_v = std::is_unsigned_v<T> && !std::is_same_v<T, bool> && sizeof(T) == 8;

// Whether a value of kind F can hold a T: a union that has T, or a union
// that can, among its alternatives, or a handle, pointer or vector of such
// values.
template <class F, class T>
inline constexpr bool carries = false;
template <class T, class... A>
constexpr bool any_carries(std::tuple<A...> const*) {
  return ((std::is_same_v<A, T> || carries<A, T>) || ...);
}
template <UnionNode U, class T>
inline constexpr bool carries<U, T> = any_carries<T>(static_cast<typename U::AlternativeTypes const*>(nullptr));
template <class X, class T>
inline constexpr bool carries<CowHandle<X>, T> = carries<X, T>;
template <class X, class T>
inline constexpr bool carries<boost::shared_ptr<X>, T> = carries<X, T>;
template <class X, class T>
inline constexpr bool carries<std::vector<X>, T> = carries<X, T>;

template <class T>
constexpr bool holds_own_kind() {
  return []<class... F>(std::tuple<F...> const*) {
    return (carries<F, T> || ...);
  }(static_cast<typename T::Tuple const*>(nullptr));
}

// The members of a family member: its own rules, its internal functions,
// or else its public functions, found by argument-dependent lookup. Kept
// out of Family, whose own functions of the same names would hide them. The arguments go in
// wrapped, so that only a function of exactly their type is chosen, never
// one that an implicit conversion would reach (a node turned into an Expr).
namespace members {
template <class T>
struct Exactly {
  T& value;
  operator T&() const { return value; }
};
template <class T>
int compare_of(T const& a, T const& b) {
  if constexpr (HasOwnRules<T>)
    return OwnFamilyRules<T>::compare(a, b);
  else if constexpr (HasInternalRelations<T>)
    return InternalRelations<T>::compare(a, b);
  else
    return compare(Exactly<T const>{a}, Exactly<T const>{b});
}
template <bool IgnoreAnnotation, class T>
bool equal_of(T const& a, T const& b) {
  if constexpr (HasOwnRules<T>)
    return OwnFamilyRules<T>::equal(a, b, IgnoreAnnotation);
  else if constexpr (HasInternalRelations<T> && IgnoreAnnotation)
    return InternalRelations<T>::equal_ignore_annotation(a, b);
  else if constexpr (HasInternalRelations<T>)
    return InternalRelations<T>::equal(a, b);
  else if constexpr (IgnoreAnnotation)
    return equal_ignore_annotation(Exactly<T const>{a}, Exactly<T const>{b});
  else if constexpr (SharedFieldsNode<T>)
    // Its equality is a member operator, which the wrapper cannot reach.
    return a == b;
  else
    return operator==(Exactly<T const>{a}, Exactly<T const>{b});
}
template <class T>
std::uint64_t hash_of(T const& x) {
  if constexpr (HasOwnRules<T>)
    return OwnFamilyRules<T>::hash(x);
  else if constexpr (HasInternalRelations<T>)
    return InternalRelations<T>::hash(x);
  else
    return hash_value(Exactly<T const>{x});
}
template <class T>
void digest_of(qdf::DigestSink& sink, T const& x) {
  if constexpr (HasOwnRules<T>)
    OwnFamilyRules<T>::digest(sink, x);
  else if constexpr (HasInternalRelations<T>)
    InternalRelations<T>::digest(sink, x);
  else
    incorporate_data(sink, Exactly<T const>{x});
}
template <class T>
void strip_of(T& x) {
  if constexpr (HasOwnRules<T>)
    OwnFamilyRules<T>::strip(x);
  else if constexpr (HasInternalRelations<T>)
    InternalRelations<T>::strip(x);
  else
    strip_annotation_inplace(Exactly<T>{x});
}
}  // namespace members

struct Family {
  static constexpr std::uint64_t absent_hash = ~std::uint64_t{0};

  // Identifier and message texts: bytes as signed values, a proper prefix
  // first.
  static int textCompare(std::string_view a, std::string_view b) {
    auto const* const x = reinterpret_cast<signed char const*>(a.data());
    auto const* const y = reinterpret_cast<signed char const*>(b.data());
    auto const order = std::lexicographical_compare_three_way(x, x + a.size(), y, y + b.size());
    return order < 0 ? qdf::compare_less : order > 0 ? qdf::compare_greater : qdf::compare_equal;
  }
  template <class It>
  static int compareRange(It a, It aEnd, It b, It bEnd) {
    for (; a != aEnd && b != bEnd; ++a, ++b)
      if (int const c = compareField(*a, *b)) return c;
    return a != aEnd ? qdf::compare_greater : b != bEnd ? qdf::compare_less : qdf::compare_equal;
  }
  template <bool IgnoreAnnotation, class Range>
  static bool equalElements(Range const& a, Range const& b) {
    if (a.size() != b.size()) return false;
    auto j = b.begin();
    for (auto const& x : a)
      if (!equalField<IgnoreAnnotation>(x, *j++)) return false;
    return true;
  }
  template <class Range>
  static std::uint64_t hashElements(Range const& range) {
    std::uint64_t h = 0;
    for (auto const& x : range) qdf::hash_combine(h, hashField(x));
    return h;
  }

  // Fields ----------------------------------------------------------------
  template <class F>
  static int compareField(F const& a, F const& b) {
    using K = KindOf<F>;
    if constexpr (K::ignore) {
      return qdf::compare_equal;
    } else if constexpr (Member<F>) {
      return members::compare_of(a, b);
    } else if constexpr (K::vector || K::list || K::list1) {
      return compareRange(a.begin(), a.end(), b.begin(), b.end());
    } else if constexpr (K::optional) {
      if (!a || !b) return qdf::three_way(bool(a), bool(b));
      return compareField(*a, *b);
    } else if constexpr (K::variant) {
      if (a.which() != b.which()) return qdf::three_way(a.which(), b.which());
      return boost::apply_visitor(
          [&b](auto const& x) { return compareField(x, boost::get<std::decay_t<decltype(x)>>(b)); }, a);
    } else if constexpr (K::map) {
      auto i = a.begin();
      auto j = b.begin();
      for (; i != a.end() && j != b.end(); ++i, ++j) {
        if (int const c = compareField(i->first, j->first)) return c;
        if (int const c = compareField(i->second, j->second)) return c;
      }
      return i != a.end() ? qdf::compare_greater : j != b.end() ? qdf::compare_less : qdf::compare_equal;
    } else if constexpr (K::path) {
      if (a.sameObject(b)) return qdf::compare_equal;
      return compareRange(a.begin(), a.end(), b.begin(), b.end());
    } else if constexpr (K::pointer) {
      return compareField(*a, *b);
    } else if constexpr (Text8<F>) {
      return textCompare(a.view(), b.view());
    } else if constexpr (std::is_same_v<F, vald2::core::Value>) {
      if (&a.data() == &b.data()) return qdf::compare_equal;
      if (int const c = vald2::core::compare(a.data(), b.data())) return c;
      return quant2::core::compare(a.unit(), b.unit());
    } else if constexpr (std::is_same_v<F, qdf::Range>) {
      // A range held bare, not in IgnoreValue, is data in every relation.
      return qdf::compare(a, b);
    } else if constexpr (is_positive_v<F>) {
      return qdf::three_way(a.value(), b.value());
    } else if constexpr (std::is_enum_v<F>) {
      return qdf::three_way(static_cast<std::int32_t>(a), static_cast<std::int32_t>(b));
    } else if constexpr (std::is_same_v<F, bool> || is_word_v<F> || std::is_same_v<F, std::u16string>) {
      // False first; numbers; UTF-16 code units as unsigned values, a proper
      // prefix first.
      return qdf::three_way(a, b);
    } else {
      static_assert(!sizeof(F), "compare has no rule for this field kind");
    }
  }

  template <bool IgnoreAnnotation, class F>
  static bool equalField(F const& a, F const& b) {
    using K = KindOf<F>;
    if constexpr (K::ignore) {
      return true;
    } else if constexpr (Member<F>) {
      return members::equal_of<IgnoreAnnotation>(a, b);
    } else if constexpr (K::vector) {
      return equalElements<IgnoreAnnotation>(a, b);
    } else if constexpr (K::list || K::list1) {
      if (!IgnoreAnnotation && a.shares(b)) return true;
      return equalElements<IgnoreAnnotation>(a, b);
    } else if constexpr (K::optional) {
      if (!a || !b) return !a && !b;
      return equalField<IgnoreAnnotation>(*a, *b);
    } else if constexpr (K::variant) {
      if (a.which() != b.which()) return false;
      return boost::apply_visitor(
          [&b](auto const& x) { return equalField<IgnoreAnnotation>(x, boost::get<std::decay_t<decltype(x)>>(b)); }, a);
    } else if constexpr (K::map) {
      if (a.size() != b.size()) return false;
      auto j = b.begin();
      for (auto const& [key, value] : a) {
        if (!(equalField<IgnoreAnnotation>(key, j->first) && equalField<IgnoreAnnotation>(value, j->second)))
          return false;
        ++j;
      }
      return true;
    } else if constexpr (K::path) {
      return (!IgnoreAnnotation && a.sameObject(b)) || equalElements<IgnoreAnnotation>(a, b);
    } else if constexpr (K::pointer) {
      return equalField<IgnoreAnnotation>(*a, *b);
    } else if constexpr (std::is_same_v<F, vald2::core::Value>) {
      return (!IgnoreAnnotation && &a.data() == &b.data()) || (a.data() == b.data() && a.unit() == b.unit());
    } else if constexpr (std::is_same_v<F, ParseTree>) {
      // Token positions count: ParseTree::equal, which ignores them, would
      // make a setup function moved in its file compare equal. No hashed
      // aggregate holds a parse tree, so no other relation has a rule.
      return core::compare(a, b) == qdf::compare_equal;
    } else if constexpr (Text8<F> || is_positive_v<F> || std::is_enum_v<F> || std::is_same_v<F, bool> || is_word_v<F> ||
                         std::is_same_v<F, std::u16string> || std::is_same_v<F, qdf::Range>) {
      // Interned texts are equal when they are one handle; a range that
      // counts, when both ends are.
      return a == b;
    } else {
      static_assert(!sizeof(F), "equality has no rule for this field kind");
    }
  }

  template <class F>
  static std::uint64_t hashField(F const& x) {
    using K = KindOf<F>;
    if constexpr (K::ignore) {
      return 0;
    } else if constexpr (Member<F>) {
      return members::hash_of(x);
    } else if constexpr (K::vector || K::list || K::list1 || K::path) {
      return hashElements(x);
    } else if constexpr (K::optional) {
      return x ? hashField(*x) : absent_hash;
    } else if constexpr (K::variant) {
      std::uint64_t h = boost::apply_visitor([](auto const& held) { return hashField(held); }, x);
      qdf::hash_combine(h, static_cast<std::uint64_t>(x.which()));
      return h;
    } else if constexpr (K::map) {
      std::uint64_t h = 0;
      for (auto const& [key, value] : x) qdf::hash_combine(h, qdf::hash_fold(0, hashField(key), hashField(value)));
      return h;
    } else if constexpr (K::pointer) {
      return hashField(*x);
    } else if constexpr (Text8<F>) {
      return x.hash();
    } else if constexpr (std::is_same_v<F, std::u16string>) {
      std::uint64_t h = 0;
      for (char16_t const unit : x) qdf::hash_combine(h, unit);
      return h;
    } else if constexpr (std::is_same_v<F, vald2::core::Value>) {
      return qdf::hash_fold(0, vald2::core::hash_value(x.data()), quant2::core::hash_value(x.unit()));
    } else if constexpr (std::is_same_v<F, qdf::Range>) {
      return qdf::hash_value(x);
    } else if constexpr (is_positive_v<F>) {
      return x.value();
    } else if constexpr (std::is_enum_v<F>) {
      // Widened as a signed value.
      return static_cast<std::uint64_t>(static_cast<std::int64_t>(x));
    } else if constexpr (std::is_same_v<F, bool> || is_word_v<F>) {
      return static_cast<std::uint64_t>(x);
    } else {
      static_assert(!sizeof(F), "hash has no rule for this field kind");
    }
  }

  template <class F>
  static void digestField(qdf::DigestSink& sink, F const& x) {
    using K = KindOf<F>;
    if constexpr (K::ignore) {
    } else if constexpr (Member<F>) {
      members::digest_of(sink, x);
    } else if constexpr (K::vector || K::list || K::list1 || K::path) {
      for (auto const& item : x) digestField(sink, item);
    } else if constexpr (K::optional) {
      if (x) digestField(sink, *x);
    } else if constexpr (K::variant) {
      qdf::digest_be64(sink, static_cast<std::uint64_t>(x.which()));
      boost::apply_visitor([&sink](auto const& held) { digestField(sink, held); }, x);
    } else if constexpr (K::map) {
      for (auto const& [key, value] : x) {
        digestField(sink, key);
        digestField(sink, value);
      }
    } else if constexpr (K::pointer) {
      digestField(sink, *x);
    } else if constexpr (Text8<F>) {
      sink(x.data(), x.size());
    } else if constexpr (std::is_same_v<F, std::u16string>) {
      qdf::digest_utf16(sink, x);
    } else if constexpr (std::is_same_v<F, vald2::core::Value>) {
      vald2::core::incorporate_data(sink, x.data());
      quant2::core::incorporate_data(sink, x.unit());
    } else if constexpr (std::is_same_v<F, bool>) {
      char const byte = x ? 1 : 0;
      sink(&byte, 1);
    } else if constexpr (std::is_same_v<F, qdf::Range>) {
      qdf::incorporate_data(sink, x);
    } else if constexpr (is_positive_v<F>) {
      qdf::digest_be64(sink, x.value());
    } else if constexpr (std::is_enum_v<F>) {
      qdf::digest_be32(sink, static_cast<std::uint32_t>(x));
    } else if constexpr (is_word_v<F>) {
      qdf::digest_be64(sink, x);
    } else {
      static_assert(!sizeof(F), "the digest has no rule for this field kind");
    }
  }

  template <class F>
  static void stripField(F& x) {
    using K = KindOf<F>;
    if constexpr (Member<F>) {
      members::strip_of(x);
    } else if constexpr (K::vector) {
      for (auto& item : x) stripField(item);
    } else if constexpr (K::list || K::list1) {
      // A list may be shared with other trees: build a new one of stripped
      // copies. An empty list becomes the null list.
      kerv::core::tmpl::Expressions<typename F::value_type> stripped;
      for (auto item : x) {
        stripField(item);
        stripped.push_back(std::move(item));
      }
      if constexpr (K::list1)
        x = F(std::move(stripped));
      else
        x = std::move(stripped);
    } else if constexpr (K::optional) {
      if (x) stripField(*x);
    } else if constexpr (K::variant) {
      boost::apply_visitor([](auto& held) { stripField(held); }, x);
    } else if constexpr (K::map) {
      for (auto& entry : x) stripField(entry.second);
    } else if constexpr (K::pointer) {
      // The pointee may be shared with other trees: strip a copy of it.
      if (x.use_count() > 1) x = boost::make_shared<typename K::held>(*x);
      stripField(*x);
    } else if constexpr (K::ignore || K::path || Text8<F> || std::is_same_v<F, std::u16string> ||
                         std::is_same_v<F, vald2::core::Value> || std::is_same_v<F, qdf::Range> ||
                         is_positive_v<F> || std::is_enum_v<F> || std::is_same_v<F, bool> || is_word_v<F>) {
      // Carried but never annotated: ranges and other ignored fields, texts,
      // numbers, flags and stored values, which are immutable.
    } else {
      static_assert(!sizeof(F), "stripping has no rule for this field kind");
    }
  }

  // Members of a class -----------------------------------------------------
  template <class T>
  static int compare(T const& a, T const& b) {
    if constexpr (HasOwnRules<T>) {
      return OwnFamilyRules<T>::compare(a, b);
    } else if constexpr (TupleNode<T>) {
      return pairOfNodes<Comparison>(a, b);
    } else if constexpr (UnionNode<T>) {
      if (a.id() != b.id()) return qdf::three_way(a.id(), b.id());
      return a.visit([&b](auto const& x) { return compareField(x, b.template get<std::decay_t<decltype(x)>>()); });
    } else {
      return compareField(a.get(), b.get());
    }
  }

  template <bool IgnoreAnnotation, class T>
  static bool equal(T const& a, T const& b) {
    if constexpr (HasOwnRules<T>) {
      return OwnFamilyRules<T>::equal(a, b, IgnoreAnnotation);
    } else if constexpr (TupleNode<T>) {
      return pairOfNodes<Equality<IgnoreAnnotation>>(a, b);
    } else if constexpr (SharedFieldsNode<T>) {
      return relateFields<Equality<IgnoreAnnotation>>(NodeAccess::fields(a), NodeAccess::fields(b));
    } else if constexpr (UnionNode<T>) {
      if (a.id() != b.id()) return false;
      return a.visit(
          [&b](auto const& x) { return equalField<IgnoreAnnotation>(x, b.template get<std::decay_t<decltype(x)>>()); });
    } else {
      return equalField<IgnoreAnnotation>(a.get(), b.get());
    }
  }

  template <class T>
  static std::uint64_t hash(T const& x) {
    if constexpr (HasOwnRules<T>) {
      return OwnFamilyRules<T>::hash(x);
    } else if constexpr (TupleNode<T>) {
      return Hash<T>::run(x);
    } else if constexpr (SharedFieldsNode<T>) {
      return hashFields(NodeAccess::fields(x));
    } else if constexpr (UnionNode<T>) {
      std::uint64_t h = x.visit([](auto const& held) { return hashField(held); });
      qdf::hash_combine(h, x.id());
      return h;
    } else {
      return hashField(x.get());
    }
  }

  template <class T>
  static void digest(qdf::DigestSink& sink, T const& x) {
    if constexpr (HasOwnRules<T>) {
      OwnFamilyRules<T>::digest(sink, x);
    } else if constexpr (TupleNode<T>) {
      if (inLoop<T>()) return Digest<T>(sink).run(x);
      OwnKindLevel<T> const level;
      digestFields(sink, NodeAccess::fields(x));
    } else if constexpr (SharedFieldsNode<T>) {
      digestFields(sink, NodeAccess::fields(x));
    } else if constexpr (UnionNode<T>) {
      qdf::digest_be64(sink, x.id());
      x.visit([&sink](auto const& held) { digestField(sink, held); });
    } else {
      digestField(sink, x.get());
    }
  }

  template <class T>
  static void strip(T& x) {
    if constexpr (HasOwnRules<T>) {
      OwnFamilyRules<T>::strip(x);
    } else if constexpr (TupleNode<T>) {
      if (inLoop<T>()) return Strip<T>().run(x);
      OwnKindLevel<T> const level;
      eachField<T>([](auto& field) { stripField(field); }, exclusiveFieldsUnhashed(x));
    } else if constexpr (UnionNode<T>) {
      x.visit([](auto& held) { stripField(held); });
    } else {
      // The handle's value is first made its own (copy on write).
      stripField(x.get());
    }
  }

  // Tuple nodes --------------------------------------------------------------
  //
  // A node that may hold nodes of its own class is walked by recursion, the
  // quicker way, while few such nodes are open on this thread's stack, and
  // beyond that in a loop: the walk keeps a list of the steps still to take,
  // the next on top. A node is opened by pushing one step per field, last
  // field first; a field that may hold nodes of the node's own class pushes
  // one step per value in it, and a value that holds such a node pushes the
  // opening of that node in its place. Any other field is one step through
  // its own rule.

  static constexpr unsigned recursion_budget = 64;
  static inline thread_local unsigned own_kind_levels = 0;
  // Whether a node of class T is walked in the loop.
  template <class T>
  static bool inLoop() {
    if constexpr (holds_own_kind<T>())
      return own_kind_levels >= recursion_budget;
    else
      return false;
  }
  // Counts a node of such a class walked by recursion for as long as it is.
  template <class T>
  struct OwnKindLevel {
    OwnKindLevel() {
      if constexpr (holds_own_kind<T>()) ++own_kind_levels;
    }
    ~OwnKindLevel() {
      if constexpr (holds_own_kind<T>()) --own_kind_levels;
    }
  };

  template <class T>
  static constexpr std::size_t field_count = std::tuple_size_v<typename T::Tuple>;

  // Calls `each` with the fields of one node, or of two side by side, in
  // order or last first.
  template <class T, class Each, class... Tuples>
  static void eachField(Each&& each, Tuples&... tuples) {
    [&]<std::size_t... I>(std::index_sequence<I...>) { (eachAt<I>(each, tuples...), ...); }
    (std::make_index_sequence<field_count<T>>());
  }
  template <class T, class Each, class... Tuples>
  static void eachFieldBackwards(Each&& each, Tuples&... tuples) {
    [&]<std::size_t... I>(std::index_sequence<I...>) { (eachAt<field_count<T> - 1 - I>(each, tuples...), ...); }
    (std::make_index_sequence<field_count<T>>());
  }
  template <std::size_t I, class Each, class... Tuples>
  static void eachAt(Each& each, Tuples&... tuples) {
    each(std::get<I>(tuples)...);
  }

  // The two relations between a pair of values: what each field kind
  // answers, what the answer is while the pair agrees so far, how list
  // lengths answer, and whether a pair of nodes answers before its fields
  // are looked at (the shortcuts), and with what.
  struct Comparison {
    using Result = int;
    static constexpr int agreeing = qdf::compare_equal;
    template <class F>
    static int fields(F const& a, F const& b) {
      return compareField(a, b);
    }
    // After the common elements: the shorter first.
    static int sizes(std::size_t a, std::size_t b) { return qdf::three_way(a, b); }
    // Two handles of one record are equal.
    template <class T>
    static bool atOnce(T const& a, T const& b, int& answer) {
      answer = qdf::compare_equal;
      if constexpr (T::holds_record)
        return NodeAccess::sameRecord(a, b);
      else
        return false;
    }
  };
  template <bool IgnoreAnnotation>
  struct Equality {
    using Result = bool;
    static constexpr bool agreeing = true;
    template <class F>
    static bool fields(F const& a, F const& b) {
      return equalField<IgnoreAnnotation>(a, b);
    }
    static bool sizes(std::size_t a, std::size_t b) { return a == b; }
    // The same record, or value-form nodes of different hashes; neither
    // shortcut when annotations are ignored.
    template <class T>
    static bool atOnce(T const& a, T const& b, bool& answer) {
      if constexpr (IgnoreAnnotation) {
        return false;
      } else if constexpr (T::holds_record) {
        answer = true;
        return NodeAccess::sameRecord(a, b);
      } else {
        answer = false;
        return Family::hash(a) != Family::hash(b);
      }
    }
  };

  // The relation of two nodes: field by field, until a field disagrees.
  template <class Relation, class T>
  static typename Relation::Result pairOfNodes(T const& a, T const& b) {
    if (inLoop<T>()) return PairWalk<T, Relation>().run(a, b);
    OwnKindLevel<T> const level;
    if (typename Relation::Result known = Relation::agreeing; Relation::atOnce(a, b, known)) return known;
    return relateFields<Relation>(NodeAccess::fields(a), NodeAccess::fields(b));
  }

  // The tuple walkers. Two field tuples, field by field, until a field
  // disagrees:
  template <class Relation, class... F>
  static typename Relation::Result relateFields(std::tuple<F...> const& a, std::tuple<F...> const& b) {
    typename Relation::Result result = Relation::agreeing;
    [&]<std::size_t... I>(std::index_sequence<I...>) {
      static_cast<void>(
          ((result = Relation::fields(std::get<I>(a), std::get<I>(b)), result == Relation::agreeing) && ...));
    }
    (std::index_sequence_for<F...>());
    return result;
  }
  // The hash fold from 0 over the fields, and their digest images, in order.
  template <class... F>
  static std::uint64_t hashFields(std::tuple<F...> const& x) {
    return std::apply([](auto const&... field) { return qdf::hash_fold(0, hashField(field)...); }, x);
  }
  template <class... F>
  static void digestFields(qdf::DigestSink& sink, std::tuple<F...> const& x) {
    std::apply([&sink](auto const&... field) { (digestField(sink, field), ...); }, x);
  }

  // The fields of a node made this tree's own (copy on write), its hash
  // reset, so that other trees keep their records and hashes.
  template <class T>
  static typename T::Tuple& exclusiveFieldsUnhashed(T& x) {
    auto& fields = NodeAccess::exclusiveFields(x);
    NodeAccess::hashWord(x).store(0, std::memory_order_relaxed);
    return fields;
  }

  template <class Step>
  using Steps = boost::container::small_vector<Step, 8>;

  // Two nodes side by side, in the order of their fields; the first step
  // that disagrees decides.
  template <class T, class Relation>
  class PairWalk {
    using Result = typename Relation::Result;

   public:
    Result run(T const& a, T const& b) {
      Result r = open(a, b);
      while (r == Relation::agreeing && !steps_.empty()) {
        Step const step = steps_.back();
        steps_.pop_back();
        r = step.relate ? step.relate(step.a, step.b)
                        : open(*static_cast<T const*>(step.a), *static_cast<T const*>(step.b));
      }
      return r;
    }

   private:
    // A null function opens the two nodes.
    struct Step {
      Result (*relate)(void const*, void const*);
      void const* a;
      void const* b;
    };

    template <class F>
    static Result fieldStep(void const* a, void const* b) {
      return Relation::fields(*static_cast<F const*>(a), *static_cast<F const*>(b));
    }
    template <class V>
    static Result sizeStep(void const* a, void const* b) {
      return Relation::sizes(static_cast<V const*>(a)->size(), static_cast<V const*>(b)->size());
    }

    // Pushes the steps of the fields, unless the pair answers at once.
    Result open(T const& a, T const& b) {
      if (Result known = Relation::agreeing; Relation::atOnce(a, b, known)) return known;
      eachFieldBackwards<T>([&](auto const& x, auto const& y) { push(x, y); }, NodeAccess::fields(a),
                            NodeAccess::fields(b));
      return Relation::agreeing;
    }

    template <class F>
    void push(F const& a, F const& b) {
      using K = KindOf<F>;
      if constexpr (K::ignore) {
      } else if constexpr (!carries<F, T>) {
        steps_.push_back({&fieldStep<F>, &a, &b});
      } else if constexpr (UnionNode<F>) {
        // Different or impossible alternatives: the union's own rule.
        if (a.id() != b.id() || a.id() >= F::alternative_count) return steps_.push_back({&fieldStep<F>, &a, &b});
        a.visit([this, &b](auto const& x) {
          using A = std::decay_t<decltype(x)>;
          auto const& y = b.template get<A>();
          if constexpr (std::is_same_v<A, T>)
            steps_.push_back({nullptr, &x, &y});
          else
            push(x, y);
        });
      } else if constexpr (K::handle) {
        push(a.get(), b.get());
      } else if constexpr (K::pointer) {
        push(*a, *b);
      } else {
        // Pairwise, then the lengths.
        steps_.push_back({&sizeStep<F>, &a, &b});
        for (std::size_t i = std::min(a.size(), b.size()); i-- > 0;) push(a[i], b[i]);
      }
    }

    Steps<Step> steps_;
  };

  // Calls `each(node)` for every T held directly in the fields of `x`.
  template <class T, class Each>
  static void eachOwnKind(T const& x, Each&& each) {
    std::apply([&each](auto const&... field) { (eachOwnKindIn<T>(field, each), ...); }, NodeAccess::fields(x));
  }
  template <class T, class F, class Each>
  static void eachOwnKindIn(F const& x, Each& each) {
    using K = KindOf<F>;
    if constexpr (!carries<F, T>) {
    } else if constexpr (UnionNode<F>) {
      if (x.id() < F::alternative_count)
        x.visit([&each](auto const& held) {
          if constexpr (std::is_same_v<std::decay_t<decltype(held)>, T>)
            each(held);
          else
            eachOwnKindIn<T>(held, each);
        });
    } else if constexpr (K::handle) {
      eachOwnKindIn<T>(x.get(), each);
    } else if constexpr (K::pointer) {
      eachOwnKindIn<T>(*x, each);
    } else {
      for (auto const& item : x) eachOwnKindIn<T>(item, each);
    }
  }

  // The hash of a node is cached in it. The nodes of its own class below it
  // that have no hash yet are hashed first, deepest first; the fold over a
  // node's fields then finds their hashes cached.
  template <class T>
  struct Hash {
    static std::uint64_t run(T const& x) {
      if (std::uint64_t const h = cached(x)) return h;
      if (!inLoop<T>()) {
        OwnKindLevel<T> const level;
        return store(x);
      }
      if constexpr (holds_own_kind<T>()) {
        struct Pending {
          T const* node;
          bool opened;
        };
        Steps<Pending> pending{{&x, false}};
        while (pending.size() > 1 || !pending.back().opened) {
          Pending& top = pending.back();
          T const* const node = top.node;
          if (cached(*node)) {
            pending.pop_back();
          } else if (!top.opened) {
            top.opened = true;
            eachOwnKind(*node, [&pending](T const& held) {
              if (!cached(held)) pending.push_back({&held, false});
            });
          } else {
            pending.pop_back();
            store(*node);
          }
        }
      }
      return store(x);
    }

    static std::uint64_t cached(T const& x) { return NodeAccess::hashWord(x).load(std::memory_order_relaxed); }
    static std::uint64_t store(T const& x) {
      std::uint64_t const h = hashFields(NodeAccess::fields(x));
      NodeAccess::hashWord(x).store(h, std::memory_order_relaxed);
      return h;
    }
  };

  template <class T>
  class Digest {
   public:
    explicit Digest(qdf::DigestSink& sink) : sink_(sink) {}

    void run(T const& x) {
      open(x);
      while (!steps_.empty()) {
        Step const step = steps_.back();
        steps_.pop_back();
        if (step.digest)
          step.digest(sink_, step.value);
        else if (step.value)
          open(*static_cast<T const*>(step.value));
        else
          qdf::digest_be64(sink_, step.word);
      }
    }

   private:
    // With a null function: opens the node, or without one writes the word,
    // the index of a union that holds such a node.
    struct Step {
      void (*digest)(qdf::DigestSink&, void const*);
      void const* value;
      std::uint64_t word;
    };

    template <class F>
    static void digestStep(qdf::DigestSink& sink, void const* x) {
      digestField(sink, *static_cast<F const*>(x));
    }

    void open(T const& x) {
      eachFieldBackwards<T>([&](auto const& field) { push(field); }, NodeAccess::fields(x));
    }

    template <class F>
    void push(F const& x) {
      using K = KindOf<F>;
      if constexpr (K::ignore) {
      } else if constexpr (!carries<F, T>) {
        steps_.push_back({&digestStep<F>, &x, 0});
      } else if constexpr (UnionNode<F>) {
        if (x.id() >= F::alternative_count) {
          steps_.push_back({&digestStep<F>, &x, 0});
          return;
        }
        // The index word goes first, so it is pushed last.
        x.visit([this](auto const& held) {
          if constexpr (std::is_same_v<std::decay_t<decltype(held)>, T>)
            steps_.push_back({nullptr, &held, 0});
          else
            push(held);
        });
        steps_.push_back({nullptr, nullptr, x.id()});
      } else if constexpr (K::handle) {
        push(x.get());
      } else if constexpr (K::pointer) {
        push(*x);
      } else {
        for (std::size_t i = x.size(); i-- > 0;) push(x[i]);
      }
    }

    qdf::DigestSink& sink_;
    Steps<Step> steps_;
  };

  template <class T>
  class Strip {
   public:
    void run(T& x) {
      open(x);
      while (!steps_.empty()) {
        Step const step = steps_.back();
        steps_.pop_back();
        if (step.strip)
          step.strip(step.value);
        else
          open(*static_cast<T*>(step.value));
      }
    }

   private:
    // A null function opens the node.
    struct Step {
      void (*strip)(void*);
      void* value;
    };

    template <class F>
    static void stripStep(void* x) {
      stripField(*static_cast<F*>(x));
    }

    void open(T& x) {
      eachFieldBackwards<T>([&](auto& field) { push(field); }, exclusiveFieldsUnhashed(x));
    }

    template <class F>
    void push(F& x) {
      using K = KindOf<F>;
      if constexpr (K::ignore) {
      } else if constexpr (!carries<F, T>) {
        steps_.push_back({&stripStep<F>, &x});
      } else if constexpr (UnionNode<F>) {
        if (x.id() >= F::alternative_count) {
          steps_.push_back({&stripStep<F>, &x});
          return;
        }
        x.visit([this](auto& held) {
          if constexpr (std::is_same_v<std::decay_t<decltype(held)>, T>)
            steps_.push_back({nullptr, &held});
          else
            push(held);
        });
      } else if constexpr (K::handle) {
        push(x.get());
      } else if constexpr (K::pointer) {
        if (x.use_count() > 1) x = boost::make_shared<typename K::held>(*x);
        push(*x);
      } else {
        for (std::size_t i = x.size(); i-- > 0;) push(x[i]);
      }
    }

    Steps<Step> steps_;
  };
};

}  // namespace veltrix::compiler::core::detail

// The definitions that go with the declarations of Family.hpp, one line in
// the class's source: VELTRIX_AST_DEFINE_FAMILY(OpExpr); or
// VELTRIX_AST_DEFINE_RELATIONS(T, compare, equal, ...).
#define VELTRIX_AST_DEFINE_compare(T) \
  int compare(T const& a, T const& b) { return ::veltrix::compiler::core::detail::Family::compare(a, b); }
#define VELTRIX_AST_DEFINE_equal(T) \
  bool operator==(T const& a, T const& b) { return ::veltrix::compiler::core::detail::Family::equal<false>(a, b); }
#define VELTRIX_AST_DEFINE_hash(T) \
  std::uint64_t hash_value(T const& x) { return ::veltrix::compiler::core::detail::Family::hash(x); }
#define VELTRIX_AST_DEFINE_digest(T)                            \
  void incorporate_data(qdf::DigestSink& sink, T const& x) {    \
    ::veltrix::compiler::core::detail::Family::digest(sink, x); \
  }
#define VELTRIX_AST_DEFINE_equal_ignore_annotation(T)                    \
  bool equal_ignore_annotation(T const& a, T const& b) {                 \
    return ::veltrix::compiler::core::detail::Family::equal<true>(a, b); \
  }
#define VELTRIX_AST_DEFINE_strip(T) \
  void strip_annotation_inplace(T& x) { ::veltrix::compiler::core::detail::Family::strip(x); }

#define VELTRIX_AST_DEFINE_RELATION(r, T, relation) BOOST_PP_CAT(VELTRIX_AST_DEFINE_, relation)(T)
#define VELTRIX_AST_DEFINE_RELATIONS(T, ...) \
  BOOST_PP_SEQ_FOR_EACH(VELTRIX_AST_DEFINE_RELATION, T, BOOST_PP_VARIADIC_TO_SEQ(__VA_ARGS__)) static_assert(true)
#define VELTRIX_AST_DEFINE_FAMILY(T) \
  VELTRIX_AST_DEFINE_RELATIONS(T, compare, equal, hash, digest, equal_ignore_annotation, strip)

// The definitions that go with VELTRIX_AST_INTERNAL_RELATIONS and
// VELTRIX_AST_INTERNAL_FAMILY, in the class's source:
// VELTRIX_AST_DEFINE_INTERNAL_RELATIONS(Name, equal, hash);
#define VELTRIX_AST_DEFINE_INTERNAL_compare(T)                        \
  int detail::InternalRelations<T>::compare(T const& a, T const& b) { \
    return ::veltrix::compiler::core::detail::Family::compare(a, b);  \
  }
#define VELTRIX_AST_DEFINE_INTERNAL_equal(T)                              \
  bool detail::InternalRelations<T>::equal(T const& a, T const& b) {      \
    return ::veltrix::compiler::core::detail::Family::equal<false>(a, b); \
  }
#define VELTRIX_AST_DEFINE_INTERNAL_hash(T)                      \
  std::uint64_t detail::InternalRelations<T>::hash(T const& x) { \
    return ::veltrix::compiler::core::detail::Family::hash(x);   \
  }
#define VELTRIX_AST_DEFINE_INTERNAL_digest(T)                                    \
  void detail::InternalRelations<T>::digest(qdf::DigestSink& sink, T const& x) { \
    ::veltrix::compiler::core::detail::Family::digest(sink, x);                  \
  }
#define VELTRIX_AST_DEFINE_INTERNAL_equal_ignore_annotation(T)                         \
  bool detail::InternalRelations<T>::equal_ignore_annotation(T const& a, T const& b) { \
    return ::veltrix::compiler::core::detail::Family::equal<true>(a, b);               \
  }
#define VELTRIX_AST_DEFINE_INTERNAL_strip(T) \
  void detail::InternalRelations<T>::strip(T& x) { ::veltrix::compiler::core::detail::Family::strip(x); }

#define VELTRIX_AST_DEFINE_INTERNAL(r, T, relation) BOOST_PP_CAT(VELTRIX_AST_DEFINE_INTERNAL_, relation)(T)
#define VELTRIX_AST_DEFINE_INTERNAL_RELATIONS(T, ...) \
  BOOST_PP_SEQ_FOR_EACH(VELTRIX_AST_DEFINE_INTERNAL, T, BOOST_PP_VARIADIC_TO_SEQ(__VA_ARGS__)) static_assert(true)
#define VELTRIX_AST_DEFINE_INTERNAL_FAMILY(T) \
  VELTRIX_AST_DEFINE_INTERNAL_RELATIONS(T, compare, equal, hash, digest, equal_ignore_annotation, strip)
