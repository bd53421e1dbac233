#include "Blitters.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "Display.h"
#include "GameFlow.h"
#include "HostBlit.h"
#include "Timing.h"

int32_t g_mmxAvailable = 0;
float g_pulseLevel = kPulseLow;
int32_t g_pulseRising = 1;
float g_surfacePulseLevel = kSurfacePulseLow;
int32_t g_surfacePulseRising = 1;

namespace {

constexpr uint16_t kPixelFormat = 16;   // every caller blends RGB565
constexpr int kTranslucentAlpha = 125;  // the stretched, translucent paths
constexpr int kSameSizeAlpha = 140;     // BlitSpriteClippedBlended's alpha codes 1 to 3
constexpr int kBackupAlpha = 100;

int IsVisible(const Sprite* sprite) { return (sprite->flags & kSpriteVisible) != 0; }

HostRect FrameRect(const Sprite* sprite) { return HostRect{0, 0, sprite->width, sprite->height}; }

HostRect PlacedRect(const Sprite* sprite, int width, int height) {
  return HostRect{sprite->x, sprite->y, sprite->x + width, sprite->y + height};
}

int IsEmpty(int64_t left, int64_t top, int64_t right, int64_t bottom) {
  return left >= right || top >= bottom;
}

uint16_t ClampAlpha(int64_t alpha) { return static_cast<uint16_t>(std::clamp<int64_t>(alpha, 0, 256)); }

int KeyedBlit(HostSurface* destination, const HostRect& destinationRect, HostSurface* source,
              const HostRect& sourceRect) {
  return HostBlit(destination, &destinationRect, source, &sourceRect, kBlitKeyed);
}

unsigned MirrorFlags(int mirror) {
  return ((mirror & 1) ? kBlitMirrorX : 0u) | ((mirror & 2) ? kBlitMirrorY : 0u);
}

int Blend(HostSurface* source, HostSurface* destination, int x, int y, const HostRect* sourceRect, int alpha,
          uint16_t key) {
  return AlphaBlendSoftware(source, destination, x, y, sourceRect, ClampAlpha(alpha), key, kPixelFormat);
}

// The source rectangle stretched into a new system-memory surface of width x height with key 0
// (new surfaces start all 0, so what the stretch leaves is the key). The stretch skips the
// source's own key, so a frame keyed with another colour than 0 stays see-through where it is
// keyed instead of blending its key colour in. Null when the surface cannot be made or the
// stretch fails.
HostSurface* StretchIntoScratch(HostSurface* source, const HostRect& sourceRect, int width, int height) {
  HostSurface* scratch = CreateOffscreenSurface(width, height, kMemorySystem, 0);
  if (!scratch) return nullptr;
  const HostRect whole{0, 0, width, height};
  if (!HostBlit(scratch, &whole, source, &sourceRect, kBlitKeyed)) {
    ReleaseSurface(scratch);
    return nullptr;
  }
  return scratch;
}

// One step of the global pulsing level; the alpha it gives.
int StepPulse() {
  const float step = g_frameRate > 0.0f ? kPulseSpeed / g_frameRate : 0.0f;
  if (g_pulseRising) {
    g_pulseLevel += step;
    if (g_pulseLevel >= kPulseHigh) {
      g_pulseLevel = kPulseHigh;
      g_pulseRising = 0;
    }
  } else {
    g_pulseLevel -= step;
    if (g_pulseLevel <= kPulseLow) {
      g_pulseLevel = kPulseLow;
      g_pulseRising = 1;
    }
  }
  return static_cast<int>(g_pulseLevel);
}

int StepSurfacePulse(float pulseSpeed) {
  const float step = pulseSpeed > 0.0f ? kSurfacePulseStep / pulseSpeed : 0.0f;
  if (step >= kSurfacePulseMinStep) {
    if (g_surfacePulseRising) {
      g_surfacePulseLevel += step;
      if (g_surfacePulseLevel > 254.0f) {
        g_surfacePulseLevel = std::min(g_surfacePulseLevel, kSurfacePulseHigh);
        g_surfacePulseRising = 0;
      }
    } else {
      g_surfacePulseLevel -= step;
      if (g_surfacePulseLevel <= kSurfacePulseLow) {
        g_surfacePulseLevel = kSurfacePulseLow;
        g_surfacePulseRising = 1;
      }
    }
  }
  return static_cast<int>(g_surfacePulseLevel);
}

// The sprite's own pulse for DrawSpriteBlended. Below level 1 it swings between the two pulse
// levels, turning at each; from level 1 on it moves only while below the level, and never leaves
// 0..255 (a falling step would otherwise take it, and the alpha, below zero without end).
int StepSpritePulse(Sprite* sprite, int level) {
  int64_t next = static_cast<int64_t>(sprite->pulseLevel);
  if (level < 1) {
    next += sprite->pulseStep;
    if (next <= kSpritePulseLow) {
      next = kSpritePulseLow;
      if (sprite->pulseStep < 0) sprite->pulseStep = -sprite->pulseStep;
    } else if (next >= kSpritePulseHigh) {
      next = kSpritePulseHigh;
      if (sprite->pulseStep > 0) sprite->pulseStep = -sprite->pulseStep;
    }
  } else if (next < level) {
    next = std::clamp<int64_t>(next + sprite->pulseStep, 0, kSpritePulseHigh);
  }
  sprite->pulseLevel = static_cast<int32_t>(next);
  return sprite->pulseLevel;
}

// DrawSpriteBlended's alpha codes without the pulse: 2 is 120, 1 and every other value below 3 is
// 100, a larger value is the alpha itself.
int ModeAlpha(int mode) {
  if (mode == 2) return 120;
  if (mode < 3) return 100;
  return mode;
}

// Both surfaces locked for a pixel routine (once when they are the same surface).
struct LockedPair {
  uint16_t* source;
  uint16_t* destination;
  int sourceStride, destinationStride;  // in pixels
};

int LockPair(HostSurface* source, HostSurface* destination, LockedPair* pair) {
  int pitch = 0;
  pair->source = HostLockSurface(source, &pitch);
  if (!pair->source) return 0;
  pair->sourceStride = pitch / 2;
  pair->destination = pair->source;
  pair->destinationStride = pair->sourceStride;
  if (destination == source) return 1;
  pair->destination = HostLockSurface(destination, &pitch);
  if (!pair->destination) {
    HostUnlockSurface(source);
    return 0;
  }
  pair->destinationStride = pitch / 2;
  return 1;
}

void UnlockPair(HostSurface* source, HostSurface* destination) {
  HostUnlockSurface(source);
  if (destination != source) HostUnlockSurface(destination);
}

// CopyPixelsKeyed's rules: which pixels a kind takes and what a type writes there.
enum KeyedCopyTest { kDestinationIsKey, kDestinationIsNotKey, kSourceIsNotKey };
enum KeyedCopyWrite { kWriteSource, kWriteSourceLightened, kWriteValue };

struct KeyedCopyRule {
  int kind, type;
  KeyedCopyTest test;
  KeyedCopyWrite write;
};

constexpr KeyedCopyRule kKeyedCopyRules[] = {
    {1, 1, kDestinationIsKey, kWriteSource},    {1, 2, kDestinationIsKey, kWriteSourceLightened},
    {2, 1, kDestinationIsNotKey, kWriteSource}, {2, 2, kDestinationIsNotKey, kWriteSourceLightened},
    {0, 3, kSourceIsNotKey, kWriteValue},
};

const KeyedCopyRule* FindKeyedCopyRule(int kind, int type) {
  for (const KeyedCopyRule& rule : kKeyedCopyRules)
    if (rule.kind == kind && rule.type == type) return &rule;
  return nullptr;
}

// A dark pixel gets 960 added: its low five bits below 6, bits 6 to 11 below 6 and the whole value
// below 0x3000. The test mixes bits of green and red; it is kept as the lens has always drawn it.
uint16_t LightenDark(uint16_t pixel) {
  const int dark = (pixel & 0x1F) < 6 && ((pixel >> 6) & 0x3F) < 6 && pixel < 0x3000;
  return dark ? static_cast<uint16_t>(pixel + 960) : pixel;
}

// Sine and cosine of a table angle in 16.16 fixed point, so that the right angles are exact.
constexpr int kFixedShift = 16;
constexpr int64_t kFixedOne = int64_t{1} << kFixedShift;

int64_t ToFixed(float value) { return std::llround(static_cast<double>(value) * kFixedOne); }
int64_t FixedFloor(int64_t value) { return value >> kFixedShift; }
int64_t FixedCeil(int64_t value) { return -((-value) >> kFixedShift); }

}  // namespace

