/*
 * Walks syntax trees and adds up, per kind of node, how many heap blocks they hold and how large
 * those are. A file enters through file(), and field() then recurses through its parts, choosing
 * at compile time how to treat each type. Blocks are recognised by address in one set that lasts
 * as long as the census, so the trees must stay alive until the last file is walked: a freed
 * address used again would be taken for a block already counted.
 */
#pragma once

#include <cxxabi.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <typeinfo>
#include <unordered_map>
#include <unordered_set>
#include <veltrix/compiler/core/parser/ast/build/ASTBuilder.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Family.hpp>

#include "HeapCounter.hpp"

namespace veltrix::compiler::core::bench {

// Where the heap of syntax trees goes: the records, handles and lists of
// each kind, each counted once however many trees share it, with the chunk
// the allocator gives for its size (blocks of the standard library and
// boost estimated from their usual layout). Interned texts, units, strings
// and the parse trees of setup functions are not walked. Nesting is followed by recursion, which
// the benchmark corpus keeps shallow.
class TreeCensus {
 public:
  struct Tally {
    std::int64_t count = 0;
    std::int64_t bytes = 0;
  };

  void file(ParsedFile const& parsed) {
    boost::apply_visitor([this](auto const& entity) { entityFile(entity); }, parsed);
  }

  // Kind name to tally.
  std::map<std::string, Tally> const& tallies() const { return tallies_; }

 private:
  template <class Entity>
  void entityFile(Entity const& entity) {
    // The two entity types offer different accessors, so the choice has to be made at compile
    // time; the branch not taken is never instantiated.
    if constexpr (std::is_same_v<Entity, ModelFile>)
      field(entity.model());
    else
      field(entity.vlxFunction());
    field(entity.importStmts());
    auto const& functions = entity.localVLXFunctions();
    // Map nodes are not entered in seen_, so walking the same file twice would count them twice.
    if (!functions.empty())
      add<VLXFunction>("map node of ", static_cast<std::int64_t>(functions.size()),
                       chunk(sizeof(typename std::decay_t<decltype(functions)>::value_type) + 2 * sizeof(void*)) *
                           static_cast<std::int64_t>(functions.size()));
    for (auto const& entry : functions) field(entry.second);
  }

  // The first matching branch wins, so the special cases must stay ahead of the general traits. A
  // type that matches no branch adds nothing, and the bytes of a part stored inline already belong
  // to the block around it.
  template <class F>
  void field(F const& x) {
    using K = detail::KindOf<F>;
    if constexpr (K::ignore) {
    } else if constexpr (std::is_same_v<F, Subscript>) {
      field(x.expr());
    } else if constexpr (std::is_same_v<F, EqnAssertion>) {
      // Its record is private; this is the record of its four fields.
      if (!seen_.insert(&x.predicate()).second) return;
      using Fields =
          detail::Record<Expr, EqnAssertion::Message, boost::optional<Expr>, detail::IgnoreValue<qdf::Range>>;
      // The address of the predicate, a field of the record, stands for the whole record in seen_.
      add<F>("", 1, chunk(sizeof(Fields)));
      field(x.predicate());
      field(x.message());
      field(x.action());
    } else if constexpr (detail::TupleNode<F>) {
      auto const& fields = detail::NodeAccess::fields(x);
      // Without a record of its own the node's fields lie inside its holder, so only what they
      // refer to is counted. With one, a second visit stops here, as everything below was walked
      // the first time.
      if constexpr (F::holds_record) {
        if (!seen_.insert(&fields).second) return;
        add<F>("", 1, chunk(sizeof(RecordOf<typename F::Tuple>)));
      }
      std::apply([&](auto const&... each) { (field(each), ...); }, fields);
    } else if constexpr (detail::SharedFieldsNode<F>) {
      auto const& fields = detail::NodeAccess::fields(x);
      if (!seen_.insert(&fields).second) return;
      // The shared data beside its count, as one block.
      add<F>("", 1, chunk(sizeof(fields) + sizeof(qdf::Location) + 2 * sizeof(void*)));
      std::apply([&](auto const&... each) { (field(each), ...); }, fields);
    } else if constexpr (detail::UnionNode<F>) {
      x.visit([&](auto const& held) { field(held); });
    } else if constexpr (K::handle) {
      if (!seen_.insert(&x.get()).second) return;
      add<typename K::held>("handle of ", 1, chunk(sizeof(typename K::held) + 3 * sizeof(void*)));
      field(x.get());
    } else if constexpr (K::pointer) {
      // The null test must come first: a null pointer owns no block and cannot be followed below.
      if (!x || !seen_.insert(x.get()).second) return;
      add<typename K::held>("shared block of ", 1, chunk(sizeof(typename K::held) + 2 * sizeof(void*)));
      field(*x);
    } else if constexpr (K::vector) {
      // Capacity is counted rather than size, because reserved slots take heap too: room for 8
      // elements of 16 bytes is a request of 128 bytes even when 5 are in use.
      if (x.capacity() != 0 && seen_.insert(x.data()).second)
        add<typename K::held>("vector of ", 1, chunk(x.capacity() * sizeof(typename K::held)));
      for (auto const& item : x) field(item);
    } else if constexpr (K::list) {
      using T = typename F::value_type;
      if (x.capacity() != 0 && seen_.insert(x.begin()).second) {
        // Rounds the list head up to the alignment of T, where the first element can start: a head
        // of 12 bytes with alignment 8 gives (12 + 7) / 8 * 8 = 16.
        constexpr std::size_t head =
            (sizeof(kerv::core::tmpl::detail::ListHead) + alignof(T) - 1) / alignof(T) * alignof(T);
        add<T>("list of ", 1, chunk(head + x.capacity() * sizeof(T)));
      }
      for (auto const& item : x) field(item);
    } else if constexpr (K::list1) {
      field(x.list());
    } else if constexpr (K::optional) {
      if (x) field(*x);
    } else if constexpr (K::variant) {
      boost::apply_visitor([&](auto const& held) { field(held); }, x);
    } else if constexpr (K::map) {
      for (auto const& [key, value] : x) {
        field(key);
        field(value);
      }
    }
  }

