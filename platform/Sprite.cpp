/*
 * Makes sprites whose frames are 16-bit surfaces, fills them from cells of a bitmap, and steps
 * their animation and position. CreateSprite sets up the record and its surfaces; BuildSpriteFrame
 * then fills a frame by way of a temporary region sprite and CopyBitmapToFrame. AnimateSprite
 * chooses the current frame from the flags, the tick counter and the selected sequence, and
 * CurrentFrameSurface hands out its surface. A record owns its frames, sequences and backups
 * unless it carries the shallow-copy flag, which ReleaseSprite, MakeBackupFrames and
 * SetSpriteSequence check before they free or replace anything.
 */
#include "Sprite.h"

#include <cstdlib>
#include <cstring>

#include "Display.h"
#include "HostBlit.h"
#include "Log.h"

namespace {

// Frames are cut through a temporary sprite whose key marks the region's see-through pixels.
constexpr uint32_t kCuttingKey = 0xF81F;

// The index is tested against the array size as well as the frame count before the pointer is
// read, so a record with a wrong count cannot lead outside the array.
int FrameExists(const Sprite* sprite, int index) {
  return index >= 0 && index < sprite->frameCount && index < kSpriteMaxFrames &&
         sprite->frames[index];
}

// Entries before the -1 that ends a sequence; 0 for a slot that was never set.
int SequenceLength(const int32_t* sequence) {
  // The scan has no upper bound and relies on the -1 that SetSpriteSequence writes. That function
  // refuses negative frame numbers, so no entry can end the sequence early.
  int length = 0;
  if (sequence)
    while (sequence[length] != -1) ++length;
  return length;
}

void ReleaseBackups(Sprite* sprite) {
  // Each pointer is cleared after its release, so a later release or rebuild does not meet the
  // same surface again.
  for (HostSurface*& backup : sprite->backups) {
    ReleaseSurface(backup);
    backup = nullptr;
  }
  sprite->hasBackups = 0;
}

void FillFrame(HostSurface* frame, uint16_t colour) {
  HostBlit(frame, nullptr, nullptr, nullptr, kBlitFill, colour);
}

}  // namespace

int CreateSprite(Sprite* sprite, int x, int y, int width, int height, int frameCount,
                 uint32_t flags, uint32_t memoryCaps, uint32_t colourKey, int bitsPerPixel) {
  if (!sprite) return 0;
  // The record is cleared without releasing anything, so one that already holds surfaces must go
  // through ReleaseSprite first. As this precedes the size checks, a refused sprite is left all
  // zero.
  std::memset(sprite, 0, sizeof(Sprite));
  if (width <= 0 || height <= 0 || frameCount < 1 || frameCount > kSpriteMaxFrames) {
    WriteLog("sprite: refused %d x %d with %d frames", width, height, frameCount);
    return 0;
  }
  sprite->memoryCaps = memoryCaps;
  sprite->colourKey = colourKey;
  sprite->active = 1;
  sprite->flags = flags;
  sprite->x = x;
  sprite->y = y;
  sprite->width = width;
  sprite->height = height;
  // Rounds the surface width up to a multiple of 8: width 30 gives 8 - 6 = 2, a 32-pixel surface.
  // The outer remainder turns the 8 that width 32 would give into 0.
  sprite->rowPadding = (8 - width % 8) % 8;
  sprite->bitsPerPixel = bitsPerPixel;
  sprite->pulseLevel = 255;
  sprite->pulseStep = -5;
  sprite->rate = 3.0f;
  sprite->frameCount = frameCount;
  WriteLog("sprite: %d x %d, %d frames, row padding %d", width, height, frameCount,
           sprite->rowPadding);
  for (int i = 0; i < frameCount; ++i) {
    sprite->frames[i] = CreateOffscreenSurface(width + sprite->rowPadding, height, memoryCaps,
                                               static_cast<uint16_t>(colourKey));
    // The frames made so far stay in the record; the caller must pass it to ReleaseSprite, as
    // CreateSpriteFromBitmap and BuildSpriteFrame do.
    if (!sprite->frames[i]) return 0;
    // A new frame is see-through until something is drawn into it.
    HostBlit(sprite->frames[i], nullptr, nullptr, nullptr, kBlitFill, static_cast<uint16_t>(colourKey));
  }
  return 1;
}

