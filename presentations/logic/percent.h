// The exercises' score as a whole percent.
#pragma once

namespace zv {

// part / whole × 100, rounded to the nearest whole number (a half to the even
// one); 0 when whole is 0 or less.
inline int RoundedPercent(long long part, long long whole) {
  if (whole <= 0) return 0;
  const long long scaled = part * 100;
  long long q = scaled / whole, r = scaled % whole;
  if (r < 0) {  // the quotient rounded down, the remainder made positive
    q -= 1;
    r += whole;
  }
  if (2 * r > whole || (2 * r == whole && q % 2 != 0)) q += 1;
  return static_cast<int>(q);
}

}  // namespace zv
