/*
 * Cuts a frame's rectangle to the clip and the target, then hands the remaining part to the keyed
 * blit or the alpha blend.
 */
#include "FrameDraw.h"

#include <algorithm>
#include <cstdint>

#include "Blitters.h"
#include "HostBlit.h"

int DrawFrameClipped(HostSurface* target, HostSurface* frame, int width, int height, int x, int y,
                     const HostRect* clip, int alpha) {
  if (!target || !frame) return 0;
  // 64-bit edges keep x + width from overflowing for places far outside the target.
  int64_t left = x, top = y;
  int64_t right = left + std::min(width, frame->width), bottom = top + std::min(height, frame->height);
  int64_t clipLeft = 0, clipTop = 0, clipRight = target->width, clipBottom = target->height;
  if (clip) {
    clipLeft = std::max<int64_t>(clipLeft, clip->left);
    clipTop = std::max<int64_t>(clipTop, clip->top);
    clipRight = std::min<int64_t>(clipRight, clip->right);
    clipBottom = std::min<int64_t>(clipBottom, clip->bottom);
  }
  const int64_t cutLeft = std::max(left, clipLeft), cutTop = std::max(top, clipTop);
  const int64_t cutRight = std::min(right, clipRight), cutBottom = std::min(bottom, clipBottom);
  if (cutLeft >= cutRight || cutTop >= cutBottom) return 1;
  // Inside the target now, so every edge fits an int.
  const HostRect to{static_cast<int>(cutLeft), static_cast<int>(cutTop), static_cast<int>(cutRight),
                    static_cast<int>(cutBottom)};
  // The same cut in the frame's own pixels: a 20-wide frame at x = -5 on a wider target covers
  // 0..15 there and is read from 5..20.
  const HostRect from{static_cast<int>(cutLeft - left), static_cast<int>(cutTop - top),
                      static_cast<int>(cutRight - left), static_cast<int>(cutBottom - top)};
  if (alpha <= 0) return HostBlit(target, &to, frame, &from, kBlitKeyed) ? 1 : 0;
  // Alpha above 256 is held at 256, the blend's full strength.
  return AlphaBlendSoftware(frame, target, to.left, to.top, &from,
                            static_cast<uint16_t>(std::min(alpha, 256)), frame->colourKey, 16);
}
