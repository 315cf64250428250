/*
 * Runs one table of doubles through qdf_is_inf and qdf_is_nan, checking both answers for each
 * value: infinity and NaN count with either sign, while both zeros, the largest finite double and
 * the smallest denormal are neither.
 */
#include <gtest/gtest.h>

#include <limits>
#include <qdf/Float.hpp>

namespace {

TEST(Float, InfinitiesAndNotANumberAreTold) {
  double const inf = std::numeric_limits<double>::infinity();
  double const nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    double x;
    bool isInf;
    bool isNan;
  };
  for (Case const& c :
       {Case{inf, true, false}, Case{-inf, true, false}, Case{nan, false, true}, Case{-nan, false, true},
        Case{0.0, false, false}, Case{-0.0, false, false}, Case{std::numeric_limits<double>::max(), false, false},
        Case{std::numeric_limits<double>::denorm_min(), false, false}}) {
    EXPECT_EQ(qdf_is_inf(c.x), c.isInf) << c.x;
    EXPECT_EQ(qdf_is_nan(c.x), c.isNan) << c.x;
  }
}

}  // namespace
