/*
 * Implements a parse tree leaf by forwarding hashing, digesting, comparison, printing and
 * annotation stripping to its one token, while calls that need a node code or children terminate.
 */
#include <bedrock/core/diag.hpp>
#include <new>
#include <ostream>
#include <veltrix/compiler/core/parser/parse/detail/NodePool.hpp>
#include <veltrix/compiler/core/parser/parse/detail/TerminalData.hpp>

namespace veltrix::compiler::core {

ParseTree TerminalData::make(Token const& token) {
  // Placement new builds the leaf in pool storage; the noexcept constructor cannot throw and
  // strand that storage.
  return ParseTree(::new (detail::node_pool::allocate(sizeof(TerminalData))) TerminalData(token));
}

// Goes through make for a fresh pool node, then release hands the raw pointer to the caller, who
// now owns it.
ParseTreeData* TerminalData::copyOf(TerminalData const& node) { return make(node.token_).release(); }

NonTerminal::Value TerminalData::code() const { BEDROCK_TERMINATE("terminal"); }

size_t TerminalData::count() const { BEDROCK_TERMINATE("terminal"); }

ParseTree const& TerminalData::child(size_t) const { BEDROCK_TERMINATE("terminal"); }

ParseTree TerminalData::trim(size_t) const { BEDROCK_TERMINATE("terminal"); }

void TerminalData::visit(ParseTreeVisitor& visitor) const {
  // The visitor filters by token code first, so an unwanted leaf is skipped.
  if (visitor.wants(token_.code())) visitor.visit(token_);
}

void TerminalData::out(std::ostream& os, size_t indent) const {
  outIndent(os, indent);
  os << token_ << '\n' << std::flush;
}

std::uint64_t TerminalData::hash() const { return hash_value(token_); }

// The core:: qualifier is needed: unqualified, the name would find this member instead of the
// namespace function.
void TerminalData::incorporate_data(qdf::DigestSink& sink) const { core::incorporate_data(sink, token_); }

void TerminalData::strip_annotation_inplace() { core::strip_annotation_inplace(token_); }

bool TerminalData::equalNode(TerminalData const& other) const { return token_.equal(other.token_); }

int TerminalData::compareNode(TerminalData const& other) const { return core::compare(token_, other.token_); }

}  // namespace veltrix::compiler::core
