/*
 * Checks the options page in its two forms, the panel drawn by DrawOptionsPanel and the menu of
 * mode 2, with their value rows, entries and card list. The scene lends its own option values to
 * the game through pointers, so a test sets a value, points at an arrow, runs frames and reads the
 * same value back. The speeds that step while the button is held are paced by a repeat timer; the
 * drop speed and the entries need a click, which is taken from g_clickLatch. Timers, frame rate
 * and the open card list are globals and have to be reset between tests.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Display.h"
#include "Game.h"
#include "GameFlow.h"
#include "PanelKit.h"
#include "PanelTestSupport.h"

namespace {

// The options the page steps, as the main playfield's settings hold them.
struct Options {
  // fall may not go below start: with start at 1.5, stepping down from 1.6 ends at 1.5.
  float turn = 1.0f, side = 5.0f, fall = 3.0f, start = 1.0f;
  int32_t drop = 5, topOutRule = 0;
};

// A panel scene whose game works directly on the options member. Since menuOptions holds addresses
// inside this object, the scene must stay where it is while the game runs.
class COptionsScene : public CPanelScene {
 public:
  explicit COptionsScene(int width = 800) : CPanelScene(width, width * 3 / 4) {
    game().menuOptions = MenuOptionWords{&options.turn, &options.side, &options.fall,
                                         &options.drop, &options.start, &options.topOutRule};
    // These outlive a scene: a timer still running from an earlier test could delay the first
    // step, and an open list would take the presses.
    g_panelRepeatTimer = g_menuRepeatTimer = 0.0f;
    g_cardListOpen = 0;
  }
  // Runs even when an ASSERT leaves the test early, so an open list doesn't reach the next test.
  ~COptionsScene() { g_cardListOpen = 0; }
  Options options;
};

// The hit-test box on row k's increase (1) or decrease (-1) arrow.
void OnArrow(int k, int direction) {
  // Rows are 60 units apart, with the decrease arrow 24 below the increase arrow: row 1 down is
  // 174 + 60 = 234.
  const float y = (direction > 0 ? 150.0f : 174.0f) + 60.0f * static_cast<float>(k);
  PlacePointer(Scaled(225), Scaled(y));
}

// One frame of the panel (mode 0) or of the options menu (mode 2).
int Frame(CGame& game, int menu) { return menu ? game.RunModalMenu(2) : game.DrawOptionsPanel(); }

TEST(OptionsPanelLayout, BothFramesStandWhereTheirDesignPutsThem) {
  struct Case {
    int variant, lineCount, sideUnits, widthUnits, middleX, bottomY, lastY;
  };
  // Variant -1 is twice as wide as variant 1 (26 units against 13) and has one more line, number
  // 20, at x = 790.
  const Case cases[] = {{-1, 21, 26, 26, 530, 559, 525}, {1, 20, 24, 13, 527, 519, 522}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.variant);
    COptionsScene scene;
    ASSERT_TRUE(scene.ok());
    CLineLayout& frame = scene.panel(kPanelOptions);
    EXPECT_EQ(scene.game().SetOptionsPanelLayout(c.variant), 1);
    EXPECT_EQ(frame.lineCount, c.lineCount);
    auto expectLine = [&](int k, int orientation, int x, int y, int length) {
      const LayoutLine& line = *frame.lines[k];
      EXPECT_EQ(line.orientation, orientation) << k;
      EXPECT_EQ(line.x, x) << k;
      EXPECT_EQ(line.y, y) << k;
      EXPECT_EQ(orientation == 0 ? line.hLength : line.vLength, length) << k;
      EXPECT_EQ(line.done, 0) << k;
    };
    expectLine(0, 1, 270, 43, c.sideUnits);
    expectLine(1, 0, 270, 43, c.widthUnits);
    expectLine(2, 0, 270, c.bottomY, c.widthUnits);
    expectLine(3, 1, c.middleX, 43, c.sideUnits);
    expectLine(4, 0, 270, 75, c.widthUnits);
    for (int k = 5; k <= 18; ++k) expectLine(k, 0, 270, 105 + 30 * (k - 5), c.widthUnits);
    expectLine(19, 0, 270, c.lastY, c.widthUnits);
    if (c.variant == -1) expectLine(20, 1, 790, 43, 26);
  }
  COptionsScene scene;
  CLineLayout& frame = scene.panel(kPanelOptions);
  scene.game().SetOptionsPanelLayout(1);
  // Unknown variants return 1 as well; that they did nothing shows in the lines of variant 1 still
  // standing.
  for (int variant : {0, 2}) {
    EXPECT_EQ(scene.game().SetOptionsPanelLayout(variant), 1);
    EXPECT_EQ(frame.lineCount, 20);
    EXPECT_EQ(frame.lines[3]->x, 527);
  }
}

TEST(OptionsPanelLayout, TheWideFrameStaysOnTheSmallScreen) {
  COptionsScene scene(640);
  ASSERT_TRUE(scene.ok());
  scene.game().SetOptionsPanelLayout(-1);
  const CLineLayout& frame = scene.panel(kPanelOptions);
  EXPECT_LE(frame.lines[20]->x + 4, 640);
  EXPECT_LE(frame.lines[2]->y + 4, 480);
}

TEST(ValueRows, EveryRowStopsAtItsBounds) {
  struct Case {
    const char* name;
    int menu, row, direction;
    float Options::*value;
    float from, to;
  };
  // A step past the bound is cut off, not refused: the side speed moves by 0.5, so 9.7 would
  // become 10.2 and ends at 10.
  const Case cases[] = {
      {"turn speed up at 2.0", 0, 0, 1, &Options::turn, 2.0f, 2.0f},
      {"turn speed down at 0.1", 0, 0, -1, &Options::turn, 0.1f, 0.1f},
      {"turn speed down from 0.2", 0, 0, -1, &Options::turn, 0.2f, 0.1f},
      {"side speed up at 10", 0, 1, 1, &Options::side, 10.0f, 10.0f},
      {"side speed down at 4", 0, 1, -1, &Options::side, 4.0f, 4.0f},
      {"side speed up from 9.7", 0, 1, 1, &Options::side, 9.7f, 10.0f},
      {"menu: fall speed down to the start speed", 1, 2, -1, &Options::fall, 1.6f, 1.5f},
      {"menu: fall speed up near 9", 1, 2, 1, &Options::fall, 8.7f, 9.0f},
      {"menu: side speed up at 10", 1, 1, 1, &Options::side, 10.0f, 10.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    COptionsScene scene;
    ASSERT_TRUE(scene.ok());
    scene.options.start = 1.5f;
    scene.options.*c.value = c.from;
    OnArrow(c.row, c.direction);
    HoldLeft();
    for (int frame = 0; frame < 40; ++frame) Frame(scene.game(), c.menu);
    EXPECT_FLOAT_EQ(scene.options.*c.value, c.to);
  }
}

TEST(ValueRows, TheDropSpeedStepsOncePerClickWithinOneToFifteen) {
  struct Case {
    int menu, direction, from, to;
  };
  const Case cases[] = {{0, 1, 15, 15}, {0, -1, 1, 1}, {0, 1, 5, 6}, {0, -1, 5, 4}, {1, 1, 15, 15}, {1, -1, 2, 1}};
  for (const Case& c : cases) {
    COptionsScene scene;
    ASSERT_TRUE(scene.ok());
    scene.options.drop = c.from;
    // The menu has the fall speed in row 2, which moves the drop speed down to row 3.
    OnArrow(c.menu ? 3 : 2, c.direction);
    ClickLeft();
    for (int frame = 0; frame < 30; ++frame) Frame(scene.game(), c.menu);  // held after one click
    // From 5 the value becomes 6 and stays there for 30 frames: the click is used up, and holding
    // the button doesn't repeat this row.
    EXPECT_EQ(scene.options.drop, c.to) << c.menu << " " << c.direction << " from " << c.from;
    EXPECT_EQ(g_clickLatch, 0);
  }
}

// A press steps at once; a held arrow steps again each time the shared timer wraps, at the same
// pace at any frame rate.
TEST(ValueRows, AHeldArrowRepeatsAtTheSamePaceAtAnyFrameRate) {
  for (float rate : {30.0f, 60.0f, 240.0f}) {
    SCOPED_TRACE(rate);
    COptionsScene scene;
    ASSERT_TRUE(scene.ok());
    g_frameRate = rate;
    scene.options.side = 4.0f;
    OnArrow(1, 1);
    HoldLeft();
    std::vector<int> stepFrames;
    float before = scene.options.side;
    for (int frame = 0; frame < static_cast<int>(rate); ++frame) {  // one second
      scene.game().DrawOptionsPanel();
      if (scene.options.side != before) stepFrames.push_back(frame);
      before = scene.options.side;
    }
    ASSERT_FALSE(stepFrames.empty());
    EXPECT_EQ(stepFrames[0], 0);
    // Period over timer speed gives seconds, times the rate gives frames, rounded up because the
    // timer can wrap only on a whole frame. If the quotient were 0.11, a rate of 30 would give
    // 3.3, so a step every 4 frames.
    const int interval = static_cast<int>(std::ceil(kValueRepeatPeriod / kValueRepeatRate * rate));
    for (size_t k = 1; k < stepFrames.size(); ++k) EXPECT_EQ(stepFrames[k] - stepFrames[k - 1], interval) << k;
    // One step at frame 0, then one per interval: 30 frames with an interval of 4 give 1 + 29 / 4
    // = 8.25, and 8 steps occur, at frames 0, 4 and so on to 28.
    EXPECT_NEAR(stepFrames.size(), 1 + (rate - 1) / interval, 1.0);
    // Let go and press again: a step at once.
    ReleaseLeft();
    // A frame with the button up is needed here, or the panel would see one unbroken hold.
    scene.game().DrawOptionsPanel();
    HoldLeft();
    before = scene.options.side;
    scene.game().DrawOptionsPanel();
    EXPECT_FLOAT_EQ(scene.options.side, before + 0.5f);
    g_frameRate = 60.0f;
  }
}

TEST(ValueRows, MovingToAnotherArrowKeepsTheSharedTimer) {
  COptionsScene scene;
  ASSERT_TRUE(scene.ok());
  CGame& game = scene.game();
  OnArrow(1, 1);
  HoldLeft();
  game.DrawOptionsPanel();  // steps the side speed, the timer starts
  game.DrawOptionsPanel();
  EXPECT_FLOAT_EQ(scene.options.side, 5.5f);
  OnArrow(0, -1);  // on to the turn speed's decrease arrow, the button still held
  const float turn = scene.options.turn;
  int frames = 0;
  while (scene.options.turn == turn && frames < 100) {
    game.DrawOptionsPanel();
    ++frames;
  }
  // With an interval of 7, steps fall on frames 0 and 7. Frames 0 and 1 ran on the first arrow,
  // which leaves 2 to 7, or 6 frames.
  const int interval = static_cast<int>(std::ceil(kValueRepeatPeriod / kValueRepeatRate * 60.0f));
  EXPECT_EQ(frames, interval - 1);  // the timer went on from its two frames on the first arrow
  EXPECT_FLOAT_EQ(scene.options.turn, turn - 0.1f);
}

TEST(OptionsPanel, TheEntriesGiveTheirCodesAndAMissTakesTheClick) {
  for (int width : {640, 800, 1024}) {
    COptionsScene scene(width);
    ASSERT_TRUE(scene.ok());
    struct Case {
      int boxY, result;
    };
    for (const Case& c : {Case{20, 2}, Case{80, 3}, Case{320, 4}, Case{200, 1}, Case{560, 1}}) {
      PlacePointer(Scaled(60), Scaled(c.boxY + 12));
      ClickLeft();
      EXPECT_EQ(scene.game().DrawOptionsPanel(), c.result) << width << " box at " << c.boxY;
      EXPECT_EQ(g_clickLatch, 0);
    }
  }
}

TEST(OptionsMenu, TheEntriesGiveTheirCodesAndTheCardListChoosesAGame) {
  COptionsScene scene;
  ASSERT_TRUE(scene.ok());
  CGame& game = scene.game();
  struct Case {
    int boxY, result;
  };
  for (const Case& c : {Case{20, 2}, Case{80, 3}, Case{380, 4}, Case{440, 8}, Case{500, 0}, Case{140, 1}}) {
    PlacePointer(60, c.boxY + 12);
    ClickLeft();
    EXPECT_EQ(game.RunModalMenu(2), c.result) << c.boxY;
    EXPECT_EQ(g_clickLatch, 0);
  }
  ReleaseLeft();

  struct Card {
    int screen, frameLines;
  };
  // The last card brings up no dialog frame, so its line count stays at the 0 set before the
  // choice.
  const Card cards[9] = {{19, 18}, {16, 18}, {22, 18}, {23, 18}, {20, 18}, {15, 18}, {17, 18}, {21, 18}, {24, 0}};
  for (int n = 0; n < 9; ++n) {
    SCOPED_TRACE(n);
    game.inGameMenuOpen = 1;
    game.panels[kPanelDialogFrame].lineCount = 0;
    *g_screenMode = 1;
    g_cardListOpen = 1;
    // Off the screen, so that no card is picked while the list's frame is still being drawn in.
    PlacePointer(-100, -100);
    ASSERT_TRUE(RunUntilDone([&] { game.RunModalMenu(2); }, game.panels[kPanelListFrame], 4));
    EXPECT_EQ(g_cardListOpen, 1);
    PlacePointer(200, 232 + 35 * n);
    HoldLeft();  // held, without a click
    // The result is 1 although a card was chosen; the choice shows in the screen mode and the
    // closed menu.
    EXPECT_EQ(game.RunModalMenu(2), 1);
    ReleaseLeft();
    EXPECT_EQ(*g_screenMode, cards[n].screen);
    EXPECT_EQ(game.inGameMenuOpen, 0);
    EXPECT_EQ(game.panels[kPanelDialogFrame].lineCount, cards[n].frameLines);
    EXPECT_EQ(g_cardListOpen, 0);
  }
  // A press anywhere closes the list without choosing.
  g_cardListOpen = 1;
  game.inGameMenuOpen = 1;
  *g_screenMode = 1;
  // A point beside the cards: the list closes, while the screen mode and the menu behind it stay
  // as they were.
  PlacePointer(700, 100);
  HoldLeft();
  game.RunModalMenu(2);
  EXPECT_EQ(g_cardListOpen, 0);
  EXPECT_EQ(*g_screenMode, 1);
  EXPECT_EQ(game.inGameMenuOpen, 1);
}

}  // namespace