// The two arrays need frameCount entries each: frame i is cut from the cell at columns[i], rows[i]
// of the shared bitmap. The region may differ in size from the frame, since BuildSpriteFrame blits
// between two separate rectangles.
int CreateSpriteFromBitmap(Sprite* sprite, int x, int y, int regionWidth, int regionHeight,
                           int frameWidth, int frameHeight, uint32_t colourKey, int frameCount,
                           const int columns[], const int rows[]) {
  if (!sprite || !columns || !rows) return 0;
  const uint32_t visibleLoop = kSpriteVisible | kSpriteLoop;
  if (!CreateSprite(sprite, x, y, frameWidth, frameHeight, frameCount, visibleLoop, kMemoryVideo,
                    colourKey, 16)) {
    // Whatever frames were made in video memory go before the sprite is made again in system
    // memory.
    ReleaseSprite(sprite);
    // CreateSprite clears the record at its start, so without the release above the surfaces of
    // the first attempt would be lost.
    if (!CreateSprite(sprite, x, y, frameWidth, frameHeight, frameCount, visibleLoop, kMemorySystem,
                      colourKey, 16)) {
      ReleaseSprite(sprite);
      WriteLog("sprite: no memory for %d frames of %d x %d", frameCount, frameWidth, frameHeight);
      return 0;
    }
  }
  for (int i = 0; i < frameCount; ++i)
    BuildSpriteFrame(sprite, &g_sharedBitmap, i, columns[i], rows[i], 0, regionWidth, regionHeight);
  return 1;
}

int CopySpriteShallow(const Sprite* source, Sprite* destination) {
  if (!source || !destination || source == destination) return 0;
  // Frames, sequences and backups are shared by pointer, so the copy must not be used once its
  // source has been released. Whatever the destination held is overwritten, not freed. Position,
  // frame and tick are separate from here on.
  std::memcpy(destination, source, sizeof(Sprite));
  destination->flags |= kSpriteShallowCopy;
  return 1;
}

int ReleaseSprite(Sprite* sprite) {
  if (!sprite) return 0;
  // A shallow copy only forgets its pointers; an owner frees what they point to. Both end with
  // null pointers, so releasing a record again frees nothing twice. Size, flags and frame count
  // keep their values.
  const int owner = !(sprite->flags & kSpriteShallowCopy);
  for (HostSurface*& frame : sprite->frames) {
    if (owner) ReleaseSurface(frame);
    frame = nullptr;
  }
  for (int32_t*& sequence : sprite->sequences) {
    if (owner) std::free(sequence);
    sequence = nullptr;
  }
  if (owner) {
    ReleaseBackups(sprite);
  } else {
    // The backups belong to the record this one was copied from.
    for (HostSurface*& backup : sprite->backups) backup = nullptr;
    sprite->hasBackups = 0;
  }
  return 1;
}

