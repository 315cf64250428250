#pragma once

#include <boost/make_shared.hpp>
#include <boost/optional.hpp>
#include <boost/shared_ptr.hpp>
#include <boost/variant.hpp>
#include <cstdint>
#include <kerv/core/tmpl/Expressions.hpp>
#include <map>
#include <qdf/Compare.hpp>
#include <qdf/Digest.hpp>
#include <qdf/Hash.hpp>
#include <qdf/MessageId.hpp>
#include <qdf/NbIdPath.hpp>
#include <qdf/Positive.hpp>
#include <qdf/TableString.hpp>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vald2/core/Value.hpp>
#include <vector>
#include <veltrix/compiler/core/parser/ast/CowHandle.hpp>
#include <veltrix/compiler/core/parser/ast/EqnAssertion.hpp>
#include <veltrix/compiler/core/parser/ast/IgnoreValue.hpp>
#include <veltrix/compiler/core/parser/ast/Subscript.hpp>
#include <veltrix/compiler/core/parser/ast/TaggedUnion.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Record.hpp>

// The one generic implementation of the value family. Each relation is one
// function template that walks a value by its kind: a node by its field
// tuple, a union by its active alternative, a list, optional or map by its
// elements, a plain value by its own rule. The public functions of
// Family.hpp forward here; the few types that are no tuple nodes (subscripts
// and assert items) have their rules written in Family.cpp.

namespace veltrix::compiler::core::detail {

template <class T>
struct KindOf {
  static constexpr bool ignore = false, handle = false, vector = false, list = false, list1 = false, optional = false,
                        variant = false, map = false, path = false;
};
template <class X>
struct KindOf<IgnoreValue<X>> : KindOf<void> {
  static constexpr bool ignore = true;
};
template <class X>
struct KindOf<CowHandle<X>> : KindOf<void> {
  static constexpr bool handle = true;
};
template <class X>
struct KindOf<std::vector<X>> : KindOf<void> {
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

template <class T>
concept TupleNode = requires {
  T::holds_record;
  typename T::Tuple;
};
template <class T>
concept UnionNode = requires(T const& t) {
  T::alternative_count;
  t.id();
};
template <class T>
concept Text8 = std::is_base_of_v<qdf::BasicTableString<char>, T> || std::is_same_v<T, qdf::MessageId> ||
    std::is_same_v<T, qdf::NbId>;
template <class T>
inline constexpr bool is_positive_v = false;
template <class X>
inline constexpr bool is_positive_v<qdf::Positive<X>> = true;

struct Family {
  static constexpr std::uint64_t absent_hash = ~std::uint64_t{0};

  // The three-way code of two values that have a total order.
  template <class T>
  static int order(T const& a, T const& b) {
    return qdf::three_way(a, b);
  }

  // Identifier and message texts: bytes as signed values, a proper prefix
  // first.
  static int textCompare(std::string_view a, std::string_view b) {
    auto const* const x = reinterpret_cast<signed char const*>(a.data());
    auto const* const y = reinterpret_cast<signed char const*>(b.data());
    return compareRange(x, x + a.size(), y, y + b.size());
  }

  // Lists of any kind: pairwise, the first non-zero code wins, the shorter
  // first.
  template <class It>
  static int compareRange(It a, It aEnd, It b, It bEnd) {
    for (; a != aEnd && b != bEnd; ++a, ++b)
      if (int const c = compare(*a, *b)) return c;
    return a != aEnd ? qdf::compare_greater : b != bEnd ? qdf::compare_less : qdf::compare_equal;
  }
  // Walkers with one frame per level: deep trees (a sum of many terms nests
  // once per term) must not exhaust the stack.
  template <bool IgnoreAnnotation, class Range>
  static bool equalElements(Range const& a, Range const& b) {
    if (a.size() != b.size()) return false;
    auto j = b.begin();
    for (auto const& x : a)
      if (!equal<IgnoreAnnotation>(x, *j++)) return false;
    return true;
  }
  template <class It>
  static std::uint64_t hashRange(It a, It aEnd) {
    std::uint64_t h = 0;
    for (; a != aEnd; ++a) qdf::hash_combine(h, hash(*a));
    return h;
  }

