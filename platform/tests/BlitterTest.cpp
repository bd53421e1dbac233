#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "BlendSupport.h"
#include "Blitters.h"
#include "Display.h"
#include "GameFlow.h"
#include "HostSurface.h"
#include "TestFixtures.h"
#include "Sprite.h"
#include "Timing.h"

namespace {

using Pixels = std::vector<uint16_t>;

constexpr uint16_t kKey = 0xF81F;  // the frames' colour key
constexpr uint16_t kGround = 0x0841;
constexpr uint16_t A = 0x1111, B = 0x2222, C = 0x3333, D = 0x4444, E = 0x5555, F = 0x6666, G = 0x7777,
                   H = 0x8888, I = 0x9999;

// A visible one-frame sprite of w x h holding `pixels` (row by row), at x, y.
class CTestSprite {
 public:
  CTestSprite(int w, int h, const Pixels& pixels, int x = 0, int y = 0) {
    ok_ = CreateSprite(&sprite, x, y, w, h, 1, kSpriteStill | kSpriteVisible, kMemorySystem, kKey, 16);
    if (!ok_) return;
    for (int py = 0; py < h; ++py)
      for (int px = 0; px < w; ++px)
        SetPixel(sprite.frames[0], px, py, pixels[static_cast<size_t>(py) * w + px]);
  }
  ~CTestSprite() { ReleaseSprite(&sprite); }
  int ok() const { return ok_; }
  Sprite sprite;

 private:
  int ok_;
};

HostSurface* MakeFilled(int w, int h, uint16_t value = kGround) {
  HostSurface* surface = MakeSurface(w, h);
  FillPixels(surface, value);
  return surface;
}

// The pixels of a w x h surface filled with `ground`, with `pixels` (pw x ph, row by row) copied
// to x, y where they fall inside and are not `skip`.
Pixels Placed(int w, int h, uint16_t ground, const Pixels& pixels, int pw, int ph, int x, int y,
              int skipKey = -1) {
  Pixels out(static_cast<size_t>(w) * h, ground);
  for (int py = 0; py < ph; ++py) {
    for (int px = 0; px < pw; ++px) {
      const int dx = x + px, dy = y + py;
      const uint16_t p = pixels[static_cast<size_t>(py) * pw + px];
      if (dx < 0 || dy < 0 || dx >= w || dy >= h || p == skipKey) continue;
      out[static_cast<size_t>(dy) * w + dx] = p;
    }
  }
  return out;
}

Pixels Blended(const Pixels& source, uint16_t ground, int alpha, int key) {
  Pixels out;
  for (const uint16_t s : source) out.push_back(s == key ? ground : ReferencePixel(s, ground, alpha));
  return out;
}

}  // namespace

TEST(Blitters, NullSpritesGiveZeroAndInvisibleOnesOneWithoutDrawing) {
  struct Case {
    const char* name;
    std::function<int(Sprite*, HostSurface*)> draw;
  };
  const Case cases[] = {
      {"BlitSprite", [](Sprite* s, HostSurface* d) { return BlitSprite(s, d); }},
      {"DrawSpriteSized", [](Sprite* s, HostSurface* d) { return DrawSpriteSized(s, 4, 4, d, 2); }},
      {"DrawSpriteBlended", [](Sprite* s, HostSurface* d) { return DrawSpriteBlended(s, d, 2, 1, 0); }},
      {"DrawSpriteStretched", [](Sprite* s, HostSurface* d) { return DrawSpriteStretched(s, 4, 4, d, 1); }},
      {"BlitSpriteClippedBlended",
       [](Sprite* s, HostSurface* d) {
         return BlitSpriteClippedBlended(s, d, 0, 0, 4, 4, 0, 0, 2, 2, 1, 1);
       }},
      {"DrawSpriteScaledInRect",
       [](Sprite* s, HostSurface* d) { return DrawSpriteScaledInRect(s, d, 4, 4, 0, 0, 8, 8, 0); }},
      {"DrawSpriteClipped",
       [](Sprite* s, HostSurface* d) { return DrawSpriteClipped(s, d, 0, 0, 8, 8, 0, 0); }},
      {"DrawSpriteClipped with wrap",
       [](Sprite* s, HostSurface* d) { return DrawSpriteClipped(s, d, 0, 0, 8, 8, 1, 0); }},
      {"DrawSpriteScaledClipped",
       [](Sprite* s, HostSurface* d) {
         return DrawSpriteScaledClipped(s, d, 0, 0, 8, 8, 0, 0, 2, 2, 0, 0, 4, 4, 1);
       }},
  };
  CHeadlessDisplay display;
  CTestSprite frame(2, 2, {A, B, C, D});
  ASSERT_TRUE(frame.ok());
  HostSurface* destination = MakeFilled(8, 8);
  const Pixels before = PixelsOf(destination);
  for (const Case& c : cases) {
    FillPixels(g_backBuffer, kGround);
    EXPECT_EQ(c.draw(nullptr, destination), 0) << c.name;
    frame.sprite.flags &= ~kSpriteVisible;
    EXPECT_EQ(c.draw(&frame.sprite, destination), 1) << c.name;
    EXPECT_EQ(PixelsOf(destination), before) << c.name;
    EXPECT_EQ(PixelAt(g_backBuffer, 0, 0), kGround) << c.name;
    frame.sprite.flags |= kSpriteVisible;
    c.draw(&frame.sprite, nullptr);  // a null destination draws nothing and does not crash
  }
  HostReleaseSurface(destination);
}

