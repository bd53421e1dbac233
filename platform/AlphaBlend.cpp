// The software alpha blend, and the clipping and locking that the vector blend shares with it.
//
// The rows are plain C++ in 16-bit arithmetic (AlphaBlendJob.h), written so that an optimising
// build turns them into vector code for whatever processor it targets; a build without that still
// gives the same pixels, one at a time.
#include <algorithm>
#include <cstring>

#include "AlphaBlendJob.h"
#include "Blitters.h"

BeginBlendResult BeginBlend(HostSurface* source, HostSurface* destination, int x, int y,
                            const HostRect& sourceRect, uint32_t alpha, uint16_t key, uint16_t format,
                            BlendJob* job) {
  if (!source || !destination || !job) return kBlendRefused;
  // 64-bit edges, so that no position or rectangle near the int limits can overflow.
  int64_t left = sourceRect.left, top = sourceRect.top;
  int64_t right = std::min<int64_t>(sourceRect.right, source->width);
  int64_t bottom = std::min<int64_t>(sourceRect.bottom, source->height);
  int64_t toX = x, toY = y;
  if (left < 0) {
    toX -= left;
    left = 0;
  }
  if (top < 0) {
    toY -= top;
    top = 0;
  }
  if (toX < 0) {
    left -= toX;
    toX = 0;
  }
  if (toY < 0) {
    top -= toY;
    toY = 0;
  }
  right = std::min<int64_t>(right, left + (destination->width - toX));
  bottom = std::min<int64_t>(bottom, top + (destination->height - toY));
  alpha = std::min<uint32_t>(alpha, 256);
  if (left >= right || top >= bottom || alpha == 0) return kBlendNothing;

  int pitch = 0;
  uint16_t* sourcePixels = HostLockSurface(source, &pitch);
  if (!sourcePixels) return kBlendRefused;
  const int sourceStride = pitch / 2;
  uint16_t* destinationPixels = sourcePixels;
  int destinationStride = sourceStride;
  if (destination != source) {
    destinationPixels = HostLockSurface(destination, &pitch);
    if (!destinationPixels) {
      HostUnlockSurface(source);
      return kBlendRefused;
    }
    destinationStride = pitch / 2;
  }

  job->sourceSurface = source;
  job->destinationSurface = destination;
  job->width = static_cast<int>(right - left);
  job->height = static_cast<int>(bottom - top);
  job->alpha = alpha;
  job->key = key;
  job->format = format == 15 ? 15 : 16;
  job->source = sourcePixels + top * sourceStride + left;
  job->sourceStride = sourceStride;
  job->destination = destinationPixels + toY * destinationStride + toX;
  job->destinationStride = destinationStride;
  if (destination == source) {
    // Blending a surface onto itself reads the rectangle as it was before the blend began.
    job->sourceCopy.resize(static_cast<size_t>(job->width) * job->height);
    for (int row = 0; row < job->height; ++row) {
      std::memcpy(job->sourceCopy.data() + static_cast<size_t>(row) * job->width,
                  job->source + static_cast<size_t>(row) * sourceStride, job->width * 2u);
    }
    job->source = job->sourceCopy.data();
    job->sourceStride = job->width;
  }
  return kBlendReady;
}

void EndBlend(BlendJob* job) {
  HostUnlockSurface(job->sourceSurface);
  if (job->destinationSurface != job->sourceSurface) HostUnlockSurface(job->destinationSurface);
}

int AlphaBlendSoftware(HostSurface* source, HostSurface* destination, int x, int y,
                       const HostRect* sourceRect, uint16_t alpha, uint16_t key, uint16_t format) {
  if (!source) return 0;
  const HostRect whole{0, 0, source->width, source->height};
  return RunBlend(source, destination, x, y, sourceRect ? *sourceRect : whole, alpha, key, format,
                  [](int rowFormat, const uint16_t* from, uint16_t* to, int width, int16_t alpha16,
                     uint16_t rowKey) {
                    if (rowFormat == 15)
                      BlendRow<15>(from, to, width, alpha16, rowKey);
                    else
                      BlendRow<16>(from, to, width, alpha16, rowKey);
                  });
}