// The cell is first copied into a temporary sprite of the region's size, then blitted into the
// frame with the cutting key left out. That key is independent of the sprite's own colour key. If
// the picture is missing, the region is all cutting key, so the frame keeps its contents and the
// result is still 1.
int BuildSpriteFrame(Sprite* sprite, BitmapFile* bitmap, int frameIndex, int columnOrX, int rowOrY,
                     int exact, int regionWidth, int regionHeight) {
  if (!sprite) return 0;
  if (!FrameExists(sprite, frameIndex)) {
    WriteLog("sprite: no frame %d of %d to build", frameIndex, sprite->frameCount);
    return 0;
  }
  Sprite region;
  if (!CreateSprite(&region, 0, 0, regionWidth, regionHeight, 1, kSpriteStill | kSpriteVisible,
                    kMemorySystem, kCuttingKey, 16)) {
    ReleaseSprite(&region);
    WriteLog("sprite: no surface for a %d x %d region", regionWidth, regionHeight);
    return 0;
  }
  // The region has a single frame, hence index 0. Its size, not the frame's, sets the cell spacing
  // when exact is 0.
  CopyBitmapToFrame(&region, bitmap, 0, columnOrX, rowOrY, exact);
  // Where the region holds the cutting key the frame keeps what it held before.
  const HostRect from{0, 0, regionWidth, regionHeight};
  // Leaves out the padding columns at the right of the frame's surface.
  const HostRect to{0, 0, sprite->width, sprite->height};
  HostBlit(sprite->frames[frameIndex], &to, region.frames[0], &from, kBlitKeyed);
  ReleaseSprite(&region);
  if (bitmap) std::memcpy(sprite->bitmapInfo, bitmap->extra, sizeof(sprite->bitmapInfo));
  // These belong to the sprite, not to one frame, so the last frame built decides them.
  sprite->sourceWidth = regionWidth;
  sprite->sourceHeight = regionHeight;
  return 1;
}

int CopyBitmapToFrame(Sprite* sprite, BitmapFile* bitmap, int frameIndex, int columnOrX, int rowOrY,
                      int exact) {
  if (!sprite) return 0;
  if (!FrameExists(sprite, frameIndex)) {
    WriteLog("sprite: no frame %d of %d to copy into", frameIndex, sprite->frameCount);
    return 0;
  }
  // Stored before the picture is checked, so the request is on record even when the frame ends up
  // blank.
  sprite->frameSources[frameIndex] = FrameSource{columnOrX, rowOrY, exact};
  HostSurface* frame = sprite->frames[frameIndex];
  const int width = sprite->width, height = sprite->height;
  // A sheet's cells are frame-sized with a one-pixel border around each.
  const int64_t left = exact ? int64_t{columnOrX} : int64_t{columnOrX} * (width + 1) + 1;
  // Row 2 of 32-pixel cells starts at 2 x 33 + 1 = 67. The 64-bit arithmetic keeps a huge index
  // from overflowing before the bounds test.
  const int64_t top = exact ? int64_t{rowOrY} : int64_t{rowOrY} * (height + 1) + 1;

  const int lastLoadFailed = bitmap ? bitmap->loadFailed : 0;
  const char* path = bitmap ? bitmap->sourcePath : "";
  const BitmapInfoHeader* info = bitmap ? &bitmap->infoHeader : nullptr;
  // The header is read only after the bitmap is known to exist. The cell must lie wholly inside
  // the picture; one that sticks out is refused, not clipped.
  const int usable = bitmap && bitmap->pixels && !lastLoadFailed && info->biBitCount == 16 &&
                     left >= 0 && top >= 0 && left + width <= info->biWidth &&
                     top + height <= info->biHeight;
  if (!usable) {
    // A missing or unsuitable picture leaves a see-through frame rather than stray memory.
    FillFrame(frame, static_cast<uint16_t>(sprite->colourKey));
    if (!bitmap || !bitmap->pixels || lastLoadFailed)
      WriteLog("sprite: picture missing: %s", path[0] ? path : "(not loaded)");
    else
      WriteLog("sprite: %s (%d-bit %d x %d) has no %d x %d cell at %lld,%lld", path,
               info->biBitCount, info->biWidth, info->biHeight, width, height,
               static_cast<long long>(left), static_cast<long long>(top));
    // A blank frame counts as success, but kSpriteFramesLoaded is not set for it.
    return 1;
  }
  int pitch = 0;
  uint16_t* out = HostLockSurface(frame, &pitch);
  if (!out) {
    WriteLog("sprite: frame %d could not be locked", frameIndex);
    return 0;
  }
  const uint16_t* in = static_cast<const uint16_t*>(bitmap->pixels);
  // The source stride counts pixels, with rows taken as lying biWidth apart without padding, while
  // the surface's pitch counts bytes. That is why the destination is stepped through a byte
  // pointer.
  const size_t stride = static_cast<size_t>(info->biWidth);
  for (int row = 0; row < height; ++row) {
    const uint16_t* source =
        in + (static_cast<size_t>(top) + row) * stride + static_cast<size_t>(left);
    std::memcpy(reinterpret_cast<uint8_t*>(out) + static_cast<size_t>(row) * pitch, source,
                width * 2u);
  }
  HostUnlockSurface(frame);
  sprite->flags |= kSpriteFramesLoaded;
  return 1;
}