TEST(Blitters, BlitSpriteDrawsKeyedAndClipsAtEveryEdge) {
  struct Case {
    const char* name;
    int x, y;
  };
  const Case cases[] = {
      {"inside", 1, 1},        {"off the left", -2, 0},  {"off the top", 0, -1},
      {"off the right", 3, 1}, {"off the bottom", 1, 2}, {"wholly outside", 5, 0},
  };
  CHeadlessDisplay display;
  const Pixels frame = {A, kKey, B, C, D, kKey};
  for (const Case& c : cases) {
    CTestSprite sprite(3, 2, frame, c.x, c.y);
    HostSurface* destination = MakeFilled(4, 3);
    EXPECT_EQ(BlitSprite(&sprite.sprite, destination), 1) << c.name;
    EXPECT_EQ(PixelsOf(destination), Placed(4, 3, kGround, frame, 3, 2, c.x, c.y, kKey)) << c.name;
    HostReleaseSurface(destination);
  }
}

TEST(Blitters, MirrorsTurnRowsAndColumnsAndCopyTheKeyToo) {
  struct Case {
    const char* name;
    int w, h, mirror;
    Pixels expected;
  };
  const Case cases[] = {
      {"3 x 1 left-right", 3, 1, 1, {C, B, kKey}}, {"3 x 1 up-down", 3, 1, 2, {kKey, B, C}},
      {"3 x 1 both", 3, 1, 3, {C, B, kKey}},       {"1 x 3 up-down", 1, 3, 2, {C, B, kKey}},
      {"1 x 3 left-right", 1, 3, 1, {kKey, B, C}}, {"1 x 3 both", 1, 3, 3, {C, B, kKey}},
  };
  CHeadlessDisplay display;
  for (const Case& c : cases) {
    // Mirrored blits build frames: they ignore the visible flag and copy key pixels as they are.
    CTestSprite sprite(c.w, c.h, {kKey, B, C});
    sprite.sprite.flags &= ~kSpriteVisible;
    HostSurface* destination = MakeFilled(c.w, c.h);
    EXPECT_EQ(BlitSpriteMirrored(&sprite.sprite, destination, c.mirror), 1) << c.name;
    EXPECT_EQ(PixelsOf(destination), c.expected) << c.name;

    // The same through explicit rectangles: the frame's pixels into the middle of a wider surface.
    HostSurface* wide = MakeFilled(c.w + 2, c.h + 2);
    const HostRect from{0, 0, c.w, c.h};
    const HostRect to{1, 1, 1 + c.w, 1 + c.h};
    EXPECT_EQ(BlitMirrored(sprite.sprite.frames[0], wide, &from, &to, c.mirror), 1) << c.name;
    EXPECT_EQ(PixelsOf(wide), Placed(c.w + 2, c.h + 2, kGround, c.expected, c.w, c.h, 1, 1)) << c.name;
    HostReleaseSurface(destination);
    HostReleaseSurface(wide);
  }
  EXPECT_EQ(BlitSpriteMirrored(nullptr, nullptr, 1), 0);
  EXPECT_EQ(BlitMirrored(nullptr, nullptr, nullptr, nullptr, 1), 0);
}

TEST(Blitters, DrawSpriteSizedStretchesKeyedOrBlendedAndMode3DrawsNothing) {
  CHeadlessDisplay display;
  g_frameRate = 17.0f;
  CTestSprite sprite(2, 2, {A, kKey, 0, B}, 1, 1);
  HostSurface* destination = MakeFilled(6, 6);

  EXPECT_EQ(DrawSpriteSized(&sprite.sprite, 4, 4, destination, 3), 1);
  EXPECT_EQ(PixelsOf(destination), Pixels(36, kGround));

  // Mode 0: the frame doubled, colour-keyed.
  const Pixels doubled = {A, A, kKey, kKey, A, A, kKey, kKey, 0, 0, B, B, 0, 0, B, B};
  EXPECT_EQ(DrawSpriteSized(&sprite.sprite, 4, 4, destination, 0), 1);
  EXPECT_EQ(PixelsOf(destination), Placed(6, 6, kGround, doubled, 4, 4, 1, 1, kKey));

  // Mode 2 at the frame's own size blends at 140, skipping the frame's own key.
  FillPixels(destination, kGround);
  EXPECT_EQ(DrawSpriteSized(&sprite.sprite, 2, 2, destination, 2), 1);
  EXPECT_EQ(PixelsOf(destination),
            Placed(6, 6, kGround, Blended({A, kKey, 0, B}, kGround, 140, kKey), 2, 2, 1, 1));

  // Mode 2 stretched blends at 125; mode 1 stretched at the global pulsing level. The stretch
  // leaves the keyed pixels at the blend's key 0, so they stay see-through.
  const Pixels stretched = {A, A, 0, 0, A, A, 0, 0, 0, 0, B, B, 0, 0, B, B};
  FillPixels(destination, kGround);
  EXPECT_EQ(DrawSpriteSized(&sprite.sprite, 4, 4, destination, 2), 1);
  EXPECT_EQ(PixelsOf(destination), Placed(6, 6, kGround, Blended(stretched, kGround, 125, 0), 4, 4, 1, 1));
  FillPixels(destination, kGround);
  g_pulseLevel = 100.0f;
  g_pulseRising = 1;
  EXPECT_EQ(DrawSpriteSized(&sprite.sprite, 4, 4, destination, 1), 1);
  EXPECT_FLOAT_EQ(g_pulseLevel, 110.0f);  // 170 per second at 17 frames per second
  EXPECT_EQ(PixelsOf(destination), Placed(6, 6, kGround, Blended(stretched, kGround, 110, 0), 4, 4, 1, 1));
  HostReleaseSurface(destination);
}

