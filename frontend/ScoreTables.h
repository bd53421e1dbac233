// The high-score tables: three families of ten-row tables held by CGame (two sets of 80 main
// tables, 60 time-trial tables, 60 mini tables), their list files and the statistics files of the
// 39 main tables that keep their players' records, the qualification of a finished game, the name
// entry, and the screens that show the tables, an entry's details and a game's result.
//
// How a finished game enters a table (the game flow's part):
//   1. StoreStatsRecord for each seat's record in slots 0..g - 1 (g: the table's group size);
//   2. g_currentMainTable, currentMiniTable or trialTable set to the game's table;
//   3. QualifyMain, QualifyMini or QualifyTrial with the record that is to stand in the table,
//      which gives the row and, on a hit, puts the screen into its name-entry state;
//   4. the matching table screen, once a frame, until it closes: the main and mini screens write
//      the main playfield's screen code := returnScreenMode and tableLeft := 1; the time-trial
//      screen returns -1.
// The name entry writes the family's list file (and for a main table with statistics, then the
// statistics file) when Enter ends it. A table screen opens with LayoutScorePanels and then
// ShowTableTitle of its family, which clears the main text layer's slots first.
//
// Robustness: every table and row index is checked before it is used (a row of -1 never reaches a
// table); a list or statistics file is replaced whole, and when a write fails the tables on disk
// stay as they were and the screens say that the score could not be saved.
//
// The methods are CGame's (Game.h); this header holds what goes with them. Main thread only.
#pragma once

#include "Game.h"

// The families, as ShowTableTitle takes them.
enum TableKind { kTableMain = 0, kTableTrial = 1, kTableMini = 2 };

// tableScreenState of the main and mini table screens.
enum TableScreenState {
  kTableBrowse = 0,
  kTablePanelClosing = 1,
  kTableNameEntry = 2,
  kTableDetails = 3,
  kTableDetailsClosing = 4,
};
// trialScreenState while a time-trial name entry runs.
constexpr int kTrialNameEntry = 2;

// The button instances of the high-score screens (CGame::buttons).
constexpr int kScoreBackButton = 10;
constexpr int kScoreBackgroundButton = 11;  // the result screen's background switch
constexpr int kScoreViewButton = 12;        // the details' view switch; the result screen's second choice
constexpr int kScoreSetButton = 13;
constexpr int kScoreNextButton = 14;
constexpr int kScorePreviousButton = 15;

// A time-trial row whose time is at or below this (or not a number) is empty; a run's time must be
// above it to enter a table.
constexpr float kEmptyTrialTime = 0.1f;
constexpr int kTypedNameMax = 19;  // characters a player types into a name

// The tables that exist for the player: main 0..57, time trial 0..43, mini 0..5; the arrays
// behind them are larger, and their other tables are stored and rewritten unchanged.
constexpr int kMainTablesShown = 58;
constexpr int kTrialTablesShown = 44;
constexpr int kMiniTablesShown = 6;
// The main table screen's next and previous buttons step through 0..55 with wrap.
constexpr int kMainTablesStepped = 56;

// Reads the four list files into the tables (set 1, set 0, time trial, mini), as the start-up does
// before any table is shown or written. A missing file is created empty and leaves its tables
// zero; a short one fills its leading records. 1 when all four were read.
int ReadScoreLists(CGame& game);

// The statistics file of a main table: its group size g (players per row: 2, 3 or 4; 0 for a table
// without a file), and its name for a set (1 "hs/Stats" L ".vho", anything else "hs/Stats" L
// "O.vho") into name; 0 when the table has no file or the name does not fit.
int StatsGroupSize(int mainTable);
int StatsFileName(int mainTable, int set, char* name, int size);

// 1 while the last save of an entry failed (its list or statistics file could not be written); the
// table screens and the details views say so. A new name entry clears it.
int ScoreSaveFailed();

// The titles of the tables; null for a number outside the family.
const char* MainTableTitle(int table);
const char* TrialTableTitle(int table);
const char* MiniTableTitle(int table);

// The words the screens keep across frames (each name entry's first-frame flag, typed length and
// letter latch, the details views' shown entry and sub-view, the result screen's background
// switch) back to their start values. The qualification resets its name entry itself; tests and
// a fresh game object use this.
void ResetScoreScreens();
