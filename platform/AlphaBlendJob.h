// What the software and the vector alpha blend share: clipping a blend to both surfaces, locking
// and unlocking them, and the one-pixel rule that every path must reproduce bit for bit.
//
// The rule, per channel: D + floor((S - D) x a / 256) with a in 0..256.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "HostSurface.h"

// Channel layout of a 16-bit pixel: RGB565 (format 16) or RGB555 (format 15); blue sits in bits
// 0..4 and green from bit 5 in both. Only the colour channels change: RGB555's unused top bit
// keeps the destination's value.
template <int kFormat>
struct BlendLayout {
  static constexpr int kRedShift = kFormat == 15 ? 10 : 11;
  static constexpr int kGreenBits = kFormat == 15 ? 0x1F : 0x3F;
};

// One blend, clipped and locked: `height` rows of `width` pixels, source row y at
// source + y x sourceStride, destination row y at destination + y x destinationStride.
struct BlendJob {
  HostSurface* sourceSurface;
  HostSurface* destinationSurface;
  const uint16_t* source;
  uint16_t* destination;
  int sourceStride;       // in pixels
  int destinationStride;  // in pixels
  int width, height;
  uint32_t alpha;  // 0..256
  uint16_t key;
  int format;                        // 15 or 16
  std::vector<uint16_t> sourceCopy;  // the source rectangle, when it is read from the destination itself
};

enum BeginBlendResult {
  kBlendRefused = 0,  // a null surface, or one that is locked elsewhere: nothing is drawn
  kBlendNothing = 1,  // clipped away, or alpha 0: nothing to draw
  kBlendReady = 2,    // both surfaces are locked; call EndBlend when done
};

// Clips sourceRect (null: the whole source) to the source, places it at x, y and clips that to the
// destination, clamps the alpha to 256, and locks both surfaces.
BeginBlendResult BeginBlend(HostSurface* source, HostSurface* destination, int x, int y,
                            const HostRect& sourceRect, uint32_t alpha, uint16_t key, uint16_t format,
                            BlendJob* job);
void EndBlend(BlendJob* job);

// Begins the blend, runs the row blender over every row of the job with the 16-bit alpha and the
// key, and ends it: 1 when the blend was drawn or had nothing to draw, 0 when it was refused. The
// row blender is called as blendRow(format, from, to, width, alpha, key).
template <typename RowBlender>
int RunBlend(HostSurface* source, HostSurface* destination, int x, int y, const HostRect& sourceRect,
             uint32_t alpha, uint16_t key, uint16_t format, RowBlender blendRow) {
  BlendJob job;
  const BeginBlendResult begun = BeginBlend(source, destination, x, y, sourceRect, alpha, key, format, &job);
  if (begun != kBlendReady) return begun == kBlendNothing;
  const int16_t alpha16 = static_cast<int16_t>(job.alpha);
  for (int row = 0; row < job.height; ++row) {
    const uint16_t* from = job.source + static_cast<size_t>(row) * job.sourceStride;
    uint16_t* to = job.destination + static_cast<size_t>(row) * job.destinationStride;
    blendRow(job.format, from, to, job.width, alpha16, job.key);
  }
  EndBlend(&job);
  return 1;
}

// The rule in 16-bit arithmetic, in a form the compiler turns into vector code: each channel's
// (S - D) x alpha fits in 16 signed bits, the arithmetic shift floors it, and adding the three
// channel steps to the whole destination pixel cannot carry from one channel into the next because
// every blended channel lies between S and D.
// One channel's step, floor((S - D) x alpha / 256), from channel values shifted down to bit 0.
inline int ChannelStep(int s, int d, int16_t alpha) {
  return static_cast<int16_t>(static_cast<int16_t>(s - d) * alpha) >> 8;
}

template <int kFormat>
inline uint16_t BlendPixel(uint16_t s, uint16_t d, int16_t alpha) {
  using L = BlendLayout<kFormat>;
  const int red = ChannelStep((s >> L::kRedShift) & 0x1F, (d >> L::kRedShift) & 0x1F, alpha);
  const int green = ChannelStep((s >> 5) & L::kGreenBits, (d >> 5) & L::kGreenBits, alpha);
  const int blue = ChannelStep(s & 0x1F, d & 0x1F, alpha);
  return static_cast<uint16_t>(d + red * (1 << L::kRedShift) + green * (1 << 5) + blue);
}

// Blends one row of `width` pixels, skipping source pixels equal to the key. The two rows never
// overlap (a blend of a surface onto itself reads a copy).
template <int kFormat>
inline void BlendRow(const uint16_t* __restrict source, uint16_t* __restrict destination, int width,
                     int16_t alpha, uint16_t key) {
  for (int i = 0; i < width; ++i) {
    const uint16_t s = source[i], d = destination[i];
    destination[i] = s == key ? d : BlendPixel<kFormat>(s, d, alpha);
  }
}