  template <bool IgnoreAnnotation, class Tuple, std::size_t... I>
  static bool equalTuple(Tuple const& a, Tuple const& b, std::index_sequence<I...>) {
    return (equal<IgnoreAnnotation>(std::get<I>(a), std::get<I>(b)) && ...);
  }
  template <class Tuple, std::size_t... I>
  static std::uint64_t hashTuple(Tuple const& t, std::index_sequence<I...>) {
    std::uint64_t h = 0;
    (qdf::hash_combine(h, hash(std::get<I>(t))), ...);
    return h;
  }
  template <class Tuple, std::size_t... I>
  static void digestTuple(qdf::DigestSink& sink, Tuple const& t, std::index_sequence<I...>) {
    (digest(sink, std::get<I>(t)), ...);
  }
  template <class Tuple, std::size_t... I>
  static void stripTuple(Tuple& t, std::index_sequence<I...>) {
    (strip(std::get<I>(t)), ...);
  }
  template <class T>
  static constexpr auto fieldIndices = std::make_index_sequence<std::tuple_size_v<typename T::Tuple>>();

  // compare -------------------------------------------------------------
  template <class T>
  static int compare(T const& a, T const& b) {
    using K = KindOf<T>;
    if constexpr (K::ignore) {
      return qdf::compare_equal;
    } else if constexpr (TupleNode<T>) {
      if constexpr (T::holds_record)
        if (NodeAccess::sameRecord(a, b)) return qdf::compare_equal;
      return compareTuple(NodeAccess::fields(a), NodeAccess::fields(b), fieldIndices<T>);
    } else if constexpr (UnionNode<T>) {
      if (a.id() != b.id()) return a.id() < b.id() ? qdf::compare_less : qdf::compare_greater;
      return a.visit([&b](auto const& x) { return compare(x, b.template get<std::decay_t<decltype(x)>>()); });
    } else if constexpr (K::handle) {
      return compare(a.get(), b.get());
    } else if constexpr (K::vector || K::list || K::list1) {
      return compareRange(a.begin(), a.end(), b.begin(), b.end());
    } else if constexpr (K::optional) {
      if (!a || !b) return order(bool(a), bool(b));
      return compare(*a, *b);
    } else if constexpr (K::variant) {
      if (a.which() != b.which()) return order(a.which(), b.which());
      return boost::apply_visitor([&b](auto const& x) { return compare(x, boost::get<std::decay_t<decltype(x)>>(b)); },
                                  a);
    } else if constexpr (K::map) {
      auto i = a.begin();
      auto j = b.begin();
      for (; i != a.end() && j != b.end(); ++i, ++j) {
        if (int const c = compare(i->first, j->first)) return c;
        if (int const c = compare(i->second, j->second)) return c;
      }
      return i != a.end() ? qdf::compare_greater : j != b.end() ? qdf::compare_less : qdf::compare_equal;
    } else if constexpr (K::path) {
      if (a.sameObject(b)) return qdf::compare_equal;
      return compareRange(a.begin(), a.end(), b.begin(), b.end());
    } else if constexpr (Text8<T>) {
      return textCompare(a.view(), b.view());
    } else if constexpr (std::is_same_v<T, boost::shared_ptr<Expr>>) {
      return compare(*a, *b);
    } else if constexpr (std::is_same_v<T, vald2::core::Value>) {
      if (&a.data() == &b.data()) return qdf::compare_equal;
      if (int const c = vald2::core::compare(a.data(), b.data())) return c;
      return quant2::core::compare(a.unit(), b.unit());
    } else if constexpr (std::is_same_v<T, Subscript>) {
      return compareSubscripts(a, b);
    } else if constexpr (std::is_same_v<T, EqnAssertion>) {
      return compareAssertions(a, b);
    } else if constexpr (std::is_same_v<T, EqnAssertion::NoMessage>) {
      return qdf::compare_equal;
    } else if constexpr (is_positive_v<T>) {
      return order(a.value(), b.value());
    } else if constexpr (std::is_enum_v<T>) {
      return order(static_cast<std::int32_t>(a), static_cast<std::int32_t>(b));
    } else {
      // bool (false first), unsigned numbers and UTF-16 texts (code units
      // as unsigned values, a proper prefix first).
      return order(a, b);
    }
  }

