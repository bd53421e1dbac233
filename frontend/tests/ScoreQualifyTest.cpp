/*
 * Checks how a result is ranked into the main, mini and time-trial tables, how rows and statistics
 * groups shift to open a place, and how statistics records are staged. The tests write rows
 * straight into a fresh game object's tables, call a qualification, sort or shift method, and read
 * back the returned row and the state words. The main table's number comes in through the global
 * g_currentMainTable, which outlives the game object, so a test that sets it puts 0 back at its
 * end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "RequestTable.h"
#include "ScoreTables.h"
#include "ScoreTestSupport.h"

namespace {

// The qualification touches nothing but the game object's words and tables; no display needed.
struct Game {
  // ResetScoreScreens takes no object, so it works on state outside this CGame. Running it for
  // each Game keeps what one case left behind away from the next.
  Game() : game(std::make_unique<CGame>()) { ResetScoreScreens(); }
  std::unique_ptr<CGame> game;
  CGame& operator*() { return *game; }
  CGame* operator->() { return game.get(); }
};

// Writes from row 0 down and leaves the rows past the list as they were. Nothing checks the
// length, so a list must not be longer than the table.
void FillScores(HighScoreRecord* rows, std::initializer_list<int> scores) {
  int r = 0;
  for (int score : scores) rows[r++].stats.score = score;
}

// Same as FillScores for times. Rows past the list count as empty in the ranking, which is why a
// 12.5 second run in an unfilled table is expected on row 0.
void FillTimes(HighScoreRecord* rows, std::initializer_list<float> times) {
  int r = 0;
  for (float time : times) rows[r++].stats.lockSeconds = time;
}

// Ordered comparisons with NaN are false, so a plain less-than test can neither rank nor refuse
// it. It is used below both as a stored row and as the new time.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

}  // namespace

TEST(Qualification, MainAndMiniTablesRankByStrictlyHigherScore) {
  struct Case {
    const char* name;
    std::initializer_list<int> rows;
    int score;
    int expected;
  };
  // The expected value is a zero-based row, or -1 for no place. For 500 against 900, 800, 700,
  // 500, 400, rows 0 to 3 are not beaten and row 4 is the first strictly lower one. Score 0 gets
  // no place in an empty table but does beat a row of -5.
  const Case cases[] = {
      {"empty table, score 1", {}, 1, 0},
      {"empty table, score 0", {}, 0, -1},
      {"equal score goes below", {900, 800, 700, 500, 400}, 500, 4},
      {"between two rows", {900, 800, 700, 500, 400}, 750, 2},
      {"full table, no hit", {10, 9, 8, 7, 6, 5, 4, 3, 2, 1}, 1, -1},
      {"full table, last row", {10, 9, 8, 7, 6, 5, 4, 3, 2, 1}, 2, 9},
      {"negative rows from a damaged file", {-5, -6}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Game main;
    // The global says 12 and the object's own word says 3, so the check for 12 further down proves
    // that QualifyMain takes the table from the global and copies it into the object.
    g_currentMainTable = 12;
    FillScores(main->MainTableRows(1, 12), c.rows);
    main->tableScreenState = kTableBrowse;
    main->currentMainTable = 3;
    EXPECT_EQ(main->QualifyMain(RecordWith(c.score)), c.expected);
    EXPECT_EQ(main->entryRow, c.expected);
    EXPECT_EQ(main->currentMainTable, 12);  // set even without a hit
    EXPECT_EQ(main->tableScreenState, c.expected >= 0 ? kTableNameEntry : kTableBrowse);
    if (c.expected >= 0) {
      EXPECT_EQ(main->stagedEntry.stats.score, c.score);
    }

    Game mini;
    mini->currentMiniTable = 4;
    FillScores(mini->MiniTableRows(4), c.rows);
    EXPECT_EQ(mini->QualifyMini(RecordWith(c.score)), c.expected);
    EXPECT_EQ(mini->tableScreenState, c.expected >= 0 ? kTableNameEntry : kTableBrowse);
    // Ranking in a mini table must leave the main table's number alone.
    EXPECT_EQ(mini->currentMainTable, 0);
  }
  g_currentMainTable = 0;
}

TEST(Qualification, MainRanksInTheSetThatMainScoreSetChooses) {
  Game game;
  g_currentMainTable = 20;
  // Only set 1 gets a row, so the result tells which set was searched: 0 for an empty one, 1 for
  // the place under 1000.
  FillScores(game->MainTableRows(1, 20), {1000});
  for (int set : {0, 2, -1}) {
    game->MainScoreSet = set;  // anything but 1 is the second set, which is empty here
    // Sets 0, 2 and -1 all give row 0 for the same 500. Qualifying therefore does not write the
    // score into the table, or the next equal score would land on row 1.
    EXPECT_EQ(game->QualifyMain(RecordWith(500)), 0) << set;
  }
  game->MainScoreSet = 1;
  EXPECT_EQ(game->QualifyMain(RecordWith(500)), 1);
  g_currentMainTable = 0;
}

TEST(Qualification, TimeTrialsRankByLowerTimeAndEmptyRows) {
  struct Case {
    const char* name;
    std::initializer_list<float> rows;
    float time;
    int expected;
  };
  // Lower is better, and an equal time goes below: 30 against 10, 20, 30, 40 passes row 2 and
  // takes row 3. A stored 0.05 counts as an empty row, so even a slow 60 gets row 5. A new time of
  // 0, NaN or the empty mark itself is refused whatever the table holds.
  const Case cases[] = {
      {"empty table", {}, 12.5f, 0},
      {"slower than five, row 5 empty", {10, 20, 30, 40, 50, 0.05f}, 60.0f, 5},
      {"equal to row 2, lower than row 3", {10, 20, 30, 40}, 30.0f, 3},
      {"full and slower than all", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 11.0f, -1},
      {"a damaged row counts as empty", {10, kNaN, 30}, 99.0f, 1},
      {"no time: an unfinished run", {10, 20}, 0.0f, -1},
      {"at the empty mark", {}, kEmptyTrialTime, -1},
      {"not a number", {}, kNaN, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Game game;
    game->trialTable = 7;
    FillTimes(game->TrialTableRows(7), c.rows);
    EXPECT_EQ(game->QualifyTrial(RecordWith(0, c.time)), c.expected);
    EXPECT_EQ(game->trialNewRow, c.expected);
    // Without a place there is no name to type, so the name counts as already entered.
    EXPECT_EQ(game->trialNameEntered, c.expected >= 0 ? 0 : 1);
    EXPECT_EQ(game->trialScreenState, c.expected >= 0 ? kTrialNameEntry : 0);
  }
}

TEST(Qualification, TablesOutsideTheirFamilyTouchNothing) {
  Game game;
  game->currentMiniTable = 60;
  // A state other than the name entry is set first, so that a refused table which still opened the
  // name entry would show.
  game->tableScreenState = kTableBrowse;
  EXPECT_EQ(game->QualifyMini(RecordWith(5)), -1);
  game->trialTable = -1;
  EXPECT_EQ(game->QualifyTrial(RecordWith(0, 5.0f)), -1);
  EXPECT_EQ(game->tableScreenState, kTableBrowse);
  EXPECT_EQ(game->trialScreenState, 0);
  // The game flow keeps the current main table in 0..57.
  EXPECT_EQ(SetCurrentMainTable(80), 0);
}

TEST(Qualification, SortTrialEntryBubblesAFastEntryUp) {
  Game game;
  game->trialTable = 2;
  HighScoreRecord* rows = game->TrialTableRows(2);
  FillTimes(rows, {10, 20, 30, 40, 15});
  rows[4].name[0] = 'F';
  // The 15 on row 4 passes 40, 30 and 20 and stops under 10, which leaves 10, 15, 20, 30, 40. The
  // whole record moves, name included, and the new row is returned.
  EXPECT_EQ(game->SortTrialEntry(4, 0), 1);
  EXPECT_EQ(rows[1].stats.lockSeconds, 15.0f);
  EXPECT_EQ(rows[1].name[0], 'F');
  EXPECT_EQ(rows[4].stats.lockSeconds, 40.0f);
  EXPECT_EQ(game->trialScreenState, kTrialNameEntry);
  EXPECT_EQ(game->SortTrialEntry(0, 0), 0);
  // With 1 as the second argument the result is 0 although the entry stays on row 3, so the return
  // value is not the row in that case.
  EXPECT_EQ(game->SortTrialEntry(3, 1), 0);  // kept where it is
  EXPECT_EQ(rows[3].stats.lockSeconds, 30.0f);
  // No row, no name entry.
  game->trialScreenState = 0;
  EXPECT_EQ(game->SortTrialEntry(-1, 0), -1);
  EXPECT_EQ(game->SortTrialEntry(10, 0), -1);
  EXPECT_EQ(game->trialScreenState, 0);
}

TEST(Qualification, RowShiftsMakeRoomAndIgnoreRowsOutsideTheTable) {
  for (int row : {-1, 0, 4, 9, 10}) {
    SCOPED_TRACE(row);
    Game game;
    game->currentMainTable = 8;
    HighScoreRecord* rows = game->MainTableRows(1, 8);
    for (int r = 0; r < kTableRows; ++r) rows[r].stats.score = 100 - r;
    game->ShiftMainRows(row);
    for (int r = 0; r < kTableRows; ++r) {
      // A shift at row 4 copies rows 4 to 8 into 5 to 9. The old last row drops out, and row 4
      // keeps its score until the caller overwrites it. Row 9 has nothing below it, so it moves
      // nothing, as do -1 and 10.
      const int moved = row >= 0 && row <= 8 && r > row;
      EXPECT_EQ(rows[r].stats.score, moved ? 100 - (r - 1) : 100 - r) << r;
    }
  }
  // The mini and time-trial shifts work on their own tables.
  Game game;
  game->currentMiniTable = 1;
  game->trialTable = 1;
  game->MiniTableRows(1)[0].stats.score = 5;
  game->TrialTableRows(1)[0].stats.lockSeconds = 5.0f;
  game->ShiftMiniRows(0);
  game->ShiftTrialRows(0);
  EXPECT_EQ(game->MiniTableRows(1)[1].stats.score, 5);
  EXPECT_EQ(game->TrialTableRows(1)[1].stats.lockSeconds, 5.0f);
  EXPECT_EQ(game->MainTableRows(1, 1)[1].stats.score, 0);
}

TEST(Qualification, StatisticsGroupsShiftByTheGroupSize) {
  Game game;
  // Ten rows of four records each; the smaller buffer below is ten rows of two.
  StatsRecord buffer[40] = {};
  for (int i = 0; i < 40; ++i) buffer[i].score = i;
  game->ShiftStatsRecords(0, 4, buffer);
  for (int i = 4; i < 40; ++i) EXPECT_EQ(buffer[i].score, i - 4) << i;
  for (int i = 0; i < 4; ++i) EXPECT_EQ(buffer[i].score, i);  // the row's group stays until it is filled

  StatsRecord small[20] = {};
  for (int i = 0; i < 20; ++i) small[i].score = i;
  // Row 7 in groups of two starts at record 14, so records 16 to 19 take over 14 to 17, and 13
  // lies before the group and stays.
  game->ShiftStatsRecords(7, 2, small);
  EXPECT_EQ(small[16].score, 14);
  EXPECT_EQ(small[19].score, 17);
  EXPECT_EQ(small[13].score, 13);
  for (int row : {9, -1, 12}) game->ShiftStatsRecords(row, 2, small);
  // Groups of five would need 50 records for ten rows, and this buffer has 20. The call must be
  // ignored, like the null buffer after it.
  game->ShiftStatsRecords(0, 5, small);
  game->ShiftStatsRecords(0, 2, nullptr);
  EXPECT_EQ(small[0].score, 0);
  EXPECT_EQ(small[1].score, 1);
}

TEST(Qualification, StagingTakesSlotsZeroToThree) {
  Game game;
  for (int slot = 0; slot < 4; ++slot) EXPECT_EQ(game->StoreStatsRecord(RecordWith(slot + 10), slot), 1);
  EXPECT_EQ(game->StoreStatsRecord(RecordWith(99), 4), 0);
  EXPECT_EQ(game->StoreStatsRecord(RecordWith(99), -1), 0);
  // Read after the two refused calls, so a 99 that landed in one of the slots would show here.
  for (int slot = 0; slot < 4; ++slot) EXPECT_EQ(game->statsGroups[0].staged[slot].score, slot + 10);
}