int BlitSprite(Sprite* sprite, HostSurface* destination) {
  if (!sprite) return 0;
  if (!IsVisible(sprite)) return 1;
  return KeyedBlit(destination, PlacedRect(sprite, sprite->width, sprite->height),
                   CurrentFrameSurface(sprite), FrameRect(sprite));
}

int BlitSpriteMirrored(Sprite* sprite, HostSurface* destination, int mirror) {
  if (!sprite) return 0;
  const HostRect destinationRect = PlacedRect(sprite, sprite->width, sprite->height);
  const HostRect sourceRect = FrameRect(sprite);
  return HostBlit(destination, &destinationRect, CurrentFrameSurface(sprite), &sourceRect,
                  MirrorFlags(mirror));
}

int BlitMirrored(HostSurface* source, HostSurface* destination, const HostRect* sourceRect,
                 const HostRect* destinationRect, int mirror) {
  if (!source) return 0;
  return HostBlit(destination, destinationRect, source, sourceRect, MirrorFlags(mirror));
}

int DrawSpriteSized(Sprite* sprite, int width, int height, HostSurface* destination, int mode) {
  if (!sprite) return 0;
  if (!IsVisible(sprite)) return 1;
  const HostRect to = PlacedRect(sprite, width, height);
  if (mode == 0) {
    KeyedBlit(destination, to, CurrentFrameSurface(sprite), FrameRect(sprite));
  } else if (mode == 1 || mode == 2) {
    BlitSpriteClippedBlended(sprite, destination, to.left, to.top, to.right, to.bottom, 0, 0, sprite->width,
                             sprite->height, 1, mode == 1);
  }
  return 1;
}