  template <class Tuple, std::size_t... I>
  static int compareTuple(Tuple const& a, Tuple const& b, std::index_sequence<I...>) {
    int c = qdf::compare_equal;
    static_cast<void>((((c = compare(std::get<I>(a), std::get<I>(b))) != 0) || ...));
    return c;
  }

  // Defined in Family.cpp, where they are written once for their types.
  static int compareSubscripts(Subscript const& a, Subscript const& b);
  static int compareAssertions(EqnAssertion const& a, EqnAssertion const& b);
  static bool equalSubscripts(Subscript const& a, Subscript const& b, bool ignoreAnnotation);
  static bool equalAssertions(EqnAssertion const& a, EqnAssertion const& b);
  static std::uint64_t hashSubscript(Subscript const& x);
  static std::uint64_t hashAssertion(EqnAssertion const& x);
  static void digestSubscript(qdf::DigestSink& sink, Subscript const& x);
  static void digestAssertion(qdf::DigestSink& sink, EqnAssertion const& x);
  static void stripSubscript(Subscript& x);

  // equality (with the shortcuts) and equal_ignore_annotation (without) ---
  template <bool IgnoreAnnotation, class T>
  static bool equal(T const& a, T const& b) {
    using K = KindOf<T>;
    if constexpr (K::ignore) {
      return true;
    } else if constexpr (TupleNode<T>) {
      if constexpr (!IgnoreAnnotation) {
        if constexpr (T::holds_record) {
          if (NodeAccess::sameRecord(a, b)) return true;
        } else {
          // Value-form nodes reject on their hashes first.
          if (hash(a) != hash(b)) return false;
        }
      }
      return equalTuple<IgnoreAnnotation>(NodeAccess::fields(a), NodeAccess::fields(b), fieldIndices<T>);
    } else if constexpr (UnionNode<T>) {
      if (a.id() != b.id()) return false;
      return a.visit(
          [&b](auto const& x) { return equal<IgnoreAnnotation>(x, b.template get<std::decay_t<decltype(x)>>()); });
    } else if constexpr (K::handle) {
      return equal<IgnoreAnnotation>(a.get(), b.get());
    } else if constexpr (K::vector) {
      return equalElements<IgnoreAnnotation>(a, b);
    } else if constexpr (K::list || K::list1) {
      if (!IgnoreAnnotation && a.shares(b)) return true;
      return equalElements<IgnoreAnnotation>(a, b);
    } else if constexpr (K::optional) {
      if (!a || !b) return !a && !b;
      return equal<IgnoreAnnotation>(*a, *b);
    } else if constexpr (K::variant) {
      if (a.which() != b.which()) return false;
      return boost::apply_visitor(
          [&b](auto const& x) { return equal<IgnoreAnnotation>(x, boost::get<std::decay_t<decltype(x)>>(b)); }, a);
    } else if constexpr (K::map) {
      if (a.size() != b.size()) return false;
      auto j = b.begin();
      for (auto const& [key, value] : a) {
        if (!(key == j->first && equal<IgnoreAnnotation>(value, j->second))) return false;
        ++j;
      }
      return true;
    } else if constexpr (K::path) {
      return (!IgnoreAnnotation && a.sameObject(b)) || std::equal(a.begin(), a.end(), b.begin(), b.end());
    } else if constexpr (std::is_same_v<T, boost::shared_ptr<Expr>>) {
      return equal<IgnoreAnnotation>(*a, *b);
    } else if constexpr (std::is_same_v<T, vald2::core::Value>) {
      return (!IgnoreAnnotation && &a.data() == &b.data()) || (a.data() == b.data() && a.unit() == b.unit());
    } else if constexpr (std::is_same_v<T, Subscript>) {
      return equalSubscripts(a, b, IgnoreAnnotation);
    } else if constexpr (std::is_same_v<T, EqnAssertion>) {
      // An assert item has no annotation: both relations are its equality.
      return equalAssertions(a, b);
    } else if constexpr (std::is_same_v<T, EqnAssertion::NoMessage>) {
      return true;
    } else {
      // Texts (interned: equal texts are one handle), numbers, flags.
      return a == b;
    }
  }