TEST(Blitters, DrawSpriteBlendedTakesTheAlphaOfItsModeAndTheFramesKey) {
  struct Case {
    int mode, alpha;
  };
  const Case cases[] = {{1, 100}, {2, 120}, {-7, 100}, {3, 3}, {200, 200}, {256, 256}, {999, 256}};
  CHeadlessDisplay display;
  const Pixels frame = {A, kKey, 0, I};
  for (const Case& c : cases) {
    CTestSprite sprite(2, 2, frame, 1, 0);
    HostSurface* destination = MakeFilled(3, 2);
    EXPECT_EQ(DrawSpriteBlended(&sprite.sprite, destination, c.mode, 0, 0), 1) << c.mode;
    EXPECT_EQ(PixelsOf(destination),
              Placed(3, 2, kGround, Blended(frame, kGround, c.alpha, kKey), 2, 2, 1, 0))
        << c.mode;
    HostReleaseSurface(destination);
  }
  // Mode 0 is a colour-keyed blit.
  CTestSprite sprite(2, 2, frame);
  HostSurface* destination = MakeFilled(2, 2);
  EXPECT_EQ(DrawSpriteBlended(&sprite.sprite, destination, 0, 0, 0), 1);
  EXPECT_EQ(PixelsOf(destination), Placed(2, 2, kGround, frame, 2, 2, 0, 0, kKey));
  HostReleaseSurface(destination);
}

TEST(Blitters, SpritePulseReflectsAt85And255WithKey255) {
  CHeadlessDisplay display;
  const Pixels frame = {A, 0x00FF};  // 0x00FF is the pulse's key; the frame's own key is not
  CTestSprite sprite(2, 1, frame);
  HostSurface* destination = MakeFilled(2, 1);
  std::vector<int> levels;
  for (int call = 0; call < 40; ++call) {
    FillPixels(destination, kGround);
    EXPECT_EQ(DrawSpriteBlended(&sprite.sprite, destination, 1, 1, 0), 1);
    levels.push_back(sprite.sprite.pulseLevel);
    EXPECT_EQ(PixelsOf(destination), Blended(frame, kGround, sprite.sprite.pulseLevel, 0x00FF)) << call;
  }
  EXPECT_EQ(levels[0], 250);
  EXPECT_EQ(levels[33], 85);
  EXPECT_EQ(levels[34], 90);
  EXPECT_EQ(levels[39], 115);

  // With a level the pulse moves only while below it, and a falling step stops at 0.
  sprite.sprite.pulseLevel = 12;
  sprite.sprite.pulseStep = -5;
  for (int call = 0; call < 5; ++call) DrawSpriteBlended(&sprite.sprite, destination, 1, 1, 100);
  EXPECT_EQ(sprite.sprite.pulseLevel, 0);
  FillPixels(destination, kGround);
  DrawSpriteBlended(&sprite.sprite, destination, 1, 1, 100);
  EXPECT_EQ(PixelsOf(destination), Pixels(2, kGround));
  sprite.sprite.pulseLevel = 255;
  DrawSpriteBlended(&sprite.sprite, destination, 1, 1, 100);
  EXPECT_EQ(sprite.sprite.pulseLevel, 255);
  HostReleaseSurface(destination);
}

TEST(Blitters, DrawSpriteStretchedKeyedOrTranslucentAt125) {
  CHeadlessDisplay display;
  CTestSprite sprite(2, 1, {A, kKey}, 0, 1);
  HostSurface* destination = MakeFilled(4, 3);
  EXPECT_EQ(DrawSpriteStretched(&sprite.sprite, 4, 2, destination, 0), 1);
  EXPECT_EQ(PixelsOf(destination),
            Placed(4, 3, kGround, {A, A, kKey, kKey, A, A, kKey, kKey}, 4, 2, 0, 1, kKey));

  // Translucent: stretched into a surface of zeros (the keyed pixels stay 0), then blended at 125
  // with key 0.
  FillPixels(destination, kGround);
  EXPECT_EQ(DrawSpriteStretched(&sprite.sprite, 4, 2, destination, 1), 1);
  const Pixels stretched = {A, A, 0, 0, A, A, 0, 0};
  EXPECT_EQ(PixelsOf(destination), Placed(4, 3, kGround, Blended(stretched, kGround, 125, 0), 4, 2, 0, 1));

  const Pixels before = PixelsOf(destination);
  EXPECT_EQ(DrawSpriteStretched(&sprite.sprite, 0, 2, destination, 1), 0);
  EXPECT_EQ(DrawSpriteStretched(&sprite.sprite, 4, -1, destination, 0), 0);
  EXPECT_EQ(PixelsOf(destination), before);
  HostReleaseSurface(destination);
}

