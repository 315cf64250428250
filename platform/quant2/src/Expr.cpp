/*
 * Builds unit expressions as shared records and compares, hashes and digests them. Text and hash
 * are worked out once, when the record is made.
 */
#include <qdf/Compare.hpp>
#include <qdf/Hash.hpp>
#include <quant2/core/Expr.hpp>
#include <quant2/core/ExprText.hpp>

namespace quant2::core {

namespace {

std::uint64_t fold_factors(Factors const& factors) {
  std::uint64_t hash = 0;
  for (auto const& [symbol, exponent] : factors.map())
    hash = qdf::hash_fold(hash, symbol.hash(), exponent.numerator(), exponent.denominator());
  return hash;
}

// Every expression without factors shares this record, so == on two of them ends at the pointer
// test.
std::shared_ptr<ExprInfo const> const& unit_one() {
  static std::shared_ptr<ExprInfo const> const one = std::make_shared<ExprInfo const>(Factors());
  return one;
}

}  // namespace

// Members initialise in declaration order, so text_ and hash_ read the filled factors_ and not the
// moved-from parameter.
ExprInfo::ExprInfo(Factors factors)
    : factors_(std::move(factors)), text_(to_raw_expr(factors_)), hash_(fold_factors(factors_)) {}

Expr::Expr(ContextGetter const&, Factors const& factors)
    : info_(factors.empty() ? unit_one() : std::make_shared<ExprInfo const>(factors)) {}

int compare(Expr const& a, Expr const& b) {
  auto const& x = a.info().factors().map();
  auto const& y = b.info().factors().map();
  auto i = x.begin();
  auto j = y.begin();
  for (; i != x.end() && j != y.end(); ++i, ++j) {
    if (int const c = i->first.compare_(j->first)) return c < 0 ? qdf::compare_less : qdf::compare_greater;
    if (int const c = qdf::three_way(i->second, j->second)) return c;
  }
  // One list is a prefix of the other here: "m*s" against "m" leaves i short of its end, so the
  // longer is greater.
  if (i != x.end()) return qdf::compare_greater;
  if (j != y.end()) return qdf::compare_less;
  return qdf::compare_equal;
}

std::uint64_t hash_value(Expr const& unit) { return unit.info().hash(); }

void incorporate_data(qdf::DigestSink& sink, Expr const& unit) {
  std::string const& text = unit.info().text();
  sink(text.data(), text.size());
}

}  // namespace quant2::core
