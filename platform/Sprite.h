// The sprite record: up to 64 frame surfaces of one size with a colour key, a position, a velocity,
// animation state and up to 16 frame sequences. Drawing a sprite is in Blitters.h.
#pragma once

#include <cstdint>

#include "Bitmap.h"
#include "HostSurface.h"

constexpr int kSpriteMaxFrames = 64;
constexpr int kSpriteMaxSequences = 16;

enum SpriteFlags : uint32_t {
  kSpriteStill = 0x01,         // the animation step shows frame 0
  kSpriteLoop = 0x02,          // loop through all frames
  kSpriteSequence = 0x04,      // play the selected sequence
  kSpriteHold = 0x08,          // hold at the end of the sequence
  kSpriteVisible = 0x10,       // the draw routines draw nothing while it is clear
  kSpriteBounce = 0x20,        // MoveSprite bounces at the edges of g_clipRect
  kSpriteWrap = 0x40,          // MoveSprite wraps horizontally at the edges of g_clipRect
  kSpriteFramesLoaded = 0x80,  // set by CopyBitmapToFrame
  kSpriteShallowCopy = 0x100,  // the record does not own its surfaces or sequences
};

struct FrameSource {
  int32_t x;  // x, or sheet column
  int32_t y;  // y, or sheet row
  int32_t exact;
};

struct Sprite {
  int32_t sourceWidth, sourceHeight;
  uint8_t bitmapInfo[100];
  uint32_t memoryCaps;  // kMemoryVideo or kMemorySystem
  uint32_t colourKey;
  int32_t active;
  int32_t finished;  // a held sequence reached its end; the character figures keep their pose here
  uint32_t flags;
  int32_t x, y;
  int32_t dx, dy;
  int32_t width, height;
  int32_t rowPadding;  // (8 - width % 8) % 8: extra columns of each frame surface
  int32_t bitsPerPixel;
  int32_t tileFlag;
  int32_t pulseLevel, pulseStep;
  float fade;
  float rate;
  int32_t frame;
  int32_t frameCount;
  int32_t sequence;
  int32_t tick;
  int32_t sequencePosition;
  int32_t ticksPerFrame;
  int32_t* sequences[kSpriteMaxSequences];  // frame indices ended by -1
  int32_t hasBackups;
  HostSurface* backups[kSpriteMaxFrames];
  FrameSource frameSources[kSpriteMaxFrames];
  HostSurface* frames[kSpriteMaxFrames];
  float animationCarry;  // AdvanceSpriteAnimation's fraction of a frame (SpriteSteppers.h)
};

int CreateSprite(Sprite* sprite, int x, int y, int width, int height, int frameCount, uint32_t flags,
                 uint32_t memoryCaps, uint32_t colourKey, int bitsPerPixel);
int CreateSpriteFromBitmap(Sprite* sprite, int x, int y, int regionWidth, int regionHeight,
                           int frameWidth, int frameHeight, uint32_t colourKey, int frameCount,
                           const int columns[], const int rows[]);
int CopySpriteShallow(const Sprite* source, Sprite* destination);
int ReleaseSprite(Sprite* sprite);
int BuildSpriteFrame(Sprite* sprite, BitmapFile* bitmap, int frameIndex, int columnOrX, int rowOrY,
                     int exact, int regionWidth, int regionHeight);
int CopyBitmapToFrame(Sprite* sprite, BitmapFile* bitmap, int frameIndex, int columnOrX, int rowOrY,
                      int exact);
int MakeBackupFrames(Sprite* sprite);
int AnimateSprite(Sprite* sprite);
int MoveSprite(Sprite* sprite);
int SetSpriteSequence(Sprite* sprite, int index, int count, const int frames[]);
int SelectSpriteSequence(Sprite* sprite, int index);
int SetSpritePosition(Sprite* sprite, int x, int y);
int SetSpriteVelocity(Sprite* sprite, int dx, int dy);
int SetSpriteRate(Sprite* sprite, int rate);

// The surface of the current frame, or null when the sprite or its frame is missing.
HostSurface* CurrentFrameSurface(const Sprite* sprite);
