#pragma once

#pragma GCC visibility push(default)

#include <boost/rational.hpp>
#include <map>
#include <qdf/TableString.hpp>

namespace quant2::core {

// A unit symbol: an ASCII letter, then letters, digits and "_".
using UnitId = qdf::TableString;
// Compare exponents with exponents, or read numerator(): with C++20's
// rewritten comparisons, Boost 1.74's `exponent == 0` calls itself forever.
using Exponent = boost::rational<int>;
using FactorMap = std::map<UnitId, Exponent>;

// A product of unit symbols raised to rational powers, each symbol once. The
// unit 1 has no factors.
class Factors {
 public:
  Factors() = default;
  // Drops zero exponents; throws InvalidUnitExpression for a key that is no
  // unit symbol.
  explicit Factors(FactorMap const& factors);

  FactorMap const& map() const noexcept { return factors_; }
  bool empty() const noexcept { return factors_.empty(); }

  friend bool operator==(Factors const&, Factors const&) = default;

 private:
  FactorMap factors_;
};

}  // namespace quant2::core

#pragma GCC visibility pop
