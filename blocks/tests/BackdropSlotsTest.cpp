// The picture-slot build: variants, the slot sprites by kind and treatment, the size check, the
// effect sets, the weather, and slots whose pictures or sizes are unusable.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "BackdropSupport.h"
#include "FrameStep.h"
#include "GameFlow.h"
#include "HostBmp.h"
#include "Random.h"

namespace {

std::vector<int> SequenceOf(const Sprite& sprite, int index = 0) {
  std::vector<int> list;
  const int32_t* sequence = sprite.sequences[index];
  for (int i = 0; sequence && sequence[i] != -1; ++i) list.push_back(sequence[i]);
  return list;
}

class BackdropSlotsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SeedGameRandom(5);
    records_.assign(kLayoutRecords, BackdropLayout{});
  }
  CBackdrop& backdrop() { return fixture_.backdrop(); }
  BackdropLayout* records() { return records_.data(); }
  void Build() {
    fixture_.WriteLayout(records());
    fixture_.BuildTheme();
  }
  // A sheet of `columns` x `rows` cells of w x h with one-pixel borders; cell i is colour base + i.
  void WriteSheetPicture(const std::string& path, int w, int h, int columns, int rows, int base) {
    ASSERT_TRUE(WriteFixturePicture(path, columns * (w + 1) + 1, rows * (h + 1) + 1, [=](int x, int y) {
      if (x % (w + 1) == 0 || y % (h + 1) == 0) return 0x808080;
      return base + 16 * ((y / (h + 1)) * columns + x / (w + 1));
    }));
  }
  CBackdropFixture fixture_;
  std::vector<BackdropLayout> records_;
};

TEST_F(BackdropSlotsTest, VariantsAreChosenAsTheChoiceSays) {
  PlainSlots(records(), 4);
  for (int k = 0; k < 4; ++k) ASSERT_TRUE(WriteFlatPicture(FixtureSlotPicture(k), 16, 16, 0x204060));
  // Slot 1 is offered by variants 3 and 7; variant 7 does not offer slot 2, whose entry is zero.
  for (int j : {3, 7}) {
    records()[j].placement[1] = records()[0].placement[1];
    records()[j].x[1] = 100 * j;
  }
  records()[3].placement[1].present = 1;
  records()[7].placement[1].present = 1;
  records()[7].x[2] = 333;
  CBackdrop& b = backdrop();
  b.variantChoice[0] = -1;  // no variant offers slot 0
  b.variantChoice[1] = -1;
  b.variantChoice[2] = 7;
  b.variantChoice[3] = 0;
  for (int round = 0; round < 12; ++round) {
    Build();
    EXPECT_EQ(b.variantChosen[0][0], 0);
    EXPECT_EQ(b.variantChosen[0][1], 0);
    EXPECT_EQ(b.variantChosen[1][0], 1);
    const int v = b.variantChosen[1][1];
    EXPECT_TRUE(v == 0 || v == 3 || v == 7) << v;
    EXPECT_EQ(b.slotTable.x[1], v == 0 ? 40 : 100 * v);
    EXPECT_EQ(b.variantChosen[2][0], 1);
    EXPECT_EQ(b.variantChosen[2][1], 7);
    EXPECT_EQ(b.slotTable.x[2], 333);
    EXPECT_EQ(b.variantChosen[3][0], 0);
    // The layout records themselves are left as read.
    EXPECT_EQ(b.layout[0].x[2], 80);
  }
}

