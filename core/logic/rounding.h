// Rounding of percentages, averages and pixel widths computed from fractions:
// to the nearest whole number, a half to the even one (86.5 gives 86, 12.5
// gives 12, 22.5 gives 22, -2.5 gives -2). Computed on whole numbers, so no
// value passes through a floating-point one.
#pragma once

namespace zv {

// numerator / denominator rounded to the nearest whole number (a half to the
// even one); 0 when the denominator is 0 or less.
inline long long RoundedQuotient(long long numerator, long long denominator) {
  if (denominator <= 0) return 0;
  long long q = numerator / denominator, r = numerator % denominator;
  if (r < 0) {  // the quotient rounded down, the remainder made positive
    q -= 1;
    r += denominator;
  }
  if (2 * r > denominator || (2 * r == denominator && q % 2 != 0)) q += 1;
  return q;
}

// part / whole × 100, rounded as above; 0 when whole is 0 or less.
inline int RoundedPercent(long long part, long long whole) {
  return static_cast<int>(RoundedQuotient(part * 100, whole));
}

}  // namespace zv
