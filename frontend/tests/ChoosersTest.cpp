// The choosers: the card-game chooser's views, pages and start; the time-trial chooser's entries,
// lists, table rows and arrows; the high-score browser's jumps, page jumps, full rows and its way
// into the main table screen; the table chooser's view limits and its start; the scrolling list
// they share.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "Choosers.h"
#include "FlowWords.h"
#include "FrontEndNotices.h"
#include "FrontEndTestSupport.h"
#include "GameFlow.h"
#include "Input.h"
#include "Playfield.h"
#include "ScoreTables.h"
#include "ScreenRequests.h"
#include "StoredLayouts.h"
#include "TimeTrialRun.h"

namespace {

constexpr int kMainMenu = 2;

// The pointer's box on the middle of a rectangle: a click, the button held without a click, or
// the pointer only.
void ClickInside(const PanelRect& rect) {
  ClickAt(rect.x + rect.width / 2 - kPointerBoxSize / 2, rect.y + rect.height / 2 - kPointerBoxSize / 2);
}
void HoldIn(const PanelRect& rect) {
  ClickInside(rect);
  g_clickLatch = 0;
}
void HoverIn(const PanelRect& rect) {
  ClickInside(rect);
  g_clickLatch = 0;
  g_mouseState.buttons[0] = 0;
}

void StoreLayouts(int count) {
  g_storedLayoutCount = count;
  for (int i = 0; i < count; ++i) std::snprintf(g_storedLayoutNames[i], kStoredLayoutNameBytes, "Table %02d", i);
}

class ChooserTest : public ::testing::Test {
 public:
  void SetUp() override {
    ASSERT_TRUE(scene_.ok());
    CardChooserStatics() = CardChooserState{};
    TrialChooserStatics() = TrialChooserState{};
    BrowserStatics() = BrowserState{};
    TableChooserStatics() = TableChooserState{};
    StoreLayouts(0);
    g_layoutPath = nullptr;
    ClearScreenRequest();
    LiftMouse();
    field().ScreenMode = 99;
  }
  void TearDown() override {
    StoreLayouts(0);
    g_layoutPath = nullptr;
    ClearScreenRequest();
  }
  CFrontEnd& front() { return scene_.front(); }
  CGame& game() { return scene_.game(); }
  CPlayfield& field() { return scene_.playfield(); }
  // A frame of a page, then what the loop does between frames.
  int Card() {
    const int result = front().CardGameChooser();
    EndFrame();
    return result;
  }
  int Trial() {
    const int result = front().TimeTrialChooser();
    EndFrame();
    return result;
  }
  void Browser() {
    front().HighScoreBrowser();
    EndFrame();
  }
  void Tables() {
    front().TableChooser();
    EndFrame();
  }

