/*
 * Runs the large and the small menu panel through drawing, clicks and closing, and checks the
 * score table's rows. A panel is laid out on its first frame and takes clicks only once a certain
 * line is finished; then a click gives a button's code or, beside the buttons, closes the panel
 * with nothing chosen. The row tests place the table's lines by hand and read back button
 * positions and pixels.
 */
#include <gtest/gtest.h>

#include "Display.h"
#include "SpriteFixtureSupport.h"
#include "TestFixtures.h"
#include "Game.h"
#include "GameFlow.h"
#include "PanelTestSupport.h"

namespace {

// One frame of the large or the small panel.
int RunPanel(CGame& game, int large) { return large ? game.DrawMenuPanelLarge() : game.DrawMenuPanelSmall(); }

struct PanelCase {
  const char* name;
  int large;
  int panel;
  // The line whose completion makes the panel take clicks.
  int readyLine;
  std::vector<std::pair<int, int>> buttons;  // (line, code), top to bottom
};

const PanelCase kPanels[] = {
    {"large", 1, kPanelTenButtons, 6,
     {{0, 6}, {3, 2}, {4, 3}, {5, 7}, {6, 10}, {7, 11}, {8, 4}, {9, 8}, {10, 5}, {11, 9}}},
    {"small", 0, kPanelTwoButtons, 5, {{0, 2}, {3, 3}, {4, 4}}},
};

TEST(MenuPanels, AClickOnAShownButtonGivesItsCodeAndClosesThePanel) {
  for (const PanelCase& c : kPanels) {
    for (const auto& [line, code] : c.buttons) {
      SCOPED_TRACE(testing::Message() << c.name << " line " << line);
      // A new scene for every button, because the click closes the panel.
      CPanelScene scene;
      ASSERT_TRUE(scene.ok());
      CGame& game = scene.game();
      int32_t& open = c.large ? game.largeMenuPanelOpen : game.smallMenuPanelOpen;
      open = 1;
      CLineLayout& layout = scene.panel(c.panel);
      EXPECT_EQ(RunPanel(game, c.large), 1);  // lays the panel out on its first frame
      ASSERT_TRUE(RunUntilDone([&] { RunPanel(game, c.large); }, layout, c.readyLine));
      // Each button hangs from its line's start, so 100 right and 20 down lands inside it.
      PlacePointer(layout.lines[line]->x + 100, layout.lines[line]->y + 20);
      ClickLeft();
      EXPECT_EQ(RunPanel(game, c.large), code);
      EXPECT_EQ(open, 0);
      EXPECT_EQ(g_clickLatch, 0);
    }
  }
}

TEST(MenuPanels, ClicksWaitForTheButtonsAndAMissClosesThePanel) {
  for (const PanelCase& c : kPanels) {
    SCOPED_TRACE(c.name);
    CPanelScene scene;
    ASSERT_TRUE(scene.ok());
    CGame& game = scene.game();
    int32_t& open = c.large ? game.largeMenuPanelOpen : game.smallMenuPanelOpen;
    open = 1;
    CLineLayout& layout = scene.panel(c.panel);
    RunPanel(game, c.large);
    // The first button's place, before the panel stands: the click is not taken.
    PlacePointer(layout.lines[0]->x + 100, layout.lines[0]->y + 20);
    ClickLeft();
    EXPECT_EQ(RunPanel(game, c.large), 1);
    EXPECT_EQ(open, 1);
    // The click stays in the latch, since a panel that is still growing must not swallow it.
    EXPECT_EQ(g_clickLatch, 1);
    ReleaseLeft();
    ASSERT_TRUE(RunUntilDone([&] { RunPanel(game, c.large); }, layout, c.readyLine));
    // Held without a click: nothing.
    HoldLeft();
    g_clickLatch = 0;
    EXPECT_EQ(RunPanel(game, c.large), 1);
    EXPECT_EQ(open, 1);
    // A click beside every button closes the panel with nothing chosen and is taken.
    PlacePointer(5, 5);
    ClickLeft();
    EXPECT_EQ(RunPanel(game, c.large), 1);
    EXPECT_EQ(open, 0);
    EXPECT_EQ(g_clickLatch, 0);
  }
}

TEST(MenuPanels, TheButtonsStandOnTheScreenAtEverySize) {
  for (int width : {640, 800, 1024}) {
    CPanelScene scene(width, width * 3 / 4);
    ASSERT_TRUE(scene.ok());
    CGame& game = scene.game();
    game.LayoutMenuPanelLarge();
    game.LayoutMenuPanelSmall();
    for (const PanelCase& c : kPanels) {
      CLineLayout& layout = scene.panel(c.panel);
      // Finishes the lines at once, since the buttons are drawn only on a panel that stands.
      FinishLines(layout);
      scene.Clear();
      RunPanel(game, c.large);
      // Every button's background is drawn, inside the frame and the screen.
      for (const auto& [line, code] : c.buttons) {
        const int x = layout.lines[line]->x, y = layout.lines[line]->y;
        // The patch starts 6 pixels in, past the line's own stroke, so only the button's
        // background can put ink there.
        EXPECT_GT(InkIn(x + 6, y + 6, x + 12, y + 12), 0) << c.name << " " << width << " line " << line;
      }
      const LayoutLine& bottom = *layout.lines[layout.lineCount - 1];
      EXPECT_LT(bottom.y + 4, g_backBuffer->height);
      EXPECT_LT(layout.lines[2]->x + 4, g_backBuffer->width);
    }
  }
}

TEST(ScoreTableRows, TheRowButtonsStandOnTheRowsAndTheDetailsLeaveThemAlone) {
  CPanelScene scene;
  ASSERT_TRUE(scene.ok());
  CGame& game = scene.game();
  CLineLayout& table = scene.panel(kPanelScoresA);
  table.SetLine(0, 0, 100, 20, 26, 0, 1, 1);
  for (int k = 0; k < 10; ++k) table.SetLine(4 + k, 0, 100, 90 + 50 * k, 26, 0, 1, 1);
  ASSERT_TRUE(MakeFilledSprite(&game.panelSpriteNarrow, 520, 50, 1));
  ASSERT_TRUE(MakeFilledSprite(&game.panelSprite, 520, 60, 1));
  for (int highlighted : {-1, 4}) {
    game.highlightedRow = highlighted;
    scene.Clear();
    game.DrawScoreTableRows(0);
    for (int k = 0; k < 10; ++k) {
      // The button sits 23 pixels in from the row's right end, at 100 + 520 - 23 = 597, and 16
      // below its top: 206 for row 2.
      EXPECT_EQ(game.buttons[k].x, 100 + 520 - 23) << k;
      EXPECT_EQ(game.buttons[k].y, 90 + 50 * k + 16) << k;
      EXPECT_GT(InkIn(110, 95 + 50 * k, 120, 105 + 50 * k), 0) << k;
    }
    EXPECT_GT(InkIn(110, 30, 120, 40), 0);  // the header
  }
  // The lit row pulses, its picture's keyed corners see-through on both paths (stretched narrow
  // rows, and the framed rows at their own size).
  ASSERT_TRUE(MakeFilledSprite(&game.panelSpriteFramed, 520, 50, 1));
  // A 4 by 4 corner in the key colour must let the black scene through at (100, 290), while (110,
  // 295) lies outside it and must be lit.
  for (Sprite* row : {&game.panelSpriteNarrow, &game.panelSpriteFramed})
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 4; ++x) SetPixel(row->frames[0], x, y, kFixtureKey);
  for (float scale : {1.0f, 0.5f}) {
    game.panelScale = scale;
    game.highlightedRow = 4;
    // Several frames give the pulse time to move away from 255, and the corner must stay clear at
    // each level.
    for (int frame = 0; frame < 20; ++frame) {
      scene.Clear();
      game.DrawScoreTableRows(0);
      EXPECT_EQ(PixelAt(g_backBuffer, 100, 290), kSceneBlack) << scale;
      EXPECT_NE(PixelAt(g_backBuffer, 110, 295), kSceneBlack) << scale;
    }
    EXPECT_NE(game.rowPulseLevel, 255.0f);
  }
  game.panelScale = 1.0f;
  ReleaseSprite(&game.panelSpriteFramed);
  // With -1 in every position, any button that the two details calls place would show.
  for (SpriteInstance& button : game.buttons) button.x = button.y = -1;
  game.DrawScoreTableRows(1);
  game.DrawScoreTableRows(2);
  for (SpriteInstance& button : game.buttons) EXPECT_EQ(button.x, -1);
  // The test made these sprites itself, so it also releases them.
  ReleaseSprite(&game.panelSpriteNarrow);
  ReleaseSprite(&game.panelSprite);
}

}  // namespace
