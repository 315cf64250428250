#include <veltrix/compiler/core/parser/ast/EndIndex.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Record.hpp>
#include <veltrix/compiler/core/parser/parse/Token.hpp>

namespace veltrix::compiler::core {

EndIndex::EndIndex() : RangeLeaf(std::in_place, qdf::Range()) {}
EndIndex::EndIndex(Token const& token) : RangeLeaf(std::in_place, token.range()) {}
VELTRIX_AST_DEFINE_RECORD_NODE(EndIndex);

}  // namespace veltrix::compiler::core
