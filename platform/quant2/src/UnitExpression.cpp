#include <quant2/manager/UnitExpression.hpp>
#include <stdexcept>

namespace quant_manager {

namespace {

quant2::core::Expr unit_one(bool unitOne) {
  if (!unitOne) throw std::invalid_argument("quant_manager::UnitExpression: only the unit 1 is made without a text");
  return quant2::core::Expr(quant2::core::ContextGetter(), quant2::core::Factors());
}

}  // namespace

UnitExpression::UnitExpression(bool unitOne) : expr_(unit_one(unitOne)) {}

}  // namespace quant_manager
