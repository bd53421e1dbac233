// Drawing the picture-slot scene: at every display size, in layer order, the occasional slots, the
// scroll of the tall boards, clicks on effects, the filtered copy, the well frame and the panel,
// and drawing into a surface smaller than the display.
#include <gtest/gtest.h>

#include <vector>

#include "BackdropSupport.h"
#include "BlocksTestSupport.h"
#include "Display.h"
#include "GameFlow.h"
#include "GamePointer.h"
#include "HostSurface.h"
#include "Input.h"
#include "Random.h"

namespace {

constexpr int kColours[4] = {0xC04040, 0x40C040, 0x4040C0, 0xC0C040};

class BackdropDrawTest : public ::testing::Test {
 protected:
  explicit BackdropDrawTest(int width = 800, int height = 600) : fixture_(width, height) {}
  void SetUp() override {
    SeedGameRandom(11);
    records_.assign(kLayoutRecords, BackdropLayout{});
    g_mouseState = MouseState{};
  }
  CBackdrop& backdrop() { return fixture_.backdrop(); }
  // Four overlapping 40 x 40 slots of their own colours at (100 + 10 k, 100).
  void OverlappingSlots() {
    PlainSlots(records_.data(), 4, 40);
    for (int k = 0; k < 4; ++k) {
      records_[0].x[k] = 100 + 10 * k;
      records_[0].y[k] = 100;
      ASSERT_TRUE(WriteFlatPicture(FixtureSlotPicture(k), 40, 40, kColours[k]));
    }
  }
  void Build() {
    fixture_.WriteLayout(records_.data());
    fixture_.BuildTheme();
  }
  CBackdropFixture fixture_;
  std::vector<BackdropLayout> records_;
};

TEST_F(BackdropDrawTest, SlotsAreDrawnLayerByLayerInSlotOrder) {
  OverlappingSlots();
  // Layers 2, 0, 0 and 29 (past the count), and slot 1 absent: slot 2, then slot 0; slot 3 never.
  const int layers[4] = {2, 0, 0, 29};
  for (int k = 0; k < 4; ++k) records_[0].placement[k].drawLayer = layers[k];
  records_[0].placement[1].present = 0;
  records_[0].effect[3].effectKind = 1.0f;
  Build();
  FillPixels(g_backBuffer, 0x0001);
  backdrop().Draw(1);
  // Slot 0 (x 100..139) was drawn last over slot 2 (120..159); slot 3 (130..169) never.
  EXPECT_EQ(PixelAt(g_backBuffer, 125, 110), Packed(kColours[0]));
  EXPECT_EQ(PixelAt(g_backBuffer, 145, 110), Packed(kColours[2]));
  EXPECT_EQ(PixelAt(g_backBuffer, 165, 110), 0x0001);
  EXPECT_EQ(PixelAt(g_backBuffer, 111, 110), Packed(kColours[0]));
  // The undrawn slot's effect set is not updated.
  EXPECT_EQ(backdrop().effectSets[3].phaseTime, 0.0f);
}

TEST_F(BackdropDrawTest, TheSceneIsDrawnAtEveryDisplaySize) {
  for (int mode : {kDisplayModeSmall, kDisplayModeNormal, kDisplayModeLarge}) {
    OverlappingSlots();
    fixture_.options().DisplayMode = mode;
    Build();
    FillPixels(g_backBuffer, 0x0001);
    backdrop().Draw(1);
    EXPECT_NE(PixelAt(g_backBuffer, 101, 101), 0x0001) << mode;
  }
}

TEST_F(BackdropDrawTest, AnOccasionalSlotHidesUntilItsDelayAndMovesAfterItsRun) {
  PlainSlots(records_.data(), 1, 20);
  records_[0].animationKind[0] = kSlotOccasional;
  records_[0].frameCount[0] = 2;
  records_[0].sheetColumns[0] = 2;
  records_[0].exactCells[0] = 1;
  records_[0].animationRate[0] = 30;
  ASSERT_TRUE(WriteFlatPicture(FixtureSlotPicture(0), 40, 20, 0x80C0E0));
  Build();
  CBackdrop& b = backdrop();
  Sprite& sprite = b.sprites[0];
  b.occasionalDelay[0] = 30;
  sprite.x = 100;
  // Hidden while resting: the timer counts sixtieths of a second.
  int frames = 0;
  for (; b.occasionalTimer[0] <= 30.0f; ++frames) {
    FillPixels(g_backBuffer, 0x0001);
    b.Draw(1);
    if (b.occasionalTimer[0] <= 30.0f) {
      ASSERT_EQ(PixelAt(g_backBuffer, sprite.x + 5, 15), 0x0001) << frames;
    }
  }
  EXPECT_EQ(PixelAt(g_backBuffer, sprite.x + 5, 15), Packed(0x80C0E0));
  // The run ends when the sequence comes back to frame 0: a new place, a new rest.
  for (int frame = 0; frame < 600 && b.occasionalTimer[0] != 0.0f; ++frame) b.Draw(1);
  EXPECT_EQ(b.occasionalTimer[0], 0.0f);
  EXPECT_GE(b.occasionalDelay[0], 70);
  EXPECT_LE(b.occasionalDelay[0], 2069);
  EXPECT_GE(sprite.x, 0);
  EXPECT_LE(sprite.x, 799);
}

TEST_F(BackdropDrawTest, TheTallBoardsMoveTheWellAndTheSlotsThatFollowIt) {
  PlainSlots(records_.data(), 2, 20);
  records_[0].placement[0].followsScroll = 1;
  records_[0].placement[0].dy1 = 7;
  records_[0].placement[0].dy2 = 9;
  for (int k = 0; k < 2; ++k) ASSERT_TRUE(WriteFlatPicture(FixtureSlotPicture(k), 20, 20, 0x406080));
  CPlayfield& field = fixture_.field();
  fixture_.options().BoardHeight = 1;
  field.Rows = 38;
  Build();
  field.ScrollRow = 6;
  field.ScrollSubY = 3;
  backdrop().FollowPlayfieldScroll();
  const int top = field.OriginY - 6 * field.CellSize - 3;
  EXPECT_EQ(backdrop().sprites[0].y, top + 7 + 10);
  EXPECT_EQ(backdrop().sprites[1].y, 10);
  EXPECT_EQ(backdrop().wellRect.top, top);
  EXPECT_EQ(backdrop().wellRect.bottom, top + 38 * field.CellSize);
  fixture_.options().BoardHeight = 2;
  backdrop().FollowPlayfieldScroll();
  EXPECT_EQ(backdrop().sprites[0].y, top + 9 + 10);
  // A short board is placed as if scrolled ten rows down, and left unscrolled.
  field.Rows = 28;
  field.ScrollRow = 5;
  backdrop().FollowPlayfieldScroll();
  EXPECT_EQ(field.ScrollRow, 0);
  EXPECT_EQ(backdrop().sprites[0].y, field.OriginY - 10 * field.CellSize - 3 + 9 + 10);
}

TEST_F(BackdropDrawTest, AClickEndsThePhaseOfTheClickableKindsOncePerPress) {
  PlainSlots(records_.data(), 5, 30);
  const float kinds[5] = {1.0f, 2.0f, 3.0f, 4.0f, 5.0f};
  for (int k = 0; k < 5; ++k) {
    records_[0].x[k] = 60 * k;
    records_[0].effect[k].effectKind = kinds[k];
    ASSERT_TRUE(WriteFlatPicture(FixtureSlotPicture(k), 30, 30, 0x4080C0));
  }
  Build();
  CBackdrop& b = backdrop();
  for (int k = 0; k < 5; ++k) {
    SetSpritePosition(&g_pointer, 60 * k + 10, 20);
    g_pointer.width = g_pointer.height = 10;
    g_mouseState.buttons[0] = 0;
    b.Draw(1);
    for (int j = 0; j < 5; ++j) b.effectSets[j].phaseLength = 5000.0f;
    // The button held over three frames is one press: the phase turns once, and the press is used.
    int turns = 0;
    g_mouseState.buttons[0] = 0x80;
    for (int frame = 0; frame < 3; ++frame) {
      const int phase = b.effectSets[k].phase;
      b.Draw(1);
      turns += b.effectSets[k].phase != phase;
      b.effectSets[k].phaseLength = 5000.0f;
    }
    const int clickable = k == 0 || k == 2 || k == 4;
    EXPECT_EQ(turns, clickable ? 1 : 0) << k;
    EXPECT_EQ(g_effectClickArmed, clickable ? 0 : 1) << k;
    for (int j = 0; j < 5; ++j)
      if (j != k) {
        EXPECT_EQ(b.effectSets[j].phaseLength, 5000.0f) << k << " " << j;
      }
  }
  g_mouseState = MouseState{};
}

TEST_F(BackdropDrawTest, TheFilteredBackdropOrItsBlackRectangle) {
  OverlappingSlots();
  Build();
  CPlayfield& field = fixture_.field();
  field.OriginX = 123;
  for (int on : {0, 1}) {
    fixture_.options().BackdropWords[1] = on;
    FillPixels(g_backBuffer, 0x0841);
    backdrop().DrawFiltered(400, 300, 200, 150, 2);
    EXPECT_EQ(field.OriginX, 123) << on;
    // Nothing outside the rectangle changes.
    for (int x : {399, 600}) EXPECT_EQ(PixelAt(g_backBuffer, x, 350), 0x0841) << on;
    for (int y : {299, 450}) EXPECT_EQ(PixelAt(g_backBuffer, 500, y), 0x0841) << on;
    if (!on) {
      for (int y = 300; y < 450; ++y)
        for (int x = 400; x < 600; ++x) ASSERT_EQ(PixelAt(g_backBuffer, x, y), 0) << x << "," << y;
    } else {
      // The slots at (100..169, 100..139) land a quarter the size at (425..442, 325..334), grey.
      const uint16_t pixel = PixelAt(g_backBuffer, 427, 328);
      EXPECT_NE(pixel, 0);
      const int red = pixel >> 11, green = (pixel >> 6) & 0x1F, blue = pixel & 0x1F;
      EXPECT_EQ(red, green);
      EXPECT_EQ(green, blue);
      EXPECT_EQ(PixelAt(g_backBuffer, 590, 440), 0);
    }
  }
  // Shown every frame, the copy is made once; the scene's release takes it.
  const int surfaces = HostLiveSurfaceCount();
  for (int frame = 0; frame < 5; ++frame) backdrop().DrawFiltered(0, 0, 80, 60, 1);
  EXPECT_EQ(HostLiveSurfaceCount(), surfaces);
  backdrop().Release(0, -1);
  EXPECT_EQ(backdrop().filteredCopy.frames[0], nullptr);
}

TEST_F(BackdropDrawTest, DrawingIntoASmallSurfaceKeepsInsideIt) {
  // Slots everywhere, with every treatment and effects, into a 64 x 48 target.
  PlainSlots(records_.data(), 5, 40);
  const int treatments[5] = {kSlotPlain, kSlotDriftMirrored, kSlotRiseMirrored, kSlotDrift, kSlotRise};
  for (int k = 0; k < 5; ++k) {
    records_[0].x[k] = 12 * k;
    records_[0].y[k] = 5 * k;
    records_[0].treatment[k] = treatments[k];
    records_[0].driftSpeed[k] = records_[0].riseSpeed[k] = 40;
    records_[0].effect[k].effectKind = static_cast<float>(1 + k);
    records_[0].placement[k].translucent = k == 0;
    ASSERT_TRUE(WriteFlatPicture(FixtureSlotPicture(k), 40, 40, kColours[k % 4]));
  }
  Build();
  CFramedTarget target(64, 48);
  for (int frame = 0; frame < 120; ++frame) backdrop().DrawTo(target.surface());
  EXPECT_TRUE(target.CanariesIntact());
  EXPECT_NE(target.At(20, 20), 0);
}

TEST_F(BackdropDrawTest, TheWellFrameIsPlacedOnceAfterABuildAndThePanelFollowsTheScroll) {
  Sprite left{}, right{}, floor{};
  auto grey = [](int, int) { return uint16_t{0x8410}; };
  ASSERT_TRUE(MakeSpriteFixture(&left, 14, 580, 0, grey));
  ASSERT_TRUE(MakeSpriteFixture(&right, 14, 580, 0, grey));
  ASSERT_TRUE(MakeSpriteFixture(&floor, 310, 18, 0, grey));
  CBackdrop& b = backdrop();
  b.wellFramePending = 1;
  b.DrawWellFrame(&left, &right, &floor, nullptr);
  EXPECT_EQ(left.x, 260 - 13);
  EXPECT_EQ(left.y, 20);
  EXPECT_EQ(floor.y, 20 + 580 - 15);
  EXPECT_EQ(right.x, 247 + 310 - 17);
  EXPECT_EQ(b.wellFramePending, 0);
  left.x = 5;
  b.DrawWellFrame(&left, &right, &floor, nullptr);
  EXPECT_EQ(left.x, 5);
  for (Sprite* sprite : {&left, &right, &floor}) ReleaseSprite(sprite);

  ASSERT_TRUE(MakeSpriteFixture(&b.panel, 40, 40, 0, grey));
  fixture_.options().BoardHeight = 2;
  fixture_.field().ScrollRow = 3;
  b.DrawPanelAtScroll();
  EXPECT_EQ(b.panel.y, 20 - 60);
  EXPECT_EQ(b.panelScrollRect.top, -60);
  EXPECT_EQ(b.panelScrollRect.bottom, 190);
}

}  // namespace