TEST(Blitters, BlitSpriteClippedBlendedFollowsItsSteps) {
  CHeadlessDisplay display;
  g_frameRate = 17.0f;
  const Pixels frame = {A, B, 0, kKey};
  CTestSprite sprite(2, 2, frame);
  HostSurface* destination = MakeFilled(4, 4);
  const Pixels ground = PixelsOf(destination);

  // Too narrow or too low to blend, or an empty rectangle: 0 and nothing drawn.
  EXPECT_EQ(BlitSpriteClippedBlended(&sprite.sprite, destination, 0, 0, 1, 2, 0, 0, 1, 2, 1, 0), 0);
  EXPECT_EQ(BlitSpriteClippedBlended(&sprite.sprite, destination, 0, 0, 2, 1, 0, 0, 2, 1, 200, 0), 0);
  EXPECT_EQ(BlitSpriteClippedBlended(&sprite.sprite, destination, 2, 0, 2, 2, 0, 0, 2, 2, 0, 0), 0);
  EXPECT_EQ(BlitSpriteClippedBlended(&sprite.sprite, destination, 0, 0, 2, 2, 1, 0, 1, 2, 0, 0), 0);
  EXPECT_EQ(PixelsOf(destination), ground);

  // Alpha 0: a colour-keyed stretch, also to a single column.
  EXPECT_EQ(BlitSpriteClippedBlended(&sprite.sprite, destination, 3, 0, 4, 2, 0, 0, 2, 2, 0, 0), 1);
  EXPECT_EQ(PixelsOf(destination), Placed(4, 4, kGround, {B, kKey}, 1, 2, 3, 0, kKey));

  // Same size: the alpha codes 1 to 3 mean 140, other values are the alpha; the frame's key is skipped.
  for (const int alpha : {1, 3, 200}) {
    FillPixels(destination, kGround);
    EXPECT_EQ(BlitSpriteClippedBlended(&sprite.sprite, destination, 1, 1, 3, 3, 0, 0, 2, 2, alpha, 0), 1);
    EXPECT_EQ(PixelsOf(destination),
              Placed(4, 4, kGround, Blended(frame, kGround, alpha == 200 ? 200 : 140, kKey), 2, 2, 1, 1))
        << alpha;
  }

  // Stretched: 125, or the global pulsing level with the pulse flag; the frame's keyed pixels stay
  // see-through (the stretch leaves them at the blend's key 0).
  const Pixels doubled = {A, A, B, B, A, A, B, B, 0, 0, 0, 0, 0, 0, 0, 0};
  FillPixels(destination, kGround);
  EXPECT_EQ(BlitSpriteClippedBlended(&sprite.sprite, destination, 0, 0, 4, 4, 0, 0, 2, 2, 1, 0), 1);
  EXPECT_EQ(PixelsOf(destination), Blended(doubled, kGround, 125, 0));
  FillPixels(destination, kGround);
  g_pulseLevel = 245.0f;
  g_pulseRising = 1;
  EXPECT_EQ(BlitSpriteClippedBlended(&sprite.sprite, destination, 0, 0, 4, 4, 0, 0, 2, 2, 1, 1), 1);
  EXPECT_EQ(PixelsOf(destination), Blended(doubled, kGround, 255, 0));
  EXPECT_EQ(g_pulseRising, 0);

  // With backups the same-size blend draws the current frame's backup at 100.
  sprite.sprite.backups[0] = MakeFilled(2, 2, E);
  sprite.sprite.hasBackups = 1;
  FillPixels(destination, kGround);
  EXPECT_EQ(BlitSpriteClippedBlended(&sprite.sprite, destination, 0, 0, 2, 2, 0, 0, 2, 2, 2, 0), 1);
  EXPECT_EQ(PixelsOf(destination),
            Placed(4, 4, kGround, Pixels(4, ReferencePixel(E, kGround, 100)), 2, 2, 0, 0));
  HostReleaseSurface(destination);
}

TEST(Blitters, GlobalPulseMovesBySpeedOverFrameRateAndTurnsAtItsBounds) {
  CHeadlessDisplay display;
  CTestSprite sprite(2, 2, {A, B, C, D});
  HostSurface* destination = MakeFilled(4, 4);
  g_frameRate = 34.0f;  // 5 a frame
  g_pulseLevel = kPulseLow;
  g_pulseRising = 1;
  float highest = 0.0f, lowest = 1000.0f;
  int turns = 0, rising = 1;
  for (int frame = 0; frame < 100; ++frame) {
    BlitSpriteClippedBlended(&sprite.sprite, destination, 0, 0, 4, 4, 0, 0, 2, 2, 1, 1);
    highest = std::max(highest, g_pulseLevel);
    lowest = std::min(lowest, g_pulseLevel);
    if (g_pulseRising != rising) {
      ++turns;
      rising = g_pulseRising;
    }
  }
  EXPECT_FLOAT_EQ(highest, kPulseHigh);
  EXPECT_FLOAT_EQ(lowest, kPulseLow);
  EXPECT_EQ(turns, 2);  // 34 frames up, 34 down, and rising again
  HostReleaseSurface(destination);
}

