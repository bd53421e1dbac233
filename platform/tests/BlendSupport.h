// The alpha blend as a reader would compute it, for the blend and blitter tests.
#pragma once

#include <cstdint>

// One pixel, channel by channel with a real floor: D + floor((S - D) x alpha / 256), alpha clamped
// to 0..256; format 16 is RGB565, 15 RGB555 (whose unused top bit stays the destination's).
uint16_t ReferencePixel(uint16_t s, uint16_t d, int alpha, int format = 16);
