/*
 * Tests sprite instances, which keep their own position, size, sequence and counter while sharing
 * one template sprite, together with the overlap tests and the tile variant rules.
 * RestartSpriteInstance moves an instance's counter, and PrepareSpriteInstance then writes its
 * frame and position into the template, so the template shows whichever instance was prepared
 * last. The step size depends on the global g_frameRate, which the fixture saves and restores
 * around each test.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <vector>

#include "Display.h"
#include "GameFlow.h"
#include "TestFixtures.h"
#include "Sprite.h"
#include "SpriteFixtureSupport.h"
#include "SpriteInstance.h"

namespace {

// Only place and size are set, which is what the overlap tests need. The sprite has no frames, so
// there is nothing to release.
Sprite BoxSprite(int x, int y, int width, int height) {
  Sprite sprite{};
  sprite.x = x;
  sprite.y = y;
  sprite.width = width;
  sprite.height = height;
  return sprite;
}

// The alpha blend of one RGB565 pixel: each channel D + floor((S - D) x a / 256).
uint16_t Blend(uint16_t source, uint16_t destination, int alpha) {
  auto channel = [&](int shift, int mask) {
    const int s = (source >> shift) & mask, d = (destination >> shift) & mask;
    return (d + (((s - d) * alpha) >> 8)) << shift;
  };
  return static_cast<uint16_t>(channel(11, 0x1F) | channel(5, 0x3F) | channel(0, 0x1F));
}

class SpriteInstanceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(display_.ok());
    // Saved before anything can change it, since the rate is global and would otherwise carry over
    // into later tests.
    savedRate_ = g_frameRate;
    ASSERT_TRUE(MakeFilledSprite(&tile_, 2, 2, 12));
    // The counter indexes these lists, not the frames themselves: counter 2 shows frame 2 in the
    // plain list and frame 5 in the mirrored one.
    const int plain[] = {0, 1, 2, 1}, mirrored[] = {3, 4, 5, 4};
    ASSERT_TRUE(SetSpriteSequence(&tile_, 0, 4, plain));
    ASSERT_TRUE(SetSpriteSequence(&tile_, 1, 4, mirrored));
  }
  // gtest runs this even when SetUp fails early. The tile is then still zeroed and the saved rate
  // still has its default of 60.
  void TearDown() override {
    ReleaseSprite(&tile_);
    g_frameRate = savedRate_;
  }
  // Runs the owner's frame: the animation step, then the template loaded for drawing.
  int StepAndPrepare(SpriteInstance* instance) {
    // Stepping comes first, so the returned frame already includes this frame's step. The instance
    // must be bound, because its template is read without a check.
    RestartSpriteInstance(instance, 0);
    PrepareSpriteInstance(instance);
    return instance->templateSprite->frame;
  }

  CHeadlessDisplay display_{64, 48};
  float savedRate_ = 60.0f;
  Sprite tile_{};
  SpriteInstance instance_{};
};

}  // namespace

// The pointer's 10 x 10 box against the rectangle (100, 100, 50, 50): the three tests agree on
// every case in both argument orders, and boxes that only touch do not hit.
TEST(HitTestTest, ThreeTestsAgreeThatTouchingIsNoHit) {
  struct Case {
    const char* name;
    int x, y;
    int hit;
  };
  // The edges are half-open. A pointer at x = 91 covers 91 to 100 and shares column 100 with the
  // rectangle; at x = 90 it ends at 99 and only touches. On the far side 149 is the rectangle's
  // last column, so 150 misses.
  const Case cases[] = {
      {"inside", 120, 120, 1},
      {"1 px over left", 91, 120, 1},
      {"1 px over right", 149, 120, 1},
      {"1 px over top", 120, 91, 1},
      {"1 px over bottom", 120, 149, 1},
      {"1 px corner", 91, 91, 1},
      {"touching left", 90, 120, 0},
      {"touching right", 150, 120, 0},
      {"touching top", 120, 90, 0},
      {"touching bottom", 120, 150, 0},
      {"touching corner", 150, 150, 0},
      {"left", 89, 120, 0},
      {"right", 151, 120, 0},
      {"above", 120, 89, 0},
      {"below", 120, 151, 0},
  };
  const Sprite rect = BoxSprite(100, 100, 50, 50);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Sprite pointer = BoxSprite(c.x, c.y, 10, 10);
    // Comparing with 0 first accepts whatever nonzero value a test returns for a hit.
    EXPECT_EQ(RectsOverlap(c.x, c.y, 10, 10, 100, 100, 50, 50) != 0, c.hit);
    EXPECT_EQ(RectsOverlap(100, 100, 50, 50, c.x, c.y, 10, 10) != 0, c.hit);
    EXPECT_EQ(SpriteInRect(&pointer, 100, 100, 50, 50) != 0, c.hit);
    EXPECT_EQ(SpriteInRect(&rect, c.x, c.y, 10, 10) != 0, c.hit);
    EXPECT_EQ(SpritesOverlap(&pointer, &rect) != 0, c.hit);
    EXPECT_EQ(SpritesOverlap(&rect, &pointer) != 0, c.hit);
  }
}

TEST(HitTestTest, SizeCountsEmptyRectanglesMeetNothingAndFarEdgesDoNotOverflow) {
  // A 35 x 30 button tested against the pointer box at its bottom-right corner: the button's
  // corner is outside that box, its size reaches it.
  const Sprite button = BoxSprite(200, 100, 35, 30);
  EXPECT_NE(SpriteInRect(&button, 230, 125, 10, 10), 0);

  // The corner lies well inside the other rectangle, so only the zero width, and below it the
  // negative height, can make these miss.
  EXPECT_EQ(RectsOverlap(120, 120, 0, 10, 100, 100, 50, 50), 0);
  EXPECT_EQ(RectsOverlap(100, 100, 50, 50, 120, 120, 10, -5), 0);
  const Sprite empty = BoxSprite(120, 120, 0, 0);
  EXPECT_EQ(SpriteInRect(&empty, 100, 100, 50, 50), 0);
  EXPECT_EQ(SpriteInRect(nullptr, 100, 100, 50, 50), 0);
  EXPECT_EQ(SpritesOverlap(&button, nullptr), 0);

  // The far edge, INT_MAX - 5 + INT_MAX, doesn't fit in an int. A sum that wrapped to a negative
  // number would turn this hit into a miss.
  EXPECT_NE(RectsOverlap(INT_MAX - 5, 0, INT_MAX, 10, INT_MAX - 1, 5, 10, 10), 0);
  // The first box ends exactly at INT_MAX, where the second starts, so they only touch.
  EXPECT_EQ(RectsOverlap(INT_MAX - 5, 0, 5, 10, INT_MAX, 0, INT_MAX, 10), 0);
  // INT_MIN + INT_MAX is -1, so this box ends just short of 0.
  EXPECT_EQ(RectsOverlap(INT_MIN, INT_MIN, INT_MAX, INT_MAX, 0, 0, 10, 10), 0);
}

TEST_F(SpriteInstanceTest, InitBindsTheTemplateAndLeavesTheOwnersWords) {
  // Init must clear the counter, frame id and carry, and take the size from the template. The
  // owner's fields set here have to come through unchanged.
  instance_.frameCounter = 7;
  instance_.frameId = 3;
  instance_.ownerA = 11;
  instance_.cellState = 6;
  instance_.pose = 7;
  instance_.stepCarry = 0.5f;
  InitSpriteInstance(&tile_, &instance_);
  EXPECT_EQ(instance_.templateSprite, &tile_);
  EXPECT_EQ(instance_.width, 2);
  EXPECT_EQ(instance_.height, 2);
  EXPECT_EQ(instance_.frameId, 0);
  EXPECT_EQ(instance_.frameCounter, 0);
  EXPECT_EQ(instance_.stepCarry, 0.0f);
  EXPECT_EQ(instance_.ownerA, 11);
  EXPECT_EQ(instance_.cellState, 6);
  EXPECT_EQ(instance_.pose, 7);
}

// The step runs at speed + stepValue x rate steps per second, whatever the frame rate: one second
// of frames gives the same number of steps at 30, 60 and 1000 frames per second.
TEST_F(SpriteInstanceTest, AnimationStepsPerSecondAtAnyFrameRate) {
  Sprite strip{};
  ASSERT_TRUE(MakeFilledSprite(&strip, 2, 2, 16));  // no sequences: the frames in order
  strip.rate = 3.0f;
  struct Case {
    float speed;
    int stepValue;
    float frameRate;
    int seconds;
    int counter;
  };
  // The counter wraps at the strip's 16 frames: speed 4 for 5 seconds makes 20 steps and ends at
  // 4, and speed -1 goes from 0 back to 15. Speed 2 with step value 2 and rate 3 makes 2 + 2 x 3 =
  // 8 steps.
  const Case cases[] = {
      {6.0f, 0, 30.0f, 1, 6}, {6.0f, 0, 60.0f, 1, 6},  {6.0f, 0, 1000.0f, 1, 6}, {0.0f, 3, 60.0f, 1, 9},
      {0.0f, 0, 60.0f, 2, 0}, {2.0f, 2, 144.0f, 1, 8}, {4.0f, 0, 60.0f, 5, 4},   {-1.0f, 0, 60.0f, 1, 15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.speed << " + " << c.stepValue << " x 3 at " << c.frameRate);
    SpriteInstance instance{};
    InitSpriteInstance(&strip, &instance);
    instance.animationSpeed = c.speed;
    instance.stepValue = c.stepValue;
    g_frameRate = c.frameRate;
    // The surface count must not change, as stepping and preparing run each frame and may not
    // create surfaces.
    const int live = HostLiveSurfaceCount();
    const int frames = static_cast<int>(c.frameRate) * c.seconds;
    // At speed 6 and 60 frames per second a frame adds a tenth of a step, so the fractions have to
    // carry over between frames. The exact counts also mean that rounding in that sum may not lose
    // a step.
    for (int i = 0; i < frames; ++i) StepAndPrepare(&instance);
    EXPECT_EQ(instance.frameCounter, c.counter);
    EXPECT_EQ(strip.frame, c.counter);
    EXPECT_EQ(HostLiveSurfaceCount(), live);
  }
  ReleaseSprite(&strip);
}

TEST_F(SpriteInstanceTest, TheVariantSelectsTheSequenceAndAMissingOneFallsBackToThePlainTile) {
  g_frameRate = 10.0f;
  InitSpriteInstance(&tile_, &instance_);
  instance_.animationSpeed = 10.0f;  // one step a frame
  instance_.x = 5;
  instance_.y = 7;
  SetSpriteInstanceFrame(&instance_, 1);
  std::vector<int> shown;
  for (int i = 0; i < 5; ++i) shown.push_back(StepAndPrepare(&instance_));
  // The counter steps before it is shown, so the run starts at position 1 of the mirrored list: 1,
  // 2, 3, 0, 1 gives frames 4, 5, 4, 3, 4.
  EXPECT_EQ(shown, (std::vector<int>{4, 5, 4, 3, 4}));
  EXPECT_EQ(tile_.x, 5);
  EXPECT_EQ(tile_.y, 7);

  // A tile set without the mirrored animations (only sequence 0), or a stale id.
  for (int id : {2, 9, -1}) {
    SetSpriteInstanceFrame(&instance_, id);
    // Position 1 is frame 1 in the plain list but 4 in the mirrored one, so the result tells which
    // sequence was used.
    instance_.frameCounter = 1;
    PrepareSpriteInstance(&instance_);
    EXPECT_EQ(tile_.frame, 1) << id;
  }
}

TEST_F(SpriteInstanceTest, ACounterHeldAtZeroShowsTheFirstFrameOfTheSequenceEveryFrame) {
  g_frameRate = 60.0f;
  InitSpriteInstance(&tile_, &instance_);
  instance_.animationSpeed = 30.0f;
  SetSpriteInstanceFrame(&instance_, 1);
  for (int i = 0; i < 10; ++i) {
    // The owner resets the counter itself and prepares without stepping. Prepare must not advance
    // the animation, or the frame would move off 3, the first of the mirrored list.
    instance_.frameCounter = 0;
    PrepareSpriteInstance(&instance_);
    EXPECT_EQ(tile_.frame, 3);
  }
}

TEST_F(SpriteInstanceTest, ModeOneStartsTheNewAnimationAtTheOwnersPosition) {
  g_frameRate = 60.0f;
  InitSpriteInstance(&tile_, &instance_);
  instance_.animationSpeed = 45.0f;
  RestartSpriteInstance(&instance_, 0);  // leaves a carry of 0.75
  SetSpriteInstanceFrame(&instance_, 1);
  instance_.sequencePosition = 6;  // wraps to 2 in a list of 4
  RestartSpriteInstance(&instance_, 1);
  EXPECT_EQ(instance_.frameCounter, 2);
  // A leftover 0.75 plus the next frame's 0.75 would make the new animation step one frame too
  // soon.
  EXPECT_EQ(instance_.stepCarry, 0.0f);
  PrepareSpriteInstance(&instance_);
  EXPECT_EQ(tile_.frame, 5);
}

// Refresh stretches the frame to width x height: colour-keyed with flag 1, translucent with flag 0.
TEST_F(SpriteInstanceTest, RefreshDrawsTheFrameAtTheInstanceSize) {
  const uint16_t background = 0x39E7, colour = FixtureColour(0);
  // The key goes in the bottom-right pixel of the 2 x 2 frame, so the stretched hole has a known
  // corner in both drawing modes.
  SetPixel(tile_.frames[0], 1, 1, kFixtureKey);
  InitSpriteInstance(&tile_, &instance_);
  instance_.x = 10;
  instance_.y = 5;
  instance_.width = 4;
  instance_.height = 4;
  for (int flag : {1, 0}) {
    SCOPED_TRACE(flag);
    FillPixels(g_backBuffer, background);
    RefreshSpriteInstance(&instance_, flag);
    const uint16_t drawn = flag ? colour : Blend(colour, background, kInstanceTranslucentAlpha);
    // The loops reach one pixel past the 4 x 4 area on each side to catch drawing outside it.
    for (int y = 4; y <= 9; ++y) {
      for (int x = 9; x <= 14; ++x) {
        const int inside = x >= 10 && x < 14 && y >= 5 && y < 9;
        const int seeThrough = x >= 12 && y >= 7;  // the key pixel, stretched to 2 x 2
        EXPECT_EQ(PixelAt(g_backBuffer, x, y), inside && !seeThrough ? drawn : background) << x << "," << y;
      }
    }
  }
  // Off the edge: clipped, nothing outside the back buffer.
  instance_.x = 62;
  // Only the top-left 2 x 2 pixels remain on the 64 x 48 buffer. They all come from frame pixel
  // (0, 0), so the last pixel on screen has the plain colour.
  instance_.y = 46;
  RefreshSpriteInstance(&instance_, 1);
  EXPECT_EQ(PixelAt(g_backBuffer, 63, 47), colour);
}

TEST_F(SpriteInstanceTest, ACopyIsTheSourceByteForByteAndDrawsTheSame) {
  SpriteInstance source;
  // Filling the whole record with a pattern gives the fields that init leaves alone, and any
  // padding, a nonzero value, so a copy that skips bytes fails the comparison.
  std::memset(&source, 0x5A, sizeof(source));
  InitSpriteInstance(&tile_, &source);
  source.frameCounter = 2;
  source.x = 3;
  source.y = 4;
  SpriteInstance destination{};
  CopySpriteInstance(&source, &destination);
  EXPECT_EQ(std::memcmp(&source, &destination, sizeof(SpriteInstance)), 0);
  PrepareSpriteInstance(&source);
  // Both instances write to the same template, so the first result has to be saved before the
  // second one is prepared.
  const Sprite fromSource = tile_;
  // Cleared so that the values checked below must come from the copy and not from the earlier
  // prepare.
  tile_.frame = tile_.x = tile_.y = 0;
  PrepareSpriteInstance(&destination);
  EXPECT_EQ(tile_.frame, fromSource.frame);
  EXPECT_EQ(tile_.x, fromSource.x);
  EXPECT_EQ(tile_.y, fromSource.y);
}

// g_cellSprites starts zero-filled: an instance that was never bound is left alone.
TEST_F(SpriteInstanceTest, AnUnboundInstanceIsHarmless) {
  FillPixels(g_backBuffer, 0x1234);
  const std::vector<uint16_t> before = PixelsOf(g_backBuffer);
  SpriteInstance unbound{};
  // Speed and size are nonzero, so an instance without a template would step or draw if the calls
  // didn't check for it.
  unbound.animationSpeed = 10.0f;
  unbound.width = unbound.height = 8;
  const SpriteInstance copy = unbound;
  RestartSpriteInstance(&unbound, 0);
  RestartSpriteInstance(&unbound, 1);
  PrepareSpriteInstance(&unbound);
  RefreshSpriteInstance(&unbound, 1);
  RefreshSpriteInstance(&unbound, 0);
  EXPECT_EQ(std::memcmp(&unbound, &copy, sizeof(SpriteInstance)), 0);
  EXPECT_EQ(PixelsOf(g_backBuffer), before);
  RestartSpriteInstance(nullptr, 0);
  PrepareSpriteInstance(nullptr);
  RefreshSpriteInstance(nullptr, 1);
  CopySpriteInstance(nullptr, &unbound);
  InitSpriteInstance(nullptr, &unbound);
  // The size of 8 set above is gone after the two calls with a null source.
  EXPECT_EQ(unbound.width, 0);

  // A template with no frames at all.
  Sprite empty{};
  InitSpriteInstance(&empty, &unbound);
  // With a frame count of 0 there is nothing to wrap the counter against, so stepping and
  // preparing must cope without dividing by it.
  RestartSpriteInstance(&unbound, 0);
  PrepareSpriteInstance(&unbound);
  EXPECT_EQ(empty.frame, 0);
}

TEST(TileVariantTest, ContinuationMirrorsAcrossTheEdgeAndRejectsWhatItDoesNotKnow) {
  struct Case {
    int direction, tile, expected;
  };
  // Direction 4 swaps 0 with 1 and 2 with 3; direction 1 swaps 0 with 3 and 1 with 2. Other
  // directions, and tiles outside 0 to 3, give 0.
  const Case cases[] = {
      {4, 0, 1}, {4, 1, 0}, {4, 2, 3}, {4, 3, 2}, {1, 0, 3},  {1, 1, 2},  {1, 2, 1},       {1, 3, 0},
      {2, 1, 0}, {3, 1, 0}, {0, 1, 0}, {4, 4, 0}, {4, -1, 0}, {1, 36, 0}, {1, INT_MIN, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ContinuationTile(c.direction, c.tile), c.expected) << c.direction << " " << c.tile;
}

// Placed tiles agree with a block continued from 0 at the top-left cell, negative cells too.
TEST(TileVariantTest, PlacedVariantsLineUpWithContinuedOnes) {
  EXPECT_EQ(PlacedTileVariant(0, 0), 0);
  for (int row = -3; row <= 3; ++row) {
    for (int column = -3; column <= 3; ++column) {
      SCOPED_TRACE(testing::Message() << row << "," << column);
      const int here = PlacedTileVariant(row, column);
      // In C++ -3 % 2 is -1, so a variant taken from a plain remainder could turn negative in
      // these cells.
      EXPECT_GE(here, 0);
      EXPECT_LT(here, kTileVariantCount);
      // One column right must match direction 4 and one row down direction 1. From 0 at the origin
      // that gives 0, 1 in the first row and 3, 2 in the second, repeating every two cells.
      EXPECT_EQ(PlacedTileVariant(row, column + 1), ContinuationTile(4, here));
      EXPECT_EQ(PlacedTileVariant(row + 1, column), ContinuationTile(1, here));
    }
  }
  // INT_MIN is even and INT_MAX odd, so the extreme cell has the same parity as (0, 1).
  EXPECT_EQ(PlacedTileVariant(INT_MIN, INT_MAX), PlacedTileVariant(0, 1));
}