int DrawSpriteBlended(Sprite* sprite, HostSurface* destination, int mode, int pulse, int level) {
  if (!sprite) return 0;
  if (!IsVisible(sprite)) return 1;
  HostSurface* frame = CurrentFrameSurface(sprite);
  const HostRect sourceRect = FrameRect(sprite);
  if (mode == 0)
    return KeyedBlit(destination, PlacedRect(sprite, sprite->width, sprite->height), frame, sourceRect);
  if (!frame || !destination) return 0;
  int alpha;
  uint16_t key;
  if (pulse) {
    alpha = StepSpritePulse(sprite, level);
    key = level < 1 ? 255 : 0;
  } else {
    alpha = ModeAlpha(mode);
    key = frame->colourKey;
  }
  Blend(frame, destination, sprite->x, sprite->y, &sourceRect, alpha, key);
  return 1;
}

int DrawSpriteStretched(Sprite* sprite, int width, int height, HostSurface* destination, int translucent) {
  if (!sprite) return 0;
  if (!IsVisible(sprite)) return 1;
  HostSurface* frame = CurrentFrameSurface(sprite);
  if (!frame || !destination || width <= 0 || height <= 0) return 0;
  if (!translucent)
    return KeyedBlit(destination, PlacedRect(sprite, width, height), frame, FrameRect(sprite));
  HostSurface* scratch = StretchIntoScratch(frame, FrameRect(sprite), width, height);
  if (!scratch) return 0;
  Blend(scratch, destination, sprite->x, sprite->y, nullptr, kTranslucentAlpha, 0);
  ReleaseSurface(scratch);
  return 1;
}