  CFrontEndScene scene_;
};

// --- The card-game chooser --------------------------------------------------------------------

TEST_F(ChooserTest, TheLayoutPagesFollowTheStoredLayouts) {
  struct Case {
    int layouts, pages;
  };
  for (const Case c : {Case{0, 0}, Case{10, 1}, Case{11, 2}, Case{400, 40}}) {
    StoreLayouts(c.layouts);
    EXPECT_EQ(StoredLayoutPages(), c.pages) << c.layouts;
  }
  // Next steps from the categories through the pages to the last and no further; previous steps
  // back to the categories and no further.
  for (const Case c : {Case{0, 0}, Case{10, 1}, Case{11, 2}}) {
    StoreLayouts(c.layouts);
    CardChooserStatics() = CardChooserState{};
    for (int press = 0; press < 4; ++press) {
      ClickInside(PageButtonRect(kCardNextButton));
      Card();
    }
    EXPECT_EQ(CardChooserStatics().view, c.pages - 1) << c.layouts;
    for (int press = 0; press < 4; ++press) {
      ClickInside(PageButtonRect(kCardPreviousButton));
      Card();
    }
    EXPECT_EQ(CardChooserStatics().view, -1) << c.layouts;
  }
}

TEST_F(ChooserTest, ALayoutRowLoadsItsTableAndTheLastPageHoldsOnlyItsRows) {
  StoreLayouts(11);
  CardChooserStatics().view = 1;
  // Page 1 holds layout 10 alone: its second row is no row.
  ClickInside(CardChooserRowRect(1));
  EXPECT_EQ(Card(), 1);
  EXPECT_EQ(g_layoutPath, nullptr);
  ClickInside(CardChooserRowRect(0));
  EXPECT_EQ(Card(), -1);
  ASSERT_NE(g_layoutPath, nullptr);
  EXPECT_NE(std::string(g_layoutPath).find("Table 10"), std::string::npos) << g_layoutPath;
  EXPECT_EQ(front().ChosenCardMode, 125);
  HoldIn(PageButtonRect(kCardStartButton));
  EXPECT_EQ(Card(), -3);
  EXPECT_EQ(field().ScreenMode, 125);
}

TEST_F(ChooserTest, AGameRowChoosesItsScreenAndStartOpensIt) {
  // Before any choice start does nothing.
  ASSERT_EQ(front().ChosenCardMode, kNoCardMode);
  HoldIn(PageButtonRect(kCardStartButton));
  EXPECT_EQ(Card(), 1);
  EXPECT_EQ(field().ScreenMode, 99);
  // Golf: its screen and its dialog frame (style 3).
  game().panels[kPanelDialogFrame].lineCount = 0;
  ClickInside(CardChooserRowRect(4));
  EXPECT_EQ(Card(), -1);
  EXPECT_EQ(front().ChosenCardMode, 17);
  EXPECT_NE(game().panels[kPanelDialogFrame].lineCount, 0);
  EXPECT_EQ(CardChooserStatics().selected, 4);
  // Hovering another row changes nothing.
  HoverIn(CardChooserRowRect(7));
  EXPECT_EQ(Card(), 1);
  EXPECT_EQ(front().ChosenCardMode, 17);
  HoldIn(PageButtonRect(kCardStartButton));
  EXPECT_EQ(Card(), -3);
  EXPECT_EQ(field().ScreenMode, 17);
  // The next visit keeps the choice but not the row; back leaves for the main menu.
  LiftMouse();
  EXPECT_EQ(Card(), 1);
  EXPECT_EQ(CardChooserStatics().selected, 0);
  HoldIn(PageButtonRect(kCardBackButton));
  EXPECT_EQ(Card(), -2);
  EXPECT_EQ(field().ScreenMode, kMainMenu);
}

TEST_F(ChooserTest, AKeptPageBeyondFewerLayoutsComesBackWithinThem) {
  StoreLayouts(11);
  CardChooserStatics().view = 7;
  CardChooserStatics().selected = 9;
  Card();
  EXPECT_EQ(CardChooserStatics().view, 1);
  StoreLayouts(0);
  Card();
  EXPECT_EQ(CardChooserStatics().view, -1);
}

// --- The time-trial chooser -------------------------------------------------------------------

TEST_F(ChooserTest, TheFortyFourTrialsGiveTheirValueDifficultyAndHook) {
  const int firstValues[11] = {6, 2, 3, 7, 8, 4, 5, 9, 10, 11, 12};
  const int firstDifficulty[11] = {3, 2, 2, 2, 1, 2, 1, 3, 3, 3, 2};
  const int firstHooks[11] = {2, 2, 4, 2, 2, 5, 2, 11, 8, 9, 2};
  const int lastHooks[11] = {2, 2, 2, 2, 2, 2, 4, 5, 11, 8, 2};
  for (int list = 0; list < 4; ++list)
    for (int row = 0; row < 11; ++row) {
      const TrialEntry entry = TrialEntryOf(list, row);
      const int value = list <= 1 ? firstValues[row] : list == 2 ? 13 + row : 24 + row;
      EXPECT_EQ(entry.value, value) << list << "," << row;
      EXPECT_EQ(entry.difficulty, list <= 1 ? firstDifficulty[row] : 3) << list << "," << row;
      EXPECT_EQ(entry.hook, list <= 1 ? firstHooks[row] : list == 2 ? 2 : lastHooks[row]) << list << "," << row;
      // The request a click sends agrees with the table.
      ClickAt(5, 5);
      g_difficulty = -1;
      front().SelectGame(entry.value, row, 0, list);
      ScreenRequest request{};
      ASSERT_TRUE(TakeScreenRequest(&request));
      EXPECT_EQ(request.code, 66);
      EXPECT_EQ(request.variant, value - 2);
      EXPECT_EQ(g_difficulty, entry.difficulty) << list << "," << row;
    }
  EXPECT_EQ(TrialEntryOf(4, 0).value, 0);
  EXPECT_EQ(TrialEntryOf(0, 11).value, 0);
}

TEST_F(ChooserTest, ARowClickAsksForItsTrialAndTitlesThePage) {
  TrialChooserStatics().list = 2;
  ClickInside(TrialChooserRowRect(3));
  EXPECT_EQ(Trial(), -1);
  ScreenRequest request{};
  ASSERT_TRUE(TakeScreenRequest(&request));
  EXPECT_EQ(request.code, 66);
  EXPECT_EQ(request.variant, 14);
  EXPECT_EQ(g_difficulty, 3);
  EXPECT_EQ(TrialChooserStatics().entry, 25);
  // Hovering another row leaves the choice; the title stays on the entry clicked last.
  HoverIn(TrialChooserRowRect(7));
  Trial();
  EXPECT_EQ(front().TableListPosition, 25);
  EXPECT_EQ(TrialChooserStatics().entry, 25);
  EXPECT_FALSE(ScreenRequestPending());
  // Start hands over to the time trial; back re-arms the first entry.
  HoldIn(PageButtonRect(kTrialStartButton));
  Trial();
  EXPECT_EQ(field().ScreenMode, 13);
  HoldIn(PageButtonRect(kTrialBackButton));
  EXPECT_EQ(Trial(), -2);
  EXPECT_EQ(TrialChooserStatics().firstEntry, 1);
}

TEST_F(ChooserTest, TheListsWrapAndTheShortOrderKeepsTheFirstTwo) {
  struct Case {
    int order, from;
    const PageButton* button;
    int thisFrame, nextFrame;
  };
  const Case cases[] = {
      {0, 3, &kTrialNextButton, 0, 0},     {0, 0, &kTrialPreviousButton, 3, 3}, {0, 1, &kTrialNextButton, 2, 2},
      {1, 1, &kTrialNextButton, 2, 0},     {1, 0, &kTrialPreviousButton, 3, 0},
  };
  for (const Case& c : cases) {
    field().ListOrder = c.order;
    TrialChooserStatics() = TrialChooserState{};
    TrialChooserStatics().list = c.from;
    TrialChooserStatics().firstEntry = 0;
    TrialChooserStatics().entry = 5;
    ClickInside(PageButtonRect(*c.button));
    Trial();
    EXPECT_EQ(TrialChooserStatics().list, c.thisFrame) << c.order << " from " << c.from;
    EXPECT_EQ(TrialChooserStatics().entry, 0);
    Trial();
    EXPECT_EQ(TrialChooserStatics().list, c.nextFrame) << c.order << " from " << c.from;
  }
}

TEST_F(ChooserTest, OnlyATimedRowOfTheShownTableIsClickable) {
  game().trialTable = 3;
  HighScoreRecord* rows = game().TrialTableRows(3);
  ASSERT_NE(rows, nullptr);
  std::strcpy(rows[0].name, "EQUAL");
  rows[0].stats.lockSeconds = kEmptyTrialTime;
  std::strcpy(rows[1].name, "BELOW");
  rows[1].stats.lockSeconds = kEmptyTrialTime * 0.5f;
  std::memset(rows[2].name, 'A', sizeof rows[2].name);  // no end within its field
  rows[2].stats.lockSeconds = 40.0f;
  ClickInside(TrialTableRowRect(0));
  EXPECT_EQ(Trial(), 0);
  EXPECT_EQ(g_clickLatch, 0);
  ClickInside(TrialTableRowRect(1));
  EXPECT_EQ(Trial(), -1);
  ClickInside(TrialTableRowRect(2));
  EXPECT_EQ(Trial(), 2);
}

TEST_F(ChooserTest, TheArrowsWrapTheDifficultyAndToggleTheOption) {
  struct Case {
    PanelRect (*arrow)();
    int before, after;
    int32_t* word;
  };
  const Case cases[] = {
      {TrialDifficultyUpRect, 3, 0, &g_difficulty},   {TrialDifficultyUpRect, 1, 2, &g_difficulty},
      {TrialDifficultyDownRect, 0, 3, &g_difficulty}, {TrialDifficultyDownRect, 2, 1, &g_difficulty},
      {TrialOptionRect, 0, 1, &g_trialOption},        {TrialOptionRect, 1, 0, &g_trialOption},
  };
  for (const Case& c : cases) {
    *c.word = c.before;
    ClickInside(c.arrow());
    EXPECT_EQ(Trial(), -3);
    EXPECT_EQ(*c.word, c.after) << c.before;
  }
  // The defaults: the shown trial's own difficulty and the first option.
  TrialChooserStatics().entry = 4;
  TrialChooserStatics().firstEntry = 0;
  g_difficulty = 0;
  ClickInside(PageButtonRect(kTrialDefaultsButton));
  EXPECT_EQ(Trial(), -3);
  EXPECT_EQ(g_difficulty, 1);
  EXPECT_EQ(g_trialOption, 0);
}

// --- The high-score browser -------------------------------------------------------------------

// Frames with the button up until the list rests (a jump runs to its end, a row finishes).
void RunBrowserUntilRest(ChooserTest& test, void (ChooserTest::*frame)(), ListScrollState& list) {
  LiftMouse();
  for (int i = 0; i < 2000 && (list.jumping || list.offset != 0.0f); ++i) (test.*frame)();
}

TEST_F(ChooserTest, PageJumpsStopAtTheListsEnds) {
  g_frameRate = 60.0f;
  field().ScreenMode = 36;
  BrowserState& browser = BrowserStatics();
  browser.firstEntry = 0;
  struct Case {
    int from;
    PanelRect (*button)();
    int to;
  };
  const Case cases[] = {{60, ListPageDownRect, 66}, {5, ListPageUpRect, 0}, {20, ListPageDownRect, 29},
                        {20, ListPageUpRect, 11}};
  for (const Case& c : cases) {
    browser.list = ListScrollState{};
    browser.list.top = c.from;
    ClickInside(c.button());
    Browser();
    EXPECT_TRUE(browser.list.jumping || browser.list.top == c.to);
    RunBrowserUntilRest(*this, &ChooserTest::Browser, browser.list);
    EXPECT_EQ(browser.list.top, c.to) << "from " << c.from;
    EXPECT_EQ(browser.list.offset, 0.0f);
  }
  // At 66 the list ends at entry 70: its title is there to select, and the down arrow does nothing.
  browser.list = ListScrollState{};
  browser.list.top = 66;
  for (int i = 0; i < 30; ++i) {
    HoldIn(ListDownArrowRect());
    Browser();
  }
  EXPECT_EQ(browser.list.top, 66);
  ClickInside(BrowserTitleRect(browser.list, 70));
  Browser();
  EXPECT_EQ(browser.selected, 70);
}

TEST_F(ChooserTest, AnEmptyRowEmptiesTheRestOfItsTable) {
  HighScoreRecord rows[kTableRows] = {};
  for (int k = 0; k < kTableRows; ++k) rows[k].stats.score = 1000 - k;
  EXPECT_EQ(BrowserFullRows(rows, 12), 10);
  rows[3].stats.score = 5;
  rows[6].stats.score = 900;
  EXPECT_EQ(BrowserFullRows(rows, 12), 3);
  EXPECT_EQ(BrowserFullRows(rows, kBrowserFirstMini), 3);
  // Time-trial rows count by their time; nothing for no table.
  for (int k = 0; k < kTableRows; ++k) rows[k].stats.lockSeconds = 10.0f + k;
  rows[2].stats.lockSeconds = kEmptyTrialTime;
  rows[4].stats.lockSeconds = 0.0f;
  EXPECT_EQ(BrowserFullRows(rows, kBrowserFirstTrial), 4);
  EXPECT_EQ(BrowserFullRows(nullptr, 0), 0);
  // The mini pop-up's ratio.
  StatsRecord stats{};
  stats.rowsCleared = 30;
  EXPECT_EQ(MiniRowsPerLock(stats), 0.0f);
  stats.typeLocks0 = 12;
  EXPECT_FLOAT_EQ(MiniRowsPerLock(stats), 2.5f);
  stats.rowsCleared = 0;
  EXPECT_EQ(MiniRowsPerLock(stats), 0.0f);
}

TEST_F(ChooserTest, TheOpenTableButtonOpensAMainTableAndComesBack) {
  field().ScreenMode = 36;
  BrowserState& browser = BrowserStatics();
  browser.firstEntry = 0;
  browser.list.top = 5;
  browser.selected = 12;
  HoldIn(PageButtonRect(kBrowserOpenButton));
  Browser();
  EXPECT_EQ(field().ScreenMode, 10);
  EXPECT_EQ(game().returnScreenMode, 36);
  EXPECT_EQ(game().currentMainTable, 12);
  // The browser keeps its place for the way back.
  EXPECT_EQ(browser.list.top, 5);
  EXPECT_EQ(browser.selected, 12);
  // Not for a time-trial or mini table; and nothing acts while the screen is another.
  for (int selected : {56, 70}) {
    field().ScreenMode = 36;
    browser.selected = selected;
    HoldIn(PageButtonRect(kBrowserOpenButton));
    Browser();
    EXPECT_EQ(field().ScreenMode, 36) << selected;
  }
  field().ScreenMode = 10;
  HoldIn(PageButtonRect(kBrowserBackButton));
  Browser();
  EXPECT_EQ(field().ScreenMode, 10);
}

TEST_F(ChooserTest, JumpButtonsSelectTheirFirstTable) {
  field().ScreenMode = 36;
  BrowserState& browser = BrowserStatics();
  for (int j = 0; j < 4; ++j) {
    browser.selected = 3;
    HoldIn(PageButtonRect(kBrowserJumpButtons[j]));
    Browser();
    EXPECT_EQ(browser.selected, kBrowserJumps[j]);
    EXPECT_EQ(browser.list.top, kBrowserJumps[j]);
  }
  HoldIn(PageButtonRect(kBrowserBackButton));
  Browser();
  EXPECT_EQ(field().ScreenMode, kMainMenu);
  EXPECT_EQ(browser.firstEntry, 1);
  Browser();
  EXPECT_EQ(browser.list.top, 0);
  EXPECT_EQ(browser.selected, 0);
}

// --- The table chooser ------------------------------------------------------------------------

TEST_F(ChooserTest, TheViewLimitsKeepTheTopWithinTheView) {
  g_frameRate = 60.0f;
  TableChooserState& chooser = TableChooserStatics();
  struct Case {
    int view, order, from;
    int lowest, highest;
  };
  const Case cases[] = {{0, 0, 40, 0, 27}, {0, 1, 20, 0, 7}, {1, 0, 10, 36, 49}, {1, 1, 60, 36, 49}};
  for (const Case& c : cases) {
    front().TableChooserView = c.view;
    field().ListOrder = c.order;
    chooser = TableChooserState{};
    chooser.firstEntry = 0;
    chooser.list.top = c.from;
    LiftMouse();
    Tables();
    EXPECT_GE(chooser.list.top, c.lowest);
    EXPECT_LE(chooser.list.top, c.highest);
    // Page jumps and the held arrows go no further than the view's ends.
    for (int round = 0; round < 8; ++round) {
      ClickInside(ListPageDownRect());
      Tables();
      RunBrowserUntilRest(*this, &ChooserTest::Tables, chooser.list);
    }
    EXPECT_EQ(chooser.list.top, c.highest) << c.view << "/" << c.order;
    for (int i = 0; i < 60; ++i) {
      HoldIn(ListDownArrowRect());
      Tables();
    }
    RunBrowserUntilRest(*this, &ChooserTest::Tables, chooser.list);
    EXPECT_EQ(chooser.list.top, c.highest) << c.view << "/" << c.order;
    for (int i = 0; i < 600; ++i) {
      HoldIn(ListUpArrowRect());
      Tables();
    }
    RunBrowserUntilRest(*this, &ChooserTest::Tables, chooser.list);
    EXPECT_EQ(chooser.list.top, c.lowest) << c.view << "/" << c.order;
  }
}

TEST_F(ChooserTest, StartLeavesTheGameFlowItsWords) {
  struct Case {
    int seats, trackActive;
    int screen, releases;
  };
  for (const Case c : {Case{1, 0, 1, 0}, Case{0, 0, 8, 0}, Case{2, 1, 1, 1}}) {
    field().Settings->Seats = c.seats;
    field().TrackActive = c.trackActive;
    field().TrackHandle = 7;
    field().Settings->FallSpeed = 3.5f;
    g_topOutFlag = 0;
    g_flowValue = 1234567890123LL;
    g_flowWord = 9;
    const int releases = g_frontEndNotices.trackReleases;
    HoldIn(PageButtonRect(kTableStartButton));
    Tables();
    EXPECT_EQ(field().ScreenMode, c.screen);
    EXPECT_EQ(g_frontEndNotices.trackReleases - releases, c.releases);
    EXPECT_EQ(g_topOutFlag, 1);
    EXPECT_EQ(g_flowValueSaved, 1234567890123LL);
    EXPECT_EQ(g_flowWord, 0);
    EXPECT_EQ(g_startSetting, 3.5f);
    EXPECT_EQ(TableChooserStatics().firstEntry, 1);
  }
  field().Settings->Seats = 1;
  field().TrackActive = 0;
  // The way to the game's tables, and the view switch.
  HoldIn(PageButtonRect(kTableScoresButton));
  Tables();
  EXPECT_EQ(field().ScreenMode, 25);
  EXPECT_EQ(front().ChooserExitFlag, 1);
  front().TableChooserView = 0;
  ClickInside(PageButtonRect(kTableViewButton));
  Tables();
  EXPECT_EQ(front().TableChooserView, 1);
  Tables();
  EXPECT_EQ(TableChooserStatics().list.top, 36);
  // Back: the main menu, and no reload unless one is asked for.
  g_reloadBeforeStart = 0;
  HoldIn(PageButtonRect(kTableBackButton));
  Tables();
  EXPECT_EQ(field().ScreenMode, kMainMenu);
}

TEST_F(ChooserTest, ARowClickChoosesItsGameAndHoverLeavesTheTitle) {
  front().TableChooserView = 0;
  field().ListOrder = 0;
  front().TableListPosition = 3;
  Tables();
  TableChooserState& chooser = TableChooserStatics();
  ASSERT_EQ(chooser.list.top, 3);
  EXPECT_EQ(chooser.shown, 3);
  HoverIn(TableChooserRowRect(chooser.list, 5));
  Tables();
  EXPECT_EQ(chooser.shown, 3);
  EXPECT_FALSE(ScreenRequestPending());
  ClickInside(TableChooserRowRect(chooser.list, 5));
  Tables();
  EXPECT_EQ(chooser.shown, 5);
  ScreenRequest request{};
  ASSERT_TRUE(TakeScreenRequest(&request));
  EXPECT_EQ(request.code, 13);  // position 5 of the full order
  // A position the time-trial chooser left (row + 11 list) titles nothing out of the list.
  front().TableListPosition = 400;
  chooser.firstEntry = 1;
  Tables();
  EXPECT_EQ(chooser.list.top, 27);
}

}  // namespace

