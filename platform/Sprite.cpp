#include "Sprite.h"

#include <cstdlib>
#include <cstring>

#include "Display.h"
#include "Log.h"

int CreateSprite(Sprite* sprite, int x, int y, int width, int height, int frameCount, uint32_t flags,
                 uint32_t memoryCaps, uint32_t colourKey, int bitsPerPixel) {
  if (!sprite) return 0;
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
  sprite->rowPadding = (8 - width % 8) % 8;
  sprite->bitsPerPixel = bitsPerPixel;
  sprite->pulseLevel = 255;
  sprite->pulseStep = -5;
  sprite->rate = 3.0f;
  sprite->frameCount = frameCount;
  for (int i = 0; i < frameCount; ++i) {
    sprite->frames[i] = CreateOffscreenSurface(width + sprite->rowPadding, height, memoryCaps,
                                               static_cast<uint16_t>(colourKey));
    if (!sprite->frames[i]) return 0;
  }
  return 1;
}

int ReleaseSprite(Sprite* sprite) {
  if (!sprite) return 0;
  const int owner = !(sprite->flags & kSpriteShallowCopy);
  for (int i = 0; i < kSpriteMaxFrames; ++i) {
    if (owner) ReleaseSurface(sprite->frames[i]);
    sprite->frames[i] = nullptr;
  }
  for (int i = 0; i < kSpriteMaxSequences; ++i) {
    if (owner) std::free(sprite->sequences[i]);
    sprite->sequences[i] = nullptr;
  }
  if (owner && sprite->hasBackups) {
    for (int i = 0; i < kSpriteMaxFrames; ++i) {
      ReleaseSurface(sprite->backups[i]);
      sprite->backups[i] = nullptr;
    }
  }
  sprite->hasBackups = 0;
  return 1;
}

HostSurface* CurrentFrameSurface(const Sprite* sprite) {
  if (!sprite || sprite->frame < 0 || sprite->frame >= kSpriteMaxFrames) return nullptr;
  return sprite->frames[sprite->frame];
}