TEST_F(BackdropSlotsTest, SpritesFollowTheirKindAndTreatment) {
  PlainSlots(records(), 4, 8);
  // Slot 0: a drifting still with its mirror image. The picture's left half is lighter.
  records()[0].treatment[0] = kSlotDriftMirrored;
  ASSERT_TRUE(WriteFixturePicture(FixtureSlotPicture(0), 8, 8, [](int x, int y) { return 0x100000 * (1 + x) + 0x10 * (1 + y); }));
  // Slots 1 and 2: four frames forward and back, and occasional; slot 3 rising with its mirror.
  for (int k : {1, 2}) {
    records()[0].frameCount[k] = 4;
    records()[0].sheetColumns[k] = 2;
    records()[0].sheetRows[k] = 2;
    records()[0].exactCells[k] = 0;
    records()[0].animationRate[k] = 5;
    WriteSheetPicture(FixtureSlotPicture(k), 8, 8, 2, 2, 0x400000);
  }
  records()[0].animationKind[1] = kSlotForwardBack;
  records()[0].animationKind[2] = kSlotOccasional;
  records()[0].treatment[3] = kSlotRiseMirrored;
  ASSERT_TRUE(WriteFixturePicture(FixtureSlotPicture(3), 8, 8, [](int x, int y) { return 0x200000 * (1 + y) + x + 1; }));
  Build();
  CBackdrop& b = backdrop();

  const Sprite& drift = b.sprites[0];
  ASSERT_EQ(drift.frameCount, 2);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) ASSERT_EQ(PixelAt(drift.frames[1], x, y), PixelAt(drift.frames[0], 7 - x, y));
  EXPECT_EQ(b.driftLayer.tiles[1], 1);

  EXPECT_EQ(SequenceOf(b.sprites[1]), (std::vector<int>{0, 1, 2, 3, 2, 1}));
  EXPECT_EQ(PixelAt(b.sprites[1].frames[3], 4, 4), Packed(0x400000 + 48));
  EXPECT_EQ(SequenceOf(b.sprites[2]), (std::vector<int>{0, 1, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3}));
  EXPECT_GE(b.occasionalDelay[2], 20);
  EXPECT_LE(b.occasionalDelay[2], 69);
  EXPECT_GE(b.sprites[2].x, 0);
  EXPECT_LE(b.sprites[2].x, 799);

  const Sprite& rise = b.sprites[3];
  ASSERT_EQ(rise.frameCount, 2);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) ASSERT_EQ(PixelAt(rise.frames[1], x, y), PixelAt(rise.frames[0], x, 7 - y));
  EXPECT_EQ(b.hasMirroredSlot, 1);
  EXPECT_EQ(b.mirroredSlotSprite, &b.sprites[3]);
  EXPECT_EQ(b.riseLayer.tiles[1], 1);
  EXPECT_EQ(b.lastSprite, 3);
  // The well rectangle of the full build.
  EXPECT_EQ(b.wellRect.left, 260);
  EXPECT_EQ(b.wellRect.bottom, 20 + 28 * 20);
}

TEST_F(BackdropSlotsTest, APictureTooSmallForItsSheetIsBuiltStillUntilItsSlotIsBuiltAgain) {
  PlainSlots(records(), 2, 60);
  for (int k : {0, 1}) {
    records()[0].frameCount[k] = 4;
    records()[0].sheetColumns[k] = 2;
    records()[0].sheetRows[k] = 2;
    records()[0].animationKind[k] = kSlotLoop;
    records()[0].placement[k].alternatives = 1;
    records()[0].placement[k].sizeCheck = 1;
    for (int a : {0, 1}) ASSERT_TRUE(WriteFlatPicture(FixtureSlotPicture(k, 0, a), 100, 100, 0x305070));
  }
  CBackdrop& b = backdrop();
  b.alternativeChoice[0] = b.alternativeChoice[1] = 0;
  Build();
  for (int k : {0, 1}) {
    EXPECT_EQ(b.slotTable.animationKind[k], kSlotStill) << k;
    EXPECT_EQ(b.savedAnimationKind[k], kSlotLoop) << k;
    EXPECT_EQ(b.sprites[k].frameCount, 1) << k;
  }
  // Slot 0 gets a picture that holds its sheet: the kind comes back to slot 0 alone.
  ASSERT_TRUE(WriteFlatPicture(FixtureSlotPicture(0), 125, 125, 0x305070));
  b.Release(0, 0);
  b.Build(-1, 0, 0);
  EXPECT_EQ(b.slotTable.animationKind[0], kSlotLoop);
  EXPECT_EQ(b.sprites[0].frameCount, 4);
  EXPECT_EQ(b.savedAnimationKind[0], kNoSavedKind);
  EXPECT_EQ(b.savedAnimationKind[1], kSlotLoop);
  EXPECT_EQ(b.slotTable.animationKind[1], kSlotStill);
}

TEST_F(BackdropSlotsTest, EffectKindsChooseTheSetsModes) {
  const float kinds[6] = {0.0f, 1.0f, 2.0f, 3.0f, 4.0f, 5.0f};
  const int modes[6] = {0, 1, 2, 3, 5, 1};
  const int returns[6] = {0, 1, 0, 0, 0, 0};
  PlainSlots(records(), 6);
  for (int k = 0; k < 6; ++k) {
    records()[0].effect[k].effectKind = kinds[k];
    ASSERT_TRUE(WriteFlatPicture(FixtureSlotPicture(k), 16, 16, 0x60A0E0));
  }
  backdrop().effectSets[5].emittersReturn = 1;
  Build();
  for (int k = 0; k < 6; ++k) {
    EXPECT_EQ(backdrop().effectSets[k].mode, modes[k]) << k;
    if (k > 0) {
      EXPECT_EQ(backdrop().effectSets[k].emittersReturn, returns[k]) << k;
    }
  }
  EXPECT_EQ(backdrop().effectSets[0].primaryEffects[0].Blocks[0], nullptr);
}

