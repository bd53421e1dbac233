/*
 * Checks PositiveModulo by table: a negative value wraps upwards, so -1 in 14 gives 13, and a
 * count of zero or less gives 0.
 */
#include <gtest/gtest.h>

#include <climits>

#include "Wrap.h"

TEST(WrapTest, PositiveModuloStaysInRangeForNegativeValues) {
  struct Case {
    int value, count, expected;
  } cases[] = {{0, 14, 0},   {13, 14, 13}, {14, 14, 0},         {-1, 14, 13},       {-14, 14, 0},
               {-15, 14, 13}, {29, 14, 1},  {INT_MIN, 14, 12},  {INT_MAX, 14, 1},   {5, 1, 0},
               {-5, 1, 0},    {7, 0, 0},    {-7, -3, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(PositiveModulo(c.value, c.count), c.expected) << c.value << " mod " << c.count;
}