int MakeBackupFrames(Sprite* sprite) {
  if (!sprite) return 0;
  if (sprite->flags & kSpriteShallowCopy) {
    WriteLog("sprite: a shallow copy cannot own backups");
    return 0;
  }
  // Old backups go first, so a repeated call rebuilds them. If a surface cannot be made, the ones
  // already built are dropped too, and the sprite has either a full set or none.
  ReleaseBackups(sprite);
  const HostRect visible{0, 0, sprite->width, sprite->height};
  for (int i = 0; i < sprite->frameCount && i < kSpriteMaxFrames; ++i) {
    // The sprite itself is changed: afterwards it stands at 0, 0 on its last frame, so its
    // position and frame must be set again if they matter.
    sprite->frame = i;
    sprite->x = 0;
    sprite->y = 0;
    HostSurface* backup = CreateOffscreenSurface(sprite->width, sprite->height, kMemorySystem, 0);
    if (!backup) {
      ReleaseBackups(sprite);
      WriteLog("sprite: no memory for backup frame %d", i);
      return 0;
    }
    sprite->backups[i] = backup;
    // The keyed blit skips see-through pixels, so those stay 0 in the backup.
    FillFrame(backup, 0);
    // The keyed blit of the frame at 0, 0 is what drawing the sprite there gives.
    if (sprite->frames[i]) HostBlit(backup, &visible, sprite->frames[i], &visible, kBlitKeyed);
  }
  sprite->hasBackups = 1;
  return 1;
}

// The mode flags are tested in the order still, loop, sequence, and the first one set decides.
// With none of them the frame stays as it is.
int AnimateSprite(Sprite* sprite) {
  if (!sprite) return 0;
  const uint32_t flags = sprite->flags;
  if (flags & kSpriteStill) {
    sprite->frame = 0;
    return 1;
  }
  if (flags & kSpriteLoop) {
    // With ticksPerFrame 3 the frame changes on every third call. With 0, the value CreateSprite
    // leaves, it changes on every call.
    if (++sprite->tick >= sprite->ticksPerFrame) {
      sprite->tick = 0;
      if (++sprite->frame >= sprite->frameCount || sprite->frame < 0) sprite->frame = 0;
    }
    return 1;
  }
  if (!(flags & kSpriteSequence)) return 1;
  // An index out of range is treated like an empty slot: the length becomes 0 and frame 0 is
  // shown.
  const int32_t* sequence = sprite->sequence >= 0 && sprite->sequence < kSpriteMaxSequences
                                ? sprite->sequences[sprite->sequence]
                                : nullptr;
  const int length = SequenceLength(sequence);
  if (length == 0) {
    sprite->frame = 0;
    return 1;
  }
  if (++sprite->tick < sprite->ticksPerFrame) return 1;
  sprite->tick = 0;
  const int position = sprite->sequencePosition;
  // A position outside the sequence counts as its end. With 4 entries, position 1 goes to 2, while
  // position 3 gives 4, the length: a holding sprite then stays on entry 3 and is marked finished,
  // and others go back to entry 0.
  const int next = position >= 0 && position < length ? position + 1 : length;
  if (next < length) {
    sprite->sequencePosition = next;
  } else if (flags & kSpriteHold) {
    sprite->finished = 1;
    sprite->sequencePosition = length - 1;
  } else {
    sprite->sequencePosition = 0;
  }
  sprite->frame = sequence[sprite->sequencePosition];
  return 1;
}

