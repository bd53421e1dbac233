// The details of a main-table entry: the entry's own record for a table without statistics
// (MainEntryDetails), and for the 39 tables with statistics the players' records from the table's
// statistics file and the entry's own record in turn (MainEntryStats). Both leave by their back
// button (state 4: the main screen closes the details panel) and step through the ten entries.
#include "DetailsLayout.h"
#include "GameFlow.h"
#include "ScoreFiles.h"
#include "ScoreLayout.h"
#include "ScoreTables.h"

namespace {

// What each view keeps across frames: the entry shown (taken from the row argument on the first
// call and after each back), and for the statistics view the record shown, which keeps its value
// between visits.
struct EntryInView {
  int taken = 0;  // 1 once the row argument has been taken; back clears it
  int entry = 0;
};
EntryInView g_detailsEntry, g_statsEntry;
int g_subView = 0;

constexpr int kThreePlayerTable = 6;  // the one table of three players shows its view's number

constexpr ButtonPlace kEntryButtons[] = {
    {kScoreBackButton, kDetailsBackX, kDetailsBackY, "Back"},
    {kScoreNextButton, kNextEntryX, kNextEntryY, "Next entry"},
    {kScorePreviousButton, kNextEntryX, kPreviousEntryY, "Previous entry"},
};
constexpr ButtonPlace kViewButton = {kScoreViewButton, kViewButtonX, kViewButtonY, "Next view"};

int BoundedRow(int row) { return row < 0 ? 0 : row >= kTableRows ? kTableRows - 1 : row; }

int TakeShownEntry(EntryInView& shown, int row) {
  if (!shown.taken) {
    shown.entry = BoundedRow(row);
    shown.taken = 1;
  }
  return shown.entry;
}

// Back (the latch stays for the main screen), then next or previous, which take the click.
// Enter or Escape is back too. 1 when back was chosen.
int ServeEntryButtons(CGame& game, EntryInView& shown) {
  int back = 0;
  if (ClickWaiting(0)) {
    if (PointerOnButton(game.buttons[kScoreBackButton])) back = 1;
    if (g_clickLatch && PointerOnButton(game.buttons[kScoreNextButton])) {
      shown.entry = (shown.entry + 1) % kTableRows;
      g_clickLatch = 0;
    } else if (g_clickLatch && PointerOnButton(game.buttons[kScorePreviousButton])) {
      shown.entry = (shown.entry + kTableRows - 1) % kTableRows;
      g_clickLatch = 0;
    }
  }
  if (!back && BackKeyPressed()) back = 1;
  if (back) {
    game.tableScreenState = kTableDetailsClosing;
    shown.taken = 0;
  }
  return back;
}

const HighScoreRecord* EntryOf(CGame& game, int entry) {
  const HighScoreRecord* rows = game.MainTableRows(game.MainScoreSet, game.currentMainTable);
  return rows ? &rows[BoundedRow(entry)] : nullptr;
}

void DrawEntryName(CGame& game, const HighScoreRecord& entry) {
  DrawFittedName(game.textLayers[kTextMain], entry.name, Scaled(kHeadingX), Scaled(kHeadingY),
                 Scaled(kHeadingSize), Scaled(kDetailsNameWidthLimit), 1);
}

}  // namespace

void ResetEntryViews() {
  g_detailsEntry = EntryInView{};
  g_statsEntry = EntryInView{};
  g_subView = 0;
}

int ShownEntry(int statisticsView) { return (statisticsView ? g_statsEntry : g_detailsEntry).entry; }
int EntrySubView() { return g_subView; }
void SetEntrySubView(int view) { g_subView = view; }

void CGame::MainEntryDetails(int row) {
  TakeShownEntry(g_detailsEntry, row);
  ServeEntryButtons(*this, g_detailsEntry);
  const HighScoreRecord* record = EntryOf(*this, g_detailsEntry.entry);
  if (DrawDetailsPanel(*this, 1) && record) {
    DrawDetailsPlace(*this, g_detailsEntry.entry);
    DrawEntryName(*this, *record);
    DrawDetailsLayout(*this, record->stats);
    ShowButtons(*this, kEntryButtons, sizeof kEntryButtons / sizeof kEntryButtons[0]);
    DrawSaveWarning(*this, kDetailsWarningX, kDetailsWarningY);
  }
}

void CGame::MainEntryStats(int row) {
  const int groupSize = StatsGroupSize(currentMainTable);
  if (groupSize < 1) {
    MainEntryDetails(row);
    return;
  }
  StatsRecord* players = StatsBufferFor(*this, groupSize);
  if (statsReload) {
    ReadTableStats(*this, currentMainTable, MainScoreSet, &players);
    statsReload = 0;
  }
  TakeShownEntry(g_statsEntry, row);
  if (ClickWaiting(0) && PointerOnButton(buttons[kScoreViewButton])) {
    g_clickLatch = 0;
    g_subView = (g_subView + 1) % (groupSize + 1);
  } else if (ServeEntryButtons(*this, g_statsEntry)) {
    statsReload = 1;
  }
  const int e = g_statsEntry.entry, s = g_subView;
  const HighScoreRecord* entry = EntryOf(*this, e);
  // A view left over from a table with more players draws no record in its first frame here; it
  // is brought into range after the frame.
  if (s >= 0 && s <= groupSize && entry && players)
    DrawStatsRecord(s < groupSize ? players[e * groupSize + s] : entry->stats);
  else
    DrawDetailsPanel(*this, 1);
  if (currentMainTable == kThreePlayerTable)
    textLayers[kTextMain].DrawNumber(s, Scaled(kSubViewNumberX), Scaled(kSubViewNumberY),
                                     Scaled(kSubViewNumberSize), kTextColourNormal);
  if (g_subView > groupSize || g_subView < 0) g_subView = g_subView < 0 ? 0 : groupSize;
  if (!DetailsPanelStands(*this) || !entry) return;
  ShowButtons(*this, kEntryButtons + 1, 2);
  DrawDetailsPlace(*this, e);
  if (s == 0)
    DrawEntryName(*this, *entry);
  else if (s == groupSize)
    DrawDetailsHeading(*this, TotalsHeading());
  else if (s > 0 && s < groupSize)
    DrawDetailsHeading(*this, PlayerHeading(s));
  DrawSaveWarning(*this, kDetailsWarningX, kDetailsWarningY);
}

void CGame::DrawStatsRecord(StatsRecord record) {
  const int stands = DrawDetailsPanel(*this, 1);
  if (stands) DrawDetailsLayout(*this, record);
  PlaceButton(buttons[kScoreViewButton], kViewButtonX, kViewButtonY);
  if (!stands) return;
  ShowButtons(*this, kEntryButtons, 1);
  ShowButtons(*this, &kViewButton, 1);
}
