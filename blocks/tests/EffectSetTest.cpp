// The backdrop slots' effect sets: seeding from the slot picture, the phase rhythm, the shifted
// trail copies, the release, and the guards against empty pictures and small scales.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>

#include "BlocksTestSupport.h"
#include "Display.h"
#include "EffectSet.h"
#include "GameFlow.h"
#include "Random.h"

namespace {

// Frame f of the fixture is filled with colour 100 + f, with pixel (0, 0) see-through (0).
int MakeFramesSprite(Sprite* sprite, int width, int height, int frames) {
  if (!CreateSprite(sprite, 30, 40, width, height, frames, kSpriteVisible | kSpriteLoop, kMemorySystem, 0, 16))
    return 0;
  for (int f = 0; f < frames; ++f) {
    FillPixels(sprite->frames[f], static_cast<uint16_t>(100 + f));
    // Colour 0 is the sprite's key, so this pixel must be skipped when effects are seeded;
    // otherwise 0 would turn up among their colours.
    SetPixel(sprite->frames[f], 0, 0, 0);
  }
  return 1;
}

// The colours an effect was seeded with.
std::set<uint16_t> SeededColours(const CParticleEffect& effect) {
  // Being a set, it folds repeats together: an effect seeded from one evenly filled frame gives
  // exactly one colour.
  return std::set<uint16_t>(std::begin(effect.Colours), std::end(effect.Colours));
}

class EffectSetTest : public ::testing::Test {
 protected:
  // The fixed seed makes each run repeat the same random choices, and the global scale is reset on
  // both sides because one test changes it.
  void SetUp() override {
    SeedGameRandom(99);
    g_effectScale = kEffectScaleDefault;
  }
  void TearDown() override {
    ReleaseSprite(&sprite_);
    g_effectScale = kEffectScaleDefault;
  }
  // The mode and emittersReturn are set before Build, which acts on the mode. The sprite is made
  // anew on every call, so a test that builds twice releases sprite_ in between.
  std::unique_ptr<CEffectSet> Built(int mode, int frames, int emittersReturn = 1) {
    EXPECT_TRUE(MakeFramesSprite(&sprite_, 8, 8, frames));
    auto set = std::make_unique<CEffectSet>();
    set->mode = mode;
    set->emittersReturn = emittersReturn;
    set->Build(&sprite_);
    return set;
  }
  CHeadlessDisplay display_;
  Sprite sprite_{};
};

TEST_F(EffectSetTest, EffectsAreSeededFromTheFramesInTurn) {
  auto set = Built(1, 3);
  // Effects 0, 1, 2 from frames 0, 1, 2; effect 3 from frame 2's table, kept at the last frame.
  const uint16_t expected[8] = {100, 101, 102, 102, 101, 102, 102, 101};
  for (int k = 0; k < 8; ++k) EXPECT_EQ(SeededColours(set->primaryEffects[k]), std::set<uint16_t>{expected[k]}) << k;
  EXPECT_EQ(set->emitterX, 30);
  EXPECT_EQ(set->emitterY, 40);
  ReleaseSprite(&sprite_);
  // With a single frame there is nothing to take turns with, so all eight effects share its
  // colour.
  auto single = Built(2, 1);
  for (int k = 0; k < 8; ++k) EXPECT_EQ(SeededColours(single->primaryEffects[k]), std::set<uint16_t>{100}) << k;
  const int types[8] = {10, 10, 12, 12, 12, 12, 13, 14};
  for (int k = 0; k < 8; ++k) EXPECT_EQ(single->primaryEffects[k].Type, types[k]) << k;
}

TEST_F(EffectSetTest, TheTableHoldsTheFirst8000OpaquePixelsInRowOrder) {
  Sprite picture{};
  // The colour 1 + x + y is never the key 0, so all 10,000 pixels are opaque and the table fills
  // up before the picture ends.
  ASSERT_TRUE(MakeSpriteFixture(&picture, 100, 100, 0, [](int x, int y) { return static_cast<uint16_t>(1 + x + y); }));
  CEffectSet set;
  set.mode = 1;
  set.Build(&picture);
  // The table is rebuilt only from a later frame, so after the build it is the first frame's.
  ASSERT_EQ(g_effectPixels.count, kEffectTableSize);
  // The samples cover both sides of a row change and the last entry: index 100 is pixel (0, 1)
  // with colour 2, and 7999 is pixel (99, 79) with colour 179.
  for (int i : {0, 1, 99, 100, 7999}) {
    EXPECT_EQ(g_effectPixels.xs[i], i % 100) << i;
    EXPECT_EQ(g_effectPixels.ys[i], i / 100) << i;
    EXPECT_EQ(g_effectPixels.colours[i], 1 + i % 100 + i / 100) << i;
  }
  set.Free();
  ReleaseSprite(&picture);
}

TEST_F(EffectSetTest, BuildsStartQuietWithLengthsInTheirRanges) {
  // Forty seeds sample the random lengths, which must stay inside their bounds for each one.
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    SeedGameRandom(seed);
    auto single = Built(1, 1);
    EXPECT_EQ(single->phase, 1);
    EXPECT_GE(single->phaseLength, 600.0f);
    EXPECT_LE(single->phaseLength, 2989.0f);
    EXPECT_GE(single->gustLength, 40.0f);
    EXPECT_LE(single->gustLength, 229.0f);
    for (int k = 2; k <= 6; ++k) EXPECT_EQ(single->primaryEffects[k].Emitting, 0) << k;
    single->Free();
    ReleaseSprite(&sprite_);
    auto groups = Built(3, 2);
    EXPECT_EQ(groups->phase, 1);
    EXPECT_GE(groups->phaseLength, 420.0f);
    EXPECT_LE(groups->phaseLength, 1609.0f);
    // Group effects lie in fours, so 4 * g is the first of group g; 24 and 28 below open groups 6
    // and 7.
    for (int g = 2; g <= 6; ++g) EXPECT_EQ(groups->groupEffects[4 * g].Emitting, 0) << g;
    EXPECT_EQ(groups->groupEffects[24].Type, 23);
    EXPECT_EQ(groups->groupEffects[28].Type, 24);
    groups->Free();
    ReleaseSprite(&sprite_);
  }
}

