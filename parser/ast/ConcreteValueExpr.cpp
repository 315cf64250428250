#include <veltrix/compiler/core/parser/ast/ConcreteValueExpr.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Family.hpp>
#include <veltrix/compiler/core/parser/ast/detail/ReservedName.hpp>

namespace veltrix::compiler::core {

ConcreteValueExpr::ConcreteValueExpr(vald2::core::Value const& value, qdf::Range const& range)
    : RecordNode(std::in_place, value, range) {}
VELTRIX_AST_DEFINE_RECORD_NODE(ConcreteValueExpr);
VELTRIX_AST_DEFINE_LOCATED(ConcreteValueExpr);
VELTRIX_AST_DEFINE_FAMILY(ConcreteValueExpr);

qdf::NbId const& ConcreteValueExpr::constructorName() { return detail::reserved_name<"concrete_value__">(); }

vald2::core::Value const& ConcreteValueExpr::value() const { return field<"value">(); }

}  // namespace veltrix::compiler::core
