#include <veltrix/compiler/core/parser/ast/Time.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Record.hpp>
#include <veltrix/compiler/core/parser/parse/Token.hpp>

namespace veltrix::compiler::core {

Time::Time() : RangeLeaf(std::in_place, qdf::Range()) {}
Time::Time(Token const& token) : RangeLeaf(std::in_place, token.range()) {}
VELTRIX_AST_DEFINE_RECORD_NODE(Time);

}  // namespace veltrix::compiler::core