TEST(Blitters, BlendSurfaceRectBlendsAtItsLevelsAndPulsesBetween100And255) {
  CHeadlessDisplay display;
  HostSurface* source = MakeSurface(2, 2, kKey);
  const Pixels pixels = {A, kKey, 0, B};
  for (int i = 0; i < 4; ++i) SetPixel(source, i % 2, i / 2, pixels[i]);
  HostSurface* destination = MakeFilled(4, 4);

  // Blend 0: colour-keyed with the source's key.
  EXPECT_EQ(BlendSurfaceRect(source, destination, 2, 2, 4, 4, 0, 0, 2, 2, 0, 0, 1.0f), 1);
  EXPECT_EQ(PixelsOf(destination), Placed(4, 4, kGround, pixels, 2, 2, 2, 2, kKey));

  // Equal sizes: 100 without the pulse, skipping the source's key.
  FillPixels(destination, kGround);
  EXPECT_EQ(BlendSurfaceRect(source, destination, 0, 0, 2, 2, 0, 0, 2, 2, 1, 0, 1.0f), 1);
  EXPECT_EQ(PixelsOf(destination), Placed(4, 4, kGround, Blended(pixels, kGround, 100, kKey), 2, 2, 0, 0));

  // Stretched: 125 through either blend path, the same pixels; the source's keyed pixels stay
  // see-through.
  const Pixels doubled = {A, A, 0, 0, A, A, 0, 0, 0, 0, B, B, 0, 0, B, B};
  for (const int vector : {0, 1}) {
    g_mmxAvailable = vector;
    FillPixels(destination, kGround);
    EXPECT_EQ(BlendSurfaceRect(source, destination, 0, 0, 4, 4, 0, 0, 2, 2, 1, 0, 1.0f), 1);
    EXPECT_EQ(PixelsOf(destination), Blended(doubled, kGround, 125, 0)) << vector;
  }
  g_mmxAvailable = 0;

  // The pulse: kSurfacePulseStep / speed a call, up past 254 (held at 255), down to 100.
  g_surfacePulseLevel = 250.0f;
  g_surfacePulseRising = 1;
  FillPixels(destination, kGround);
  EXPECT_EQ(BlendSurfaceRect(source, destination, 0, 0, 2, 2, 0, 0, 2, 2, 1, 1, 0.5f), 1);
  EXPECT_FLOAT_EQ(g_surfacePulseLevel, 255.0f);
  EXPECT_EQ(g_surfacePulseRising, 0);
  EXPECT_EQ(PixelsOf(destination), Placed(4, 4, kGround, Blended(pixels, kGround, 255, kKey), 2, 2, 0, 0));
  g_surfacePulseLevel = 103.0f;
  BlendSurfaceRect(source, destination, 0, 0, 2, 2, 0, 0, 2, 2, 0, 1, 1.0f);
  EXPECT_FLOAT_EQ(g_surfacePulseLevel, 100.0f);
  EXPECT_EQ(g_surfacePulseRising, 1);
  // A speed of zero or below, or one so slow that the step is below the minimum, holds the level.
  for (const float speed : {0.0f, -2.0f, 1e6f}) {
    BlendSurfaceRect(source, destination, 0, 0, 2, 2, 0, 0, 2, 2, 0, 1, speed);
    EXPECT_FLOAT_EQ(g_surfacePulseLevel, 100.0f) << speed;
  }
  EXPECT_EQ(BlendSurfaceRect(nullptr, destination, 0, 0, 2, 2, 0, 0, 2, 2, 1, 0, 1.0f), 0);
  EXPECT_EQ(BlendSurfaceRect(source, destination, 0, 0, 0, 2, 0, 0, 2, 2, 1, 0, 1.0f), 0);
  HostReleaseSurface(source);
  HostReleaseSurface(destination);
}

