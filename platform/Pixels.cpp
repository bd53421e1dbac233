/*
 * Fills surfaces through the host blitter, manages their locks, and draws lines and triangles
 * straight into locked 16-bit pixels. The direct writers take the pitch in bytes and halve it to
 * step by rows of uint16_t. Lines are cut to width and height alone, while both triangle shapes go
 * through FillSpans, which also applies g_clipRect. The back buffer's lock is tracked by
 * g_backBufferPixels, which is non-null exactly while LockBackBuffer's lock is held.
 */
#include "Pixels.h"

#include <algorithm>
#include <cstdlib>

#include "Display.h"
#include "HostBlit.h"

int FillSurface(HostSurface* surface, uint16_t colour, const HostRect* rect) {
  HostBlit(surface, rect, nullptr, nullptr, kBlitFill, colour);
  return 1;
}

int FillRectangle(int left, int top, int right, int bottom, uint32_t colour, HostSurface* surface) {
  const HostRect rect{left, top, right, bottom};
  // Only the low 16 bits of the colour are used: 0x12345 fills with 0x2345.
  HostBlit(surface, &rect, nullptr, nullptr, kBlitFill, static_cast<uint16_t>(colour));
  return 1;
}

uint16_t* LockSurface(HostSurface* surface, int* pitch) { return HostLockSurface(surface, pitch); }

int UnlockSurface(HostSurface* surface) {
  if (!surface) return 0;
  HostUnlockSurface(surface);
  return 1;
}

void LockBackBuffer() {
  // Locks do not nest: a second call changes nothing, and one UnlockBackBuffer ends the lock.
  if (g_backBufferPixels || !g_backBuffer) return;
  int pitch = 0;
  g_backBufferPixels = HostLockSurface(g_backBuffer, &pitch);
  g_backBufferPitch = g_backBufferPixels ? pitch : 0;
}

int UnlockBackBuffer() {
  if (!g_backBufferPixels) return 0;
  HostUnlockSurface(g_backBuffer);
  g_backBufferPixels = nullptr;
  g_backBufferPitch = 0;
  return 1;
}

int DrawPixelLine(int x1, int y1, int x2, int y2, uint16_t colour, uint16_t* pixels, int pitchInBytes,
                  int width, int height) {
  if (!pixels || pitchInBytes <= 0) return 1;
  const int rowPixels = pitchInBytes / 2;
  // Clipping is done per pixel, so a line that starts outside still enters at the right place, but
  // its whole length is walked.
  auto plot = [&](int x, int y) {
    if (x >= 0 && y >= 0 && x < width && y < height) pixels[static_cast<size_t>(y) * rowPixels + x] = colour;
  };
  const int dx = std::abs(x2 - x1), dy = std::abs(y2 - y1);
  const int stepX = x2 >= x1 ? 1 : -1, stepY = y2 >= y1 ? 1 : -1;
  int x = x1, y = y1;
  if (dy < dx) {
    // The error is kept doubled so that it stays an integer. From (0,0) to (4,2) it starts at 0
    // and the line plots (0,0), (1,1), (2,1), (3,2), (4,2).
    int error = 2 * dy - dx;
    for (int i = 0; i <= dx; ++i) {
      plot(x, y);
      if (error < 0) {
        error += 2 * dy;
      } else {
        error += 2 * dy - 2 * dx;
        y += stepY;
      }
      x += stepX;
    }
  } else {
    // Steep lines, exact diagonals and single points come here; a point has dy 0 and is plotted
    // once.
    int error = 2 * dx - dy;
    for (int i = 0; i <= dy; ++i) {
      plot(x, y);
      if (error < 0) {
        error += 2 * dx;
      } else {
        error += 2 * dx - 2 * dy;
        x += stepX;
      }
      y += stepY;
    }
  }
  return 1;
}

namespace {

// Fills rows top..bottom between two edges that start at leftX / rightX on row `top` and move by
// their steps per row, cut to g_clipRect (inclusive) and to the pixels' bounds.
void FillSpans(int top, int bottom, float leftX, float rightX, float leftStep, float rightStep,
               uint16_t colour, uint16_t* pixels, int pitchInBytes, int width, int height) {
  if (!pixels || pitchInBytes <= 0 || bottom < top) return;
  const int clipLeft = std::max(0, g_clipRect.left);
  const int clipRight = std::min(width - 1, g_clipRect.right);
  const int clipTop = std::max(0, g_clipRect.top);
  const int clipBottom = std::min(height - 1, g_clipRect.bottom);
  const int firstRow = std::max(top, clipTop);
  const int lastRow = std::min(bottom, clipBottom);
  const int rowPixels = pitchInBytes / 2;
  for (int y = firstRow; y <= lastRow; ++y) {
    // Counted from the unclipped top, so cutting off the upper rows does not shift the edges.
    const float rows = static_cast<float>(y - top);
    int left = static_cast<int>(leftX + leftStep * rows);
    int right = static_cast<int>(rightX + rightStep * rows);
    left = std::max(left, clipLeft);
    right = std::min(right, clipRight);
    // A span wholly to one side of the clip area ends up with its edges crossed and is skipped.
    if (left > right) continue;
    std::fill_n(pixels + static_cast<size_t>(y) * rowPixels + left, right - left + 1, colour);
  }
}

}  // namespace

int FillTriangleSpansA(int x1, int y1, int x2, int, int x3, int y3, uint16_t colour, uint16_t* pixels,
                       int pitchInBytes, int width, int height) {
  const int rows = y3 - y1;
  // A triangle without height draws nothing, which also keeps the divisions below from dividing by
  // zero.
  if (rows <= 0) return 1;
  const float left = static_cast<float>(std::min(x1, x2)), right = static_cast<float>(std::max(x1, x2));
  // Both edges meet at x3 on the last row. With x1 0, x2 10, x3 4 and 5 rows the steps are 0.8 and
  // -1.2, so row 2 runs from 1 to 7.
  FillSpans(y1, y3, left, right, (x3 - left) / rows, (x3 - right) / rows, colour, pixels, pitchInBytes,
            width, height);
  return 1;
}

int FillTriangleSpansB(int x1, int y1, int x2, int, int x3, int y3, uint16_t colour, uint16_t* pixels,
                       int pitchInBytes, int width, int height) {
  const int rows = y3 - y1;
  if (rows <= 0) return 1;
  const float left = static_cast<float>(std::min(x2, x3)), right = static_cast<float>(std::max(x2, x3));
  // Both edges leave the apex together. With x1 4, a base from 0 to 10 and 5 rows the steps are
  // -0.8 and 1.2, so row 2 runs from 2 to 6.
  FillSpans(y1, y3, static_cast<float>(x1), static_cast<float>(x1), (left - x1) / rows, (right - x1) / rows,
            colour, pixels, pitchInBytes, width, height);
  return 1;
}