  // hash ----------------------------------------------------------------
  template <class T>
  static std::uint64_t hash(T const& x) {
    using K = KindOf<T>;
    if constexpr (K::ignore) {
      return 0;
    } else if constexpr (TupleNode<T>) {
      auto& word = NodeAccess::hashWord(x);
      if (std::uint64_t const cached = word.load(std::memory_order_relaxed)) return cached;
      std::uint64_t const h = hashTuple(NodeAccess::fields(x), fieldIndices<T>);
      word.store(h, std::memory_order_relaxed);
      return h;
    } else if constexpr (UnionNode<T>) {
      std::uint64_t h = x.visit([](auto const& held) { return hash(held); });
      qdf::hash_combine(h, x.id());
      return h;
    } else if constexpr (K::handle) {
      return hash(x.get());
    } else if constexpr (K::vector || K::list || K::list1 || K::path) {
      return hashRange(x.begin(), x.end());
    } else if constexpr (K::optional) {
      return x ? hash(*x) : absent_hash;
    } else if constexpr (K::variant) {
      std::uint64_t h = boost::apply_visitor([](auto const& held) { return hash(held); }, x);
      qdf::hash_combine(h, static_cast<std::uint64_t>(x.which()));
      return h;
    } else if constexpr (K::map) {
      std::uint64_t h = 0;
      for (auto const& [key, value] : x) qdf::hash_combine(h, qdf::hash_fold(0, hash(key), hash(value)));
      return h;
    } else if constexpr (Text8<T>) {
      return x.hash();
    } else if constexpr (std::is_same_v<T, std::u16string>) {
      std::uint64_t h = 0;
      for (char16_t const unit : x) qdf::hash_combine(h, unit);
      return h;
    } else if constexpr (std::is_same_v<T, boost::shared_ptr<Expr>>) {
      return hash(*x);
    } else if constexpr (std::is_same_v<T, vald2::core::Value>) {
      return qdf::hash_fold(0, vald2::core::hash_value(x.data()), quant2::core::hash_value(x.unit()));
    } else if constexpr (std::is_same_v<T, Subscript>) {
      return hashSubscript(x);
    } else if constexpr (std::is_same_v<T, EqnAssertion>) {
      return hashAssertion(x);
    } else if constexpr (std::is_same_v<T, EqnAssertion::NoMessage>) {
      return 0;
    } else if constexpr (is_positive_v<T>) {
      return x.value();
    } else if constexpr (std::is_enum_v<T>) {
      // Widened as a signed value.
      return static_cast<std::uint64_t>(static_cast<std::int64_t>(x));
    } else {
      return static_cast<std::uint64_t>(x);
    }
  }

