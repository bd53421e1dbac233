/*
 * Builds sprites from a bitmap's pixels, leaving each result in the caller's record. One path cuts
 * regions of the bitmap straight into the target's frames through BuildSpriteFrame. The other
 * copies the pixels at their own size into a temporary system-memory sprite and then stretches
 * that sprite's current frame into the target's frames. Both make the target through CreateTarget,
 * which cleans up after itself on failure, so a builder then has only its temporary left to
 * release.
 */
#include "SpriteBuilders.h"

#include <cstring>

#include "Blitters.h"
#include "Display.h"
#include "Log.h"
#include "Pixels.h"

namespace {

// A record that holds nothing: safe to draw (nothing is visible) and to release.
void LeaveReleased(Sprite* sprite) {
  ReleaseSprite(sprite);
  // The order matters: the release needs the surface pointers that this wipes. Zero flags also
  // clear the visible bit.
  std::memset(sprite, 0, sizeof(Sprite));
}

// The sprite in video memory, else in system memory; a released, zeroed record when neither works.
int CreateTarget(Sprite* sprite, int x, int y, int width, int height, int frames, uint32_t flags,
                 uint32_t colourKey) {
  if (CreateSprite(sprite, x, y, width, height, frames, flags, kMemoryVideo, colourKey, 16)) return 1;
  // A failed attempt may have made some of the surfaces, and the next CreateSprite overwrites the
  // record, so they must be released first or their pointers are lost.
  ReleaseSprite(sprite);
  if (CreateSprite(sprite, x, y, width, height, frames, flags, kMemorySystem, colourKey, 16)) return 1;
  LeaveReleased(sprite);
  WriteLog("sprite builder: no memory for %d frames of %d x %d", frames, width, height);
  return 0;
}

// Only the value 1 gives a still sprite; every other value loops.
uint32_t BuilderFlags(int flag) { return kSpriteVisible | (flag == 1 ? kSpriteStill : kSpriteLoop); }

BitmapFile* SourceBitmap(const BitmapFile* bitmap) {
  // The frame cutters only read the bitmap.
  return const_cast<BitmapFile*>(bitmap ? bitmap : &g_sharedBitmap);
}

void FillWithKey(const Sprite* sprite, int frame) {
  FillSurface(sprite->frames[frame], static_cast<uint16_t>(sprite->colourKey), nullptr);
}

// The temporary sprite's current frame stretched into the target's frame, which is first filled
// with the target's key.
void StretchInto(Sprite* from, Sprite* target, int frame) {
  // The fill has to come first, because the stretched draw skips the source's key pixels and
  // whatever lies beneath them stays in the frame.
  FillWithKey(target, frame);
  DrawSpriteStretched(from, target->width, target->height, target->frames[frame], 0);
}

}  // namespace

int CreateFramedSprite(Sprite* sprite, int x, int y, int frameWidth, int frameHeight, uint32_t colourKey,
                       int frameCount, const int* columns, const int* rows, int regionWidth, int regionHeight,
                       const BitmapFile* bitmap, int flag) {
  if (!sprite) return 0;
  if (!columns || !rows) {
    LeaveReleased(sprite);
    WriteLog("sprite builder: no sheet cells for %d frames", frameCount);
    return 0;
  }
  if (!CreateTarget(sprite, x, y, frameWidth, frameHeight, frameCount, BuilderFlags(flag), colourKey))
    return 0;
  for (int i = 0; i < frameCount; ++i) {
    FillWithKey(sprite, i);
    // With exact 0 the two numbers are a sheet column and row, not pixel positions.
    BuildSpriteFrame(sprite, SourceBitmap(bitmap), i, columns[i], rows[i], 0, regionWidth, regionHeight);
  }
  return 1;
}

int CreatePictureSprite(Sprite* sprite, int x, int y, int pictureWidth, int pictureHeight, int width,
                        int height, uint32_t colourKey, int flag, const BitmapFile* bitmap) {
  if (!sprite) return 0;
  if (!CreateTarget(sprite, x, y, width, height, 1, BuilderFlags(flag), colourKey)) return 0;
  FillWithKey(sprite, 0);
  // Here exact is 1, so (0, 0) is the bitmap's corner pixel and no cell border is skipped.
  BuildSpriteFrame(sprite, SourceBitmap(bitmap), 0, 0, 0, 1, pictureWidth, pictureHeight);
  return 1;
}