TEST(Blitters, DrawSpriteScaledClippedCutsTheSourceWithTheDestination) {
  struct Case {
    const char* name;
    HostRect clip, source, destination;
    Pixels expected;  // the 6 x 1 destination row
  };
  const uint16_t g = kGround;
  const Case cases[] = {
      {"half off the clip's left", {0, 0, 6, 1}, {0, 0, 4, 1}, {-2, 0, 2, 1}, {C, D, g, g, g, g}},
      {"half off the clip's right", {0, 0, 6, 1}, {0, 0, 4, 1}, {4, 0, 8, 1}, {g, g, g, g, A, B}},
      {"an inner clip", {2, 0, 4, 1}, {0, 0, 4, 1}, {1, 0, 5, 1}, {g, g, B, C, g, g}},
      {"doubled, cut by half the amount", {0, 0, 6, 1}, {0, 0, 4, 1}, {-4, 0, 4, 1}, {C, C, D, D, g, g}},
      // 3 source pixels over 2: the 1-pixel cut moves the source edge by 1.5, truncated to 1.
      {"ratio 1.5 truncated", {1, 0, 6, 1}, {0, 0, 3, 1}, {0, 0, 2, 1}, {g, C, g, g, g, g}},
      {"wholly outside", {0, 0, 6, 1}, {0, 0, 4, 1}, {6, 0, 10, 1}, {g, g, g, g, g, g}},
      {"empty destination", {0, 0, 6, 1}, {0, 0, 4, 1}, {2, 0, 2, 1}, {g, g, g, g, g, g}},
      {"empty clip", {3, 0, 3, 1}, {0, 0, 4, 1}, {0, 0, 4, 1}, {g, g, g, g, g, g}},
  };
  CHeadlessDisplay display;
  CTestSprite sprite(4, 1, {A, B, C, D});
  for (const Case& c : cases) {
    HostSurface* destination = MakeFilled(6, 1);
    EXPECT_EQ(DrawSpriteScaledClipped(&sprite.sprite, destination, c.clip.left, c.clip.top, c.clip.right,
                                      c.clip.bottom, c.source.left, c.source.top, c.source.right,
                                      c.source.bottom, c.destination.left, c.destination.top,
                                      c.destination.right, c.destination.bottom, 0),
              1)
        << c.name;
    EXPECT_EQ(PixelsOf(destination), c.expected) << c.name;
    HostReleaseSurface(destination);
  }
}

TEST(Blitters, ScaledAndClippedDrawsCutAtTheTopAndBottomAndBlend) {
  CHeadlessDisplay display;
  // A 2 x 4 frame drawn at its size from y = -1 into a clip of rows 0..2: rows 1 and 2 remain.
  CTestSprite sprite(2, 4, {A, B, C, D, E, F, G, H}, 0, -1);
  HostSurface* destination = MakeFilled(2, 4);
  EXPECT_EQ(DrawSpriteClipped(&sprite.sprite, destination, 0, 0, 2, 2, 0, 1), 1);
  EXPECT_EQ(PixelsOf(destination), Placed(2, 4, kGround, Blended({C, D, E, F}, kGround, 140, 0), 2, 2, 0, 0));

  // Scaled into a rectangle: 2 x 4 doubled to 4 x 8 at (-1, -1), clipped to the 2 x 4 surface.
  FillPixels(destination, kGround);
  sprite.sprite.x = -1;
  EXPECT_EQ(DrawSpriteScaledInRect(&sprite.sprite, destination, 4, 8, 0, 0, 2, 4, 0), 1);
  EXPECT_EQ(PixelsOf(destination), (Pixels{A, B, C, D, C, D, E, F}));
  HostReleaseSurface(destination);
}

TEST(Blitters, DrawSpriteClippedWrapsRowsPastTheClipBottomToTheClipTop) {
  CHeadlessDisplay display(640, 480);
  const Pixels rows = {A, B, C, D, E, F, G, H, I, kKey};
  CTestSprite sprite(1, 10, rows, 5, 196);
  FillPixels(g_backBuffer, kGround);
  // The clip bottom (200) is excluded: rows 0..3 land on 196..199, rows 4..9 on 100..105.
  HostSurface* ignored = MakeFilled(2, 2);
  EXPECT_EQ(DrawSpriteClipped(&sprite.sprite, ignored, 0, 100, 640, 200, 1, 1), 1);
  EXPECT_EQ(PixelAt(ignored, 0, 0), kGround);
  for (int r = 0; r < 4; ++r) EXPECT_EQ(PixelAt(g_backBuffer, 5, 196 + r), rows[r]) << r;
  for (int r = 4; r < 9; ++r) EXPECT_EQ(PixelAt(g_backBuffer, 5, 100 + r - 4), rows[r]) << r;
  EXPECT_EQ(PixelAt(g_backBuffer, 5, 105), kGround);  // the key row
  EXPECT_EQ(PixelAt(g_backBuffer, 5, 200), kGround);
  EXPECT_EQ(PixelAt(g_backBuffer, 5, 106), kGround);
  EXPECT_EQ(PixelAt(g_backBuffer, 5, 99), kGround);

  // Ending exactly on the clip bottom, the frame is drawn whole in place.
  FillPixels(g_backBuffer, kGround);
  sprite.sprite.y = 190;
  EXPECT_EQ(DrawSpriteClipped(&sprite.sprite, ignored, 0, 100, 640, 200, 1, 0), 1);
  for (int r = 0; r < 9; ++r) EXPECT_EQ(PixelAt(g_backBuffer, 5, 190 + r), rows[r]) << r;
  EXPECT_EQ(PixelAt(g_backBuffer, 5, 100), kGround);
  HostReleaseSurface(ignored);
}

