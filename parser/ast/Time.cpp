#include <veltrix/compiler/core/parser/ast/Time.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Family.hpp>
#include <veltrix/compiler/core/parser/parse/Token.hpp>

namespace veltrix::compiler::core {

Time::Time() : RecordNode(std::in_place, qdf::Range()) {}
Time::Time(Token const& token) : RecordNode(std::in_place, token.range()) {}
VELTRIX_AST_DEFINE_RECORD_NODE(Time);
VELTRIX_AST_DEFINE_LOCATED(Time);
VELTRIX_AST_DEFINE_FAMILY(Time);

}  // namespace veltrix::compiler::core
