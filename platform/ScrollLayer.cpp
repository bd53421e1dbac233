/*
 * Scrolls and draws backgrounds made of repeating tiles or pictures. A scroll function moves a
 * position owned by the caller, wraps it into one period and records the wraps in the layer, by
 * turning its tile table or flipping a parity bit. A draw function works out from the position
 * which copies reach the target and picks each copy's tile or frame from the layer. Position and
 * layer therefore have to be scrolled together, or the pattern jumps at a wrap. Drawing goes to
 * g_backBuffer when no target is given.
 */
#include "ScrollLayer.h"

#include <algorithm>
#include <cstdint>

#include "Display.h"
#include "FrameDraw.h"
#include "SpriteInstance.h"
#include "Wrap.h"

namespace {

constexpr int kDown = 1, kUp = 2, kLeft = 3, kRight = 4;
constexpr int kTableCells = kLayerTableSize * kLayerTableSize;
// Word 0 of the same array is the parity bit that ScrollPicture flips, so a layer serves either as
// a tile table or as a one-picture layer, not both at once.
constexpr int kMirrorFlag = 1;  // the word of a one-picture layer that holds its mirror flag

int Mirrored(const ScrollLayer* layer) { return layer && layer->tiles[kMirrorFlag] != 0; }

// Rounds down where C++ division rounds towards zero: -1 / 100 gives 0, but the copy or wrap
// before the origin must count as -1.
int64_t FloorDiv(int64_t value, int64_t count) {
  const int64_t quotient = value / count;
  return (value % count != 0 && (value < 0) != (count < 0)) ? quotient - 1 : quotient;
}

// value modulo count for 64-bit values, in 0..count - 1.
int64_t PositiveModulo64(int64_t value, int64_t count) {
  const int64_t remainder = value % count;
  return remainder < 0 ? remainder + count : remainder;
}

// The table turned by `turns` columns to the right (negative: left) or rows down (up).
void TurnTable(ScrollLayer* layer, int64_t turns, int byColumns) {
  if (!layer) return;
  // A turn to the left becomes the matching turn to the right, and whole rounds drop out, so large
  // scroll steps cost no more than small ones.
  const int shift = static_cast<int>(PositiveModulo64(turns, kLayerTableSize));
  if (shift == 0) return;
  // Built in a second table, since turning in place would read cells that were already
  // overwritten.
  ScrollLayer turned;
  for (int row = 0; row < kLayerTableSize; ++row) {
    for (int column = 0; column < kLayerTableSize; ++column) {
      const int fromRow = byColumns ? row : PositiveModulo(row - shift, kLayerTableSize);
      const int fromColumn = byColumns ? PositiveModulo(column - shift, kLayerTableSize) : column;
      turned.tiles[row * kLayerTableSize + column] = layer->tiles[fromRow * kLayerTableSize + fromColumn];
    }
  }
  *layer = turned;
}

// Moves *position by `delta`, wrapping it into 0..period - 1; the number of wraps it made.
int64_t MoveWrapped(int* position, int64_t delta, int period) {
  // Added in 64 bits so that the sum cannot overflow. From 90 by 130 in a period of 100, moved is
  // 220: the position becomes 20 with 2 wraps. From 5 by -10 it becomes 95 with -1 wrap.
  const int64_t moved = int64_t{*position} + delta;
  *position = static_cast<int>(PositiveModulo64(moved, period));
  return FloorDiv(moved, period);
}

// Scrolls a one-picture layer. The position wraps only in modes 3 and 7 with a limit of at least
// 1; otherwise it runs on freely and the layer is not touched.
void ScrollPicture(ScrollLayer* layer, int* position, int64_t delta, int mode, int limit) {
  if (!position) return;
  if ((mode == 3 || mode == 7) && limit >= 1) {
    const int64_t wraps = MoveWrapped(position, delta, limit);
    // After a wrap the same picture on screen has an index one higher or lower, so odd and even
    // copies change places. Flipping the parity cancels that when the limit equals the picture's
    // length. An even number of wraps needs no flip, and the test also holds for negative counts.
    if (layer && (wraps & 1)) layer->tiles[0] ^= 1;
    return;
  }
  // Unwrapped, the position stops at the int limits rather than overflow.
  *position = static_cast<int>(std::clamp<int64_t>(int64_t{*position} + delta, INT32_MIN, INT32_MAX));
}

int Translucency(int translucent) { return translucent ? kFrameTranslucentAlpha : 0; }

// The size test also protects CopyRange, which divides by the width or height.
int IsDrawable(const Sprite* sprite) {
  return sprite && (sprite->flags & kSpriteVisible) && sprite->width > 0 && sprite->height > 0;
}

// The frame number is checked against both the sprite's count and the array's capacity; null lets
// the caller fall back to another frame.
HostSurface* FrameOrNull(const Sprite* sprite, int64_t frame) {
  if (frame < 0 || frame >= sprite->frameCount || frame >= kSpriteMaxFrames) return nullptr;
  return sprite->frames[frame];
}

// The indices k of copies at origin + k x period that reach into [from, to) for a picture `size`
// long: first and last, inclusive.
void CopyRange(int64_t origin, int64_t period, int64_t size, int64_t from, int64_t to, int64_t* first,
               int64_t* last) {
  *first = FloorDiv(from - size - origin, period) + 1;
  *last = FloorDiv(to - 1 - origin, period);
}

// The one-picture layers: copies along one axis (and, with mode bit 2, the other), every other
// copy showing the frame `value` on when `mirrored` is set.
void DrawPictureCopies(const ScrollLayer* layer, int mode, const int* position, const Sprite* sprite,
                       const HostRect* clip, HostSurface* target, int flag, int alongX, int mirrored,
                       int value) {
  HostSurface* into = target ? target : g_backBuffer;
  if (!into || !IsDrawable(sprite)) return;
  HostSurface* frame = CurrentFrameSurface(sprite);
  HostSurface* mirror = mirrored ? FrameOrNull(sprite, int64_t{sprite->frame} + value) : nullptr;
  // Without a usable second frame all copies show the current one, so the layer is still drawn
  // without gaps.
  if (!mirror) mirror = frame;
  if (!frame) return;
  const int64_t width = sprite->width, height = sprite->height;
  int64_t left = 0, top = 0, right = into->width, bottom = into->height;
  // The clip narrows the range of copies to visit; DrawFrameClipped still gets it to cut the
  // copies at the edge.
  if (clip) {
    left = std::max<int64_t>(left, clip->left);
    top = std::max<int64_t>(top, clip->top);
    right = std::min<int64_t>(right, clip->right);
    bottom = std::min<int64_t>(bottom, clip->bottom);
  }
  if (left >= right || top >= bottom) return;
  const int64_t offset = position ? *position : 0;
  const int64_t originX = sprite->x + (alongX ? offset : 0), originY = sprite->y + (alongX ? 0 : offset);
  const int across = (mode & 4) != 0;
  int64_t firstX = 0, lastX = 0, firstY = 0, lastY = 0;
  // An axis that does not repeat keeps the range 0..0, a single copy. With origin 30, width 100
  // and a target 320 wide, the range is -1..2: copies at -70, 30, 130 and 230.
  if (alongX || across) CopyRange(originX, width, width, left, right, &firstX, &lastX);
  if (!alongX || across) CopyRange(originY, height, height, top, bottom, &firstY, &lastY);
  const int parity = layer ? (layer->tiles[0] & 1) : 0;
  // Only bit 1 of flag makes these layers translucent, whereas the tile functions below take any
  // nonzero flag. A flag of 1 is opaque here and translucent there.
  const int alpha = Translucency(flag & 2);
  for (int64_t j = firstY; j <= lastY; ++j) {
    for (int64_t k = firstX; k <= lastX; ++k) {
      const int64_t along = alongX ? k : j;
      // Frames alternate along the scroll axis only. Since -1 & 1 is 1, the alternation carries on
      // correctly through copies before the origin.
      HostSurface* shown = ((along & 1) ^ parity) ? mirror : frame;
      DrawFrameClipped(into, shown, sprite->width, sprite->height, static_cast<int>(originX + k * width),
                       static_cast<int>(originY + j * height), clip, alpha);
    }
  }
}

// The sprite tiled over `into` from (x, y), every copy that reaches it, each at `alpha`: the frame
// `still` on every copy, or with `variants` the tile variant PlacedTileVariant picks for the copy.
void DrawTiledCopies(HostSurface* into, int x, int y, const Sprite* sprite, HostSurface* still, int alpha,
                     int variants) {
  int64_t firstK = 0, lastK = 0, firstJ = 0, lastJ = 0;
  CopyRange(x, sprite->width, sprite->width, 0, into->width, &firstK, &lastK);
  CopyRange(y, sprite->height, sprite->height, 0, into->height, &firstJ, &lastJ);
  for (int64_t j = firstJ; j <= lastJ; ++j) {
    for (int64_t k = firstK; k <= lastK; ++k) {
      // The variant depends on whether the row and column are odd or even, so the pattern repeats
      // every two copies each way. The caller must make sure that the sprite has all the variants.
      HostSurface* frame =
          variants ? sprite->frames[PlacedTileVariant(static_cast<int>(j & 1), static_cast<int>(k & 1))] : still;
      DrawFrameClipped(into, frame, sprite->width, sprite->height, static_cast<int>(x + k * sprite->width),
                       static_cast<int>(y + j * sprite->height), nullptr, alpha);
    }
  }
}

}  // namespace

