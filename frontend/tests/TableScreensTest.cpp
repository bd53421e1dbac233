/*
 * Runs the table screens frame by frame on a headless scene and checks the state they leave. A
 * test lays out the panel, runs frames until it stands, gives a click or a key for one frame, then
 * runs on until a state or screen mode is reached. In the main table tableScreenState leads from
 * browsing or the name entry through a closing panel to the details and back, and leaveAfterClose
 * decides whether a close ends in leaving. The last tests check the panels' lines, the titles and
 * the sizes of numbers.
 */
#include <gtest/gtest.h>

#include "DetailsLayout.h"
#include <limits>
#include <string>

#include "GameFlow.h"
#include "RequestTable.h"
#include "ScoreLayout.h"
#include "ScoreTables.h"
#include "ScoreTestSupport.h"
#include "TableFrame.h"
#include "TextEntryKeys.h"

namespace {

// Differs from modes 10 and 38, which the tests start from, so reaching it shows that the screen
// was really left.
constexpr int kReturn = 77;  // the screen a closing table goes back to, in these tests

// The main table screen of `table`, fresh, as the game flow or the browser opens it.
void OpenMain(CGame& game, int table) {
  game.currentMainTable = table;
  // Back returns to the pending table, so both words start equal; a test that needs to tell them
  // apart changes this one afterwards.
  game.pendingMainTable = table;
  game.returnScreenMode = kReturn;
  game.tableScreenState = kTableBrowse;
  // The layout marks the panel's lines undone, so the panel draws out from the start again.
  game.LayoutScorePanels();
  game.textLayers[kTextMain].ClearSlots();
  game.ShowTableTitle(kTableMain);
}

// RunUntil gives up after its frame limit without failing, so the state is asked once more and the
// callers assert on it.
int StandMain(CGame& game) {
  RunUntil([&] { game.MainTableScreen(0); }, [&] { return TableStands(game); });
  return TableStands(game);
}

void Frame(CGame& game) {
  game.MainTableScreen(0);
  EndFrame();
}

void ClickMain(CGame& game, int button) {
  ClickOn(game.buttons[button]);
  Frame(game);
}

}  // namespace

TEST(TableScreens, NextAndPreviousWrapOverTablesZeroTo55) {
  struct Case {
    int from;
    int button;
    int to;
  };
  // Browsing goes round tables 0 to 55. Tables 56 and 57 can be shown but lie outside that round:
  // next from 56 gives 0, and previous from 57 gives 55, not 56.
  const Case cases[] = {
      {55, kScoreNextButton, 0}, {0, kScorePreviousButton, 55}, {12, kScoreNextButton, 13},
      {12, kScorePreviousButton, 11}, {56, kScoreNextButton, 0}, {57, kScorePreviousButton, 55},
  };
  CScoreScene scene;
  CGame& game = scene.game();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from);
    OpenMain(game, c.from);
    // Buttons are ignored until the panel is fully drawn, so the click has to wait for it.
    ASSERT_TRUE(StandMain(game));
    ClickMain(game, c.button);
    EXPECT_EQ(game.currentMainTable, c.to);
    EXPECT_EQ(game.tableScreenState, kTableBrowse);
    EXPECT_EQ(g_clickLatch, 0);
  }
}

