/*
 * Draws outlines, single tiles and tiled boxes onto a surface, and copies sprite frames out into
 * plain pixel arrays. The outline and the two copies work on locked pixels directly, and each
 * successful lock is matched by an unlock before the return. The tile and the box hand their
 * pixels to HostBlit and DrawFrameClipped instead. Sizes and rectangles are checked or clipped
 * first, so empty work ends early and counts as success.
 */
#include "SpriteDrawing.h"

#include <algorithm>
#include <cstring>

#include "Display.h"
#include "FrameDraw.h"
#include "HostBlit.h"
#include "Wrap.h"

namespace {

// The back buffer may itself be null, so callers still test the result.
HostSurface* TargetOrBackBuffer(HostSurface* surface) { return surface ? surface : g_backBuffer; }

int IsVisible(const Sprite* sprite) { return (sprite->flags & kSpriteVisible) != 0; }

// One RGB565 channel: D + floor((S - D) x a / 256).
int BlendChannel(int source, int destination, int alpha) {
  // The shift rounds down for negative differences too: from 31 towards 0 at alpha 128, -3968 >> 8
  // is -16, giving 15. For alpha 0 to 256 the result stays between the two inputs.
  return destination + (((source - destination) * alpha) >> 8);
}

// Because each blended channel stays within its own 5 or 6 bits, the parts can be joined again
// without spilling into a neighbour.
uint16_t BlendPixel(uint16_t source, uint16_t destination, int alpha) {
  const int red = BlendChannel(source >> 11, destination >> 11, alpha);
  const int green = BlendChannel((source >> 5) & 0x3F, (destination >> 5) & 0x3F, alpha);
  const int blue = BlendChannel(source & 0x1F, destination & 0x1F, alpha);
  return static_cast<uint16_t>((red << 11) | (green << 5) | blue);
}

// A null list has length 0. Any other list must end with -1, or the scan runs past its end.
int SequenceLength(const int32_t* sequence) {
  int length = 0;
  if (sequence)
    while (sequence[length] != -1) ++length;
  return length;
}

// The frame of `tile` that animation `option` shows at the tile's sequence position.
int OptionFrame(const Sprite* tile, int option) {
  const int32_t* sequence = option >= 0 && option < kSpriteMaxSequences ? tile->sequences[option] : nullptr;
  int length = SequenceLength(sequence);
  // This covers an option out of range, a missing list and a list that holds only its end mark.
  if (length == 0) {
    sequence = tile->sequences[0];
    length = SequenceLength(sequence);
  }
  if (length == 0) return tile->frame;
  // The position is wrapped by the length of the list in use, so position 7 in a list of 3 shows
  // entry 1.
  return sequence[PositiveModulo(tile->sequencePosition, length)];
}

// Locks the sprite's current frame for reading; null when there is none or it is locked elsewhere.
const uint16_t* LockFrame(const Sprite* sprite, HostSurface** frame, int* pitch) {
  *frame = sprite ? CurrentFrameSurface(sprite) : nullptr;
  // On success the caller must unlock *frame. The pitch is in bytes, which is why callers halve it
  // to step over 16-bit pixels.
  return *frame ? HostLockSurface(*frame, pitch) : nullptr;
}

}  // namespace

int DrawRectFrame(HostSurface* surface, const HostRect* rect, uint16_t colour, int thickness, int level) {
  HostSurface* target = TargetOrBackBuffer(surface);
  if (!target) return 0;
  const int alpha = std::clamp(level, 0, 256);
  if (thickness < 1 || alpha == 0) return 1;
  const HostRect whole{0, 0, target->width, target->height};
  const HostRect& r = rect ? *rect : whole;
  // 64-bit edges keep the sums with the thickness from overflowing when the rectangle lies near
  // the int limits.
  const int64_t left = r.left, top = r.top, right = r.right, bottom = r.bottom;
  const int64_t fromX = std::max<int64_t>(left, 0), toX = std::min<int64_t>(right, target->width);
  const int64_t fromY = std::max<int64_t>(top, 0), toY = std::min<int64_t>(bottom, target->height);
  if (fromX >= toX || fromY >= toY) return 1;
  int pitch = 0;
  uint16_t* pixels = HostLockSurface(target, &pitch);
  if (!pixels) return 0;
  for (int64_t y = fromY; y < toY; ++y) {
    uint16_t* row = pixels + y * (pitch / 2);
    // The bands are measured from the unclipped edges, so a side that lies off the surface stays
    // hidden. With left at -5 and thickness 2 the left band ends before x = -3, and no line
    // appears at x = 0.
    const bool band = y < top + thickness || y >= bottom - thickness;
    for (int64_t x = fromX; x < toX; ++x) {
      if (band || x < left + thickness || x >= right - thickness)
        row[x] = alpha >= 256 ? colour : BlendPixel(colour, row[x], alpha);
    }
  }
  HostUnlockSurface(target);
  return 1;
}