TEST_F(EffectSetTest, EndingAPhaseTurnsItLivelyAndTheSideEmittersComeBackOnlyWhenAsked) {
  for (int emittersReturn : {1, 0}) {
    auto set = Built(1, 1, emittersReturn);
    // A length of zero makes the next Update end the quiet phase, without playing through its
    // hundreds of frames.
    set->phaseLength = 0.0f;
    set->Update();
    EXPECT_EQ(set->phase, 0) << emittersReturn;
    for (int k = 2; k <= 6; ++k) EXPECT_EQ(set->primaryEffects[k].Emitting, emittersReturn) << k;
    // Through many phases the switches are only ever what emittersReturn says, or off.
    for (int frame = 0; frame < 3000; ++frame) {
      // Forces a phase end at frames 0, 400 and so on up to 2800, eight in all, so the switches
      // are tried through several changes.
      if (frame % 400 == 0) set->phaseLength = 0.0f;
      set->Update();
      // The loop condition holds only when emittersReturn is 0; in the other pass the frames just
      // run.
      for (int k = 2; k <= 6 && !emittersReturn; ++k) ASSERT_EQ(set->primaryEffects[k].Emitting, 0) << frame;
    }
    set->Free();
    ReleaseSprite(&sprite_);
  }
}

TEST_F(EffectSetTest, EveryModeRunsAndDrawsInsideItsTarget) {
  CFramedTarget target(64, 48);
  for (int mode : {1, 2, 3, 5, 4, 0}) {
    auto set = Built(mode, 2);
    // The set starts at the sprite's place, (30, 40). Moving it to (20, 20) puts the emitter well
    // inside the 64 x 48 target, with particles free to travel towards its edges.
    set->emitterX = 20;
    set->emitterY = 20;
    for (int frame = 0; frame < 240; ++frame) {
      // Ends a phase at frames 0, 60, 120 and 180, so both quiet and lively phases are drawn.
      if (frame % 60 == 0) set->phaseLength = 0.0f;
      set->Update();
      set->Draw(target.surface());
    }
    EXPECT_TRUE(target.CanariesIntact()) << mode;
    set->Free();
    ReleaseSprite(&sprite_);
  }
}