TEST(TableScreens, TheSetButtonTogglesAndBackRestoresTheSavedSetAndTheGamesTable) {
  CScoreScene scene;
  CGame& game = scene.game();
  OpenMain(game, 20);
  // Table 20 is browsed while the game's own is 34, so the check after Back can tell a return to
  // the game's table from staying put.
  game.pendingMainTable = 34;
  game.savedMainScoreSet = 1;
  ASSERT_TRUE(StandMain(game));
  ClickMain(game, kScoreSetButton);
  EXPECT_EQ(game.MainScoreSet, 0);
  ClickMain(game, kScoreSetButton);
  EXPECT_EQ(game.MainScoreSet, 1);
  // An odd number of toggles leaves the set at 0, so that Back visibly has to bring the saved 1
  // back.
  ClickMain(game, kScoreSetButton);
  EXPECT_EQ(game.MainScoreSet, 0);
  ClickMain(game, kScoreBackButton);
  EXPECT_EQ(game.MainScoreSet, 1);
  EXPECT_EQ(game.currentMainTable, 34);
  EXPECT_EQ(game.tableScreenState, kTablePanelClosing);
  EXPECT_EQ(game.leaveAfterClose, 1);
  *g_screenMode = 10;
  // Back only starts the close. The screen mode changes once the panel is gone, and
  // leaveAfterClose is cleared so the next close does not leave by mistake.
  RunUntil([&] { game.MainTableScreen(0); }, [&] { return *g_screenMode == kReturn; });
  EXPECT_EQ(*g_screenMode, kReturn);
  EXPECT_EQ(game.tableLeft, 1);
  EXPECT_EQ(game.leaveAfterClose, 0);
  EXPECT_EQ(game.tableScreenState, kTableBrowse);
}

TEST(TableScreens, EnterLeavesABrowsedTableAsBackDoes) {
  CScoreScene scene;
  CGame& game = scene.game();
  OpenMain(game, 3);
  ASSERT_TRUE(StandMain(game));
  // The key has to be a new press, not just held, to stand for the keyboard's Back; it is released
  // right after the frame so it acts once.
  PressKey(kKeyCodeEnter);
  Frame(game);
  ReleaseKeys();
  EXPECT_EQ(game.tableScreenState, kTablePanelClosing);
  EXPECT_EQ(game.leaveAfterClose, 1);
}