int BlitSpriteClippedBlended(Sprite* sprite, HostSurface* destination, int dl, int dt, int dr, int db, int sl,
                             int st, int sr, int sb, int alpha, int pulse) {
  if (!sprite) return 0;
  if (!IsVisible(sprite)) return 1;
  if (IsEmpty(dl, dt, dr, db) || IsEmpty(sl, st, sr, sb)) return 0;
  HostSurface* frame = CurrentFrameSurface(sprite);
  if (!frame || !destination) return 0;
  const HostRect to{dl, dt, dr, db};
  const HostRect from{sl, st, sr, sb};
  if (alpha == 0) return KeyedBlit(destination, to, frame, from);

  const int64_t width = int64_t{dr} - dl, height = int64_t{db} - dt;
  if (width < 2 || height < 2) return 0;
  if (width == int64_t{sr} - sl && height == int64_t{sb} - st) {
    // The blend skips the surface's own key (0 for backups), so keyed parts stay see-through
    // whatever colour the sprite is keyed with.
    HostSurface* backup = sprite->hasBackups ? sprite->backups[sprite->frame] : nullptr;
    if (backup)
      Blend(backup, destination, dl, dt, &from, kBackupAlpha, backup->colourKey);
    else
      Blend(frame, destination, dl, dt, &from, alpha >= 1 && alpha <= 3 ? kSameSizeAlpha : alpha,
            frame->colourKey);
    return 1;
  }
  if (width > INT32_MAX || height > INT32_MAX) return 0;
  HostSurface* scratch = StretchIntoScratch(frame, from, static_cast<int>(width), static_cast<int>(height));
  if (!scratch) return 0;
  const int blendAlpha = pulse ? StepPulse() : kTranslucentAlpha;
  Blend(scratch, destination, dl, dt, nullptr, blendAlpha, 0);
  ReleaseSurface(scratch);
  return 1;
}

int BlendSurfaceRect(HostSurface* source, HostSurface* destination, int dl, int dt, int dr, int db, int sl,
                     int st, int sr, int sb, int blend, int pulse, float pulseSpeed) {
  if (!source || !destination) return 0;
  const int alpha = pulse ? StepSurfacePulse(pulseSpeed) : static_cast<int>(kSurfacePulseLow);
  if (IsEmpty(dl, dt, dr, db) || IsEmpty(sl, st, sr, sb)) return 0;
  const HostRect to{dl, dt, dr, db};
  const HostRect from{sl, st, sr, sb};
  if (blend == 0) return KeyedBlit(destination, to, source, from);

  const int64_t width = int64_t{dr} - dl, height = int64_t{db} - dt;
  if (width == int64_t{sr} - sl && height == int64_t{sb} - st) {
    Blend(source, destination, dl, dt, &from, alpha, source->colourKey);
    return 1;
  }
  if (width > INT32_MAX || height > INT32_MAX) return 0;
  HostSurface* scratch = StretchIntoScratch(source, from, static_cast<int>(width), static_cast<int>(height));
  if (!scratch) return 0;
  if (g_mmxAvailable) {
    AlphaBlendMmx(scratch, destination, 0, 0, scratch->width, scratch->height, dl, dt, 0, kTranslucentAlpha,
                  0, kPixelFormat);
  } else {
    Blend(scratch, destination, dl, dt, nullptr, kTranslucentAlpha, 0);
  }
  ReleaseSurface(scratch);
  return 1;
}

int DrawSpriteScaledInRect(Sprite* sprite, HostSurface* destination, int width, int height, int clipLeft,
                           int clipTop, int clipRight, int clipBottom, int alpha) {
  if (!sprite) return 0;
  return DrawSpriteScaledClipped(sprite, destination, clipLeft, clipTop, clipRight, clipBottom, 0, 0,
                                 sprite->width, sprite->height, sprite->x, sprite->y, sprite->x + width,
                                 sprite->y + height, alpha);
}

