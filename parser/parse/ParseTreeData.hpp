#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <new>
#include <qdf/Digest.hpp>
#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/parse/NonTerminal.hpp>

namespace veltrix::compiler::core {

class ParseTree;
class ParseTreeVisitor;
class Token;

// The node behind a ParseTree: a terminal over one token or a nonterminal
// over a code and its children. Nodes are shared between trees and never
// change while shared; ParseTree clones a shared node before writing to it.
//
// The operations that do not apply to a node's kind (the token of a
// nonterminal; the code, children or trimming of a terminal) stop the
// process: readers test type() first.
//
// A node counts the handles that share it, and lives in the parse-tree node
// pool; `delete` of a node gives its memory back there.
class VELTRIX_CORE_API ParseTreeData {
 public:
  // What type() answers; each value belongs to exactly one node class.
  enum Type : std::int32_t { TERMINAL = 0, NONTERMINAL = 1 };

  virtual ~ParseTreeData();

  virtual Type type() const = 0;
  virtual Token const& token() const = 0;
  virtual NonTerminal::Value code() const = 0;
  virtual size_t count() const = 0;
  // `i` must be below count().
  virtual ParseTree const& child(size_t i) const = 0;
  // The same code over all children but the last n.
  virtual ParseTree trim(size_t n) const = 0;
  virtual void visit(ParseTreeVisitor& visitor) const = 0;
  // The first and the last token of the node; null when it holds none.
  virtual Token const* left() const = 0;
  virtual Token const* right() const = 0;
  // Structural equality: token locations are ignored.
  virtual bool equal(ParseTreeData const& other) const = 0;
  // 0 equal, 1 less, 2 greater; token locations take part.
  virtual int compare(ParseTreeData const& other) const = 0;
  virtual std::unique_ptr<ParseTreeData> clone() const = 0;
  virtual void out(std::ostream& os, size_t indent) const = 0;
  virtual std::uint64_t hash() const = 0;
  virtual void incorporate_data(qdf::DigestSink& sink) const = 0;
  // Resets every token location below this node; shared children are cloned
  // first, so other trees keep theirs.
  virtual void strip_annotation_inplace() = 0;

  // Destroys the node and returns its block to the pool; the block's size
  // depends on the node (a nonterminal keeps its children after itself).
  static void operator delete(ParseTreeData* node, std::destroying_delete_t);

 protected:
  ParseTreeData() = default;
  // A copy is a new node: no handle shares it yet but its first.
  ParseTreeData(ParseTreeData const&) noexcept {}
  ParseTreeData& operator=(ParseTreeData const&) = delete;

 private:
  friend class ParseTree;

  // The handles that share the node. Nodes are made for one handle.
  mutable std::atomic<std::uint32_t> references_{1};
};

}  // namespace veltrix::compiler::core
