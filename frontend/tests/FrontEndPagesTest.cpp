// The options page ("Sound and look"), the dominoes set-up page and the information pages, each
// driven through its frame with the pointer and the buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "DominoesSetup.h"
#include "FlowWords.h"
#include "FrontEndTestSupport.h"
#include "Game.h"
#include "GameFlow.h"
#include "GamePointer.h"
#include "Input.h"
#include "Music.h"
#include "Playfield.h"
#include "Random.h"
#include "ScreenRequests.h"
#include "SoundCues.h"
#include "TileSet.h"
#include "TileSetCatalogue.h"

namespace {

// The pointer's box at a design point (800 x 600: one pixel a unit), with or without a click; the
// left button down.
void PressAt(int x, int y, int click = 1) {
  ClickAt(x, y);
  g_clickLatch = click;
}

struct PagesFixture : ::testing::Test {
  CFrontEndScene scene{1};
  CFrontEnd& front = scene.front();
  CPlayfield& field = scene.playfield();
  GameSettings& o = *scene.playfield().Settings;
  int (CFrontEnd::*page)() = &CFrontEnd::OptionsPage;

  void SetUp() override {
    ASSERT_TRUE(scene.ok());
    g_frameRate = 60.0f;
    SeedLookRandom(5);
  }
  void Frame() {
    (front.*page)();
    EndFrame();
  }
  void ClickAtPoint(int x, int y) {
    PressAt(x, y);
    Frame();
  }
  // Frames for `seconds` at `fps`, the pointer far from everything.
  void Run(float seconds, float fps) {
    g_frameRate = fps;
    g_pointer.x = 790;
    g_pointer.y = 5;
    for (int i = 0; i < static_cast<int>(seconds * fps); ++i) Frame();
  }
};

// --- The options page ------------------------------------------------------------------------------

constexpr int kMusicX = 140, kMusicY = 75;

TEST_F(PagesFixture, TheMusicBoxCyclesOffRequestedShuffledAndOff) {
  o.MusicMode = kMusicModeOff;
  o.MusicEnabled = 0;
  Frame();
  struct Step {
    int mode, enabled, commands;
    MusicLoopState loop;
  };
  // No piece is loaded here: the shuffled loop stays silent, and the page still shows its mode.
  const Step steps[] = {{1, 1, 0, kMusicLoopOff}, {2, 1, 0, kMusicLoopSilent}, {0, 0, 1, kMusicLoopOff}};
  for (const Step& step : steps) {
    const int sent = g_musicCommandsSent;
    ClickAtPoint(kMusicX, kMusicY);
    field.UpdateMusic();
    EXPECT_EQ(o.MusicMode, step.mode);
    EXPECT_EQ(o.MusicEnabled, step.enabled) << step.mode;
    EXPECT_EQ(g_musicCommandsSent - sent, step.commands) << step.mode;
    EXPECT_EQ(MusicLoopStatus(), step.loop) << step.mode;
  }
  // A mode outside the three counts as the screens' music, and the next click leads on from it.
  o.MusicMode = 9;
  ClickAtPoint(kMusicX, kMusicY);
  EXPECT_EQ(o.MusicMode, kMusicModeShuffled);
}

TEST_F(PagesFixture, TheThemeArrowsWrapOverTheTileSetsThereAre) {
  const int sets = g_tileSetCount;
  ASSERT_GT(sets, 1);
  for (int count : {sets, 3}) {
    g_tileSetCount = count;
    field.TileSet = count - 1;
    const int changes = g_tileSetChanges;
    ClickAtPoint(728, 350);  // up
    EXPECT_EQ(field.TileSet, 0) << count;
    EXPECT_GE(g_tileSetChanges, changes + 2) << "freed and loaded";
    ClickAtPoint(728, 373);  // down
    EXPECT_EQ(field.TileSet, count - 1) << count;
  }
  g_tileSetCount = sets;
}

TEST_F(PagesFixture, ThePreviewTimersRunBySecondsAtAnyFrameRate) {
  for (float fps : {30.0f, 60.0f, 240.0f}) {
    front.optionsPage = CFrontEnd::OptionsPageState{0, 1, {}, {}, 0, 1, 0.0f, 0, 0.0f, 0};
    field.AnimatedTiles = 1;
    Run(3.2f, fps);  // changes at 1.5 and 3.0 s
    EXPECT_EQ(front.optionsPage.position, 2) << fps;
    // Animation frames at every 0.25 s: twelve in 3.2 s, so the frame is 12 % 3.
    EXPECT_EQ(front.optionsPage.animationFrame, 0) << fps;
    Run(0.4f, fps);  // 3.6 s: fourteen
    EXPECT_EQ(front.optionsPage.animationFrame, 2) << fps;
  }
  field.AnimatedTiles = 0;
  Run(1.0f, 60.0f);
  EXPECT_EQ(front.optionsPage.animationFrame, 2) << "AnimatedTiles 0 holds the frame";
}

TEST_F(PagesFixture, APreviewCyclesItsSixteenVariantsAndTheTimerKeepsToFifteen) {
  Frame();
  const int first = front.optionsPage.previews[3];
  const int x = 340 + 60 * 3 + 15, y = 435;
  for (int k = 0; k < 16; ++k) {
    ClickAtPoint(x, y);
    EXPECT_GE(front.optionsPage.previews[3], 48);
    EXPECT_LE(front.optionsPage.previews[3], 63);
  }
  EXPECT_EQ(front.optionsPage.previews[3], first);

  g_pointer.x = 790;
  g_pointer.y = 5;
  for (int k = 0; k < 10000; ++k) {
    const int t = front.optionsPage.order[front.optionsPage.position];
    front.ChangeNextPreview();
    if (front.optionsPage.reshuffle) {
      for (int i = 0; i < 7; ++i) front.optionsPage.order[i] = (i + k) % 7;
      front.optionsPage.reshuffle = 0;
    }
    ASSERT_GE(front.optionsPage.previews[t], 16 * t);
    ASSERT_LE(front.optionsPage.previews[t], 16 * t + 14);
  }

  // The preview under the pointer is passed over; the order still moves on.
  front.optionsPage.position = 0;
  const int hovered = front.optionsPage.order[0];
  const int kept = front.optionsPage.previews[hovered];
  g_pointer.x = 340 + 60 * hovered + 15;
  g_pointer.y = 435;
  front.ChangeNextPreview();
  EXPECT_EQ(front.optionsPage.previews[hovered], kept);
  EXPECT_EQ(front.optionsPage.position, 1);
}

TEST_F(PagesFixture, ACapturedKeyBindsTheFirstPlayerAndBackKeepsIt) {
  Frame();
  ClickAtPoint(325, 64 + 28 * 3 + 4);  // "Right"
  EXPECT_EQ(front.optionsPage.selectedAction, 3);
  PressKey(32);  // D
  Frame();
  ReleaseKeys();
  EXPECT_EQ(front.optionsPage.selectedAction, 0);
  EXPECT_EQ(scene.seat(0).bindings[0].code, 32);
  EXPECT_EQ(scene.seat(0).bindings[0].device, kDeviceKeyboard);
  // Back acts on a held button, without a click.
  PressAt(70, 570, 0);
  Frame();
  EXPECT_EQ(field.ScreenMode, kMainMenuScreen);
  EXPECT_EQ(front.PlayerBindings[0].commands[kCommandRight].code, 32);
  EXPECT_EQ(g_controlsPageOpen, 0);
}

// --- The dominoes set-up page ----------------------------------------------------------------------

struct SetupFixture : PagesFixture {
  void SetUp() override {
    PagesFixture::SetUp();
    page = &CFrontEnd::VariantSetupPage;
  }
  void ClickRow(int row) { ClickAtPoint(60, 25 + 55 * row); }
  void StepPlayers() { ClickAtPoint(340, 448); }
  void StepTiles() { ClickAtPoint(340, 498); }
  std::vector<int32_t> Words() const { return {front.DominoesSetup, front.DominoesSetup + kSetupWordCount}; }
};

TEST_F(SetupFixture, EnteringAndStartingHandsDominoesTheFirstPreset) {
  std::fill(front.DominoesSetup, front.DominoesSetup + kSetupWordCount, 77);
  front.variantSetup.firstEntry = 1;
  PressAt(640, 450, 0);  // start, held
  Frame();
  EXPECT_EQ(field.ScreenMode, 131);
  EXPECT_EQ(Words(), (std::vector<int32_t>{0, 0, 5, 4, 1}));
  EXPECT_EQ(front.variantSetup.firstEntry, 1) << "the next visit starts again";
  // A row reacts only to a click; the held button alone selects nothing.
  field.ScreenMode = 133;
  PressAt(60, 25 + 55 * 4, 0);
  Frame();
  EXPECT_EQ(front.variantSetup.selectedVariant, 0);
  ClickRow(4);
  EXPECT_EQ(front.variantSetup.selectedVariant, 4);
  EXPECT_EQ(Words(), (std::vector<int32_t>{3, 1, 5, 3, 1}));
}

TEST_F(SetupFixture, TheStepButtonsFollowTheVariantsRules) {
  Frame();
  // Variant 0 with four players and seven tiles.
  StepTiles();
  StepTiles();
  EXPECT_EQ(front.DominoesSetup[kSetupTilesPerHand], 7);
  StepPlayers();
  EXPECT_EQ(front.DominoesSetup[kSetupPlayers], 5);
  EXPECT_EQ(front.DominoesSetup[kSetupTilesPerHand], 5);
  StepPlayers();
  EXPECT_EQ(front.DominoesSetup[kSetupPlayers], 2);
  EXPECT_EQ(front.DominoesSetup[kSetupTilesPerHand], 5);
  // Variant 1: three tiles, whatever is clicked; variants 2 and 5: four by seven.
  ClickRow(1);
  for (int k = 0; k < 5; ++k) {
    StepTiles();
    StepPlayers();
    EXPECT_EQ(front.DominoesSetup[kSetupTilesPerHand], 3);
  }
  for (int variant : {2, 5}) {
    ClickRow(variant);
    const std::vector<int32_t> preset = Words();
    StepTiles();
    StepPlayers();
    EXPECT_EQ(Words(), preset) << variant;
  }
}

// Every sequence of up to 20 steps from every preset: players x tiles stays within the 28 tiles.
TEST(DominoesSetupSteps, NoStepsEverDealMoreThan28Tiles) {
  for (int variant = 0; variant < kDominoesPresetCount; ++variant) {
    for (uint32_t sequence = 0; sequence < (1u << 20); sequence += 97) {
      int32_t words[kSetupWordCount];
      WriteDominoesPreset(words, variant);
      for (int k = 0; k < 20; ++k) {
        StepDominoesSetup(words, variant, (sequence >> k) & 1u ? kStepTiles : kStepPlayers);
        ASSERT_LE(words[kSetupPlayers] * words[kSetupTilesPerHand], 28) << variant << " " << sequence << " " << k;
        ASSERT_GE(words[kSetupPlayers], 2);
        ASSERT_GE(words[kSetupTilesPerHand], 3);
      }
    }
  }
  int32_t words[kSetupWordCount] = {};
  EXPECT_EQ(StepDominoesSetup(words, 7, kStepPlayers), 0);
  EXPECT_EQ(StepDominoesSetup(nullptr, 0, kStepPlayers), 0);
}

// --- The information pages -------------------------------------------------------------------------

struct InfoFixture : PagesFixture {
  void SetUp() override {
    PagesFixture::SetUp();
    page = &CFrontEnd::InfoPages;
    field.ScreenMode = 40;
  }
  void ClickTab(int tab) { ClickAtPoint(140, 98 + 55 * tab); }
};

TEST_F(InfoFixture, TheRequestOpensTheStartsTabAndBackRearmsTheFirstEntry) {
  g_frontEndRequest = 4;
  Frame();
  EXPECT_EQ(front.infoPages.shownTab, 2);
  EXPECT_EQ(g_frontEndRequest, 1);
  ClickAtPoint(200, 565);  // back
  EXPECT_EQ(field.ScreenMode, kMainMenuScreen);
  Frame();
  EXPECT_EQ(front.infoPages.shownTab, 0);
  // A click on the tab shown is taken and changes nothing.
  ClickTab(4);
  EXPECT_EQ(front.infoPages.shownTab, 4);
  PressAt(140, 98 + 55 * 4);
  front.InfoPages();
  EXPECT_EQ(g_clickLatch, 0);
  EXPECT_EQ(front.infoPages.shownTab, 4);
  EndFrame();
}

TEST_F(InfoFixture, TheStartsLeaveTheTabForTheNextVisit) {
  front.infoPages.firstEntry = 0;
  front.infoPages.shownTab = 2;
  o.TopOutRule = 0;
  ClickAtPoint(340, 322);  // the showcase
  EXPECT_EQ(field.ScreenMode, 27);
  EXPECT_EQ(o.TopOutRule, 0);
  EXPECT_EQ(g_pointerMode, 0);
  field.ScreenMode = 40;
  ClickAtPoint(340, 372);  // the practice game
  EXPECT_EQ(field.ScreenMode, 1);
  EXPECT_EQ(o.TopOutRule, 1);
  EXPECT_EQ(scene.game().smallPanelGame, 1);
  EXPECT_EQ(front.infoPages.firstEntry, 0);
  field.ScreenMode = 40;
  Frame();
  EXPECT_EQ(front.infoPages.shownTab, 2);
}

}  // namespace
