#pragma once
#include <cmath>

namespace hv {

// The nearest integer, halves to the even one. Rules that round halves up say so and do it themselves.
inline long long Round(double x) {
  double r = std::round(x);
  if (std::fabs(x - std::trunc(x)) == 0.5) r = 2.0 * std::round(x / 2.0);
  return static_cast<long long>(r);
}

}  // namespace hv
