// The four chooser pages of the front end (CFrontEnd::CardGameChooser, TimeTrialChooser,
// HighScoreBrowser, TableChooser): the words each page keeps from one frame and one visit to the
// next, the tables they read, and where their rows and buttons stand (design units), which the
// pages and their tests share.
//
// Every list index a page takes from a click or a stored word is bounded by its list first: the
// card chooser's page by the stored layouts, the time-trial page's list and entry by 0..3 and
// 0..43, the browser's entries by 0..70 and the table chooser's positions by its view. Main
// thread only.
#pragma once

#include "ChooserPage.h"
#include "ScrollingList.h"

// --- The card-game chooser --------------------------------------------------------------------

struct CardChooserState {
  int view = -1;       // -1 the category view; p >= 0 page p of the stored layouts (kept across visits)
  int selected = 0;    // the row clicked last in this view
  int firstEntry = 1;  // set: the next frame starts a visit
};
CardChooserState& CardChooserStatics();
constexpr int kCardChooserRows = 10;
constexpr int kNoCardMode = -100;  // ChosenCardMode before any choice: start does nothing
// The row boxes: 13 x 2 line units at (kCardRowX, 10 + 55 i).
constexpr int kCardRowX = 20;
PanelRect CardChooserRowRect(int row);
// The four buttons.
extern const PageButton kCardPreviousButton, kCardNextButton, kCardStartButton, kCardBackButton;
// The number of layout pages: the stored layouts, ten to a page, rounded up.
int StoredLayoutPages();
// The ScreenMode of card category 0..10 (GameSelection.cpp's table), or kNoCardMode.
int CardCategoryScreen(int category);

// --- The time-trial chooser -------------------------------------------------------------------

struct TrialChooserState {
  int list = 0;        // the list shown, 0..3 (kept across visits)
  int entry = 0;       // the entry whose name is the title, 0..43
  int firstEntry = 1;
};
TrialChooserState& TrialChooserStatics();
// An entry of the four lists: its game value, its difficulty and what the page-text hook draws
// with its description.
struct TrialEntry {
  int value;
  int difficulty;
  int hook;
};
// The difficulty of a time-trial game value: its own for 2..12, 3 for any other.
int TrialDifficultyOf(int value);
// Entry 11 list + row; a zero entry for one out of range.
TrialEntry TrialEntryOf(int list, int row);
// The rows a time trial must clear: by the trial's list (Sprint, Climb, Endurance, Expert), its
// place in the list and the difficulty 0..3.
int TrialGoalRows(int trialVariant, int difficulty);
constexpr int kTrialRows = 11;
PanelRect TrialChooserRowRect(int row);
// The shown table's row k (the name's hot spot).
PanelRect TrialTableRowRect(int row);
// The option arrows' one hot spot and the two difficulty arrows' (display pixels, unscaled sizes).
PanelRect TrialOptionRect();
PanelRect TrialDifficultyUpRect();
PanelRect TrialDifficultyDownRect();
extern const PageButton kTrialPreviousButton, kTrialNextButton, kTrialStartButton, kTrialDefaultsButton,
    kTrialBackButton;

// --- The high-score browser -------------------------------------------------------------------

constexpr int kBrowserEntries = 71;                      // 56 main, 10 time-trial, 5 mini tables
constexpr int kBrowserFirstTrial = 56, kBrowserFirstMini = 66;
struct BrowserState {
  ListScrollState list;
  int selected = 0;
  int firstEntry = 1;
};
BrowserState& BrowserStatics();
extern const ListLimits kBrowserLimits;
// The design y of the first title when the top entry is at rest.
constexpr int kBrowserFirstTitleY = 20;
// A title's hot spot for the entry at the list's state.
PanelRect BrowserTitleRect(const ListScrollState& list, int entry);
// Row k of the selected table (its name's hot spot).
PanelRect BrowserRowRect(int row);
// The rows of the table of `entry` shown full: the leading rows whose key value is valid (a main
// or mini score of 10 or more, a time at or above kEmptyTrialTime); 0 for no table.
struct HighScoreRecord;
struct StatsRecord;
int BrowserFullRows(const HighScoreRecord* rows, int entry);
// A row shown full: with `trial`, a time at or above kEmptyTrialTime; else a score of 10 or more.
int ShownTableRow(const HighScoreRecord& row, int trial);
// A mini row's rows per lock of the first shape; 0 without locks or below 0.01.
float MiniRowsPerLock(const StatsRecord& stats);
extern const PageButton kBrowserOpenButton, kBrowserBackButton;
extern const PageButton kBrowserJumpButtons[4];
extern const int kBrowserJumps[4];  // 0, 34, 56, 66

// --- The table chooser ------------------------------------------------------------------------

struct TableChooserState {
  ListScrollState list;
  int shown = 0;  // the position whose name is the title
  int firstEntry = 1;
};
TableChooserState& TableChooserStatics();
// The view's limits: the games view in either order, or the variants.
const ListLimits& TableChooserLimits(int view, int listOrder);
// The positions the view holds: [first, last].
void TableChooserRange(int view, int listOrder, int* first, int* last);
constexpr int kTableFirstRowY = 80;
PanelRect TableChooserRowRect(const ListScrollState& list, int position);
extern const PageButton kTableStartButton, kTableScoresButton, kTableViewButton, kTableBackButton;