  // digest --------------------------------------------------------------
  template <class T>
  static void digest(qdf::DigestSink& sink, T const& x) {
    using K = KindOf<T>;
    [[maybe_unused]] auto const each = [&sink](auto const& item) { digest(sink, item); };
    if constexpr (K::ignore || std::is_same_v<T, EqnAssertion::NoMessage>) {
    } else if constexpr (TupleNode<T>) {
      digestTuple(sink, NodeAccess::fields(x), fieldIndices<T>);
    } else if constexpr (UnionNode<T>) {
      qdf::digest_be64(sink, x.id());
      x.visit(each);
    } else if constexpr (K::handle) {
      digest(sink, x.get());
    } else if constexpr (K::vector || K::list || K::list1 || K::path) {
      for (auto const& item : x) digest(sink, item);
    } else if constexpr (K::optional) {
      if (x) digest(sink, *x);
    } else if constexpr (K::variant) {
      qdf::digest_be64(sink, static_cast<std::uint64_t>(x.which()));
      boost::apply_visitor(each, x);
    } else if constexpr (K::map) {
      for (auto const& [key, value] : x) {
        digest(sink, key);
        digest(sink, value);
      }
    } else if constexpr (Text8<T>) {
      sink(x.data(), x.size());
    } else if constexpr (std::is_same_v<T, std::u16string>) {
      qdf::digest_utf16(sink, x);
    } else if constexpr (std::is_same_v<T, boost::shared_ptr<Expr>>) {
      digest(sink, *x);
    } else if constexpr (std::is_same_v<T, vald2::core::Value>) {
      vald2::core::incorporate_data(sink, x.data());
      quant2::core::incorporate_data(sink, x.unit());
    } else if constexpr (std::is_same_v<T, Subscript>) {
      digestSubscript(sink, x);
    } else if constexpr (std::is_same_v<T, EqnAssertion>) {
      digestAssertion(sink, x);
    } else if constexpr (std::is_same_v<T, bool>) {
      char const byte = x ? 1 : 0;
      sink(&byte, 1);
    } else if constexpr (is_positive_v<T>) {
      qdf::digest_be64(sink, x.value());
    } else if constexpr (std::is_enum_v<T>) {
      qdf::digest_be32(sink, static_cast<std::uint32_t>(x));
    } else {
      static_assert(std::is_unsigned_v<T> && sizeof(T) == 8, "no digest rule for this field kind");
      qdf::digest_be64(sink, x);
    }
  }

  // strip ---------------------------------------------------------------
  template <class T>
  static void strip(T& x) {
    using K = KindOf<T>;
    if constexpr (TupleNode<T>) {
      // Copy on write first, so that other holders keep their record and
      // its hash.
      auto& fields = NodeAccess::exclusiveFields(x);
      NodeAccess::hashWord(x).store(0, std::memory_order_relaxed);
      stripTuple(fields, fieldIndices<T>);
    } else if constexpr (UnionNode<T>) {
      x.visit([](auto& held) { strip(held); });
    } else if constexpr (K::handle) {
      strip(x.get());
    } else if constexpr (K::vector) {
      for (auto& item : x) strip(item);
    } else if constexpr (K::list || K::list1) {
      // A list may be shared with other trees: build a new one of stripped
      // copies. An empty list becomes the null list.
      kerv::core::tmpl::Expressions<typename T::value_type> stripped;
      for (auto item : x) {
        strip(item);
        stripped.push_back(std::move(item));
      }
      if constexpr (K::list1)
        x = T(std::move(stripped));
      else
        x = std::move(stripped);
    } else if constexpr (K::optional) {
      if (x) strip(*x);
    } else if constexpr (K::map) {
      for (auto& entry : x) strip(entry.second);
    } else if constexpr (std::is_same_v<T, boost::shared_ptr<Expr>>) {
      if (x.use_count() > 1) x = boost::make_shared<Expr>(*x);
      strip(*x);
    } else if constexpr (std::is_same_v<T, Subscript>) {
      stripSubscript(x);
    }
    // Ignored fields, texts, numbers, flags, values and assert items carry
    // no annotation.
  }
};

}  // namespace veltrix::compiler::core::detail
