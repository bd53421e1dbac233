// Drawing sprites: keyed, mirrored, stretched, clipped, wrapped, rotated and translucent blits.
//
// A sprite routine returns 0 for a null sprite and 1 without drawing while the sprite's visible
// flag is clear (BlitSpriteMirrored and RotateSpriteFrame draw whatever it says: they build
// frames); otherwise it draws the current frame at the sprite's position. Every routine keeps
// inside the surfaces it reads and writes. A translucent draw leaves the frame's keyed pixels
// see-through whatever colour the frame is keyed with.
#pragma once

#include <cstdint>

#include "HostSurface.h"
#include "Sprite.h"

// Set at start-up when the processor has the vector instructions of the four-pixel blend.
extern int32_t g_mmxAvailable;

// The pulsing level of BlitSpriteClippedBlended's pulse flag (and so of DrawSpriteSized mode 1):
// while rising it grows by kPulseSpeed per second, divided by g_frameRate, up to kPulseHigh, then
// falls by the same step down to kPulseLow.
constexpr float kPulseLow = 85.0f;
constexpr float kPulseHigh = 255.0f;
constexpr float kPulseSpeed = 170.0f;
extern float g_pulseLevel;
extern int32_t g_pulseRising;

// BlendSurfaceRect's pulsing level, 100..255: each call with the pulse flag moves it by
// kSurfacePulseStep / pulseSpeed (a step below kSurfacePulseMinStep is skipped), rising until it
// passes 254 and falling until it reaches 100.
constexpr float kSurfacePulseLow = 100.0f;
constexpr float kSurfacePulseHigh = 255.0f;
constexpr float kSurfacePulseStep = 3.0f;
constexpr float kSurfacePulseMinStep = 0.01f;
extern float g_surfacePulseLevel;
extern int32_t g_surfacePulseRising;

// A sprite's own pulse (DrawSpriteBlended) reflects between these levels.
constexpr int kSpritePulseLow = 85;
constexpr int kSpritePulseHigh = 255;

int BlitSprite(Sprite* sprite, HostSurface* destination);
int BlitSpriteMirrored(Sprite* sprite, HostSurface* destination, int mirror);
int BlitMirrored(HostSurface* source, HostSurface* destination, const HostRect* sourceRect,
                 const HostRect* destinationRect, int mirror);
int DrawSpriteSized(Sprite* sprite, int width, int height, HostSurface* destination, int mode);
int DrawSpriteBlended(Sprite* sprite, HostSurface* destination, int mode, int pulse, int level);
int DrawSpriteStretched(Sprite* sprite, int width, int height, HostSurface* destination, int translucent);
int BlitSpriteClippedBlended(Sprite* sprite, HostSurface* destination, int dl, int dt, int dr, int db,
                             int sl, int st, int sr, int sb, int alpha, int pulse);
int BlendSurfaceRect(HostSurface* source, HostSurface* destination, int dl, int dt, int dr, int db,
                     int sl, int st, int sr, int sb, int blend, int pulse, float pulseSpeed);
int DrawSpriteScaledInRect(Sprite* sprite, HostSurface* destination, int width, int height,
                           int clipLeft, int clipTop, int clipRight, int clipBottom, int alpha);
// With wrap the clip bottom is excluded: rows from it on continue at the clip top.
int DrawSpriteClipped(Sprite* sprite, HostSurface* destination, int clipLeft, int clipTop,
                      int clipRight, int clipBottom, int wrap, int alpha);
int DrawSpriteScaledClipped(Sprite* sprite, HostSurface* destination, int clipLeft, int clipTop,
                            int clipRight, int clipBottom, int sl, int st, int sr, int sb, int dl,
                            int dt, int dr, int db, int alpha);
// A positive angle turns clockwise on the screen; any angle is taken modulo 360.
int RotateSpriteFrame(Sprite* sprite, HostSurface* destination, int angle, int centreX, int centreY);
int CopyPixelsKeyed(HostSurface* source, HostSurface* destination, int sourceX, int sourceY,
                    int unused1, int unused2, int dl, int dt, int dr, int db, uint16_t key, int type,
                    int kind, uint16_t value, int plain);

// The alpha blend of 16-bit pixels: each channel becomes D + floor((S - D) x alpha / 256), alpha
// clamped to 256; source pixels equal to the key are skipped. format 16 is RGB565, 15 RGB555.
// Clipped to both surfaces; 0 (nothing drawn) for a null surface or one locked elsewhere, else 1.
int AlphaBlendSoftware(HostSurface* source, HostSurface* destination, int x, int y,
                       const HostRect* sourceRect, uint16_t alpha, uint16_t key, uint16_t format);
// The same pixels, eight at a time with vector instructions; refuses (0) while g_mmxAvailable is 0.
int AlphaBlendMmx(HostSurface* source, HostSurface* destination, int sl, int st, int sr, int sb,
                  int x, int y, int unused, uint16_t alpha, uint16_t key, uint16_t format);