// Each wrap turns the table by one cell, so tiles stay in place on screen when the wrap size
// equals the tile size. With x = 60, a move right by 10 and a wrap width of 64, x becomes 6 and
// the table turns one column right.
void ScrollLayerWrapped(ScrollLayer* layer, int direction, int pixels, int* x, int* y, int wrapWidth,
                        int wrapHeight) {
  if (!x || !y || wrapWidth < 1 || wrapHeight < 1) return;
  const int64_t step = pixels;
  if (direction == kRight || direction == kLeft)
    TurnTable(layer, MoveWrapped(x, direction == kRight ? step : -step, wrapWidth), 1);
  else if (direction == kDown || direction == kUp)
    TurnTable(layer, MoveWrapped(y, direction == kDown ? step : -step, wrapHeight), 0);
}

void ScrollLayerBy(ScrollLayer* layer, int direction, int pixels, int* position, int mode, int limit) {
  if (direction == kDown) ScrollPicture(layer, position, pixels, mode, limit);
  // Widened before the negation, because the smallest int has no positive counterpart.
  if (direction == kUp) ScrollPicture(layer, position, -int64_t{pixels}, mode, limit);
}

void ScrollLayerStep(ScrollLayer* layer, int direction, int pixels, int* position, int mode, int limit) {
  ScrollLayerBy(layer, direction, pixels, position, mode, limit);
}

