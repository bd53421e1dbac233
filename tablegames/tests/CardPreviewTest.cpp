// The card-game preview: every card game's picture copied out of the back buffer, the other modes
// copying it untouched, the games reset afterwards, the player's input put aside around each
// picture, a target too small left alone, and no surface left behind by a hundred of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "CardScreenFrame.h"
#include "CardTestSupport.h"
#include "Display.h"
#include "GameFlow.h"
#include "HostFiles.h"
#include "HostSurface.h"
#include "Input.h"
#include "Pixels.h"
#include "StoredLayouts.h"
#include "TableTestSupport.h"

namespace {

constexpr uint16_t kSentinel = 0x1234;
constexpr int kCardModes[] = {15, 16, 17, 19, 20, 21, 22, 23, 24, 124, 125};

class CardPreviewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(scene_.ok());
    table().LoadCardGraphics();
    g_frameRate = 60.0f;
    ReleaseTableInput();
    target_ = HostCreateSurface(g_backBuffer->width, g_backBuffer->height, kHostMemorySystem, 0);
    ASSERT_NE(target_, nullptr);
  }
  void TearDown() override {
    HostReleaseSurface(target_);
    ReleaseTableInput();
    g_layoutPath = nullptr;
  }
  CCardTable& table() { return scene_.table(); }

 public:
  static int CountPixels(const HostSurface* surface, uint16_t colour) {
    int count = 0;
    for (int y = 0; y < surface->height; ++y)
      for (int x = 0; x < surface->width; ++x) count += PixelAt(surface, x, y) == colour;
    return count;
  }

 protected:
  static int SamePixels(const HostSurface* a, const HostSurface* b) {
    for (int y = 0; y < a->height; ++y)
      for (int x = 0; x < a->width; ++x)
        if (PixelAt(a, x, y) != PixelAt(b, x, y)) return 0;
    return 1;
  }
  CCardScene scene_{800, 600, CardArt::kGenerated, true};
  HostSurface* target_ = nullptr;
};

TEST_F(CardPreviewTest, EveryCardGameIsDrawnAndCopiedAndOtherModesCopyTheBufferAsItStands) {
  for (int mode : {15, 16, 17, 19, 20, 21, 22, 23, 24, 124, 125, 18, 99}) {
    FillSurface(g_backBuffer, kSentinel, nullptr);
    FillSurface(target_, 0, nullptr);
    EXPECT_EQ(table().RenderModePreview(mode, target_), 1) << mode;
    const bool game = std::find(std::begin(kCardModes), std::end(kCardModes), mode) != std::end(kCardModes);
    const int untouched = CountPixels(g_backBuffer, kSentinel);
    if (game)
      EXPECT_LT(untouched, g_backBuffer->width * g_backBuffer->height / 2) << mode;
    else
      EXPECT_EQ(untouched, g_backBuffer->width * g_backBuffer->height) << mode;
    EXPECT_TRUE(SamePixels(g_backBuffer, target_)) << mode;
  }
}


TEST_F(CardPreviewTest, AfterAPreviewKlondikeDealsAFreshGame) {
  // Klondike deals once its frame has drawn in, which shuffles the deck.
  auto order = [&] { return std::vector<int32_t>(std::begin(table().deckOrder), std::end(table().deckOrder)); };
  auto playUntilShuffled = [&](const std::vector<int32_t>& before) {
    for (int f = 0; f < 600 && order() == before; ++f) table().RunKlondike(0);
    return order();
  };
  // The rules' OK first, as a player would.
  for (int f = 0; f < 120; ++f) table().RunKlondike(0);
  PointerAt(kRulesOkX + 5, kRulesOkY + 5);
  HoldButtons(1, 0);
  table().RunKlondike(0);
  ReleaseTableInput();
  const std::vector<int32_t> played = playUntilShuffled(order());
  table().RenderModePreview(20, target_);
  EXPECT_EQ(order(), played);  // the picture showed the game as it stood
  EXPECT_NE(playUntilShuffled(played), played);  // and the next visit shuffled a new deck
}

TEST_F(CardPreviewTest, TheSampleFramesNeverActOnThePlayersInput) {
  // A custom table being played, and the player holding 1 (a quick save), F1 and the left button.
  CTempFolder folder("preview");
  const std::string path = folder.Path("table.tbl");
  auto layout = std::make_unique<TableLayout>();
  ClearLayout(*layout);
  for (int c = 0; c < 4; ++c) AddPile(*layout, 40 + 120 * c, 100, 5);
  std::snprintf(layout->name, sizeof layout->name, "%s", "Four");
  ASSERT_EQ(WriteTableLayoutFile(path.c_str(), *layout), 1);
  g_layoutPath = path.c_str();
  table().RunCustomTable(2);
  table().RunCustomTable(0);
  HostRemoveFile("saves/quick1.qsv");
  g_keyState[0x02] = g_keyState[0x3B] = 0x80;
  g_keyWentDown[0x02] = 1;
  g_newKeyLatch = 1;
  g_mouseState.buttons[0] = 0x80;
  g_clickLatch = 1;
  g_nextScreen = -1;
  g_helpRequest = 0;
  table().RenderModePreview(125, target_);
  EXPECT_FALSE(HostFileExists("saves/quick1.qsv"));
  // Everything is as the player left it.
  EXPECT_EQ(g_keyState[0x02], 0x80);
  EXPECT_EQ(g_keyState[0x3B], 0x80);
  EXPECT_EQ(g_newKeyLatch, 1);
  EXPECT_EQ(g_mouseState.buttons[0], 0x80);
  EXPECT_EQ(g_clickLatch, 1);
  EXPECT_EQ(g_helpRequest, 0);
  EXPECT_EQ(g_nextScreen, -1);
}

TEST_F(CardPreviewTest, ATargetSmallerThanTheDrawingRectangleIsLeftAlone) {
  HostSurface* small = HostCreateSurface(100, 100, kHostMemorySystem, 0);
  FillSurface(small, kSentinel, nullptr);
  table().RenderModePreview(22, small);
  EXPECT_EQ(CountPixels(small, kSentinel), 100 * 100);
  HostReleaseSurface(small);
}

TEST_F(CardPreviewTest, AHundredPreviewsLeaveNoSurfaceBehind) {
  table().RenderModePreview(15, target_);  // the games' first calls build what they keep for the run
  for (int mode : kCardModes) table().RenderModePreview(mode, target_);
  const int live = HostLiveSurfaceCount();
  for (int k = 0; k < 100; ++k) table().RenderModePreview(kCardModes[k % std::size(kCardModes)], target_);
  EXPECT_EQ(HostLiveSurfaceCount(), live);
}

TEST(CardPreviewScales, ThePageBackgroundCoversTheScreenAtEveryScale) {
  for (const auto& size : {std::pair{640, 480}, std::pair{800, 600}, std::pair{1024, 768}}) {
    CCardScene scene(size.first, size.second, CardArt::kGenerated, true);
    ASSERT_TRUE(scene.ok());
    scene.table().LoadCardGraphics();
    HostSurface* target = HostCreateSurface(size.first, size.second, kHostMemorySystem, 0);
    FillSurface(g_backBuffer, kSentinel, nullptr);
    // Golf's table leaves the page background to show around its frame.
    scene.table().RenderModePreview(17, target);
    EXPECT_EQ(CardPreviewTest::CountPixels(g_backBuffer, kSentinel), 0) << size.first;
    HostReleaseSurface(target);
  }
}

}  // namespace