  // Left undefined so that only a std::tuple is accepted; the specialization unpacks tuple<A, B>
  // into Record<A, B>, whose size is what the walk needs.
  template <class Tuple>
  struct RecordFor;
  template <class... Types>
  struct RecordFor<std::tuple<Types...>> {
    using type = detail::Record<Types...>;
  };
  template <class Tuple>
  using RecordOf = typename RecordFor<Tuple>::type;

  // Here bytes is the total for all count blocks, not the size of one. A kind met for the first
  // time starts from a zero tally.
  template <class T>
  void add(char const* prefix, std::int64_t count, std::int64_t bytes) {
    Tally& tally = tallies_[prefix + name<T>()];
    tally.count += count;
    tally.bytes += bytes;
  }

  template <class T>
  static std::string const& name() {
    // Built once per type T, since demangling and trimming for every node would be slow.
    static std::string const text = [] {
      int status = 0;
      // The demangler returns a buffer from malloc, hence std::free as the deleter. On failure
      // status is not 0 and the mangled name is shown instead.
      std::unique_ptr<char, void (*)(void*)> const full(
          abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status), std::free);
      std::string shown = status == 0 ? full.get() : typeid(T).name();
      for (std::string const space : {"veltrix::compiler::core::", "kerv::core::tmpl::"}) {
        for (std::size_t at; (at = shown.find(space)) != std::string::npos;) shown.erase(at, space.size());
      }
      // The default allocator argument says nothing: ", std::allocator<...> ".
      for (std::size_t at; (at = shown.find(", std::allocator<")) != std::string::npos;) {
        // Skips the 17 characters of the search text, whose last one is the bracket that open
        // starts at 1 for. The scan ends just past its match, so nested brackets are handled, and
        // the space after it goes too: "vector<Foo, std::allocator<Foo> >" becomes "vector<Foo>".
        std::size_t end = at + 17;
        for (int open = 1; open > 0 && end < shown.size(); ++end)
          open += shown[end] == '<' ? 1 : shown[end] == '>' ? -1 : 0;
        if (end < shown.size() && shown[end] == ' ') ++end;
        shown.erase(at, end - at);
      }
      return shown;
    }();
    return text;
  }

  // Remembers the answer per requested size, because chunk_bytes makes a trial allocation to find
  // it. With glibc on a 64-bit system, 24 bytes give a chunk of 32 and 25 bytes one of 48.
  std::int64_t chunk(std::size_t bytes) {
    auto [at, fresh] = chunks_.try_emplace(bytes, 0);
    if (fresh) at->second = chunk_bytes(bytes);
    return at->second;
  }

  std::map<std::string, Tally> tallies_;
  std::unordered_set<void const*> seen_;
  std::unordered_map<std::size_t, std::int64_t> chunks_;
};

}  // namespace veltrix::compiler::core::bench