// The horizontal counterpart of ScrollLayerBy: value is the wrap limit here, and vertical
// directions do nothing.
void ScrollLayerAxis(ScrollLayer* layer, int direction, int pixels, int* position, int mode, int value) {
  if (direction == kRight) ScrollPicture(layer, position, pixels, mode, value);
  if (direction == kLeft) ScrollPicture(layer, position, -int64_t{pixels}, mode, value);
}

void DrawLayerTileTable(const ScrollLayer* layer, const int* x, const int* y, const Sprite* tiles,
                        int tileWidth, int tileHeight, int flag) {
  DrawLayerTileTableTo(layer, x, y, tiles, tileWidth, tileHeight, flag, nullptr);
}

void DrawLayerTileTableTo(const ScrollLayer* layer, const int* x, const int* y, const Sprite* tiles,
                          int tileWidth, int tileHeight, int flag, HostSurface* target) {
  HostSurface* into = target ? target : g_backBuffer;
  if (!layer || !x || !y || !tiles || !into || tileWidth < 1 || tileHeight < 1) return;
  // A record may reach up to a tile beyond its own tile's corner, so one more tile on each side.
  int64_t firstK = 0, lastK = 0, firstJ = 0, lastJ = 0;
  CopyRange(*x, tileWidth, 2 * int64_t{tileWidth}, 0, into->width, &firstK, &lastK);
  CopyRange(*y, tileHeight, 2 * int64_t{tileHeight}, 0, into->height, &firstJ, &lastJ);
  const int alpha = Translucency(flag);
  for (int64_t j = firstJ; j <= lastJ; ++j) {
    // Table row 0 belongs to the tile just above the position and row 1 to the tile at it, and
    // likewise for columns. Rows and columns beyond the table start over, so it covers a target of
    // any size.
    const int row = static_cast<int>(PositiveModulo64(j + 1, kLayerTableSize));
    for (int64_t k = firstK; k <= lastK; ++k) {
      const int column = static_cast<int>(PositiveModulo64(k + 1, kLayerTableSize));
      const int number = layer->tiles[row * kLayerTableSize + column];
      // A number outside the known kinds leaves the cell empty and keeps the index below inside
      // the caller's tile records.
      if (number < 0 || number >= kLayerTileKinds) continue;
      const int64_t cornerX = *x + k * tileWidth, cornerY = *y + j * tileHeight;
      // A tile can consist of several records, drawn in order so that later ones cover earlier
      // ones. They are placed by dx and dy from the tile's corner, not by the sprite's own x and
      // y.
      for (int r = 0; r < kLayerTileRecords; ++r) {
        const Sprite* record = &tiles[number * kLayerTileRow + r];
        if (!IsDrawable(record)) continue;
        DrawFrameClipped(into, CurrentFrameSurface(record), record->width, record->height,
                         static_cast<int>(cornerX + record->dx), static_cast<int>(cornerY + record->dy),
                         nullptr, alpha);
      }
    }
  }
}