TEST(TableScreens, ClicksWaitForTheStandingTableAndTheBrowseState) {
  struct Case {
    const char* name;
    int state;
    int stand;
  };
  const Case cases[] = {
      {"while the panel draws out", kTableBrowse, 0},
      {"during the name entry", kTableNameEntry, 1},
      {"while the panel closes", kTablePanelClosing, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CScoreScene scene;
    CGame& game = scene.game();
    OpenMain(game, 30);
    if (c.stand) {
      ASSERT_TRUE(StandMain(game));
    }
    game.tableScreenState = c.state;
    // The name entry works on this row, so it must be a valid one before that state runs.
    game.entryRow = 0;
    // The plain 4 is a table row, which would otherwise open its details.
    for (int button : {kScoreNextButton, kScoreSetButton, 4, kScoreBackButton}) {
      ClickOn(game.buttons[button]);
      game.MainTableScreen(0);
      EXPECT_EQ(game.currentMainTable, 30);
      EXPECT_EQ(game.MainScoreSet, 1);
      EXPECT_EQ(game.leaveAfterClose, 0);
      // Only browsing must keep its state here. A closing panel may finish within these frames and
      // move on by itself.
      if (c.state == kTableBrowse) {
        EXPECT_EQ(game.tableScreenState, kTableBrowse);
      }
      EndFrame();
    }
  }
}

TEST(TableScreens, ARowOfAnEmptyTableOpensItsDetailsAndBackOpensTheTableAgain) {
  CScoreScene scene;
  CGame& game = scene.game();
  OpenMain(game, 0);  // no statistics: the entry's own record
  ASSERT_TRUE(StandMain(game));
  // Buttons with low numbers are the rows, counted from 0, so this opens row 4 even though nothing
  // is stored in it.
  ClickMain(game, 4);
  EXPECT_EQ(game.entryRow, 4);
  EXPECT_EQ(game.tableScreenState, kTablePanelClosing);
  RunUntil([&] { game.MainTableScreen(0); }, [&] { return game.tableScreenState == kTableDetails; });
  // The wait above also ends at its frame limit, so the state is asserted before the test goes on.
  ASSERT_EQ(game.tableScreenState, kTableDetails);
  // The details panel draws out as the table does, and its Back button is used only once it
  // stands.
  RunUntil([&] { game.MainTableScreen(0); }, [&] { return DetailsPanelStands(game); });
  ClickMain(game, kScoreBackButton);
  EXPECT_EQ(game.tableScreenState, kTableDetailsClosing);
  RunUntil([&] { game.MainTableScreen(0); }, [&] { return game.tableScreenState != kTableDetailsClosing; });
  EXPECT_EQ(game.tableScreenState, kTableBrowse);  // no entry was made: browsing again
  EXPECT_EQ(game.leaveAfterClose, 0);
  EXPECT_TRUE(StandMain(game));
}

TEST(TableScreens, AQualifyingGameGoesFromItsNameToItsDetailsAndThenLeaves) {
  CScoreScene scene;
  CGame& game = scene.game();
  OpenMain(game, 5);
  // QualifyMain reads the table from this global, which OpenMain does not set.
  g_currentMainTable = 5;
  game.pendingMainTable = 5;
  ASSERT_EQ(game.QualifyMain(RecordWith(1234)), 0);
  *g_screenMode = 10;
  // Qualifying only stages the score. It reaches row 0 of the table while the screen's frames run,
  // so this waits for it to appear.
  RunUntil([&] { game.MainTableScreen(0); }, [&] { return game.MainTableRows(1, 5)[0].stats.score == 1234; });
  ASSERT_EQ(game.tableScreenState, kTableNameEntry);
  // The name entry ends on the held state of Enter, with no new press and no letter typed. The key
  // is released before the panels switch, so the same Enter cannot close the details as well.
  HoldKey(kKeyCodeEnter);
  game.MainTableScreen(0);
  ReleaseKeys();
  EndFrame();
  EXPECT_EQ(game.tableScreenState, kTablePanelClosing);
  EXPECT_EQ(game.mainNameEntered, 1);
  RunUntil([&] { game.MainTableScreen(0); }, [&] { return game.tableScreenState == kTableDetails; });
  RunUntil([&] { game.MainTableScreen(0); }, [&] { return DetailsPanelStands(game); });
  ASSERT_EQ(game.tableScreenState, kTableDetails);
  PressKey(kKeyCodeEnter);  // the keyboard's back
  Frame(game);
  ReleaseKeys();
  EXPECT_EQ(game.tableScreenState, kTableDetailsClosing);
  // After an entry, closing the details leads out of the screen. Without one, as in the test
  // before, it leads back to browsing.
  RunUntil([&] { game.MainTableScreen(0); }, [&] { return *g_screenMode == kReturn; });
  EXPECT_EQ(*g_screenMode, kReturn);
  EXPECT_EQ(game.tableLeft, 1);
  EXPECT_EQ(game.mainNameEntered, 0);
  g_currentMainTable = 0;
}

TEST(TableScreens, ClosingTheDetailsAfterAnEntryReturnsToTheGamesTable) {
  CScoreScene scene;
  CGame& game = scene.game();
  game.currentMainTable = 5;
  game.pendingMainTable = 12;
  // This word alone makes the close lead out: with it set, table 5 gives way to the game's table
  // 12 and the leave is requested. It is cleared on the way so that it counts for one close only.
  game.mainNameEntered = 1;
  game.tableScreenState = kTableDetailsClosing;
  game.SwitchTablePanels(1);  // the panel was never drawn: it has closed at once
  EXPECT_EQ(game.currentMainTable, 12);
  EXPECT_EQ(game.tableScreenState, kTablePanelClosing);
  EXPECT_EQ(game.leaveAfterClose, 1);
  EXPECT_EQ(game.mainNameEntered, 0);
}

TEST(TableScreens, TheTimeTrialBackButtonClosesAndItsRowsDoNothing) {
  CScoreScene scene;
  CGame& game = scene.game();
  game.trialNewRow = 3;
  game.LayoutScorePanels();
  RunUntil([&] { game.TrialTableScreen(); }, [&] { return TableStands(game); });
  ClickOn(game.buttons[3]);
  // 20 is what the screen returns while it stays open and -1 when Back closes it. A click on row 3
  // must therefore change neither the result nor the new row.
  EXPECT_EQ(game.TrialTableScreen(), 20);
  EXPECT_EQ(game.trialNewRow, 3);
  EndFrame();
  // Back acts while the left button is held on it, without a pending click.
  ClickOn(game.buttons[kScoreBackButton]);
  // Takes the pending click away and leaves only the held button, to show that Back does not
  // depend on the latch.
  g_clickLatch = 0;
  EXPECT_EQ(game.TrialTableScreen(), -1);
  EXPECT_EQ(g_clickLatch, -2);
  EXPECT_EQ(game.trialNewRow, -1);
}

TEST(TableScreens, TheMiniTableClosesWhileHiddenAndLeavesAfterAClickWhenShown) {
  CScoreScene scene;
  CGame& game = scene.game();
  game.returnScreenMode = kReturn;
  game.tableScreenState = kTablePanelClosing;
  game.leaveAfterClose = 1;
  *g_screenMode = 38;
  // With 1 as the argument the screen runs hidden, and the close must still finish and leave. The
  // lower limit of 200 frames keeps a close that hangs from running long.
  RunUntil([&] { game.MiniTableScreen(1); }, [&] { return *g_screenMode == kReturn; }, 200);
  EXPECT_EQ(*g_screenMode, kReturn);
  EXPECT_EQ(game.tableLeft, 1);

  game.tableLeft = 0;
  *g_screenMode = 38;
  game.LayoutScorePanels();
  RunUntil([&] { game.MiniTableScreen(0); }, [&] { return TableStands(game); });
  // Not aimed at a button: once the mini table stands, a click at this point is enough to start
  // its close.
  ClickAt(100, 100);
  game.MiniTableScreen(0);
  EndFrame();
  EXPECT_EQ(game.tableScreenState, kTablePanelClosing);
  RunUntil([&] { game.MiniTableScreen(0); }, [&] { return *g_screenMode == kReturn; }, 200);
  EXPECT_EQ(*g_screenMode, kReturn);
}

TEST(TableScreens, PanelsLayOutUndoneAtEveryDisplaySize) {
  for (int width : {640, 800, 1024}) {
    SCOPED_TRACE(width);
    CScoreScene scene(width, width * 3 / 4);
    CGame& game = scene.game();
    // The panel is drawn completely first, so its lines are done and the new layout has to reset
    // them to 0.
    RunUntil([&] { game.MainTableScreen(0); }, [&] { return TableStands(game); });
    game.LayoutScorePanels();
    const CLineLayout& table = game.panels[kPanelScoresA];
    const CLineLayout& details = game.panels[kPanelScoresB];
    EXPECT_EQ(table.lineCount, 17);
    EXPECT_EQ(details.lineCount, 21);
    for (int k = 0; k < 17; ++k) EXPECT_EQ(table.lines[k]->done, 0) << k;
    for (int k = 0; k < 21; ++k) EXPECT_EQ(details.lines[k]->done, 0) << k;
    // Both panels keep inside the display.
    for (const CLineLayout* panel : {&table, &details})
      for (int k = 0; k < panel->lineCount; ++k) {
        HostRect extent;
        LineExtent(panel->lines[k], &extent);
        EXPECT_GE(extent.left, 0);
        EXPECT_GE(extent.top, 0);
        EXPECT_LE(extent.right, width);
        EXPECT_LE(extent.bottom - 16, width * 3 / 4) << k;  // the stroke is the piece's top rows
      }
  }
}

TEST(TableScreens, TitlesAndHeadersGoIntoSlotsTenToThirteen) {
  struct Case {
    const char* name;
    int kind;
    int table;
    int set;
    bool headers;
    bool title;
  };
  // The last titled tables are main 57, trial 43 and mini 5, and the next number after each gives
  // none. Headers do not depend on the title, but a mini table with set 0 goes without them.
  const Case cases[] = {
      {"main", kTableMain, 6, 1, true, true},
      {"main of set 0", kTableMain, 57, 0, true, true},
      {"main 58 has no title", kTableMain, 58, 1, true, false},
      {"time trial 43", kTableTrial, 43, 1, true, true},
      {"mini with set 1", kTableMini, 5, 1, true, true},
      {"mini with set 0: no headers", kTableMini, 2, 0, false, true},
      {"mini 6 has no title", kTableMini, 6, 1, true, false},
  };
  for (int width : {640, 1024}) {
    CScoreScene scene(width, width * 3 / 4);
    CGame& game = scene.game();
    CTextLayer& text = game.textLayers[kTextMain];
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      // The same number goes into all three table words, since the kind passed to ShowTableTitle
      // decides which one is read.
      game.currentMainTable = game.trialTable = game.currentMiniTable = c.table;
      game.MainScoreSet = c.set;
      // Without this a title from the case before would still be shown where none is expected.
      text.ClearSlots();
      game.ShowTableTitle(c.kind);
      for (int slot = 10; slot <= 12; ++slot) EXPECT_EQ(text.slots[slot]->shown, c.headers ? 1 : 0) << slot;
      EXPECT_EQ(text.slots[13]->shown, c.title ? 1 : 0);
      if (c.title) {
        // Every title stands at the design position scaled to the display.
        EXPECT_EQ(text.slots[13]->x, static_cast<int>(kTitleX * g_uiScale));
        EXPECT_EQ(text.slots[13]->y, static_cast<int>(kTitleY * g_uiScale));
      }
    }
  }
  EXPECT_STREQ(MainTableTitle(34), "Open Match");
  EXPECT_EQ(MainTableTitle(58), nullptr);
  EXPECT_EQ(TrialTableTitle(44), nullptr);
  for (int t = 0; t < kMainTablesShown; ++t) EXPECT_GT(std::string(MainTableTitle(t)).size(), 0u) << t;
}

