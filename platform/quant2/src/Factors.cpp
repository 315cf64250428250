#include <climits>
#include <quant2/core/ExprText.hpp>
#include <quant2/core/Factors.hpp>

#include "Symbol.hpp"

namespace quant2::core {

Factors::Factors(FactorMap const& factors) {
  for (auto const& [symbol, exponent] : factors) {
    // The canonical text writes magnitudes, so INT_MIN could not be read back.
    if (!detail::is_symbol(symbol.view()) || exponent.numerator() == INT_MIN)
      throw InvalidUnitExpression(symbol.view());
    if (exponent.numerator() != 0) factors_.emplace_hint(factors_.end(), symbol, exponent);
  }
}

}  // namespace quant2::core
