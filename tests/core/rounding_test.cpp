/*
 * Checks integer division that rounds to nearest, sends halves to the even quotient, and carries
 * the same rule into percentages.
 */
#include "core/logic/rounding.h"

#include <gtest/gtest.h>

#include <vector>

namespace zv {
namespace {

TEST(Rounding, HalvesGoToTheEvenNeighbour) {
  struct Case { long long n, d, rounded; };
  // 5/2 is 2.5 and gives 2, 7/2 is 3.5 and gives 4; a zero or negative divisor gives 0.
  for (const Case& c : std::vector<Case>{{1, 2, 0},   {3, 2, 2},    {5, 2, 2},  {7, 2, 4},   {100, 3, 33},
                                         {200, 3, 67}, {173, 2, 86}, {25, 2, 12}, {45, 2, 22}, {0, 7, 0},
                                         {-3, 2, -2},  {-5, 2, -2},  {-7, 3, -2}, {5, 0, 0},   {5, -2, 0}})
    EXPECT_EQ(RoundedQuotient(c.n, c.d), c.rounded) << c.n << "/" << c.d;
  EXPECT_EQ(RoundedPercent(1, 8), 12);   // 12.5
  EXPECT_EQ(RoundedPercent(3, 8), 38);   // 37.5
  EXPECT_EQ(RoundedPercent(2, 3), 67);
  EXPECT_EQ(RoundedPercent(1, 0), 0);
}

}  // namespace
}  // namespace zv