// All copies show the sprite's current frame, so the position alone decides the picture and no
// layer state is read.
void DrawLayerTiledSprite(const ScrollLayer* /*layer*/, const int* x, const int* y, const Sprite* sprite,
                          int flag) {
  if (!x || !y || !g_backBuffer || !IsDrawable(sprite)) return;
  HostSurface* frame = CurrentFrameSurface(sprite);
  if (!frame) return;
  DrawTiledCopies(g_backBuffer, *x, *y, sprite, frame, Translucency(flag), 0);
}

void SetPictureLayer(ScrollLayer* layer, int mirrored) {
  if (!layer) return;
  *layer = ScrollLayer{};
  // Set after the reset, which would wipe it. Calling this on a layer in use also discards the
  // parity its scrolling has built up.
  layer->tiles[kMirrorFlag] = mirrored ? 1 : 0;
}

void DrawLayerTiledVariants(const int* x, const int* y, const Sprite* sprite, HostSurface* target) {
  HostSurface* into = target ? target : g_backBuffer;
  if (!x || !y || !into || !IsDrawable(sprite)) return;
  // A sprite with too few frames for the variants is tiled with its current frame instead of
  // reading past its frames.
  const int variants = sprite->frameCount >= kTileVariantCount;
  DrawTiledCopies(into, *x, *y, sprite, CurrentFrameSurface(sprite), 0, variants);
}

// Repeats along y; the next frame serves as the mirror picture, and only when SetPictureLayer
// switched mirroring on.
void DrawLayerSprite(const ScrollLayer* layer, int mode, const int* position, const Sprite* sprite,
                     const HostRect* clip, HostSurface* target, int flag) {
  DrawPictureCopies(layer, mode, position, sprite, clip, target, flag, 0, Mirrored(layer), 1);
}

// The same as DrawLayerSprite, but the position and the alternation run along x.
void DrawLayerSpriteAlt(const ScrollLayer* layer, int mode, const int* position, const Sprite* sprite,
                        const HostRect* clip, HostSurface* target, int flag) {
  DrawPictureCopies(layer, mode, position, sprite, clip, target, flag, 1, Mirrored(layer), 1);
}

// Alternates whatever the layer's mirror flag says, with the frame value places after the current
// one; a value of 0 shows the same frame throughout.
void DrawLayerSpriteTo(const ScrollLayer* layer, int mode, const int* position, const Sprite* sprite,
                       const HostRect* clip, HostSurface* target, int flag, int value) {
  DrawPictureCopies(layer, mode, position, sprite, clip, target, flag, 0, 1, value);
}

// The variant of DrawLayerSpriteTo that scrolls along x.
void DrawLayerSpriteToAlt(const ScrollLayer* layer, int mode, const int* position, const Sprite* sprite,
                          const HostRect* clip, HostSurface* target, int flag, int value) {
  DrawPictureCopies(layer, mode, position, sprite, clip, target, flag, 1, 1, value);
}