TEST(TableScreens, NumbersGetSmallerAsTheyGrow) {
  struct Case {
    const char* name;
    int size;
    int expected;
  };
  int dx = 0;
  // Sizes drop as the digits grow: a score keeps 30 up to seven digits, gets 28 at eight and 23 at
  // nine. The kind of number matters too, as 10,000,000 gives 15 for the points of a type but 27
  // for the pace. The last argument may be null when the shift is not wanted.
  const Case cases[] = {
      {"score 9,999,999", ScoreTextSize(9999999), 30},
      {"score 12,345,678", ScoreTextSize(12345678), 28},
      {"score 123,456,789", ScoreTextSize(123456789), 23},
      {"rows 99,999", RowsTextSize(99999), 30},
      {"rows 100,000", RowsTextSize(100000), 25},
      {"rows 1,000,000", RowsTextSize(1000000), 22},
      {"details points 999,999", DetailsNumberSize(kTypePoints, 999999, &dx), 19},
      {"details points 1,000,000", DetailsNumberSize(kTypePoints, 1000000, nullptr), 17},
      {"details points 10,000,000", DetailsNumberSize(kTypePoints, 10000000, nullptr), 15},
      {"details pace 10,000,000", DetailsNumberSize(kFirstLinePoints, 10000000, nullptr), 27},
      {"details clears 99,999", DetailsNumberSize(kClearsCount, 99999, nullptr), 20},
      {"details total score 100,000,000", DetailsNumberSize(kTotalScore, 100000000, nullptr), 13},
  };
  for (const Case& c : cases) EXPECT_EQ(c.size, c.expected) << c.name;
  // The points of a type move 2 units left of their column once they reach seven digits.
  DetailsNumberSize(kTypePoints, 999999, &dx);
  EXPECT_EQ(dx, 0);
  DetailsNumberSize(kTypePoints, 1000000, &dx);
  EXPECT_EQ(dx, -2);
  // Converting NaN or a float beyond the int range straight to int is undefined in C++, so both
  // need their own result: 0 for NaN and the largest int for 3.0e38. Other values are cut toward
  // zero, so -12.7 gives -12 and not -13.
  EXPECT_EQ(TruncatedPoints(std::numeric_limits<float>::quiet_NaN()), 0);
  EXPECT_EQ(TruncatedPoints(3.0e38f), std::numeric_limits<int>::max());
  EXPECT_EQ(TruncatedPoints(-12.7f), -12);
}