TEST(Blitters, CopyPixelsKeyedFollowsItsKindAndTypeTable) {
  constexpr uint16_t K = 0x0000;  // the copy's key
  constexpr uint16_t V = 0xABCD;  // the value kind 0 writes
  // Dark pixels get 960 more: 0x0005, 0x0140 and 0x1000 are dark; 0x0006 (low bits), 0x0180
  // (bits 6..11), 0x2800 (bit 11 is among bits 6..11) and 0x3000 (too large) are not.
  const Pixels source = {0x0005, 0x0006, 0x0140, 0x0180, 0x1000, 0x2800, 0x3000, K, A, B, K, C, D, K, E, F};
  // The key itself (0) counts as dark where a kind copies it.
  const Pixels lightened = {0x0005 + 960,
                            0x0006,
                            0x0140 + 960,
                            0x0180,
                            0x1000 + 960,
                            0x2800,
                            0x3000,
                            960,
                            A,
                            B,
                            960,
                            C,
                            D,
                            960,
                            E,
                            F};
  const Pixels target = {K, 1, K, 1, K, 1, K, 1, 1, K, 1, K, K, K, 1, 1};
  auto where = [&](const Pixels& from, bool takeKeyed) {
    Pixels out = target;
    for (size_t i = 0; i < out.size(); ++i)
      if ((target[i] == K) == takeKeyed) out[i] = from[i];
    return out;
  };
  Pixels values = target;
  for (size_t i = 0; i < values.size(); ++i)
    if (source[i] != K) values[i] = V;
  struct Case {
    const char* name;
    int kind, type;
    Pixels expected;
  };
  const Case cases[] = {
      {"kind 1 type 1: onto key pixels", 1, 1, where(source, true)},
      {"kind 1 type 2: onto key pixels, dark ones lightened", 1, 2, where(lightened, true)},
      {"kind 2 type 1: onto other pixels", 2, 1, where(source, false)},
      {"kind 2 type 2: onto other pixels, dark ones lightened", 2, 2, where(lightened, false)},
      {"kind 0 type 3: the value where the source is not the key", 0, 3, values},
      {"kind 1 type 3: no rule", 1, 3, target},
      {"kind 0 type 1: no rule", 0, 1, target},
  };
  CHeadlessDisplay display;
  HostSurface* from = MakeSurface(4, 4);
  for (int i = 0; i < 16; ++i) SetPixel(from, i % 4, i / 4, source[i]);
  for (const Case& c : cases) {
    HostSurface* to = MakeSurface(4, 4);
    for (int i = 0; i < 16; ++i) SetPixel(to, i % 4, i / 4, target[i]);
    EXPECT_EQ(CopyPixelsKeyed(from, to, 0, 0, 0, 0, 0, 0, 4, 4, K, c.type, c.kind, V, 0), 1) << c.name;
    EXPECT_EQ(PixelsOf(to), c.expected) << c.name;
    HostReleaseSurface(to);
  }

  // The plain copy takes whole rows without a key, also clipped to both surfaces.
  HostSurface* to = MakeFilled(4, 4);
  EXPECT_EQ(CopyPixelsKeyed(from, to, 2, 1, 0, 0, 1, -1, 9, 9, K, 1, 1, V, 1), 1);
  Pixels shifted(16, kGround);
  for (int y = 0; y < 4; ++y)
    for (int x = 1; x < 4; ++x)
      if (x + 1 < 4 && y + 2 < 4) shifted[y * 4 + x] = source[(y + 2) * 4 + x + 1];
  EXPECT_EQ(PixelsOf(to), shifted);
  EXPECT_EQ(CopyPixelsKeyed(nullptr, to, 0, 0, 0, 0, 0, 0, 4, 4, K, 1, 1, V, 0), 0);
  HostReleaseSurface(to);
  HostReleaseSurface(from);
}

TEST(Blitters, CopyPixelsKeyedKeepsToTheBackBufferAtEveryDisplaySize) {
  const int sizes[3][2] = {{640, 480}, {800, 600}, {1024, 768}};
  for (const auto& size : sizes) {
    const int w = size[0], h = size[1];
    CHeadlessDisplay display(w, h);
    FillRandom(g_backBuffer, static_cast<uint32_t>(w));
    const int corners[][2] = {{-10, -10},       {w - 10, -6},   {-6, h - 10},
                              {w - 10, h - 10}, {w / 2, h / 2}, {w + 5, 0}};
    for (const auto& corner : corners) {
      // From the back buffer, as the pointer's lens does, into a 20 x 20 surface of key pixels.
      HostSurface* lens = MakeSurface(20, 20);
      EXPECT_EQ(CopyPixelsKeyed(g_backBuffer, lens, corner[0], corner[1], 0, 0, 0, 0, 20, 20, 0, 1, 1, 0, 0),
                1);
      // And back into the back buffer at the same place, plainly.
      HostSurface* patch = MakeFilled(20, 20, A);
      const Pixels before = PixelsOf(g_backBuffer);
      EXPECT_EQ(CopyPixelsKeyed(patch, g_backBuffer, 0, 0, 0, 0, corner[0], corner[1], corner[0] + 20,
                                corner[1] + 20, 0, 1, 1, 0, 1),
                1);
      const Pixels after = PixelsOf(g_backBuffer);
      for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 20; ++x) {
          const int bx = corner[0] + x, by = corner[1] + y;
          const bool inside = bx >= 0 && by >= 0 && bx < w && by < h;
          const uint16_t expected = inside ? before[static_cast<size_t>(by) * w + bx] : 0;
          ASSERT_EQ(PixelAt(lens, x, y), expected) << w << " at " << corner[0] << "," << corner[1];
          if (inside) {
            ASSERT_EQ(after[static_cast<size_t>(by) * w + bx], A);
          }
        }
      }
      int changed = 0;
      for (size_t i = 0; i < after.size(); ++i) changed += after[i] != before[i];
      int insideCount = 0;
      for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) {
          const int bx = corner[0] + x, by = corner[1] + y;
          insideCount +=
              bx >= 0 && by >= 0 && bx < w && by < h && before[static_cast<size_t>(by) * w + bx] != A;
        }
      EXPECT_EQ(changed, insideCount);
      HostReleaseSurface(lens);
      HostReleaseSurface(patch);
    }
  }
}