namespace {

TEST(TimeTrialRun, ARunReachesItsGoalInGameTimeOrEndsWithoutATime) {
  TimeTrialRun run;
  EXPECT_FALSE(run.Begin(0));  // nothing chosen
  EXPECT_FALSE(run.Choose(66, 33));
  EXPECT_FALSE(run.Choose(34, 0));
  ASSERT_TRUE(run.Choose(66, 0));
  // The goal follows the trial's list, place and difficulty.
  EXPECT_EQ(TrialGoalRows(0, 0), 10);
  EXPECT_LT(TrialGoalRows(0, 0), TrialGoalRows(0, 3));
  EXPECT_LT(TrialGoalRows(0, 3), TrialGoalRows(10, 3));
  EXPECT_LT(TrialGoalRows(10, 0), TrialGoalRows(11, 0));
  // The same run of 180 frames takes three seconds at 60 and at 240 frames a second.
  for (const float rate : {60.0f, 240.0f}) {
    ASSERT_TRUE(run.Begin(0));
    EXPECT_EQ(run.goalRows, 10);
    const int frames = static_cast<int>(rate * 3.0f);
    int ended = 0;
    for (int frame = 1; frame <= frames; ++frame) ended += run.Tick(frame == frames ? 10 : frame * 9 / frames, rate);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(run.Tick(12, rate));  // the clock stopped at the goal
    float time = 0.0f;
    ASSERT_TRUE(run.TakeTime(&time));
    EXPECT_NEAR(time, 3.0f, 0.01f) << rate;
    EXPECT_FALSE(run.TakeTime(&time));
  }
  // A run that ends before its goal (a top-out) has no time.
  ASSERT_TRUE(run.Begin(1));
  run.Tick(3, 60.0f);
  float time = -1.0f;
  EXPECT_FALSE(run.TakeTime(&time));
  EXPECT_EQ(time, -1.0f);
  EXPECT_FALSE(run.active);
}

}  // namespace