int CreateThumbnailSprite(Sprite* sprite, int x, int y, int pictureWidth, int pictureHeight, int width,
                          int height, uint32_t colourKey, int flag, const BitmapFile* bitmap) {
  return CreatePictureSprite(sprite, x, y, pictureWidth, pictureHeight, width, height, colourKey, flag,
                             bitmap);
}

int BuildScaledSprite(Sprite* sprite, int x, int y, int sourceWidth, int sourceHeight, int width, int height,
                      int colourKey, int noCopy, int frames, int exact, int flags, int fill,
                      int /*reserved*/) {
  if (!sprite) return 0;
  // A record made here owns its surfaces, whatever the caller's flags say.
  const uint32_t visible = (static_cast<uint32_t>(flags) & ~uint32_t{kSpriteShallowCopy}) | kSpriteVisible;
  // One frame is enough: every filled frame of the target receives the same picture.
  Sprite source;
  // The temporary takes the visible flag too, since the draw routines draw nothing without it. It
  // sits at (0, 0) so that the stretched picture starts at the corner of the target's frame.
  if (!CreateSprite(&source, 0, 0, sourceWidth, sourceHeight, 1, visible, kMemorySystem, kScaledSourceKey,
                    16)) {
    LeaveReleased(&source);
    LeaveReleased(sprite);
    WriteLog("sprite builder: no memory for a %d x %d picture", sourceWidth, sourceHeight);
    return 0;
  }
  if (!CreateTarget(sprite, x, y, width, height, frames, visible, static_cast<uint32_t>(colourKey))) {
    // CreateTarget has already zeroed the target and logged the failure; only the temporary still
    // holds a surface.
    ReleaseSprite(&source);
    return 0;
  }
  if (!noCopy) {
    CopyBitmapToFrame(&source, &g_sharedBitmap, 0, 0, 0, exact);
    // With 8 frames, fill 2 gives 8, fill 1 gives 4 (frames 0 to 3) and other values give 1. With
    // 3 frames, fill 1 also gives 1, as 3 / 2 is 1.
    const int filled = fill == 2 ? frames : fill == 1 && frames / 2 > 1 ? frames / 2 : 1;
    for (int i = 0; i < filled; ++i) StretchInto(&source, sprite, i);
  }
  ReleaseSprite(&source);
  return 1;
}

int BuildSpriteFromCells(Sprite* sprite, int x, int y, int cellWidth, int cellHeight, int colourKey,
                         int frames, const int columns[], const int rows[], int width, int height) {
  if (!sprite) return 0;
  if (!columns || !rows) {
    LeaveReleased(sprite);
    WriteLog("sprite builder: no sheet cells for %d frames", frames);
    return 0;
  }
  const uint32_t flags = kSpriteVisible | kSpriteLoop;
  const uint32_t key = static_cast<uint32_t>(colourKey);
  Sprite cells;
  // The temporary has one frame per cell and shares the target's key, so key pixels keep their
  // value through the stretch.
  if (!CreateSprite(&cells, 0, 0, cellWidth, cellHeight, frames, flags, kMemorySystem, key, 16)) {
    LeaveReleased(&cells);
    LeaveReleased(sprite);
    WriteLog("sprite builder: no memory for %d cells of %d x %d", frames, cellWidth, cellHeight);
    return 0;
  }
  if (!CreateTarget(sprite, x, y, width, height, frames, flags, key)) {
    ReleaseSprite(&cells);
    return 0;
  }
  for (int i = 0; i < frames; ++i) CopyBitmapToFrame(&cells, &g_sharedBitmap, i, columns[i], rows[i], 0);
  for (int i = 0; i < frames; ++i) {
    // StretchInto draws the temporary's current frame, so this is what pairs cell i with target
    // frame i.
    cells.frame = i;
    StretchInto(&cells, sprite, i);
  }
  ReleaseSprite(&cells);
  return 1;
}
