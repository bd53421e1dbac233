/*
 * Exercises the particle effect without a window, reading its particles, colour grid and drawn
 * pixels directly. An effect is started by a burst, a pixel table or a picture, moved by the
 * update call that belongs to that start, and then drawn. Particles sit in up to 50 blocks of 50,
 * and cell i * 50 + j of the colour grid belongs to particle j of block i. Random draws are seeded
 * where a check depends on counts or ranges. Frame rate, detail, scale and drawing rectangle are
 * globals, so tests that change them put them back at their end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "BlocksTestSupport.h"
#include "Display.h"
#include "GameFlow.h"
#include "ParticleEffect.h"
#include "Pixels.h"
#include "Random.h"

namespace {

// The key has its top bit clear while the coloured fixture pixels have it set, so no coloured
// pixel can be mistaken for a see-through one.
constexpr uint16_t kKey = 0x00FF;
// Random speeds and lives are drawn in whole steps, so the tests divide by these units and expect
// whole numbers back.
constexpr float kS = kParticleSpeed;
constexpr float kU = kParticleUnit;

// A 20 x 20 frame whose left 12 columns hold colours that name their pixel; the rest is the key.
uint16_t FixtureColour(int x, int y) {
  // Column and row use separate bits, so a wrong colour shows which pixel it came from: x = 3, y =
  // 2 gives 0x8043. The value is never 0, which the colour grid uses for an empty cell.
  return x < 12 ? static_cast<uint16_t>(0x8000 | (y << 5) | x) : kKey;
}

// Holds a one-picture sprite for the length of a test. The destructor releases it even when a
// failed ASSERT leaves the test early. Tests that need a plain colour pass their own colour
// function.
struct SpriteFixture {
  explicit SpriteFixture(int size = 20, uint16_t (*colourAt)(int, int) = FixtureColour) {
    ok = MakeSpriteFixture(&sprite, size, size, kKey, colourAt);
  }
  ~SpriteFixture() { ReleaseSprite(&sprite); }
  Sprite sprite{};
  int ok = 0;
};

// The effect goes away with its pointer, so its blocks are released even when a failed ASSERT
// returns from the middle of a test.
std::unique_ptr<CParticleEffect> MakeEffect() { return std::make_unique<CParticleEffect>(); }

// Reads whole blocks of 50, not just the burst's grid. A count of 400 for a 20 x 20 burst
// therefore also shows that the other 30 particles in each held block are dead. Missing blocks
// count as nothing.
int CountLive(const CParticleEffect& effect) {
  int live = 0;
  for (int b = 0; b < kParticleBlocks; ++b)
    if (effect.Blocks[b])
      for (int k = 0; k < kParticlesPerBlock; ++k) live += effect.Blocks[b][k].Alive != 0;
  return live;
}

// Counts the blocks that are allocated, whether or not their particles live; an ended effect may
// still hold some.
int BlocksHeld(const CParticleEffect& effect) {
  int held = 0;
  for (Particle* block : effect.Blocks) held += block != nullptr;
  return held;
}

// True when value / unit is a whole number in [low, high].
bool WholeUnitsIn(float value, float unit, int low, int high) {
  const float units = value / unit;
  // Float division rarely lands exactly on a whole number, so a thousandth of a unit is allowed
  // before the range is checked on the rounded value.
  const float rounded = std::round(units);
  return std::fabs(units - rounded) < 1e-3f && rounded >= low && rounded <= high;
}

}  // namespace

// The return value tells whether the position may be drawn, not whether the pixel changed: alpha 0
// inside the bounds returns 1 and leaves the pixel as it was. Column 0, row 0 and positions at or
// past the right limits return 0.
TEST(BlendPixel565, BlendsOneChannelSetAndKeepsToItsBounds) {
  struct Case {
    const char* name;
    uint16_t destination, source;
    int alpha, x, y, drawRight;
    int result;
    uint16_t expected;
  };
  // White is 31, 63, 31 in the three channels, and half of that rounded down is 15, 31, 15, which
  // packs to 0x7BEF. Both directions of the blend must land on the same value.
  const Case cases[] = {
      {"white over black at half", 0x0000, 0xFFFF, 128, 3, 3, 8, 1, 0x7BEF},
      {"black over white at half", 0xFFFF, 0x0000, 128, 3, 3, 8, 1, 0x7BEF},
      {"alpha 0 keeps the pixel", 0x1234, 0xFFFF, 0, 3, 3, 8, 1, 0x1234},
      {"a negative alpha keeps the pixel", 0x1234, 0xFFFF, -40, 3, 3, 8, 1, 0x1234},
      {"alpha 255 writes the colour", 0x1234, 0xF00F, 255, 3, 3, 8, 1, 0xF00F},
      {"alpha 300 writes the colour", 0x1234, 0x0F0F, 300, 3, 3, 8, 1, 0x0F0F},
      {"equal colours stay", 0x4A69, 0x4A69, 100, 3, 3, 8, 1, 0x4A69},
      {"column 0 is never written", 0x1234, 0xFFFF, 255, 0, 3, 8, 0, 0x1234},
      {"row 0 is never written", 0x1234, 0xFFFF, 255, 3, 0, 8, 0, 0x1234},
      {"past the pixels' width", 0x1234, 0xFFFF, 255, 6, 3, 8, 0, 0x1234},
      {"past the drawing rectangle", 0x1234, 0xFFFF, 255, 4, 3, 4, 0, 0x1234},
  };
  // The rectangle is shared with other tests. The checks here are EXPECTs, which carry on after a
  // failure, so the restore at the end is reached.
  const HostRect saved = g_drawRect;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The right edge is exclusive: with drawRight 4, column 4 is refused although the pixels are 6
    // wide.
    g_drawRect = HostRect{0, 0, c.drawRight, 8};
    // 6 x 5 pixels in rows of 8, so a write past the width would show in the padding.
    std::vector<uint16_t> pixels(8 * 5, c.destination);
    // The pitch is in bytes: 16 bytes make a row of 8 two-byte pixels, of which only 6 belong to
    // the picture.
    EXPECT_EQ(BlendPixel565(c.x, c.y, c.source, pixels.data(), 16, c.alpha, 6, 5), c.result);
    EXPECT_EQ(pixels[std::min(c.y, 4) * 8 + std::min(c.x, 7)], c.expected);
    for (size_t i = 0; i < pixels.size(); ++i)
      if (i != static_cast<size_t>(c.y * 8 + c.x)) {
        // Every other pixel, padding included, must keep its value; for x = 6 this guards the
        // cells around the padding pixel checked above.
        EXPECT_EQ(pixels[i], c.destination);
      }
  }
  // Without pixels the call has to return 0 before it computes an address.
  EXPECT_EQ(BlendPixel565(3, 3, 0xFFFF, nullptr, 16, 255, 6, 5), 0);
  g_drawRect = saved;
}

// With the opaque-only switch off, key pixels burst too, so all 400 cells live although only 240
// of them have a colour.
TEST(ParticleExplode, RowBurstGivesOneFallingParticlePerPixel) {
  CHeadlessDisplay display;
  SpriteFixture fixture;
  ASSERT_TRUE(fixture.ok);
  SeedGameRandom(7);
  auto effect = MakeEffect();
  // After the sprite come the kind, the density, the grid size, the opaque-only switch, the spread
  // mode and the forced direction in x and y.
  ASSERT_EQ(effect->Explode(&fixture.sprite, 6, 0, 20, 0, 0, 0, 0), 1);
  EXPECT_EQ(effect->Active, 1);
  EXPECT_EQ(effect->Type, 6);
  EXPECT_EQ(effect->FrameSurface, CurrentFrameSurface(&fixture.sprite));
  EXPECT_EQ(BlocksHeld(*effect), 20);
  EXPECT_EQ(CountLive(*effect), 400);
  std::set<int> horizontalSigns;
  for (int i = 0; i < kParticleGrid; ++i) {
    for (int j = 0; j < kParticleGrid; ++j) {
      // The colour grid keeps its full row length whatever the burst's size. Cells that hold the
      // key or lie outside the 20 x 20 burst must read 0.
      const uint16_t expected =
          i < 20 && j < 20 && FixtureColour(j, i) != kKey ? FixtureColour(j, i) : 0;
      ASSERT_EQ(effect->Colours[i * kParticleGrid + j], expected) << i << "," << j;
    }
  }
  for (int i = 0; i < 20; ++i) {
    for (int j = 0; j < 20; ++j) {
      // The block is the pixel's row and the index inside it the column, so X starts as j and Y as
      // i.
      const Particle& p = effect->Blocks[i][j];
      ASSERT_EQ(p.Kind, 6);
      EXPECT_EQ(p.X, static_cast<float>(j));
      EXPECT_EQ(p.Y, static_cast<float>(i));
      // Rows grow downwards, so a positive VY falls; the sideways speed below may take either
      // sign.
      EXPECT_TRUE(WholeUnitsIn(p.VY, kS, 200, 499)) << p.VY;
      EXPECT_TRUE(WholeUnitsIn(std::fabs(p.VX), kS, 0, 199)) << p.VX;
      EXPECT_GE(p.Life, 0.0f);
      EXPECT_LT(p.Life, 99 * kU + g_rowBurstLife);
      EXPECT_EQ(p.Age, 0.0f);
      // A speed of exactly 0 has no side and is left out, so the size check after the loops needs
      // real movement both ways.
      if (p.VX != 0.0f) horizontalSigns.insert(p.VX > 0 ? 1 : -1);
    }
  }
  EXPECT_EQ(horizontalSigns.size(), 2u);
}

TEST(ParticleExplode, OpaqueOnlyLeavesTheKeyPixelsDead) {
  CHeadlessDisplay display;
  SpriteFixture fixture;
  auto effect = MakeEffect();
  ASSERT_EQ(effect->Explode(&fixture.sprite, 6, 0, 20, 1, 0, 0, 0), 1);
  // The fixture has 12 coloured columns in 20 rows, 240 particles. The blocks are still full rows;
  // the key columns are just not alive.
  EXPECT_EQ(CountLive(*effect), 12 * 20);
  for (int i = 0; i < 20; ++i)
    for (int j = 0; j < 20; ++j) EXPECT_EQ(effect->Blocks[i][j].Alive, j < 12 ? 1 : 0);
}

// Spread 0 lets particles fall, spread 1 sends them the forced way, and spread 2 lets them go up
// or down. The kind matters as well, since it decides whether the lift is applied to a falling
// burst.
TEST(ParticleExplode, SpreadModesAimTheBurst) {
  struct Case {
    const char* name;
    int kind, spread, forcedX, forcedY;
  };
  const Case cases[] = {
      {"kind 1 falls with the lift", 1, 0, 0, 0},
      {"kind 3 falls without it", 3, 0, 0, 0},
      {"kind 2 flies the forced way", 2, 1, 1, -1},
      {"kind 4 flies every way", 4, 2, 0, 0},
  };
  CHeadlessDisplay display;
  SpriteFixture fixture;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SeedGameRandom(11);
    auto effect = MakeEffect();
    ASSERT_EQ(effect->Explode(&fixture.sprite, c.kind, 0, 20, 0, c.spread, c.forcedX, c.forcedY),
              1);
    EXPECT_EQ(effect->Type, c.kind);
    ASSERT_EQ(CountLive(*effect), 400);
    int againstX = 0, againstY = 0, up = 0;
    for (int i = 0; i < 20; ++i) {
      for (int j = 0; j < 20; ++j) {
        const Particle& p = effect->Blocks[i][j];
        if (c.spread == 0) {
          // Kinds below 3 have the lift already taken off their speed. Adding it back gives the
          // drawn value, which must lie in the same 200 to 499 steps as for kind 3.
          const float lifted = c.kind < 3 ? p.VY + kParticleLift : p.VY;
          EXPECT_TRUE(WholeUnitsIn(lifted, kS, 200, 499)) << p.VY;
        } else if (c.spread == 1) {
          EXPECT_TRUE(WholeUnitsIn(std::fabs(p.VX), kS, 0, 319));
          EXPECT_TRUE(WholeUnitsIn(std::fabs(p.VY), kS, 0, 319));
          // The forced direction is right and up, (1, -1), so a negative VX or a positive VY is a
          // particle that turned against it.
          againstX += p.VX < 0;
          againstY += p.VY > 0;
        } else {
          EXPECT_TRUE(WholeUnitsIn(std::fabs(p.VY), kS, 200, 499));
          up += p.VY < 0;
        }
      }
    }
    if (c.spread == 1) {
      // One in ten turns against the forced direction.
      EXPECT_GT(againstX, 15);
      // One in ten of 400 is about 40, and the limits leave room for chance on both sides. The two
      // axes are counted apart because they turn independently of each other's count here.
      EXPECT_LT(againstX, 75);
      EXPECT_GT(againstY, 15);
      EXPECT_LT(againstY, 75);
    }
    if (c.spread == 2) {
      // Up and down should be about even, 200 of 400, so 150 to 250 is a wide margin.
      EXPECT_GT(up, 150);
      EXPECT_LT(up, 250);
    }
  }
}

TEST(ParticleExplode, LockBurstKeepsOnePixelInTenAndMoreWithDensity) {
  struct Case {
    const char* name;
    int density, low, high;
  };
  // The limits surround the expected share of 400 cells: one in ten is 40 and one in four is 100.
  // At density 1000 chance plays no part, so both limits are 400.
  const Case cases[] = {
      {"density 0: one in ten", 0, 20, 65},
      {"density 12: one in four", 12, 70, 135},
      {"density 1000: every pixel", 1000, 400, 400},
  };
  CHeadlessDisplay display;
  SpriteFixture fixture;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SeedGameRandom(3);
    auto effect = MakeEffect();
    ASSERT_EQ(effect->Explode(&fixture.sprite, 0, c.density, 20, 0, 0, 0, 0), 1);
    EXPECT_EQ(effect->Type, 0);
    const int live = CountLive(*effect);
    EXPECT_GE(live, c.low);
    EXPECT_LE(live, c.high);
    for (int i = 0; i < 20; ++i) {
      for (int j = 0; j < 20; ++j) {
        const Particle& p = effect->Blocks[i][j];
        if (!p.Alive) continue;
        EXPECT_EQ(p.Kind, 0);
        EXPECT_EQ(p.VX, 0.0f);
        // The vertical speed is a fixed bias plus 0 to 99 small steps; with the bias taken off,
        // only the random part is left to check.
        EXPECT_TRUE(WholeUnitsIn(p.VY - kParticleRiseBias, kU, 0, 99));
        EXPECT_GE(p.Life, 20.0f);
        // A life is a whole number from 20 to 49 plus up to 99 fractional steps. The small extra
        // allows for float rounding.
        EXPECT_LE(p.Life, 49 + 99 * kU + 1e-3f);
      }
    }
  }
}

TEST(ParticleExplode, LingeringBurstStartsOnlyOnColouredPixels) {
  CHeadlessDisplay display;
  SpriteFixture fixture;
  // Only about three starts are expected, so a draw with none at all is quite possible. The fixed
  // seed keeps the check for at least one from failing by chance.
  SeedGameRandom(5);
  auto effect = MakeEffect();
  // The origin has to be set before the burst, which copies it into the home position of the
  // particles it starts.
  effect->OriginX = 100;
  effect->OriginY = 50;
  // The grid of 50 is larger than the 20 x 20 sprite, so most cells have colour 0 and must not
  // start a particle.
  ASSERT_EQ(effect->Explode(&fixture.sprite, 5, 0, 50, 0, 0, 0, 0), 1);
  EXPECT_EQ(effect->Type, 5);
  int live = 0;
  for (int i = 0; i < 50; ++i) {
    for (int j = 0; j < 50; ++j) {
      const Particle& p = effect->Blocks[i][j];
      if (!p.Alive) continue;
      ++live;
      EXPECT_NE(effect->Colours[i * kParticleGrid + j], 0);
      EXPECT_EQ(p.Kind, 5);
      EXPECT_EQ(p.HomeX, 100);
      EXPECT_EQ(p.HomeY, 50);
    }
  }
  EXPECT_GT(live, 0);
  EXPECT_LT(live, 12);  // about one in eighty of 240 coloured pixels
}

TEST(ParticleExplode, SmallGraphicsShrinksTheGridButNeverPastTheBlocks) {
  CHeadlessDisplay display;
  SpriteFixture fixture;
  struct Case {
    float scale;
    int live;
  };
  // A scale of 0.8 turns 20 into 16, giving 16 x 16 = 256 particles. A scale of 1.5 would give 30
  // but stays at 20, hence 400.
  for (const Case c : {Case{0.8f, 256}, Case{1.5f, 400}}) {
    g_smallGraphics = 1;
    g_uiScale = c.scale;
    auto effect = MakeEffect();
    ASSERT_EQ(effect->Explode(&fixture.sprite, 6, 0, 20, 0, 0, 0, 0), 1);
    EXPECT_EQ(CountLive(*effect), c.live);
    // Update and draw get the unscaled 20, the same number the burst got, although the smaller
    // burst uses only 16 rows.
    EXPECT_EQ(effect->UpdateExplosion(20), 1);
    EXPECT_EQ(effect->Draw(nullptr, 20), 1);
  }
  g_smallGraphics = 0;
  g_uiScale = 1.0f;
}

// A null sprite, a sprite without frames and a grid of 0 are turned down before anything is
// allocated, so the effect stays inactive and holds no blocks.
TEST(ParticleExplode, RefusesWhatItCannotBurst) {
  CHeadlessDisplay display;
  SpriteFixture fixture;
  Sprite empty{};
  auto effect = MakeEffect();
  EXPECT_EQ(effect->Explode(nullptr, 6, 0, 20, 0, 0, 0, 0), 0);
  EXPECT_EQ(effect->Explode(&empty, 6, 0, 20, 0, 0, 0, 0), 0);
  EXPECT_EQ(effect->Explode(&fixture.sprite, 6, 0, 0, 0, 0, 0, 0), 0);
  EXPECT_EQ(effect->Active, 0);
  EXPECT_EQ(BlocksHeld(*effect), 0);
  // A grid larger than the colour grid stops at 50 x 50.
  ASSERT_EQ(effect->Explode(&fixture.sprite, 6, 0, 80, 0, 0, 0, 0), 1);
  EXPECT_EQ(BlocksHeld(*effect), 50);
  EXPECT_EQ(CountLive(*effect), 2500);
  // The update is given the same oversized 80 and has to stop at the 50 blocks that exist.
  EXPECT_EQ(effect->UpdateExplosion(80), 1);
}

// Movement and ageing are scaled by the frame rate, so half a second must bring a particle to the
// same place in 15, 30 or 500 frames.
TEST(ParticleUpdate, ExplosionMovesAlikeAtEveryFrameRateAndEndsFreed) {
  CHeadlessDisplay display;
  SpriteFixture fixture;
  for (float rate : {30.0f, 60.0f, 1000.0f}) {
    SCOPED_TRACE(rate);
    g_frameRate = rate;
    SeedGameRandom(21);
    auto effect = MakeEffect();
    ASSERT_EQ(effect->Explode(&fixture.sprite, 6, 0, 20, 0, 0, 0, 0), 1);
    // Only the first row is copied, as the position checks below compare that row before and
    // after.
    std::vector<Particle> start(effect->Blocks[0], effect->Blocks[0] + 20);
    float longest = 0.0f;
    for (int i = 0; i < 20; ++i)
      for (int j = 0; j < 20; ++j) longest = std::max(longest, effect->Blocks[i][j].Life);

    const int half = static_cast<int>(rate / 2);
    for (int f = 0; f < half; ++f) ASSERT_EQ(effect->UpdateExplosion(20), 1);
    const float seconds = static_cast<float>(half) / rate;
    for (int j = 0; j < 20; ++j) {
      const Particle& p = effect->Blocks[0][j];
      // A particle is compared only if its life outlasts the half second with a margin of 1. Those
      // due at least two frames earlier must be dead; the ones in between are skipped, because
      // rounding decides their last frame.
      if (start[j].Life >= kParticleFastAgeRate * seconds + 1.0f) {
        ASSERT_EQ(p.Alive, 1);
        EXPECT_NEAR(p.X, start[j].X + start[j].VX * seconds, 0.05f);
        EXPECT_NEAR(p.Y, start[j].Y + start[j].VY * seconds, 0.05f);
        EXPECT_NEAR(p.Age, kParticleFastAgeRate * seconds, 0.05f);
      } else if (start[j].Life < kParticleFastAgeRate * (seconds - 2.0f / rate) - 0.01f) {
        EXPECT_EQ(p.Alive, 0);
      }
    }

    // Counting goes on from the frames already run. The cap of 100,000 ends the loop if the effect
    // should never finish.
    int frames = half;
    while (effect->UpdateExplosion(20) == 1 && frames < 100000) ++frames;
    // The burst lasts as long as its longest life: life divided by ageing per second gives
    // seconds, and times the rate gives frames.
    EXPECT_NEAR(frames, longest / kParticleFastAgeRate * rate, 3.0f);
    // A burst of this kind frees its blocks by itself in its last update. Later updates and draws
    // then return 0 without touching them.
    EXPECT_EQ(effect->Active, 0);
    EXPECT_EQ(effect->BlockCount, 0);
    EXPECT_EQ(BlocksHeld(*effect), 0);
    EXPECT_EQ(effect->UpdateExplosion(20), 0);
    EXPECT_EQ(effect->Draw(nullptr, 20), 0);
  }
  g_frameRate = 60.0f;
}

// A lingering burst starts few particles and wakes more as it runs, so its live count grows. When
// it ends it goes inactive but keeps its blocks, unlike the row burst.
TEST(ParticleUpdate, LingeringBurstRevivesAgainstItsDriftAndKeepsItsBlocks) {
  CHeadlessDisplay display;
  SpriteFixture fixture;
  SeedGameRandom(5);
  auto effect = MakeEffect();
  effect->DriftX = 10.0f;
  effect->DriftY = -5.0f;
  ASSERT_EQ(effect->Explode(&fixture.sprite, 5, 0, 20, 0, 0, 0, 0), 1);
  const int first = CountLive(*effect);
  ASSERT_GT(first, 0);
  for (int f = 0; f < 20; ++f) ASSERT_EQ(effect->UpdateExplosion(20), 1);
  EXPECT_GT(CountLive(*effect), first);
  int revived = 0;
  for (int i = 0; i < 20; ++i)
    for (int j = 0; j < 20; ++j) {
      const Particle& p = effect->Blocks[i][j];
      // A woken particle gets the drift with its sign turned: drift (10, -5) gives speed (-10, 5).
      // The values are plain negations, so an exact float comparison works.
      if (p.Alive && p.VX == -10.0f && p.VY == 5.0f) ++revived;
    }
  EXPECT_GT(revived, 0);

  // A negative life puts all particles of the grid past their end at once, which forces the ending
  // without waiting for it.
  for (int i = 0; i < 20; ++i)
    for (int j = 0; j < 20; ++j) effect->Blocks[i][j].Life = -1.0f;
  EXPECT_EQ(effect->UpdateExplosion(20), 0);
  EXPECT_EQ(effect->Active, 0);
  EXPECT_EQ(BlocksHeld(*effect), 20);
  // Starting it again releases the kept blocks first (the leak checker watches).
  ASSERT_EQ(effect->Explode(&fixture.sprite, 6, 0, 10, 0, 0, 0, 0), 1);
  // Ten blocks, not twenty: the new burst must not keep the spare blocks of the old one.
  EXPECT_EQ(BlocksHeld(*effect), 10);
}

// A particle covers up to four pixels, the 2 x 2 square whose lower right corner is its position.
// Detail sets how many are drawn in a frame, and which ones varies between frames.
TEST(ParticleDraw, DetailChoosesHowManyCornerPixelsAParticleCovers) {
  CHeadlessDisplay display;
  // One solid colour without key pixels, so a drawn pixel can be compared with 0xFFE0 wherever it
  // falls.
  SpriteFixture fixture(20, [](int, int) -> uint16_t { return 0xFFE0; });
  HostSurface* surface = MakeSurface(64, 64);
  const std::set<std::pair<int, int>> corners = {{30, 29}, {29, 29}, {29, 30}, {30, 30}};
  for (int detail = 1; detail <= 4; ++detail) {
    SCOPED_TRACE(detail);
    g_particleDetail[1] = detail;
    auto effect = MakeEffect();
    ASSERT_EQ(effect->Explode(&fixture.sprite, 6, 0, 20, 0, 0, 0, 0), 1);
    for (int i = 0; i < 20; ++i)
      for (int j = 0; j < 20; ++j) effect->Blocks[i][j].Alive = 0;
    // With all others dead, whatever appears on the surface comes from this one particle.
    Particle& p = effect->Blocks[0][0];
    p = Particle{1, 6, 0.0f, 0.0f, 0.0f, 0.0f, 100.0f, 0.0f, 0, 0};
    // The origin is added while drawing, so it can be set after the burst; position 0, 0 lands on
    // pixel 30, 30.
    effect->OriginX = 30;
    effect->OriginY = 30;
    std::set<std::pair<int, int>> seen;
    // Sixty frames give the random choice time to reach each corner it can pick; the surface is
    // cleared first so that a frame's own pixels can be counted.
    for (int frame = 0; frame < 60; ++frame) {
      FillPixels(surface, 0);
      ASSERT_EQ(effect->Draw(surface, 20), 1);
      EXPECT_EQ(effect->DrawMark, 0);
      int written = 0;
      for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
          if (PixelAt(surface, x, y) != 0) {
            ++written;
            EXPECT_EQ(PixelAt(surface, x, y), 0xFFE0);
            EXPECT_TRUE(corners.count({x, y})) << x << "," << y;
            seen.insert({x, y});
          }
      EXPECT_EQ(written, detail);
      if (detail == 1) {
        EXPECT_EQ(PixelAt(surface, 30, 30), 0);
      }
    }
    // Detail 1 picks among three corners and leaves out 30, 30. From detail 2 on, all four turn up
    // over the frames.
    EXPECT_EQ(seen.size(), detail == 1 ? 3u : 4u);
  }
  g_particleDetail[1] = 4;
  HostReleaseSurface(surface);
}

// Runs each particle kind against a 20 x 20 target with guard values around it, so a write outside
// the pixels is noticed. Placements cover crossing the edges, lying wholly outside, and a drawing
// rectangle smaller than the target.
TEST(ParticleDraw, EveryKindKeepsInsideASmallTarget) {
  struct Case {
    const char* name;
    int type, kind, lingerExtra;
  };
  const Case cases[] = {
      {"lock burst", 0, 0, 0}, {"row burst", 6, 6, 0},      {"spread burst", 1, 1, 0},
      {"lingering", 5, 5, 0},  {"lingering wide", 5, 5, 1}, {"fountain", 10, 10, 0},
      {"smoke", 11, 11, 0},    {"spray", 12, 12, 0},        {"jet", 13, 13, 0},
      {"sparks", 14, 14, 0},   {"ribbon", 20, 20, 0},       {"streak", 23, 23, 0},
      {"shower", 24, 24, 0},
  };
  struct Placement {
    const char* name;
    float left, top, span;  // particles spread over span x span from (left, top)
    HostRect drawRect;
  };
  const Placement placements[] = {
      {"over every edge", -6.0f, -6.0f, 32.0f, {0, 0, 800, 600}},
      {"wholly right and below", 21.0f, 21.0f, 60.0f, {0, 0, 800, 600}},
      {"wholly above and left", -70.0f, -70.0f, 65.0f, {0, 0, 800, 600}},
      {"inside a narrower drawing rectangle", -6.0f, -6.0f, 32.0f, {0, 0, 10, 12}},
  };
  CHeadlessDisplay display;
  const uint16_t colours[1] = {0xFFFF};
  const uint16_t xs[1] = {0}, ys[1] = {0};
  for (const Placement& place : placements) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(place.name) + ", " + c.name);
      g_drawRect = place.drawRect;
      g_lingerExtraPixels = c.lingerExtra;
      CFramedTarget target(20, 20);
      auto effect = MakeEffect();
      // Used for its 50 full blocks and a white colour grid; type, kind and position are then
      // overwritten by hand.
      effect->CreateFromPixelTable(colours, xs, ys, 1, 0, 0, 0);
      effect->Type = c.type;
      for (int b = 0; b < kParticleBlocks; ++b) {
        for (int k = 0; k < kParticlesPerBlock; ++k) {
          Particle& p = effect->Blocks[b][k];
          p.Alive = 1;
          p.Kind = c.kind;
          // Dividing by 49 puts the first particle at the start of the span and the last at its
          // end: a span of 32 from -6 reaches 26, past the target's far edge at 20.
          p.X = place.left + place.span * static_cast<float>(k) / 49.0f;
          p.Y = place.top + place.span * static_cast<float>(b) / 49.0f;
          p.Age = 0.0f;
          p.HomeX = p.HomeY = 0;
        }
      }
      ASSERT_EQ(effect->Draw(target.surface(), 50), 1);
      EXPECT_TRUE(target.CanariesIntact());
      int inside = 0;
      for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 20; ++x) {
          if (target.At(x, y) == 0) continue;
          ++inside;
          // Row 0 and column 0 stay empty for all kinds, the same lower limit that the blend
          // function keeps.
          EXPECT_GT(x, 0);
          EXPECT_GT(y, 0);
          EXPECT_LT(x, place.drawRect.right);
          EXPECT_LT(y, place.drawRect.bottom);
        }
      }
      // Only placements that cross the target must show something. The one from -70 ends at -5 and
      // the one from 21 starts past the edge, so those two must leave it blank.
      if (place.left < 0 && place.top < 0 && place.left + place.span > 20) {
        EXPECT_GT(inside, 0);
      }
      if (place.left >= 20 || place.left + place.span <= 0) {
        EXPECT_EQ(inside, 0);
      }
    }
  }
  g_drawRect = HostRect{0, 0, 800, 600};
  g_lingerExtraPixels = 0;
}

// A null target means the back buffer. Drawing also ends particles that have left the display, so
// it changes the effect and not only the picture.
TEST(ParticleDraw, BackBufferTargetsAndDeathsOffTheDisplay) {
  CHeadlessDisplay display(64, 48);
  SpriteFixture fixture(20, [](int, int) -> uint16_t { return 0x07E0; });
  auto effect = MakeEffect();
  ASSERT_EQ(effect->Explode(&fixture.sprite, 6, 0, 20, 0, 0, 0, 0), 1);
  effect->OriginX = 10;
  effect->OriginY = 10;
  // Moved by the origin, this particle lies past the 64-pixel display's right edge.
  effect->Blocks[0][0].X = 60.0f;
  ASSERT_EQ(effect->Draw(nullptr, 20), 1);
  // Position 60 plus origin 10 is 70, past the width of 64, so drawing kills the particle. Its
  // neighbour lands on column 11 and stays alive.
  EXPECT_EQ(effect->Blocks[0][0].Alive, 0);
  EXPECT_EQ(effect->Blocks[0][1].Alive, 1);
  EXPECT_EQ(PixelAt(g_backBuffer, 11, 10), 0x07E0);

  // A back buffer the frame holds open is drawn into as it is and left open.
  LockBackBuffer();
  // Cleared so that the pixel read at the end can only come from the second draw.
  FillPixels(g_backBuffer, 0);
  EXPECT_EQ(effect->Draw(nullptr, 20), 1);
  // The pointer is still set, so the draw did not close a lock that belongs to its caller.
  EXPECT_NE(g_backBufferPixels, nullptr);
  UnlockBackBuffer();
  EXPECT_EQ(PixelAt(g_backBuffer, 11, 10), 0x07E0);

  // Another surface that someone has locked cannot be drawn into.
  HostSurface* surface = MakeSurface(16, 16);
  int pitch = 0;
  ASSERT_NE(HostLockSurface(surface, &pitch), nullptr);
  // The draw needs its own lock on a surface other than the back buffer; when it can't get one it
  // returns 0.
  EXPECT_EQ(effect->Draw(surface, 20), 0);
  HostUnlockSurface(surface);
  HostReleaseSurface(surface);
}

TEST(ParticleCreate, PixelTableSamplesItsPixels) {
  CHeadlessDisplay display;
  const uint16_t colours[3] = {0x1111, 0x2222, 0x3333};
  const uint16_t xs[3] = {4, 9, 15}, ys[3] = {1, 2, 3};
  SeedGameRandom(9);
  auto effect = MakeEffect();
  // This call returns 0 even when it works, unlike the burst's 1, so success has to be read from
  // Active.
  EXPECT_EQ(effect->CreateFromPixelTable(colours, xs, ys, 3, 0, 0, 0), 0);
  EXPECT_EQ(effect->Active, 1);
  EXPECT_EQ(effect->Type, 10);
  EXPECT_EQ(effect->Emitting, 1);
  EXPECT_EQ(BlocksHeld(*effect), 50);
  // Creating only prepares the particles with a colour, home, speed and life; the emitter update
  // brings them to life later.
  EXPECT_EQ(CountLive(*effect), 0);
  std::set<uint16_t> used;
  for (int b = 0; b < kParticleBlocks; ++b) {
    for (int k = 0; k < kParticlesPerBlock; ++k) {
      const Particle& p = effect->Blocks[b][k];
      const uint16_t colour = effect->Colours[b * kParticlesPerBlock + k];
      // The colours are multiples of 0x1111, so 0x3333 gives index 2 and an empty cell gives -1.
      // The index then tells which home position must go with the colour.
      const int index = colour / 0x1111 - 1;
      ASSERT_TRUE(index >= 0 && index < 3) << colour;
      used.insert(colour);
      EXPECT_EQ(p.HomeX, xs[index]);
      EXPECT_EQ(p.HomeY, ys[index]);
      EXPECT_EQ(p.Kind, 10);
      EXPECT_NEAR(p.VY, std::fabs(p.VX) - kParticleRiseBias, 1e-4f);
      EXPECT_GE(p.Life, 30.0f);
      EXPECT_LE(p.Life, 79 + 99 * kU + 1e-3f);
    }
  }
  EXPECT_EQ(used.size(), 3u);

  // With the switch at 1 the homes come from the given point, 100, 50, scattered by up to 29
  // columns and 4 rows, and not from the table.
  EXPECT_EQ(effect->CreateFromPixelTable(colours, xs, ys, 3, 1, 100, 50), 0);
  for (int b = 0; b < kParticleBlocks; ++b)
    for (int k = 0; k < kParticlesPerBlock; ++k) {
      EXPECT_LE(std::abs(effect->Blocks[b][k].HomeX - 100), 29);
      EXPECT_LE(std::abs(effect->Blocks[b][k].HomeY - 50), 4);
    }

  // An empty table starts an effect with blocks but nothing to emit.
  EXPECT_EQ(effect->CreateFromPixelTable(colours, xs, ys, 0, 0, 0, 0), 0);
  EXPECT_EQ(effect->Active, 1);
  EXPECT_EQ(BlocksHeld(*effect), 50);
  for (uint16_t colour : effect->Colours) ASSERT_EQ(colour, 0);
  EXPECT_EQ(effect->UpdateEmitter(2500, 0, 100), 0);
  EXPECT_EQ(effect->Draw(nullptr, 50), 1);
}

// Samples come only from coloured pixels, and only from the part of the picture the sprite's width
// and height cover. The sprite needs no frames for this.
TEST(ParticleCreate, PictureSamplesOnlyTheSpritesPartOfThePicture) {
  CHeadlessDisplay display;
  std::vector<uint16_t> picture(kEffectPictureWidth * kEffectPictureHeight, 0);
  auto at = [&](int x, int y) -> uint16_t& { return picture[y * kEffectPictureWidth + x]; };
  at(3, 2) = 0x1234;
  at(29, 19) = 0x4321;
  at(30, 5) = 0xFFFF;  // outside the 30 x 20 sprite
  Sprite sprite{};
  sprite.width = 30;
  sprite.height = 20;
  SeedGameRandom(4);
  auto effect = MakeEffect();
  EXPECT_EQ(effect->CreateFromPicture(&sprite, picture.data(), 0, 0, 0), 0);
  EXPECT_EQ(effect->Active, 1);
  EXPECT_EQ(effect->Type, 20);
  EXPECT_EQ(CountLive(*effect), 0);
  for (int i = 0; i < kParticleMax; ++i) {
    const Particle& p = effect->Blocks[i / 50][i % 50];
    // Just two of the 600 pixels in reach are coloured, so a sampler that accepted blank pixels
    // would almost surely leave a 0 here.
    ASSERT_NE(effect->Colours[i], 0);
    EXPECT_NE(effect->Colours[i], 0xFFFF);
    EXPECT_EQ(at(p.HomeX, p.HomeY), effect->Colours[i]);
  }

  // A sprite larger than the picture reads only inside it; an empty picture fills nothing.
  sprite.width = 1000;
  sprite.height = 700;
  // Colours the picture's last row, so sampling right at the bottom edge is covered as well.
  for (int x = 0; x < kEffectPictureWidth; ++x) at(x, kEffectPictureHeight - 1) = 0x5555;
  EXPECT_EQ(effect->CreateFromPicture(&sprite, picture.data(), 1, 400, 300), 0);
  for (int i = 0; i < kParticleMax; ++i) {
    const uint16_t colour = effect->Colours[i];
    // 0xFFFF is allowed now, as the wider sprite takes in column 30.
    ASSERT_TRUE(colour == 0x5555 || colour == 0x1234 || colour == 0x4321 || colour == 0xFFFF) << i;
  }
  std::fill(picture.begin(), picture.end(), 0);
  EXPECT_EQ(effect->CreateFromPicture(&sprite, picture.data(), 0, 0, 0), 0);
  EXPECT_EQ(effect->Active, 1);
  for (uint16_t colour : effect->Colours) ASSERT_EQ(colour, 0);

  // Refusal also returns 0, so the untouched state is what tells it from a start.
  auto untouched = MakeEffect();
  EXPECT_EQ(untouched->CreateFromPicture(nullptr, picture.data(), 0, 0, 0), 0);
  EXPECT_EQ(untouched->CreateFromPicture(&sprite, nullptr, 0, 0, 0), 0);
  EXPECT_EQ(untouched->Active, 0);
  EXPECT_EQ(BlocksHeld(*untouched), 0);
}

namespace {

// An emitter of `type` seeded from a four-pixel table.
std::unique_ptr<CParticleEffect> MakeEmitter(int type, int emitting) {
  static const uint16_t colours[4] = {0xF800, 0x07E0, 0x001F, 0xFFFF};
  static const uint16_t xs[4] = {0, 1, 2, 3}, ys[4] = {0, 0, 1, 1};
  auto effect = MakeEffect();
  effect->CreateFromPixelTable(colours, xs, ys, 4, 0, 0, 0);
  // Creation sets type 10 and switches emitting on, so both are replaced afterwards.
  effect->Type = type;
  effect->Emitting = emitting;
  effect->OriginX = 400;
  effect->OriginY = 300;
  return effect;
}

}  // namespace

// The spray and the jet treat boost differently: boost starts a switched-off spray, while a
// switched-off jet stays dark. The spray stops exactly at its amount of 100 within one frame.
TEST(ParticleEmitters, RespawnSwitchesOfSprayAndJet) {
  CHeadlessDisplay display;
  SeedGameRandom(13);
  struct Case {
    const char* name;
    int type, emitting, boost, frames, low, high;
  };
  const Case cases[] = {
      {"a spray with boost 1 starts while switched off", 12, 0, 1, 1, 100, 100},
      {"a spray without boost stays off", 12, 0, 0, 30, 0, 0},
      {"a switched-off jet never starts, boost or not", 13, 0, 1, 60, 0, 0},
      // The running count only sees the particles visited so far, so a jet overshoots its amount.
      {"a switched-on jet starts", 13, 1, 0, 60, 1, kParticleMax},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto effect = MakeEmitter(c.type, c.emitting);
    for (int f = 0; f < c.frames; ++f) EXPECT_EQ(effect->UpdateEmitter(0, c.boost, 100), 0);
    const int live = CountLive(*effect);
    EXPECT_GE(live, c.low);
    EXPECT_LE(live, c.high);
  }
}

TEST(ParticleEmitters, SparksKeepTheirLifeUnderAnUnlistedAmount) {
  CHeadlessDisplay display;
  SeedGameRandom(17);
  auto effect = MakeEmitter(14, 1);
  std::vector<float> lives;
  // Lives are noted before the update, since the test is whether starting a spark leaves them
  // alone.
  for (int i = 0; i < kParticleMax; ++i) lives.push_back(effect->Blocks[i / 50][i % 50].Life);
  effect->UpdateEmitter(2500, 0, 1000);
  int started = 0;
  for (int i = 0; i < kParticleMax; ++i) {
    const Particle& p = effect->Blocks[i / 50][i % 50];
    if (!p.Alive) continue;
    ++started;
    EXPECT_EQ(p.Life, lives[i]);
    EXPECT_EQ(p.Kind, 14);
    EXPECT_EQ(p.Age, 0.0f);
    EXPECT_EQ(p.X, static_cast<float>(p.HomeX));
  }
  EXPECT_GT(started, 40);  // one in thirty of 2,500

  auto listed = MakeEmitter(14, 1);
  // Amount 1 is one the sparks know, so started particles draw a new life of 90 to 214 plus a
  // fraction. Amount 1000 above leaves the old one.
  listed->UpdateEmitter(2500, 0, 1);
  for (int i = 0; i < kParticleMax; ++i) {
    const Particle& p = listed->Blocks[i / 50][i % 50];
    if (p.Alive) {
      EXPECT_TRUE(p.Life >= 90.0f && p.Life <= 214 + 99 * kU + 1e-3f) << p.Life;
    }
  }
}

TEST(ParticleEmitters, EveryTypeRunsBoundedAtEveryFrameRate) {
  CHeadlessDisplay display;
  struct Case {
    int type, limit, boost, amount;
  };
  const Case cases[] = {{10, 2500, 0, 3000}, {10, 300, 900, 0}, {11, 0, 1, 0},    {12, 0, 0, 800},
                        {12, 1, 1, 800},     {13, 0, 0, 600},   {14, 2500, 1, 0}, {14, 2500, 0, 1}};
  for (const Case& c : cases) {
    for (float rate : {30.0f, 60.0f, 1000.0f}) {
      SCOPED_TRACE(::testing::Message() << "type " << c.type << " at " << rate);
      g_frameRate = rate;
      SeedGameRandom(23);
      auto effect = MakeEmitter(c.type, 1);
      HostSurface* surface = MakeSurface(320, 240);
      // Two seconds of frames, 60 at the lowest rate and 2,000 at the highest.
      const int frames = static_cast<int>(rate * 2);
      for (int f = 0; f < frames; ++f) effect->UpdateEmitter(c.limit, c.boost, c.amount);
      const int live = CountLive(*effect);
      EXPECT_GT(live, 0);
      if (c.type == 12) {
        EXPECT_LE(live, c.amount);
      }
      for (int i = 0; i < kParticleMax; ++i) {
        const Particle& p = effect->Blocks[i / 50][i % 50];
        if (!p.Alive) continue;
        ASSERT_TRUE(std::isfinite(p.X) && std::isfinite(p.Y));
        // Age may pass life by one frame's ageing at most, because a particle can cross its end
        // within a frame before it is put out.
        ASSERT_LE(p.Age, p.Life + kParticleFastAgeRate / rate + 1e-3f);
      }
      EXPECT_EQ(effect->Draw(surface, 50), 1);
      HostReleaseSurface(surface);
    }
  }
  g_frameRate = 60.0f;
}

// A stream hands the positions of its moving particles to three trail effects, cell by cell.
// Particles started in a frame have not moved yet, so trails appear only from the second update.
TEST(ParticleStreams, StreamsFeedTheirTrailsAndRainDrawsAsSpray) {
  CHeadlessDisplay display;
  std::vector<uint16_t> picture(kEffectPictureWidth * kEffectPictureHeight, 0);
  for (int x = 0; x < 10; ++x) picture[5 * kEffectPictureWidth + x] = 0x7BEF;
  Sprite sprite{};
  sprite.width = 10;
  sprite.height = 10;
  const uint16_t colour[1] = {0x7BEF};
  const uint16_t home[1] = {0};
  for (int type : {20, 22, 23, 24, 30}) {
    SCOPED_TRACE(type);
    SeedGameRandom(31);
    auto stream = MakeEffect();
    CParticleEffect trails[3];
    for (CParticleEffect& trail : trails)
      trail.CreateFromPixelTable(colour, home, home, 1, 0, 0, 0);
    stream->CreateFromPicture(&sprite, picture.data(), 0, 0, 0);
    stream->Type = type;
    stream->UpdateStream(trails[0].Blocks, trails[1].Blocks, trails[2].Blocks, 100, 0, 1);
    const int started = CountLive(*stream);
    EXPECT_GT(started, 10);
    EXPECT_EQ(CountLive(trails[0]), 0);
    stream->UpdateStream(trails[0].Blocks, trails[1].Blocks, trails[2].Blocks, 100, 0, 1);
    int followed = 0;
    for (int i = 0; i < kParticleMax; ++i) {
      const Particle& p = stream->Blocks[i / 50][i % 50];
      if (!p.Alive) continue;
      // Types 22 and 30 give their particles kind 12, so they are drawn like the spray.
      EXPECT_EQ(p.Kind, type == 22 || type == 30 ? 12 : type);
      if (p.Age == 0.0f) continue;  // started this frame: not moved, nothing to follow yet
      for (CParticleEffect& trail : trails) {
        const Particle& t = trail.Blocks[i / 50][i % 50];
        EXPECT_EQ(t.Alive, 1);
        EXPECT_EQ(t.X, p.X);
        EXPECT_EQ(t.Y, p.Y);
      }
      ++followed;
    }
    // All particles from the first update must still live and have moved by the second, so none
    // may lack a trail.
    EXPECT_EQ(followed, started);

    // Trail effects that hold no blocks are passed over; switched-off sprays and jets stay dark.
    const ParticleBlockArray none{};
    stream->Emitting = 0;
    // 420 frames leave time for the earlier particles to burn out. Types 22 and 23 obey the switch
    // and end empty; the others go on starting new ones.
    for (int f = 0; f < 420; ++f) stream->UpdateStream(none, none, none, 2500, 1, 0);
    if (type == 22 || type == 23) {
      EXPECT_EQ(CountLive(*stream), 0);
    } else {
      EXPECT_GT(CountLive(*stream), 0);
    }
    CFramedTarget target(40, 40);
    EXPECT_EQ(stream->Draw(target.surface(), 50), 1);
    EXPECT_TRUE(target.CanariesIntact());
  }
}

// A new effect is idle, and both drawing and updating return 0. Free brings it back to that state,
// from which it can be started again.
TEST(ParticleEffectLife, FreeStopsAndAFreshStartWorks) {
  CHeadlessDisplay display;
  SpriteFixture fixture;
  auto effect = MakeEffect();
  EXPECT_EQ(effect->Active, 0);
  EXPECT_EQ(effect->Type, 0);
  EXPECT_EQ(effect->Draw(nullptr, 20), 0);
  EXPECT_EQ(effect->UpdateExplosion(20), 0);
  ASSERT_EQ(effect->Explode(&fixture.sprite, 1, 0, 20, 0, 0, 0, 0), 1);
  // Starting over a running effect replaces it without losing its blocks.
  ASSERT_EQ(effect->Explode(&fixture.sprite, 2, 0, 16, 0, 0, 0, 0), 1);
  // Sixteen blocks for the second burst, with none of the first one's twenty left over.
  EXPECT_EQ(BlocksHeld(*effect), 16);
  EXPECT_EQ(effect->Free(), 1);
  EXPECT_EQ(effect->Active, 0);
  EXPECT_EQ(BlocksHeld(*effect), 0);
  EXPECT_EQ(effect->Draw(nullptr, 20), 0);
  ASSERT_EQ(effect->Explode(&fixture.sprite, 6, 0, 20, 0, 0, 0, 0), 1);
  EXPECT_EQ(CountLive(*effect), 400);
  // The destructor releases the running effect's blocks (the leak checker watches).
}