int DrawSpriteFrameAt(const Sprite* tile, HostSurface* surface, HostRect rect, int option) {
  HostSurface* target = TargetOrBackBuffer(surface);
  if (!tile || !target) return 0;
  if (!IsVisible(tile)) return 1;
  const int frame = OptionFrame(tile, option);
  // Sequence entries are plain numbers, so the index is checked against both the frame count and
  // the array size before it is used.
  if (frame < 0 || frame >= tile->frameCount || frame >= kSpriteMaxFrames || !tile->frames[frame]) return 1;
  if (rect.left >= rect.right || rect.top >= rect.bottom) return 1;
  const HostRect from{0, 0, tile->width, tile->height};
  HostBlit(target, &rect, tile->frames[frame], &from, kBlitKeyed);
  return 1;
}

int FillBoxFromSprite(const Sprite* sprite, HostSurface* surface, int width, int height, int mode, int x,
                      int y) {
  if (!sprite) return 0;
  HostSurface* target = TargetOrBackBuffer(surface);
  HostSurface* frame = CurrentFrameSurface(sprite);
  if (!target || !frame || !IsVisible(sprite) || (mode != 0 && mode != 1)) return 1;
  // The smaller of the recorded size and the real surface size keeps each repeat inside the
  // frame's pixels.
  const int tileWidth = std::min(sprite->width, frame->width),
            tileHeight = std::min(sprite->height, frame->height);
  if (width <= 0 || height <= 0 || tileWidth <= 0 || tileHeight <= 0) return 1;
  const int64_t boxX = mode == 1 ? sprite->x : x, boxY = mode == 1 ? sprite->y : y;
  // Only the part of the box inside the target is visited.
  const int64_t boxRight = boxX + width, boxBottom = boxY + height;
  const int64_t fromX = std::max<int64_t>(boxX, 0), toX = std::min<int64_t>(boxRight, target->width);
  const int64_t fromY = std::max<int64_t>(boxY, 0), toY = std::min<int64_t>(boxBottom, target->height);
  if (fromX >= toX || fromY >= toY) return 1;
  const HostRect box{static_cast<int>(fromX), static_cast<int>(fromY), static_cast<int>(toX),
                     static_cast<int>(toY)};
  // Whole tiles left of the visible part are skipped without shifting the pattern. With the box at
  // -70 and tiles 32 wide, 70 / 32 * 32 is 64, so drawing starts at -6.
  const int64_t firstX = boxX + (fromX - boxX) / tileWidth * tileWidth;
  const int64_t firstY = boxY + (fromY - boxY) / tileHeight * tileHeight;
  // Tiles at the edges may reach past the visible part; passing the box to DrawFrameClipped trims
  // them.
  for (int64_t ty = firstY; ty < toY; ty += tileHeight)
    for (int64_t tx = firstX; tx < toX; tx += tileWidth)
      DrawFrameClipped(target, frame, tileWidth, tileHeight, static_cast<int>(tx), static_cast<int>(ty), &box,
                       kFillBoxAlpha);
  return 1;
}

int CopySpriteToGrid(const Sprite* sprite, int16_t grid[kColourGridSize][kColourGridSize]) {
  if (!grid) return 0;
  HostSurface* frame = nullptr;
  int pitch = 0;
  const uint16_t* pixels = LockFrame(sprite, &frame, &pitch);
  if (!pixels) return 0;
  const int width = std::min({sprite->width, frame->width, kColourGridSize});
  const int height = std::min({sprite->height, frame->height, kColourGridSize});
  // The cast keeps all 16 bits, so pixels from 0x8000 up are stored as negative numbers: 0xF800
  // becomes -2048.
  for (int row = 0; row < height; ++row)
    for (int column = 0; column < width; ++column)
      grid[row][column] = static_cast<int16_t>(pixels[static_cast<size_t>(row) * (pitch / 2) + column]);
  HostUnlockSurface(frame);
  return 1;
}

int CopySpriteToPicture(const Sprite* sprite, uint16_t* picture) {
  if (!picture) return 0;
  HostSurface* frame = nullptr;
  int pitch = 0;
  const uint16_t* pixels = LockFrame(sprite, &frame, &pitch);
  if (!pixels) return 0;
  const int width = std::min({sprite->width, frame->width, kPictureBufferWidth});
  const int height = std::min({sprite->height, frame->height, kPictureBufferHeight});
  // A negative width would turn into a huge byte count once cast to size_t, hence the width test.
  // Rows advance by 800 pixels in the buffer but by half the pitch in the frame, so they are
  // copied one at a time.
  for (int row = 0; row < height && width > 0; ++row)
    std::memcpy(picture + static_cast<size_t>(row) * kPictureBufferWidth,
                pixels + static_cast<size_t>(row) * (pitch / 2), static_cast<size_t>(width) * 2);
  HostUnlockSurface(frame);
  return 1;
}
