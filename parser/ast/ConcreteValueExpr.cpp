#include <veltrix/compiler/core/parser/ast/ConcreteValueExpr.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Record.hpp>
#include <veltrix/compiler/core/parser/ast/detail/ReservedName.hpp>

namespace veltrix::compiler::core {

ConcreteValueExpr::ConcreteValueExpr(vald2::core::Value const& value, qdf::Range const& range)
    : RecordNode(std::in_place, value, range) {}
VELTRIX_AST_DEFINE_RECORD_NODE(ConcreteValueExpr);

qdf::NbId const& ConcreteValueExpr::constructorName() { return detail::reserved_name<"concrete_value__">(); }

vald2::core::Value const& ConcreteValueExpr::value() const { return std::get<0>(fields()); }
qdf::Range const& ConcreteValueExpr::range() const { return std::get<1>(fields()).value(); }
qdf::Location const& ConcreteValueExpr::location() const { return range().begin(); }

}  // namespace veltrix::compiler::core