int DrawSpriteClipped(Sprite* sprite, HostSurface* destination, int clipLeft, int clipTop, int clipRight,
                      int clipBottom, int wrap, int alpha) {
  if (!sprite) return 0;
  if (!IsVisible(sprite)) return 1;
  const int w = sprite->width, h = sprite->height;
  if (!wrap) {
    return DrawSpriteScaledClipped(sprite, destination, clipLeft, clipTop, clipRight, clipBottom, 0, 0, w, h,
                                   sprite->x, sprite->y, sprite->x + w, sprite->y + h, alpha);
  }
  // The wrap: the clip bottom is excluded like every rectangle's, so the rows that reach it or pass
  // it continue at the clip top, and a layer as tall as the clip rectangle joins up without a seam.
  HostSurface* frame = CurrentFrameSurface(sprite);
  if (!frame || !g_backBuffer) return 0;
  const int x = sprite->x, y = sprite->y;
  if (int64_t{y} + h <= clipBottom) {
    KeyedBlit(g_backBuffer, HostRect{x, y, x + w, y + h}, frame, HostRect{0, 0, w, h});
    return 1;
  }
  const int inPlace = static_cast<int>(std::clamp<int64_t>(int64_t{clipBottom} - y, 0, h));
  if (inPlace > 0)
    KeyedBlit(g_backBuffer, HostRect{x, y, x + w, clipBottom}, frame, HostRect{0, 0, w, inPlace});
  KeyedBlit(g_backBuffer, HostRect{x, clipTop, x + w, clipTop + (h - inPlace)}, frame,
            HostRect{0, inPlace, w, h});
  return 1;
}

int DrawSpriteScaledClipped(Sprite* sprite, HostSurface* destination, int clipLeft, int clipTop,
                            int clipRight, int clipBottom, int sl, int st, int sr, int sb, int dl, int dt,
                            int dr, int db, int alpha) {
  if (!sprite) return 0;
  if (!IsVisible(sprite)) return 1;
  if (IsEmpty(dl, dt, dr, db) || IsEmpty(sl, st, sr, sb) || IsEmpty(clipLeft, clipTop, clipRight, clipBottom))
    return 1;
  if (dr <= clipLeft || dl >= clipRight || db <= clipTop || dt >= clipBottom) return 1;
  // Each edge beyond the clip moves onto it and its source edge by the same amount times the
  // ratio source size / destination size, truncated toward zero (exactly, in integers).
  const int64_t sourceWidth = int64_t{sr} - sl, sourceHeight = int64_t{sb} - st;
  const int64_t width = int64_t{dr} - dl, height = int64_t{db} - dt;
  int64_t cutSl = sl, cutSt = st, cutSr = sr, cutSb = sb;
  int64_t cutDl = dl, cutDt = dt, cutDr = dr, cutDb = db;
  if (dl < clipLeft) {
    cutSl += (int64_t{clipLeft} - dl) * sourceWidth / width;
    cutDl = clipLeft;
  }
  if (dr > clipRight) {
    cutSr -= (int64_t{dr} - clipRight) * sourceWidth / width;
    cutDr = clipRight;
  }
  if (dt < clipTop) {
    cutSt += (int64_t{clipTop} - dt) * sourceHeight / height;
    cutDt = clipTop;
  }
  if (db > clipBottom) {
    cutSb -= (int64_t{db} - clipBottom) * sourceHeight / height;
    cutDb = clipBottom;
  }
  BlitSpriteClippedBlended(sprite, destination, static_cast<int>(cutDl), static_cast<int>(cutDt),
                           static_cast<int>(cutDr), static_cast<int>(cutDb), static_cast<int>(cutSl),
                           static_cast<int>(cutSt), static_cast<int>(cutSr), static_cast<int>(cutSb), alpha,
                           0);
  return 1;
}