TEST_F(EffectSetTest, ShiftedCopiesMoveEveryHomeAndStartDead) {
  CParticleEffect source, destination;
  const uint16_t colour = 0x1234, xs[1] = {5}, ys[1] = {7};
  source.CreateFromPixelTable(&colour, xs, ys, 1, 0, 0, 0);
  source.Type = 22;
  source.Blocks[3][4].Kind = 23;
  source.Blocks[3][4].Alive = 1;
  // Indexed by kind: 1 shifts right, 2 shifts down and 3 does both. Row 0 is only there to keep
  // the index direct, as the loop starts at 1.
  const int moves[4][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
  for (int kind = 1; kind <= 3; ++kind) {
    destination.CreateFromPixelTable(&colour, xs, ys, 1, 0, 0, 0);
    // The destination is spoiled on purpose: a zeroed colour and a live particle show that
    // ShiftEffect really copies the colours and clears Alive.
    destination.Colours[0] = 0;
    destination.Blocks[0][0].Alive = 1;
    CEffectSet::ShiftEffect(&source, &destination, kind);
    EXPECT_EQ(destination.Type, 22);
    EXPECT_EQ(destination.Colours[0], 0x1234);
    for (int b = 0; b < kParticleBlocks; ++b)
      for (int k = 0; k < kParticlesPerBlock; ++k) {
        const Particle& from = source.Blocks[b][k];
        const Particle& to = destination.Blocks[b][k];
        ASSERT_EQ(to.HomeX, from.HomeX + moves[kind][0]);
        ASSERT_EQ(to.HomeY, from.HomeY + moves[kind][1]);
        ASSERT_EQ(to.Kind, from.Kind);
        ASSERT_EQ(to.Alive, 0);
      }
  }
  // A destination without blocks is passed over.
  CParticleEffect empty;
  // The refused copy returns 0 and must not allocate blocks for the destination.
  EXPECT_EQ(CEffectSet::ShiftEffect(&source, &empty, 1), 0);
  EXPECT_EQ(empty.Blocks[0], nullptr);
}

TEST_F(EffectSetTest, FreeReleasesExactlyTheEffectsOfTheMode) {
  struct Case {
    int mode;
    int primaries, groups;
  };
  // Modes 1 and 2 fill the eight primary effects, mode 3 all 32 group effects and mode 5 only the
  // first eight of those.
  for (const Case& c : {Case{1, 8, 0}, Case{2, 8, 0}, Case{3, 0, 32}, Case{5, 0, 8}}) {
    auto set = Built(c.mode, 1);
    for (int k = 0; k < c.primaries; ++k) ASSERT_NE(set->primaryEffects[k].Blocks[0], nullptr) << c.mode;
    for (int k = 0; k < c.groups; ++k) ASSERT_NE(set->groupEffects[k].Blocks[0], nullptr) << c.mode;
    EXPECT_EQ(set->Free(), 1);
    // Both arrays are checked in full, so effects the mode did not build must hold no blocks
    // either.
    for (const CParticleEffect& effect : set->primaryEffects)
      for (Particle* block : effect.Blocks) ASSERT_EQ(block, nullptr) << c.mode;
    for (const CParticleEffect& effect : set->groupEffects)
      for (Particle* block : effect.Blocks) ASSERT_EQ(block, nullptr) << c.mode;
    ReleaseSprite(&sprite_);
  }
}

TEST_F(EffectSetTest, APictureWithoutOpaquePixelsLeavesTheSetIdle) {
  // Every pixel equals the key 0, which leaves Build no colour to seed from.
  ASSERT_TRUE(MakeSpriteFixture(&sprite_, 16, 16, 0, [](int, int) { return uint16_t{0}; }));
  for (int mode : {1, 2, 3, 5}) {
    CEffectSet set;
    set.mode = mode;
    set.Build(&sprite_);
    // Build falls back to mode 0, and the calls below rely on that: Draw gets a null target and
    // must return without touching it.
    EXPECT_EQ(set.mode, 0) << mode;
    set.Update();
    set.Draw(nullptr);
    for (const CParticleEffect& effect : set.primaryEffects) EXPECT_EQ(effect.Active, 0);
    EXPECT_EQ(set.Free(), 1);
  }
  CEffectSet set;
  set.mode = 1;
  EXPECT_EQ(set.Build(nullptr), 0);
  EXPECT_EQ(set.mode, 0);
}

TEST_F(EffectSetTest, ScalesBelowTenAndEmptyPhasesAreSafe) {
  // The scale is set before the build, so both Build and Update run with it, zero and negative
  // values included.
  for (int scale : {0, 1, 9, -5}) {
    g_effectScale = scale;
    auto set = Built(1, 1);
    for (int frame = 0; frame < 600; ++frame) {
      // Phases are cut to zero every third frame and gusts every fifth, so both run out together
      // on every fifteenth.
      set->phaseLength = frame % 3 == 0 ? 0.0f : set->phaseLength;
      set->gustLength = frame % 5 == 0 ? 0.0f : set->gustLength;
      set->Update();
    }
    // Strength must not drop below zero, even with a scale of -5.
    EXPECT_GE(set->strength, 0) << scale;
    set->Free();
    ReleaseSprite(&sprite_);
  }
}

}  // namespace
