// Wrapped indices: a column of a well whose columns wrap, a position on a scroll layer that repeats,
// any index taken modulo a count.
#pragma once

// value modulo count in 0..count - 1, also for a negative value (the % operator keeps the sign of
// the value: -1 % 14 is -1, PositiveModulo(-1, 14) is 13). A count below 1 gives 0.
constexpr int PositiveModulo(int value, int count) {
  if (count < 1) return 0;
  const int remainder = value % count;
  return remainder < 0 ? remainder + count : remainder;
}
