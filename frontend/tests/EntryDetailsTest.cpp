/*
 * Drives the score tables' details view and the result screen frame by frame, and checks which
 * view and which entry they show. OpenDetails chooses table and row, then runs MainTableScreen
 * until the panel stands; after that a test places a click and the next frame acts on it. The sub
 * view, the statistics buffer and the background switch last longer than one frame, so the tests
 * read them back after later frames or a second visit. Drawing is judged by comparing checksums of
 * the back buffer.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "DetailsLayout.h"
#include "Display.h"
#include "GameFlow.h"
#include "HostBlit.h"
#include "ScoreFiles.h"
#include "ScoreLayout.h"
#include "ScoreTables.h"
#include "ScoreTestSupport.h"

namespace {

// The details of `row` of main table `table`, its panel standing.
void OpenDetails(CGame& game, int table, int row) {
  game.currentMainTable = table;
  game.entryRow = row;
  game.tableScreenState = kTableDetails;
  game.LayoutScorePanels();
  RunUntil([&] { game.MainTableScreen(0); }, [&] { return DetailsPanelStands(game); });
}

void Frame(CGame& game) {
  game.MainTableScreen(0);
  EndFrame();
}

// Record i scores base + i, so a score read back tells both its place and which writing of the
// file it came from.
void WriteStats(const CScoreScene& scene, const char* name, int count, int base) {
  std::vector<StatsRecord> records(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) records[i].score = base + i;
  WriteBytes(scene.folder().Path(name), records.data(), records.size() * sizeof(StatsRecord));
}

// A checksum of a part of the back buffer (design coordinates).
uint32_t Region(int x, int y, int width, int height) {
  // The multiplication makes the sum depend on the order of the pixels, not just on their values;
  // the unsigned sum simply wraps.
  uint32_t sum = 0;
  for (int j = 0; j < Scaled(height); ++j)
    for (int i = 0; i < Scaled(width); ++i)
      sum = sum * 31 + PixelAt(g_backBuffer, Scaled(x) + i, Scaled(y) + j);
  return sum;
}

// Blanks the back buffer so that a checksum covers only what the next frame draws, not what an
// earlier one left.
void ClearScreen() { HostBlit(g_backBuffer, nullptr, nullptr, nullptr, kBlitFill, 0); }

}  // namespace

TEST(EntryDetails, TheViewSwitchCyclesThePlayersAndTheWholeEntry) {
  struct Case {
    int table;
    int views;
  };
  // The views are the players of a row plus one for the whole entry: table 5 has two players, so
  // views 0, 1 and 2, and the third click wraps to 0.
  for (const Case& c : {Case{5, 3}, Case{6, 4}, Case{34, 5}}) {
    SCOPED_TRACE(c.table);
    CScoreScene scene;
    CGame& game = scene.game();
    OpenDetails(game, c.table, 0);
    std::vector<int> seen;
    for (int click = 0; click < c.views; ++click) {
      // Noted before the click, so seen[0] is the view the page opened with.
      seen.push_back(EntrySubView());
      ClickOn(game.buttons[kScoreViewButton]);
      Frame(game);
    }
    EXPECT_EQ(EntrySubView(), 0);  // wrapped
    for (int v = 0; v < c.views; ++v) EXPECT_EQ(seen[v], v);
  }
}

TEST(EntryDetails, AViewLeftFromABiggerTableDrawsNothingFirstThenTheWholeEntry) {
  CScoreScene scene;
  CGame& game = scene.game();
  game.MainTableRows(1, 5)[9] = Entry("Ninth", 10, 3);
  OpenDetails(game, 5, 9);  // two players a row
  // Set only once the panel stands, so the frame under test is the first to meet the view that is
  // out of range.
  SetEntrySubView(4);       // as a four-player table left it
  ClearScreen();
  Frame(game);
  // This frame moves view 4 back to 2, the whole entry of a two-player row, but leaves the labels
  // out; the second frame draws them, so its checksum must differ.
  const uint32_t first = Region(25, 260, 80, 150);  // the row labels
  EXPECT_EQ(EntrySubView(), 2);
  ClearScreen();
  Frame(game);
  EXPECT_NE(Region(25, 260, 80, 150), first);
  EXPECT_EQ(EntrySubView(), 2);
}

TEST(EntryDetails, NextAndPreviousWrapAndKeepTheView) {
  struct Case {
    int table;
    int statisticsView;
  };
  for (const Case& c : {Case{34, 1}, Case{0, 0}}) {
    SCOPED_TRACE(c.table);
    CScoreScene scene;
    CGame& game = scene.game();
    OpenDetails(game, c.table, 9);
    // Moves table 34 off the view it opened with, so a step that reset the view would show.
    if (c.statisticsView) {
      ClickOn(game.buttons[kScoreViewButton]);
      Frame(game);
    }
    const int view = EntrySubView();
    // Each step pairs a button with the row expected after it. Starting from row 9, next wraps to
    // 0, previous wraps back to 9, another previous gives 8 and next gives 9.
    const std::pair<int, int> steps[] = {
        {kScoreNextButton, 0}, {kScorePreviousButton, 9}, {kScorePreviousButton, 8}, {kScoreNextButton, 9}};
    for (const auto& [button, shown] : steps) {
      ClickOn(game.buttons[button]);
      Frame(game);
      EXPECT_EQ(ShownEntry(c.statisticsView), shown);
      EXPECT_EQ(EntrySubView(), view);
      EXPECT_EQ(game.tableScreenState, kTableDetails);
    }
  }
}

TEST(EntryDetails, TheStatisticsFileIsReadOncePerVisit) {
  CScoreScene scene;
  CGame& game = scene.game();
  WriteStats(scene, "hs/StatsQ.vho", 40, 100);
  OpenDetails(game, 34, 2);
  StatsRecord* buffer = StatsBufferFor(game, 4);
  // With four players a row, row 2 starts at record 2 * 4 = 8, which the file written from base
  // 100 gives the score 108.
  EXPECT_EQ(buffer[8].score, 108);
  // The file changes while the page is open; the five frames must go on showing the old scores.
  WriteStats(scene, "hs/StatsQ.vho", 40, 500);
  for (int i = 0; i < 5; ++i) Frame(game);
  EXPECT_EQ(buffer[8].score, 108);
  ClickOn(game.buttons[kScoreBackButton]);
  Frame(game);
  // Leaving by the back button asks for a new read, so the next opening finds 508 in the same
  // buffer.
  EXPECT_EQ(game.statsReload, 1);
  OpenDetails(game, 34, 2);
  EXPECT_EQ(buffer[8].score, 508);
  // The second set has its own file; a missing one reads as zeros and is created empty.
  ClickOn(game.buttons[kScoreBackButton]);
  Frame(game);
  game.MainScoreSet = 0;
  OpenDetails(game, 34, 2);
  EXPECT_EQ(buffer[8].score, 0);
  EXPECT_TRUE(scene.File("hs/StatsQO.vho").empty());
}

TEST(ResultScreen, ButtonsBackgroundSwitchAndHeadings) {
  CScoreScene scene;
  CGame& game = scene.game();
  game.LayoutScorePanels();
  const StatsRecord record = RecordWith(4321);
  RunUntil([&] { game.ResultScreen(record, 0); }, [&] { return DetailsPanelStands(game); });
  EXPECT_EQ(ResultBackgroundShown(), 0);
  ClickAt(700, 20);  // no button there
  // The result steers the caller: 1 stays on the screen, 2 answers the view button and 0 the back
  // button. A click that hits no button stays latched.
  EXPECT_EQ(game.ResultScreen(record, 0), 1);
  EXPECT_EQ(g_clickLatch, 1);
  EndFrame();
  ClickOn(game.buttons[kScoreBackgroundButton]);
  EXPECT_EQ(game.ResultScreen(record, 1), 1);
  EXPECT_EQ(ResultBackgroundShown(), 1);
  EndFrame();
  ClickOn(game.buttons[kScoreViewButton], 1);
  EXPECT_EQ(game.ResultScreen(record, 2), 2);
  EXPECT_EQ(g_clickLatch, 0);
  EndFrame();
  ClickOn(game.buttons[kScoreBackButton]);
  EXPECT_EQ(game.ResultScreen(record, -1), 0);
  EXPECT_EQ(game.tableScreenState, kTableDetailsClosing);
  EXPECT_EQ(game.panels[kPanelScoresB].lines[20]->done, 0);
  EndFrame();
  // The switch keeps its value for the next result screen.
  game.ResultScreen(record, 0);
  EXPECT_EQ(ResultBackgroundShown(), 1);
  // Views 0..3 are the players, -1 the whole game; any other view has no heading.
  EXPECT_STREQ(PlayerHeading(3), "Player 4");
  EXPECT_EQ(PlayerHeading(4), nullptr);
  EXPECT_EQ(PlayerHeading(-2), nullptr);
}