TEST_F(BackdropSlotsTest, WeatherTurnsASkyIntoAnAnimationOutsideTheEditorOnly) {
  // A drifting sky with two alternatives and weather, its pictures and overlays all there.
  PlainSlots(records(), 1, 20);
  records()[0].treatment[0] = kSlotDriftMirrored;
  records()[0].placement[0].alternatives = 2;
  records()[0].effect[0].weather = 1.0f;
  records()[0].animationRate[0] = 5;
  for (int a = 0; a < 3; ++a) ASSERT_TRUE(WriteFlatPicture(FixtureSlotPicture(0, 0, a), 20, 20, 0x204060 + a * 0x202020));
  char path[128];
  for (int i = 0; i <= kRainOverlays; ++i) {
    FormRainOverlayPath("gfx/fixture", i, path, sizeof path);
    ASSERT_TRUE(WriteFlatPicture(path, 20, 40, 0xE0E0E0));
  }
  for (int i = 0; i < kFlickerOverlays; ++i) {
    FormFlickerOverlayPath("gfx/fixture", i, path, sizeof path);
    ASSERT_TRUE(WriteFlatPicture(path, 20, 40, 0xF0F0F0));
  }
  fixture_.field().ScreenMode = kBackdropEditorScreen;
  for (uint32_t seed = 1; seed <= 20; ++seed) {
    SeedGameRandom(seed);
    Build();
    ASSERT_EQ(backdrop().sprites[0].frameCount, 2) << seed;
    ASSERT_EQ(backdrop().slotTable.animationKind[0], kSlotStill);
  }
  fixture_.field().ScreenMode = 1;
  int crossFades = 0, rains = 0;
  for (uint32_t seed = 1; seed <= 120; ++seed) {
    SeedGameRandom(seed);
    Build();
    const Sprite& sky = backdrop().sprites[0];
    ASSERT_TRUE(sky.frameCount == 2 || sky.frameCount == 20) << seed;
    if (sky.frameCount != 20) continue;
    EXPECT_EQ(backdrop().slotTable.animationKind[0], kSlotLoop);
    const size_t entries = SequenceOf(sky).size();
    const int rate = backdrop().slotTable.animationRate[0];
    // Rain plays its ten frames at a rate of at most 2; cross-fades and flickers play 18.
    if (entries == 10) {
      ++rains;
      EXPECT_EQ(rate, 2) << seed;
    } else {
      ++crossFades;
      EXPECT_EQ(entries, 18u) << seed;
      EXPECT_EQ(rate, 5) << seed;
    }
  }
  EXPECT_GT(rains, 0);
  EXPECT_GT(crossFades, 0);
}

TEST_F(BackdropSlotsTest, UnusablePicturesAndSizesBuildAnAbsentSlot) {
  PlainSlots(records(), 5, 16);
  for (int k = 0; k < 5; ++k) records()[0].effect[k].effectKind = 1.0f;
  // Slot 0's picture is missing; slot 1's is an 8-bit picture; slot 2 is shown 2 wide and 40 high
  // while drifting; slot 3 has zero sizes; slot 4 is animated with no frames.
  std::vector<uint8_t> palette(1024, 200), indices(16 * 16, 1);
  ASSERT_EQ(HostWriteBmp(FixtureSlotPicture(1).c_str(), 16, 16, 8, indices.data(), 16, palette.data()), 1);
  records()[0].treatment[2] = kSlotDrift;
  records()[0].shownWidth[2] = 2;
  records()[0].shownHeight[2] = 40;
  ASSERT_TRUE(WriteFlatPicture(FixtureSlotPicture(2), 16, 16, 0x406080));
  records()[0].frameWidth[3] = records()[0].frameHeight[3] = 0;
  records()[0].shownWidth[3] = records()[0].shownHeight[3] = 0;
  ASSERT_TRUE(WriteFlatPicture(FixtureSlotPicture(3), 16, 16, 0x406080));
  records()[0].animationKind[4] = kSlotLoop;
  records()[0].frameCount[4] = 0;
  records()[0].sheetRows[4] = records()[0].sheetColumns[4] = 0;
  ASSERT_TRUE(WriteFlatPicture(FixtureSlotPicture(4), 16, 16, 0x406080));
  Build();
  CBackdrop& b = backdrop();
  for (int k : {0, 1, 3, 4}) {
    EXPECT_EQ(b.sprites[k].frames[0], nullptr) << k;
    EXPECT_EQ(b.effectSets[k].mode, 0) << k;
  }
  EXPECT_NE(b.sprites[2].frames[0], nullptr);
  for (int frame = 0; frame < 30; ++frame) b.Draw(1);
}

}  // namespace
