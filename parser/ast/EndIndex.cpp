/*
 * Implements the leaf for the keyword end used as an index, which stores nothing but a source
 * range.
 */
#include <veltrix/compiler/core/parser/ast/EndIndex.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Family.hpp>
#include <veltrix/compiler/core/parser/parse/Token.hpp>

namespace veltrix::compiler::core {

EndIndex::EndIndex() : RecordNode(std::in_place, qdf::Range()) {}
// Only the range is taken; the token itself is not kept.
EndIndex::EndIndex(Token const& token) : RecordNode(std::in_place, token.range()) {}
VELTRIX_AST_DEFINE_RECORD_NODE(EndIndex);
VELTRIX_AST_DEFINE_LOCATED(EndIndex);
VELTRIX_AST_DEFINE_FAMILY(EndIndex);

}  // namespace veltrix::compiler::core
