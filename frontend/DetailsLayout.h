// The details layout of one StatsRecord, shared by the entry details, the statistics view and the
// result screen: the details panel drawing itself out, fifteen labels, the first line of point
// parts, the per-type grid with its figures, the totals and the row clears.
#pragma once

#include "Game.h"

// Design positions of the details screens' buttons and labels.
constexpr int kViewButtonX = 300, kViewButtonY = 545;
constexpr int kDetailsBackX = 545, kDetailsBackY = 545;  // the result screen's (p, p)
constexpr int kBackgroundButtonY = 500;                  // the result screen's q
constexpr int kNextEntryX = 620, kNextEntryY = 540, kPreviousEntryY = 560;
constexpr int kDetailsWarningX = 290, kDetailsWarningY = 430;

// One frame of the details panel's lines; with `background` its background too once it stands.
// 1 while the panel stands (line 20 done).
int DrawDetailsPanel(CGame& game, int background);
int DetailsPanelStands(const CGame& game);
// The labels, numbers and figures of the record (everything below the heading).
void DrawDetailsLayout(CGame& game, const StatsRecord& record);
// A heading at the heading place (design 235, 38, size 42, style 3).
void DrawDetailsHeading(CGame& game, const char* text);
// The heading of player 0..3's record ("Player 1" ..), and of a whole game's; null for another
// player number.
const char* PlayerHeading(int player);
const char* TotalsHeading();
// The entry's place (row + 1) at the top right.
void DrawDetailsPlace(CGame& game, int row);

// The number the layout shows for a float part of the score: truncated, and 0 for a value that is
// not a number; a value beyond the int range shows as the nearest int.
int TruncatedPoints(float value);
// The size (and the x offset in design units) a number of the layout gets, by its row of the
// layout and its value; the rows are the ones the size rules differ by.
enum DetailsNumberRow {
  kFirstLinePoints,  // pace and height parts
  kFirstLinePlacement,
  kFirstLineScore,
  kTypeCount,        // per-type pieces, rows, poor placements
  kTypePoints,
  kTypeSeconds,
  kTotalCount,       // totals of pieces, rows, poor placements
  kTotalScore,
  kTotalSeconds,
  kClearsCount,
  kDetailsNumberRows,
};
int DetailsNumberSize(int row, double value, int* dx);
// The views' words across frames: the entries shown and the statistics view's record (0..g - 1 a
// player, g the whole entry), which keeps its value between visits.
void ResetEntryViews();
// The entry the statistics view (1) or the details view (0) shows.
int ShownEntry(int statisticsView);
int EntrySubView();
void SetEntrySubView(int view);
// The result screen's background switch (0 at start; button 11 toggles it).
void ResetResultScreen();
int ResultBackgroundShown();

// The layout's seconds are the record's seconds times this.
constexpr float kSecondsFactor = 1.0f;