int RotateSpriteFrame(Sprite* sprite, HostSurface* destination, int angle, int centreX, int centreY) {
  if (!sprite || !destination) return 0;
  HostSurface* frame = CurrentFrameSurface(sprite);
  if (!frame || frame == destination) return 0;
  const int w = std::min(sprite->width, frame->width);
  const int h = std::min(sprite->height, frame->height);
  if (w <= 0 || h <= 0) return 0;
  const int turn = ((angle % 360) + 360) % 360;
  const int64_t cx = centreX < 0 ? w / 2 : centreX;
  const int64_t cy = centreY < 0 ? h / 2 : centreY;
  const int64_t c = ToFixed(g_cosTable[turn]);
  const int64_t s = ToFixed(g_sinTable[turn]);

  // A positive angle turns the picture clockwise on the screen (y grows downwards):
  // x' = cx + (x - cx) cos - (y - cy) sin, y' = cy + (x - cx) sin + (y - cy) cos, with pixel
  // positions as points. The box holds the turned corner pixels.
  int64_t minX = INT64_MAX, minY = INT64_MAX, maxX = INT64_MIN, maxY = INT64_MIN;
  for (int corner = 0; corner < 4; ++corner) {
    const int64_t px = ((corner & 1) ? w - 1 : 0) - cx;
    const int64_t py = ((corner & 2) ? h - 1 : 0) - cy;
    const int64_t tx = px * c - py * s, ty = px * s + py * c;
    minX = std::min(minX, tx);
    maxX = std::max(maxX, tx);
    minY = std::min(minY, ty);
    maxY = std::max(maxY, ty);
  }
  const int64_t boxLeft = FixedFloor(minX), boxTop = FixedFloor(minY);  // relative to the centre
  const int64_t boxWidth = std::min<int64_t>(FixedCeil(maxX) - boxLeft + 1, destination->width);
  const int64_t boxHeight = std::min<int64_t>(FixedCeil(maxY) - boxTop + 1, destination->height);

  LockedPair pixels;
  if (!LockPair(frame, destination, &pixels)) return 0;
  for (int64_t row = 0; row < boxHeight; ++row) {
    uint16_t* out = pixels.destination + row * pixels.destinationStride;
    const int64_t py = boxTop + row;
    for (int64_t column = 0; column < boxWidth; ++column) {
      // Back through the inverse turn into the frame, truncated toward zero.
      const int64_t px = boxLeft + column;
      const int64_t u = (cx * kFixedOne + px * c + py * s) / kFixedOne;
      const int64_t v = (cy * kFixedOne - px * s + py * c) / kFixedOne;
      if (u >= 0 && u < w && v >= 0 && v < h) out[column] = pixels.source[v * pixels.sourceStride + u];
    }
  }
  UnlockPair(frame, destination);
  return 1;
}

int CopyPixelsKeyed(HostSurface* source, HostSurface* destination, int sourceX, int sourceY, int /*unused1*/,
                    int /*unused2*/, int dl, int dt, int dr, int db, uint16_t key, int type, int kind,
                    uint16_t value, int plain) {
  if (!source || !destination) return 0;
  // Destination pixel (x, y) reads source pixel (x + offsetX, y + offsetY); both must lie inside
  // their surfaces.
  const int64_t offsetX = int64_t{sourceX} - dl, offsetY = int64_t{sourceY} - dt;
  const int64_t left = std::max<int64_t>({dl, 0, -offsetX});
  const int64_t top = std::max<int64_t>({dt, 0, -offsetY});
  const int64_t right = std::min<int64_t>({dr, destination->width, source->width - offsetX});
  const int64_t bottom = std::min<int64_t>({db, destination->height, source->height - offsetY});
  const KeyedCopyRule* rule = plain ? nullptr : FindKeyedCopyRule(kind, type);
  if (left >= right || top >= bottom || (!plain && !rule)) return 1;

  LockedPair pixels;
  if (!LockPair(source, destination, &pixels)) return 0;
  const int64_t width = right - left;
  for (int64_t i = 0; i < bottom - top; ++i) {
    // Within one surface, rows move bottom first when they move down, so none is read after it
    // was written.
    const int64_t y = (source == destination && offsetY < 0) ? bottom - 1 - i : top + i;
    uint16_t* to = pixels.destination + y * pixels.destinationStride + left;
    const uint16_t* from = pixels.source + (y + offsetY) * pixels.sourceStride + left + offsetX;
    if (plain) {
      std::memmove(to, from, static_cast<size_t>(width) * 2);
      continue;
    }
    for (int64_t x = 0; x < width; ++x) {
      const uint16_t s = from[x];
      const int take = rule->test == kDestinationIsKey      ? to[x] == key
                       : rule->test == kDestinationIsNotKey ? to[x] != key
                                                            : s != key;
      if (!take) continue;
      to[x] = rule->write == kWriteValue ? value : rule->write == kWriteSourceLightened ? LightenDark(s) : s;
    }
  }
  UnlockPair(source, destination);
  return 1;
}