int MoveSprite(Sprite* sprite) {
  if (!sprite) return 0;
  sprite->x += sprite->dx;
  sprite->y += sprite->dy;
  const HostRect& clip = g_clipRect;  // right and bottom inclusive
  // Only x wraps, and wrapping takes precedence over bouncing. With a clip from 0 to 639 and a
  // width of 32, x = 640 becomes -32 and x = -33 becomes 639, so the sprite re-enters from just
  // outside the other edge.
  if (sprite->flags & kSpriteWrap) {
    if (sprite->x > clip.right)
      sprite->x = clip.left - sprite->width;
    else if (sprite->x < clip.left - sprite->width)
      sprite->x = clip.right;
  } else if (sprite->flags & kSpriteBounce) {
    // Only the direction turns; the position is left where the step took it.
    if (sprite->x > clip.right - sprite->width || sprite->x < clip.left) sprite->dx = -sprite->dx;
    if (sprite->y > clip.bottom - sprite->height || sprite->y < clip.top) sprite->dy = -sprite->dy;
  }
  return 1;
}

int SetSpriteSequence(Sprite* sprite, int index, int count, const int frames[]) {
  if (!sprite) return 0;
  if (index < 0 || index >= kSpriteMaxSequences || count < 0 || (count > 0 && !frames)) {
    WriteLog("sprite: refused sequence %d of %d entries", index, count);
    return 0;
  }
  if (sprite->flags & kSpriteShallowCopy) {
    // Its sequences belong to the record it was copied from.
    WriteLog("sprite: a shallow copy cannot own sequence %d", index);
    return 0;
  }
  // Every entry is checked before the old sequence is touched, so a refused call leaves that one
  // in place. The frame count must already be set, so CreateSprite comes first.
  for (int i = 0; i < count; ++i) {
    if (frames[i] < 0 || frames[i] >= sprite->frameCount) {
      WriteLog("sprite: sequence %d entry %d is frame %d of %d", index, i, frames[i],
               sprite->frameCount);
      return 0;
    }
  }
  // One entry more than count, for the closing -1. A count of 0 stores the -1 alone, which
  // animates as a still sprite on frame 0.
  int32_t* copy =
      static_cast<int32_t*>(std::malloc((static_cast<size_t>(count) + 1) * sizeof(int32_t)));
  std::free(sprite->sequences[index]);
  // Stored even when it is null: the old array has been freed, and an empty slot must not keep
  // pointing at it.
  sprite->sequences[index] = copy;
  if (!copy) {
    WriteLog("sprite: no memory for sequence %d", index);
    return 0;
  }
  for (int i = 0; i < count; ++i) copy[i] = frames[i];
  copy[count] = -1;
  return 1;
}

int SelectSpriteSequence(Sprite* sprite, int index) {
  if (!sprite) return 0;
  if (index < 0 || index >= kSpriteMaxSequences) {
    WriteLog("sprite: no sequence %d to select", index);
    return 0;
  }
  sprite->sequence = index;  // a slot without a sequence animates as still
  // Frame, tick and finished are left alone, so the picture shown does not change before
  // AnimateSprite next steps.
  sprite->sequencePosition = 0;
  return 1;
}

int SetSpritePosition(Sprite* sprite, int x, int y) {
  if (!sprite) return 0;
  sprite->x = x;
  sprite->y = y;
  return 1;
}

int SetSpriteVelocity(Sprite* sprite, int dx, int dy) {
  if (!sprite) return 0;
  sprite->dx = dx;
  sprite->dy = dy;
  return 1;
}

int SetSpriteRate(Sprite* sprite, int rate) {
  if (!sprite) return 0;
  sprite->rate = static_cast<float>(rate);
  // Until ticksPerFrame is set again, AnimateSprite steps on every call, as its tick test is then
  // met at once.
  sprite->ticksPerFrame = 0;
  return 1;
}

HostSurface* CurrentFrameSurface(const Sprite* sprite) {
  // The bound is the array size, not frameCount: entries past the count are null since
  // CreateSprite cleared the record, so they give null as well.
  if (!sprite || sprite->frame < 0 || sprite->frame >= kSpriteMaxFrames) return nullptr;
  return sprite->frames[sprite->frame];
}