TEST(Blitters, RotateSpriteFrameTurnsClockwiseAboutTheCentre) {
  CHeadlessDisplay display;
  BuildSinCosTables();
  const Pixels square = {A, B, C, D, E, F, G, H, I};
  struct Case {
    int angle;
    Pixels expected;
  };
  const Case cases[] = {
      {0, square},
      {360, square},
      {-360, square},
      {720, square},
      {90, {G, D, A, H, E, B, I, F, C}},
      {-270, {G, D, A, H, E, B, I, F, C}},
      {180, {I, H, G, F, E, D, C, B, A}},
      {270, {C, F, I, B, E, H, A, D, G}},
      {-90, {C, F, I, B, E, H, A, D, G}},
  };
  for (const Case& c : cases) {
    CTestSprite sprite(3, 3, square);
    sprite.sprite.flags &= ~kSpriteVisible;  // rotation builds frames: it draws invisible sprites too
    HostSurface* destination = MakeFilled(3, 3);
    EXPECT_EQ(RotateSpriteFrame(&sprite.sprite, destination, c.angle, -1, -1), 1) << c.angle;
    EXPECT_EQ(PixelsOf(destination), c.expected) << c.angle;
    HostReleaseSurface(destination);
  }

  // A wide frame at 0 is copied as it is, from the destination's corner.
  CTestSprite wide(3, 2, {A, B, C, D, E, F});
  HostSurface* destination = MakeFilled(4, 3);
  EXPECT_EQ(RotateSpriteFrame(&wide.sprite, destination, 0, -1, -1), 1);
  EXPECT_EQ(PixelsOf(destination), Placed(4, 3, kGround, {A, B, C, D, E, F}, 3, 2, 0, 0));
  HostReleaseSurface(destination);
  EXPECT_EQ(RotateSpriteFrame(nullptr, destination, 0, 0, 0), 0);
}

TEST(Blitters, RotateSpriteFrameKeepsToASmallDestination) {
  CHeadlessDisplay display;
  BuildSinCosTables();
  CTestSprite sprite(6, 6, Pixels(36, A));
  for (int i = 0; i < 36; ++i) SetPixel(sprite.sprite.frames[0], i % 6, i / 6, static_cast<uint16_t>(i + 1));
  for (const int angle : {30, 45, 90, 200, 330}) {
    // The turned box is larger than 2 x 2; an even width leaves no row padding for a stray write
    // to hide in, so the sanitizer sees any pixel written outside.
    HostSurface* big = MakeFilled(16, 16);
    HostSurface* small = MakeFilled(2, 2);
    EXPECT_EQ(RotateSpriteFrame(&sprite.sprite, big, angle, -1, -1), 1);
    EXPECT_EQ(RotateSpriteFrame(&sprite.sprite, small, angle, -1, -1), 1);
    for (int y = 0; y < 2; ++y)
      for (int x = 0; x < 2; ++x) EXPECT_EQ(PixelAt(small, x, y), PixelAt(big, x, y)) << angle;
    HostReleaseSurface(big);
    HostReleaseSurface(small);
  }
}

TEST(Blitters, RotateSpriteFrameIntoTheBackBufferAtEveryDisplaySize) {
  const int sizes[3][2] = {{640, 480}, {800, 600}, {1024, 768}};
  for (const auto& size : sizes) {
    const int w = size[0], h = size[1];
    CHeadlessDisplay display(w, h);
    BuildSinCosTables();
    // A frame larger than the display, turned half round about its middle: the destination shows
    // its far corner first, clipped to the back buffer.
    const int fw = w + 10, fh = h + 6;
    Sprite sprite;
    ASSERT_EQ(CreateSprite(&sprite, 0, 0, fw, fh, 1, kSpriteVisible, kMemorySystem, kKey, 16), 1);
    FillRandom(sprite.frames[0], static_cast<uint32_t>(w));
    FillPixels(g_backBuffer, kGround);
    EXPECT_EQ(RotateSpriteFrame(&sprite, g_backBuffer, 180, -1, -1), 1);
    const int samples[][2] = {{0, 0}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}, {w / 3, h / 2}};
    for (const auto& p : samples) {
      EXPECT_EQ(PixelAt(g_backBuffer, p[0], p[1]), PixelAt(sprite.frames[0], fw - 1 - p[0], fh - 1 - p[1]))
          << w << " at " << p[0] << "," << p[1];
    }
    // At 0 the frame's top-left corner fills the back buffer.
    EXPECT_EQ(RotateSpriteFrame(&sprite, g_backBuffer, 0, -1, -1), 1);
    EXPECT_EQ(PixelsOf(g_backBuffer)[static_cast<size_t>(h - 1) * w + w - 1],
              PixelAt(sprite.frames[0], w - 1, h - 1));
    ReleaseSprite(&sprite);
  }
}
