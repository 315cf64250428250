#pragma once

#include <boost/shared_ptr.hpp>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <qdf/Digest.hpp>
#include <qdf/Location.hpp>
#include <qdf/NbIdPath.hpp>
#include <string>
#include <utility>
#include <vector>
#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/parse/NonTerminal.hpp>
#include <veltrix/compiler/core/parser/parse/ParseTreeData.hpp>
#include <veltrix/compiler/core/parser/parse/ParseTreeVisitor.hpp>
#include <veltrix/compiler/core/parser/parse/Token.hpp>
#include <veltrix/compiler/core/parser/parse/TokenId.hpp>

namespace veltrix::compiler::core {

// A handle to a node of the concrete syntax tree: a terminal holding one
// Token, or a nonterminal holding a NonTerminal code and its ordered
// children. Handles are one pointer, cheap to copy, and share their node
// (its count is atomic, so trees may be shared and dropped across threads);
// the write access data() clones a shared node first (copy-on-write), so a
// change through one handle is never seen through another. Releasing a tree
// never recurses, however deep it is.
//
// Equality (equal) ignores token locations; compare, hash_value and
// incorporate_data include them.
class VELTRIX_CORE_API ParseTree {
 public:
  // The terminal over Token() that every default-constructed tree shares.
  static boost::shared_ptr<ParseTreeData> const DEFAULT_DATA;

  ParseTree() noexcept = default;
  explicit ParseTree(Token const& token);
  // Copies the n handles at `children` (which may be null when n is 0).
  ParseTree(NonTerminal::Value code, ParseTree const* children, std::size_t n);
  ParseTree(NonTerminal::Value code, std::vector<ParseTree> children);

  ParseTree(ParseTree const& other) noexcept : node_(other.node_) {
    if (node_ != nullptr) share(*node_);
  }
  ParseTree(ParseTree&& other) noexcept : node_(other.node_) { other.node_ = nullptr; }
  ParseTree& operator=(ParseTree const& other) noexcept {
    ParseTree(other).swapWith(*this);
    return *this;
  }
  ParseTree& operator=(ParseTree&& other) noexcept {
    ParseTree(std::move(other)).swapWith(*this);
    return *this;
  }
  ~ParseTree() {
    if (node_ != nullptr && unshare(*node_)) destroy(node_);
  }

  ParseTreeData const& data() const { return node_ != nullptr ? *node_ : defaultNode(); }
  // The node for writing: cloned first when another handle shares it.
  ParseTreeData& data();

  ParseTreeData::Type type() const { return data().type(); }
  Token const& token() const;
  NonTerminal::Value code() const;
  std::size_t count() const;
  // `i` must be below count().
  ParseTree const& child(std::size_t i) const;
  // The same code over all children but the last n (none when n >= count()).
  ParseTree trim(std::size_t n) const;
  // Hands the visitor the tokens it wants, left to right.
  void visit(ParseTreeVisitor& visitor) const;
  // The first and the last token in the tree; null when it holds none.
  Token const* left() const;
  Token const* right() const;

  // A terminal whose token has the code `code`.
  bool isTerminalType(TokenId::Value code) const;
  // A nonterminal of the code `code`.
  bool isNonTerminalType(NonTerminal::Value code) const;

  // Where the first token starts; the tree must hold a token (left() not null).
  qdf::Location const& location() const;
  unsigned long line() const;

  // Same shape, codes and token texts; locations are ignored.
  bool equal(ParseTree const& other) const;

  // One line per node: "  " per level, "* ", then the token or the code name.
  void out(std::ostream& os, std::size_t indent) const;
  // What out writes at indentation 0.
  std::string getText() const;

  // Appends the members of a list to `out` in source order: a nonterminal of
  // `code` contributes its children, rolled in turn; anything else itself.
  // Lists built by left or right recursion thus come out flat.
  void roll(NonTerminal::Value code, std::vector<ParseTree>& out) const;
  // This nonterminal's code over its rolled members.
  ParseTree roll() const;

  friend void swap(ParseTree& a, ParseTree& b) noexcept { a.swapWith(b); }

 private:
  friend class NonTerminalData;
  friend class TerminalData;

  // Takes over the one reference a new node comes with.
  explicit ParseTree(ParseTreeData* node) noexcept : node_(node) {}
  // Gives up the node with this handle's reference.
  ParseTreeData* release() noexcept { return std::exchange(node_, nullptr); }

  void swapWith(ParseTree& other) noexcept {
    ParseTreeData* const node = node_;
    node_ = other.node_;
    other.node_ = node;
  }

  static void share(ParseTreeData const& node) noexcept {
    if (node.references_.fetch_add(1, std::memory_order_relaxed) == references_limit) tooManyReferences();
  }
  // Drops one reference; true when it was the last. A sole owner needs no
  // atomic write: no other thread can reach the node to share it.
  static bool unshare(ParseTreeData const& node) noexcept {
    return node.references_.load(std::memory_order_acquire) == 1 ||
           node.references_.fetch_sub(1, std::memory_order_acq_rel) == 1;
  }
  // Destroys a node no handle holds any more, and what only it held below.
  static void destroy(ParseTreeData* node) noexcept;
  static constexpr std::uint32_t references_limit = 0xFFFFFFFE;
  [[noreturn]] static void tooManyReferences() noexcept;

  // The node behind DEFAULT_DATA, which a handle without a node stands for.
  static ParseTreeData const& defaultNode();

  // Null for the default tree, so that making, moving and dropping default
  // trees (as the driver's stack does for every symbol) touches no count.
  ParseTreeData* node_ = nullptr;
};

// 0 equal, 1 less, 2 greater: a terminal before a nonterminal; terminals by
// token (code, text, file, line and column); nonterminals by code as a signed
// number, then by children, a proper prefix first.
VELTRIX_CORE_API int compare(ParseTree const& a, ParseTree const& b);
VELTRIX_CORE_API std::uint64_t hash_value(ParseTree const& tree);
// The canonical byte image, token locations included.
VELTRIX_CORE_API void incorporate_data(qdf::DigestSink& sink, ParseTree const& tree);
// Resets every token location; other trees sharing nodes keep theirs.
VELTRIX_CORE_API void strip_annotation_inplace(ParseTree& tree);
// out at indentation 0.
VELTRIX_CORE_API std::ostream& operator<<(std::ostream& os, ParseTree const& tree);

// The dotted identifier path spelled at the start of a tree: "a.b.c" gives
// a, b, c; "a.b(1).c" gives a, b; "f(1)" gives f; a number gives no
// identifiers at all.
VELTRIX_CORE_API qdf::BasicNbIdPath<0> dot_path(ParseTree const& tree);

}  // namespace veltrix::compiler::core
