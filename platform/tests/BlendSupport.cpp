/*
 * Computes the expected pixel channel by channel in floating point, as a yardstick for the blends
 * under test.
 */
#include "BlendSupport.h"

#include <algorithm>
#include <cmath>

uint16_t ReferencePixel(uint16_t s, uint16_t d, int alpha, int format) {
  alpha = std::clamp(alpha, 0, 256);
  const int redShift = format == 15 ? 10 : 11;
  const int greenBits = format == 15 ? 0x1F : 0x3F;
  const int shifts[3] = {redShift, 5, 0};
  const int masks[3] = {0x1F, greenBits, 0x1F};
  int out = format == 15 ? (d & 0x8000) : 0;
  for (int c = 0; c < 3; ++c) {
    const int S = (s >> shifts[c]) & masks[c];
    const int D = (d >> shifts[c]) & masks[c];
    // S - D may be negative; floor takes -15.5 to -16, where truncation would stop at -15.
    out |= (D + static_cast<int>(std::floor((S - D) * alpha / 256.0))) << shifts[c];
  }
  return static_cast<uint16_t>(out);
}
