#pragma once

#include <cmath>

// Classification of doubles under the support library's own names, which
// callers use instead of the standard ones.

// True for both infinities.
inline bool qdf_is_inf(double x) noexcept { return std::isinf(x); }
// True for every not-a-number, whatever its sign or payload.
inline bool qdf_is_nan(double x) noexcept { return std::isnan(x); }
