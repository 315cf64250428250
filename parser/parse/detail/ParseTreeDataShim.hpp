#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>
#include <ostream>
#include <qdf/Compare.hpp>
#include <veltrix/compiler/core/parser/parse/ParseTreeData.hpp>

namespace veltrix::compiler::core {

// What both node classes share: their type tag, the comparisons across node
// classes, and cloning. Derived supplies TYPE, the typed equalNode and
// compareNode, and copyOf, which makes a new node like the given one; each
// TYPE belongs to one class, so a node of the same type is a Derived.
template <class Derived>
class ParseTreeDataShim : public ParseTreeData {
 public:
  Type type() const final { return Derived::TYPE; }

  bool equal(ParseTreeData const& other) const final {
    return other.type() == Derived::TYPE && self().equalNode(static_cast<Derived const&>(other));
  }

  // A terminal orders before a nonterminal.
  int compare(ParseTreeData const& other) const final {
    if (other.type() != Derived::TYPE) return Derived::TYPE < other.type() ? qdf::compare_less : qdf::compare_greater;
    return self().compareNode(static_cast<Derived const&>(other));
  }

  std::unique_ptr<ParseTreeData> clone() const final { return std::unique_ptr<ParseTreeData>(Derived::copyOf(self())); }

 protected:
  ParseTreeDataShim() = default;

  // The prefix of every line of the text form: "  " `indent` times, then
  // "* ". The nodes of a long chain stand deep, so the blanks after the
  // first pair go in blocks.
  static void outIndent(std::ostream& os, size_t indent) {
    static constexpr auto blanks = [] {
      std::array<char, 65536> text{};
      text.fill(' ');
      return text;
    }();
    if (indent > 0) os << "  ";
    for (std::size_t rest = indent > 0 ? 2 * (indent - 1) : 0; rest > 0;) {
      std::size_t const n = std::min(rest, blanks.size());
      os.write(blanks.data(), static_cast<std::streamsize>(n));
      rest -= n;
    }
    os << "* ";
  }

 private:
  Derived const& self() const { return static_cast<Derived const&>(*this); }
};

}  // namespace veltrix::compiler::core
