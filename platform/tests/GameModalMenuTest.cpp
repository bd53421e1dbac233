/*
 * Runs the pop-up menus and questions one frame at a time and checks both the code they return and
 * what becomes of the click. A test lays out a panel's lines, lets them finish, sets the pointer
 * and the click latch, runs a frame, then reads the result and g_clickLatch. Result 1 means the
 * menu stays open; the other codes name the entry chosen. Order matters: the layout comes before
 * finishing its lines, and the pointer is placed before the yes/no question is laid out, because
 * that question opens at the pointer. Further tests check line positions and caption widths.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Display.h"
#include "Game.h"
#include "GameFlow.h"
#include "MenuTexts.h"
#include "PanelTestSupport.h"

namespace {

constexpr int kDisplayWidths[] = {640, 800, 1024};

// The menu of `mode` with its layout laid out and standing whole.
void StandMenu(CGame& game, int layout) {
  // The layout has to come first: it sets the done mark of its lines back to 0, which would undo
  // FinishLines.
  game.SetMenuLayout(layout);
  FinishLines(game.panels[kPanelModalMenu]);
}

// A click on the point (the hit-test box's corner) in one frame of the mode.
int ClickAt(CGame& game, int mode, int x, int y, int latch = 1) {
  // Pointer and latch must be in place before the frame that reads them. The button goes up
  // afterwards, but g_clickLatch keeps what the frame left in it, so callers can check whether the
  // click was taken.
  PlacePointer(x, y);
  ClickLeft(latch);
  const int result = game.RunModalMenu(mode);
  ReleaseLeft();
  return result;
}

TEST(MenuLayouts, EachLayoutHasItsLinesAndOthersChangeNothing) {
  CPanelScene scene;
  ASSERT_TRUE(scene.ok());
  CGame& game = scene.game();
  CLineLayout& menu = scene.panel(kPanelModalMenu);
  const int counts[] = {0, 6, 20, 10, 13};
  for (int layout = 1; layout <= 4; ++layout) {
    for (LayoutLine* line : menu.lines) line->done = 1;
    EXPECT_EQ(game.SetMenuLayout(layout), 1);
    EXPECT_EQ(menu.lineCount, counts[layout]) << layout;
    EXPECT_EQ(game.menuLayoutInUse, layout);
    for (int k = 0; k < counts[layout]; ++k) EXPECT_EQ(menu.lines[k]->done, 0) << layout << " line " << k;
  }
  // A mark in the first line: an unknown layout number must leave it alone, along with the 13
  // lines of layout 4, and still return 1.
  menu.lines[0]->x = 77;
  for (int layout : {0, 5}) {
    EXPECT_EQ(game.SetMenuLayout(layout), 1);
    EXPECT_EQ(menu.lineCount, 13);
    EXPECT_EQ(menu.lines[0]->x, 77);
  }
}

TEST(MenuLayouts, TheCardMenuStandsWhereItsDesignPutsIt) {
  CPanelScene scene;
  ASSERT_TRUE(scene.ok());
  scene.game().SetMenuLayout(2);
  CLineLayout& menu = scene.panel(kPanelModalMenu);
  // Orientation 0 is a horizontal line measured by hLength, 1 a vertical one measured by vLength;
  // the length column holds whichever applies.
  struct Line {
    int orientation, x, y, length;
  };
  const Line expected[20] = {
      {0, 10, 10, 12},  {1, 10, 10, 16},  {1, 250, 10, 16}, {0, 10, 50, 12},  {0, 10, 90, 12},
      {0, 10, 130, 12}, {0, 10, 170, 12}, {0, 10, 210, 12}, {0, 10, 250, 12}, {0, 10, 290, 12},
      {0, 10, 330, 12}, {1, 220, 10, 16}, {1, 15, 198, 1},  {1, 15, 245, 1},  {0, 210, 215, 1},
      {0, 240, 215, 1}, {1, 60, 38, 1},   {1, 15, 85, 1},   {0, 210, 55, 1},  {0, 240, 55, 1},
  };
  for (int k = 0; k < 20; ++k) {
    const LayoutLine& line = *menu.lines[k];
    EXPECT_EQ(line.orientation, expected[k].orientation) << k;
    EXPECT_EQ(line.x, expected[k].x) << k;
    EXPECT_EQ(line.y, expected[k].y) << k;
    EXPECT_EQ(line.orientation == 0 ? line.hLength : line.vLength, expected[k].length) << k;
    EXPECT_EQ(line.direction, 1) << k;
  }
}

TEST(MenuLayouts, EveryLayoutStaysOnTheScreen) {
  for (int width : kDisplayWidths) {
    CPanelScene scene(width, width * 3 / 4);
    ASSERT_TRUE(scene.ok());
    for (int layout = 1; layout <= 4; ++layout) {
      scene.game().SetMenuLayout(layout);
      const CLineLayout& menu = scene.panel(kPanelModalMenu);
      for (int k = 0; k < menu.lineCount; ++k) {
        HostRect extent;
        ASSERT_TRUE(LineExtent(menu.lines[k], &extent));
        const int stroke = 4;
        // A vertical line reaches 4 pixels right of its left edge, a horizontal one to its right
        // end; the height check below swaps the roles. A vertical line at x = 250 thus needs a
        // width of at least 254.
        EXPECT_LE((menu.lines[k]->orientation ? extent.left : extent.right) + (menu.lines[k]->orientation ? stroke : 0),
                  g_backBuffer->width)
            << width << " layout " << layout << " line " << k;
        EXPECT_LE((menu.lines[k]->orientation ? extent.bottom : extent.top + stroke), g_backBuffer->height)
            << width << " layout " << layout << " line " << k;
      }
    }
  }
}

TEST(ModalMenu, TheCardMenuGivesTheCodeOfTheEntryUnderTheClick) {
  CPanelScene scene;
  ASSERT_TRUE(scene.ok());
  CGame& game = scene.game();
  StandMenu(game, 2);
  struct Case {
    int x, y, latch, result, latchAfter;
  };
  const Case cases[] = {
      {20, 20, 1, 2, 0}, {20, 60, 1, 3, 0},  {20, 100, 1, 4, 0}, {20, 140, 1, 5, 0}, {20, 180, 1, 0, 0},
      {20, 220, 1, 6, 0}, {300, 300, 1, 1, 0}, {20, 20, 2, 1, 2}, {20, 20, -2, 1, -2},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ClickAt(game, 5, c.x, c.y, c.latch), c.result) << c.x << "," << c.y << " latch " << c.latch;
    EXPECT_EQ(g_clickLatch, c.latchAfter) << c.x << "," << c.y;
  }
}

// Every column mode: each entry's line gives its code; the menu waits for line 3.
TEST(ModalMenu, EachColumnModeGivesItsEntriesCodes) {
  struct Mode {
    int mode, layout;
    std::vector<std::pair<int, int>> entries;  // (line, code)
  };
  const Mode modes[] = {
      {3, 3, {{0, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 0}}},
      {6, 3, {{0, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 0}}},
      {4, 4, {{0, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 8}, {9, 9}, {10, 0}}},
      {5, 2, {{0, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 0}, {7, 6}}},
  };
  for (int width : kDisplayWidths) {
    for (const Mode& m : modes) {
      SCOPED_TRACE(testing::Message() << width << " mode " << m.mode);
      CPanelScene scene(width, width * 3 / 4);
      ASSERT_TRUE(scene.ok());
      CGame& game = scene.game();
      CLineLayout& menu = scene.panel(kPanelModalMenu);
      game.SetMenuLayout(m.layout);
      const int x = menu.lines[0]->x + 50;
      EXPECT_EQ(ClickAt(game, m.mode, x, menu.lines[0]->y + 5), 1);  // line 3 not done yet
      EXPECT_EQ(g_clickLatch, 1);
      ASSERT_TRUE(RunUntilDone([&] { game.RunModalMenu(m.mode); }, menu, 3));
      for (const auto& [line, code] : m.entries) {
        EXPECT_EQ(ClickAt(game, m.mode, x, menu.lines[line]->y + 5), code) << "line " << line;
        EXPECT_EQ(ClickAt(game, m.mode, x, menu.lines[line]->y + 5, 2), 1) << "line " << line;
      }
    }
  }
}

TEST(ModalMenu, AModeFindingAnotherLayoutLaysOutItsOwn) {
  CPanelScene scene;
  ASSERT_TRUE(scene.ok());
  CGame& game = scene.game();
  game.SetMenuLayout(2);  // a card screen left it so
  // No SetMenuLayout call is needed in between: the frame itself replaces layout 2 with the 13
  // lines of mode 4.
  game.RunModalMenu(4);
  EXPECT_EQ(game.menuLayoutInUse, 4);
  EXPECT_EQ(scene.panel(kPanelModalMenu).lineCount, 13);
  game.RunModalMenu(1);
  EXPECT_EQ(game.menuLayoutInUse, 1);
  EXPECT_EQ(scene.panel(kPanelModalMenu).lineCount, 6);
}

TEST(ModalMenu, AWithheldEntryIsShownButNeverChosen) {
  CPanelScene scene;
  ASSERT_TRUE(scene.ok());
  CGame& game = scene.game();
  StandMenu(game, 4);
  game.withheldMenuResults = 1u << 6;
  CLineLayout& menu = scene.panel(kPanelModalMenu);
  const int x = menu.lines[0]->x + 50;
  EXPECT_EQ(ClickAt(game, 4, x, menu.lines[6]->y + 5), 1);
  EXPECT_EQ(g_clickLatch, 0);
  EXPECT_EQ(ClickAt(game, 4, x, menu.lines[7]->y + 5), 7);
  // Its caption is drawn, in the withheld colour even under the pointer.
  scene.Clear();
  PlacePointer(x, menu.lines[6]->y + 12);
  game.RunModalMenu(4);
  EXPECT_GT(InkIn(menu.lines[6]->x + 8, menu.lines[6]->y + 8, menu.lines[6]->x + 120, menu.lines[6]->y + 34), 0);
  // Laying the menu out again offers everything.
  game.SetMenuLayout(4);
  EXPECT_EQ(game.withheldMenuResults, 0u);
}

TEST(ModalMenu, ModesOutsideTheRangeDrawNothing) {
  CPanelScene scene;
  ASSERT_TRUE(scene.ok());
  CGame& game = scene.game();
  StandMenu(game, 3);
  // The neighbours of the valid modes 1 to 6, and a negative one. The click stays in the latch, as
  // no menu was there to take it.
  for (int mode : {0, 7, -1}) {
    scene.Clear();
    PlacePointer(30, 30);
    ClickLeft();
    EXPECT_EQ(game.RunModalMenu(mode), 1) << mode;
    EXPECT_EQ(g_clickLatch, 1) << mode;
    EXPECT_EQ(InkIn(0, 0, 800, 600), 0) << mode;
  }
}

// The question of mode 1 and the yes/no question answer alike, each on its own layout.
TEST(Question, TheFirstButtonIsYesAndAnyOtherClickIsNo) {
  for (int yesNo : {0, 1}) {
    SCOPED_TRACE(yesNo ? "yes/no" : "mode 1");
    CPanelScene scene;
    ASSERT_TRUE(scene.ok());
    CGame& game = scene.game();
    CLineLayout& layout = scene.panel(yesNo ? kPanelYesNo : kPanelModalMenu);
    PlacePointer(400, 300);
    if (yesNo)
      game.SetYesNoLayout();
    else
      game.SetMenuLayout(1);
    // Both questions answer 0 for yes, 2 for no and 1 while open, so the same checks serve the
    // two.
    auto frame = [&] { return yesNo ? game.RunYesNoDialog() : game.RunModalMenu(1); };
    auto clickAt = [&](int x, int y, int latch) {
      PlacePointer(x, y);
      ClickLeft(latch);
      const int result = frame();
      ReleaseLeft();
      return result;
    };
    const int yesX = layout.lines[4]->x + 20, yesY = layout.lines[4]->y + 15;
    EXPECT_EQ(clickAt(yesX, yesY, 1), 1);  // the question is not complete yet
    EXPECT_EQ(g_clickLatch, 1);
    // The early click is still waiting; left there, it could answer the question during the frames
    // that complete it.
    g_clickLatch = 0;
    ASSERT_TRUE(RunUntilDone(frame, layout, 5));
    // Latches -2 and 2 count as clicks here, unlike in the column menus, where they choose
    // nothing.
    EXPECT_EQ(clickAt(yesX, yesY, -2), 0);
    EXPECT_EQ(g_clickLatch, 0);
    EXPECT_EQ(clickAt(layout.lines[5]->x + 30, yesY, 1), 2);
    // A point outside both buttons closes the question as a no, where a column menu would stay
    // open.
    EXPECT_EQ(clickAt(5, 5, 2), 2);
    EXPECT_EQ(g_clickLatch, 0);
    // Held without a click: still open.
    HoldLeft();
    PlacePointer(yesX, yesY);
    EXPECT_EQ(frame(), 1);
    ReleaseLeft();
  }
}

TEST(Question, TheYesNoQuestionOpensAtThePointerInsideTheScreen) {
  for (int width : kDisplayWidths) {
    CPanelScene scene(width, width * 3 / 4);
    ASSERT_TRUE(scene.ok());
    CGame& game = scene.game();
    const LayoutLine& corner = *scene.panel(kPanelYesNo).lines[0];
    const float s = g_uiScale;
    PlacePointer(0, 0);
    game.SetYesNoLayout();
    // Near the top left the corner is held at 10 design units, truncated after scaling: a scale of
    // 1.28 gives 12. At the far end the limits are 586 and 506 units, which leaves room for the
    // question's own size.
    EXPECT_EQ(corner.x, static_cast<int>(10 * s)) << width;
    EXPECT_EQ(corner.y, static_cast<int>(10 * s)) << width;
    PlacePointer(g_backBuffer->width - 1, g_backBuffer->height - 1);
    game.SetYesNoLayout();
    EXPECT_EQ(corner.x, static_cast<int>(586 * s)) << width;
    EXPECT_EQ(corner.y, static_cast<int>(506 * s)) << width;
    // The question's right and bottom sides stay on the screen.
    EXPECT_LE(scene.panel(kPanelYesNo).lines[2]->x + 4, g_backBuffer->width);
    EXPECT_LE(scene.panel(kPanelYesNo).lines[3]->y + 4, g_backBuffer->height);
    // In the middle it opens with the pointer on its second button.
    PlacePointer(g_backBuffer->width / 2, g_backBuffer->height / 2);
    game.SetYesNoLayout();
    EXPECT_EQ(scene.panel(kPanelYesNo).lineCount, 6);
    EXPECT_GT(g_backBuffer->width / 2, scene.panel(kPanelYesNo).lines[5]->x);
    EXPECT_GT(g_backBuffer->height / 2, scene.panel(kPanelYesNo).lines[4]->y);
  }
}

// Each caption fits the entry it stands in, at every display size (the mode 4 entries leave room
// for the shortcut column, which stops above its last entry).
TEST(MenuTexts, EveryCaptionFitsItsEntry) {
  // Inset, size and room are in design units and scaled in the check. Caption 6 starts 10 units in
  // and has to end by 180, so its text may be 170 units wide.
  struct Place {
    int caption;
    float inset, size, room;
  };
  const std::vector<Place> places = {
      {16, 10, 25, 240}, {17, 10, 25, 240}, {18, 10, 25, 240}, {20, 10, 25, 240}, {9, 10, 25, 240},
      {6, 10, 25, 180},  {10, 10, 25, 180}, {11, 10, 25, 180}, {12, 12, 20, 180}, {13, 10, 25, 180},
      {14, 10, 20, 180}, {15, 10, 25, 180}, {8, 10, 25, 180},  {19, 10, 25, 240}, {1, 30, 20, 200},
      {2, 34, 22, 100},  {4, 12, 22, 190},  {5, 12, 22, 240},  {7, 12, 22, 240},
  };
  for (int width : kDisplayWidths) {
    CPanelScene scene(width, width * 3 / 4);
    ASSERT_TRUE(scene.ok());
    CTextLayer& text = scene.game().textLayers[kTextMain];
    const float s = g_uiScale;
    // The text size is cut to a whole number once scaled: size 22 at a scale of 0.8 is measured at
    // 17.
    for (const Place& place : places)
      EXPECT_LE(place.inset * s + text.TextWidth(MenuCaption(place.caption), static_cast<int>(place.size * s)),
                place.room * s)
          << width << " caption " << place.caption << " \"" << MenuCaption(place.caption) << "\"";
  }
}

}  // namespace
