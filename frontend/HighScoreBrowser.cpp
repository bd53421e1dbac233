// The high-score browser (screen 36): a scrolling list of the 71 tables a player can browse (main
// tables 0..55 of the standard set, time-trial tables 0..9, mini tables 0..4), the ten rows of
// the one selected, the way into the main table screen and back, and a mini row's statistics.
// Every row comes from the tables the start-up read; nothing here reads a file.
#include <algorithm>
#include <cmath>
#include <iterator>

#include "Blitters.h"
#include "Choosers.h"
#include "Display.h"
#include "FrontEnd.h"
#include "Game.h"
#include "Log.h"
#include "Playfield.h"
#include "ScoreTables.h"
#include "ScrollLayer.h"
#include "TableFrame.h"

namespace {

// Draws one frame of the browser and answers its clicks, with the scroll position, the selected
// entry and a first-visit flag shared through g_state. An entry is one flat number over three
// kinds of table; KindOf and RowsOfEntry turn it into the rows of its table, and ShownTableRow
// decides which of them count as filled. A frame puts the selection in range, draws the table
// panel and the buttons, then the list, so a title picked in the list reaches the panel on the
// next frame. Clicks act only if the browser is the current screen when the frame begins, but the
// drawing is done regardless.
constexpr int kBrowserScreen = 36;
constexpr int kMainTableScreen = 10;
constexpr int kFewestPoints = 10;  // a main or mini row below this many points is empty
// The list column and its titles.
constexpr int kBoxUnitsWide = 12, kBoxUnitsHigh = 2, kBoxAboveTitle = 10;
constexpr int kTitleTextSize = 18;
// The selected table.
constexpr int kTitleLeft = 320, kTitleWidth = 470, kTitleY = 8, kTitleSize = 40;
constexpr int kPanelX = 320, kPanelY = 62, kPanelUnitsWide = 23, kPanelUnitsHigh = 17;
constexpr int kHeadingY = 72, kHeadingSize = 16;
constexpr int kRowY = 100, kRowPitch = 30, kRowSize = 18;
constexpr int kPlaceX = 335, kNameX = 370, kNameLimit = 150;
constexpr int kMainRowsX = 590, kMainScoreX = 680, kTimeX = 640, kMiniScoreX = 640;
// A mini row's name is its hot spot for the pop-up, in pixels of its own.
constexpr int kMiniHotWidth = 100, kMiniHotHeight = 20;
constexpr int kPopupX = 530, kPopupY = 110, kPopupUnitsWide = 12, kPopupUnitsHigh = 11;
constexpr int kPopupLabelX = 545, kPopupValueX = 700, kPopupLineY = 125, kPopupLinePitch = 22, kPopupSize = 15;
constexpr float kLowestShownRatio = 0.01f;
constexpr int kJumpLabelY = 470, kJumpLabelSize = 16;

BrowserState g_state;

enum EntryKind { kEntryMain, kEntryTrial, kEntryMini };
// The kinds lie one after another in the flat numbering, so two bounds are enough. There is no
// range check: a negative entry would count as a main table.
EntryKind KindOf(int entry) {
  return entry < kBrowserFirstTrial ? kEntryMain : entry < kBrowserFirstMini ? kEntryTrial : kEntryMini;
}

// Trial and mini tables are numbered from 0 within their own kind, so the first entry of the kind
// is subtracted: entry kBrowserFirstTrial + 3 asks for trial table 3. BrowserFullRows takes a null
// result as an empty table.
const HighScoreRecord* RowsOfEntry(CGame& game, int entry) {
  switch (KindOf(entry)) {
    case kEntryMain: return game.MainTableRows(1, entry);
    case kEntryTrial: return game.TrialTableRows(entry - kBrowserFirstTrial);
    default: return game.MiniTableRows(entry - kBrowserFirstMini);
  }
}

// The corner scales with the display but the size does not: row 2 starts at Scaled(160) and is 100
// by 20 pixels at every scale.
PanelRect MiniHotSpot(int row) {
  return PanelRect{Scaled(kNameX), Scaled(kRowY + kRowPitch * row), kMiniHotWidth, kMiniHotHeight};
}

// The statistics of a mini row over the panel.
void DrawMiniPopup(CGame& game, const StatsRecord& stats) {
  CTextLayer& text = game.textLayers[kTextMain];
  DrawFramedBox(game, kPopupX, kPopupY, kPopupUnitsWide, kPopupUnitsHigh);
  const float ratio = MiniRowsPerLock(stats);
  const struct {
    const char* label;
    int value;
  } lines[] = {{"Pieces", stats.piecesLocked}, {"Poor placements", stats.poorPlacements},
               {"Single rows", stats.clears[0]}, {"Double rows", stats.clears[1]},
               {"Triple rows", stats.clears[2]}, {"Four rows", stats.clears[3]},
               {"First-shape locks", stats.typeLocks0}, {"Rows", stats.rowsCleared}};
  const int size = Scaled(kPopupSize);
  int y = kPopupLineY;
  for (const auto& line : lines) {
    text.DrawText(line.label, Scaled(kPopupLabelX), Scaled(y), size, kTextStyleStandard, kTextColourNormal, 0);
    text.DrawNumber(line.value, Scaled(kPopupValueX), Scaled(y), size, kTextColourNormal);
    y += kPopupLinePitch;
  }
  // The eight counters have moved y from 125 to 125 + 8 * 22 = 301. The ratio is drawn apart from
  // them because it is a float, while the array holds ints.
  text.DrawText("Rows a lock", Scaled(kPopupLabelX), Scaled(y), size, kTextStyleStandard, kTextColourNormal, 0);
  text.DrawReal(ratio, Scaled(kPopupValueX), Scaled(y), size, kTextColourNormal, 2, 0, 0);
}

// Draws all kTableRows places whatever the table holds; a place past the filled rows gets dashes
// for a name and zero for its figures. Without acts a mini name still lights up under the pointer,
// but no pop-up opens.
void DrawTablePanel(CGame& game, int entry, int acts) {
  CTextLayer& text = game.textLayers[kTextMain];
  const EntryKind kind = KindOf(entry);
  DrawFramedBox(game, kPanelX, kPanelY, kPanelUnitsWide, kPanelUnitsHigh);
  const int heading = Scaled(kHeadingSize);
  text.DrawText("Name", Scaled(kNameX), Scaled(kHeadingY), heading, kTextStyleStandard, kTextColourNormal, 0);
  if (kind == kEntryMain) {
    text.DrawText("Rows", Scaled(kMainRowsX), Scaled(kHeadingY), heading, kTextStyleStandard, kTextColourNormal, 0);
    text.DrawText("Score", Scaled(kMainScoreX), Scaled(kHeadingY), heading, kTextStyleStandard, kTextColourNormal, 0);
  } else {
    text.DrawText(kind == kEntryTrial ? "Time" : "Score", Scaled(kTimeX), Scaled(kHeadingY), heading,
                  kTextStyleStandard, kTextColourNormal, 0);
  }
  const HighScoreRecord* rows = RowsOfEntry(game, entry);
  const int size = Scaled(kRowSize);
  const int full = BrowserFullRows(rows, entry);
  const StatsRecord* popup = nullptr;
  for (int k = 0; k < kTableRows; ++k) {
    const int y = Scaled(kRowY + kRowPitch * k);
    text.DrawNumber(k + 1, Scaled(kPlaceX), y, size, kTextColourNormal);
    // full is 0 for a null table, so rows is indexed only when there is a table behind it.
    const HighScoreRecord* row = k < full ? &rows[k] : nullptr;
    int lit = 0;
    if (row && kind == kEntryMini && PointerIn(MiniHotSpot(k))) {
      lit = 1;
      // Only remembered here and drawn after the loop, because the rows still to come would
      // otherwise be drawn over the pop-up.
      popup = &row->stats;
    }
    if (row)
      DrawShrunkName(text, row->name, Scaled(kNameX), y, size, Scaled(kNameLimit),
                     lit ? kTextColourHighlight : kTextColourNormal);
    else
      text.DrawText("-----", Scaled(kNameX), y, size, kTextStyleStandard, kTextColourNormal, 0);
    if (kind == kEntryMain) {
      text.DrawNumber(row ? row->stats.rowsCleared : 0, Scaled(kMainRowsX), y, size, kTextColourNormal);
      text.DrawNumber(row ? row->stats.score : 0, Scaled(kMainScoreX), y, size, kTextColourNormal);
    } else if (kind == kEntryTrial) {
      text.DrawReal(row ? ShownSeconds(row->stats.lockSeconds) : 0.0f, Scaled(kTimeX), y, size, kTextColourNormal, 2,
                    0, 0);
    } else {
      text.DrawNumber(row ? row->stats.score : 0, Scaled(kMiniScoreX), y, size, kTextColourNormal);
    }
  }
  if (popup && acts) DrawMiniPopup(game, *popup);
}

}  // namespace

const ListLimits kBrowserLimits{0, 66, 0, 65, 66, 0, 0, 66, kBrowserFirstTrial};
const PageButton kBrowserOpenButton{340, 420, 10, 2, "Open this table"};
const PageButton kBrowserBackButton{610, 550, 8, 2, "Back"};
const PageButton kBrowserJumpButtons[4] = {{320, 495, 5, 2, "Games"},
                                           {440, 495, 5, 2, "Variants"},
                                           {560, 495, 5, 2, "Trials"},
                                           {680, 495, 5, 2, "Mini"}};
// Goes with kBrowserJumpButtons by index, so both must keep the same order.
const int kBrowserJumps[4] = {0, 34, kBrowserFirstTrial, kBrowserFirstMini};

BrowserState& BrowserStatics() { return g_state; }

// Returns 1 for a row that holds a result. A time must be finite and no smaller than
// kEmptyTrialTime, so a NaN or an infinity counts as empty. For the other kinds a score of 9 is
// empty and 10 is shown.
int ShownTableRow(const HighScoreRecord& row, int trial) {
  if (trial) return std::isfinite(row.stats.lockSeconds) && row.stats.lockSeconds >= kEmptyTrialTime;
  return row.stats.score >= kFewestPoints;
}

// Counts from the top and stops at the first empty row: main scores of 500, 300, 0 and 200 give 2,
// and the 200 is not shown. The bound is tested before the row, so a full table is never read past
// its end.
int BrowserFullRows(const HighScoreRecord* rows, int entry) {
  if (!rows) return 0;
  // One empty row empties the rest of the table, whatever stands below it.
  int full = 0;
  while (full < kTableRows && ShownTableRow(rows[full], KindOf(entry) == kEntryTrial)) ++full;
  return full;
}

// typeLocks0 is the divisor, so zero is turned away first. A ratio under 0.01 becomes 0: 1 row
// over 200 locks is 0.005 and gives 0, while 3 over 40 gives 0.075.
float MiniRowsPerLock(const StatsRecord& stats) {
  if (stats.typeLocks0 == 0) return 0.0f;
  const float ratio = static_cast<float>(stats.rowsCleared) / static_cast<float>(stats.typeLocks0);
  return std::isfinite(ratio) && ratio >= kLowestShownRatio ? ratio : 0.0f;
}

// Gives the area of the framed box drawn for the same entry, so the clickable part follows the box
// as the list scrolls. Both must use the same offset above the title and the same box units.
PanelRect BrowserTitleRect(const ListScrollState& list, int entry) {
  return PanelRect{Scaled(kListColumnX), Scaled(ListEntryY(list, entry, kBrowserFirstTitleY) - kBoxAboveTitle),
                   LineUnitsToPixels(kBoxUnitsWide), LineUnitsToPixels(kBoxUnitsHigh)};
}

// Unlike in MiniHotSpot, the size scales too. The height equals the row pitch, so one row ends
// where the next begins: before scaling, row 3 covers y 190 to 220.
PanelRect BrowserRowRect(int row) {
  return PanelRect{Scaled(kNameX), Scaled(kRowY + kRowPitch * row), Scaled(kNameLimit), Scaled(kRowPitch)};
}

// Returns 1 on every path, even when there is no Game or Playfield and nothing is drawn.
int CFrontEnd::HighScoreBrowser() {
  if (!Game || !Playfield) return 1;
  CGame& game = *Game;
  CTextLayer& text = game.textLayers[kTextMain];
  ListScrollState& list = g_state.list;
  const int step = ListStepPixels(*this, list);
  // In this function only the Back button raises firstEntry again. Opening a main table leaves it
  // down, so the list and the selection are kept for the return.
  if (g_state.firstEntry) {
    list = ListScrollState{};
    g_state.selected = 0;
    g_state.firstEntry = 0;
  }
  ClampListTop(list, kBrowserLimits);
  // BrowserStatics lets other code change the state, and selected indexes the titles and picks the
  // table, so it is put in range before either use.
  g_state.selected = std::clamp(g_state.selected, 0, kBrowserEntries - 1);
  // Taken once for the frame: a button below that changes ScreenMode does not clear it for the
  // steps that follow.
  const int acts = Playfield->ScreenMode == kBrowserScreen;

  DrawPageBackground(game, nullptr, kListPagePanels, static_cast<int>(std::size(kListPagePanels)));
  DrawCentred(text, g_scoreBrowserTitles[g_state.selected], kTitleLeft, kTitleWidth, kTitleY, kTitleSize,
              kTextColourNormal);
  DrawTablePanel(game, g_state.selected, acts);

  if (KindOf(g_state.selected) == kEntryMain) {
    DrawPageButton(game, kBrowserOpenButton);
    if (acts && PageButtonHeld(kBrowserOpenButton)) {
      // The main table screen opens fresh on the selected table and comes back here.
      TakeClick();
      Playfield->ScreenMode = kMainTableScreen;
      game.tableScreenState = kTableBrowse;
      game.OpenTableScreen(kTableMain, g_state.selected, kBrowserScreen);
      WriteLog("high scores: table %d opened from the browser", g_state.selected);
    }
  }
  text.DrawText("Jump to", Scaled(kTitleLeft + 10), Scaled(kJumpLabelY), Scaled(kJumpLabelSize), kTextStyleStandard,
                kTextColourNormal, 0);
  int jumped = 0;
  for (int j = 0; j < 4; ++j) {
    DrawPageButton(game, kBrowserJumpButtons[j]);
    // jumped lets at most one button act in a frame, while the rest are still drawn.
    if (acts && !jumped && PageButtonHeld(kBrowserJumpButtons[j])) {
      jumped = 1;
      TakeClick();
      list = ListScrollState{};
      list.top = kBrowserJumps[j];
      // Only the top is clamped; selected takes the jump's own entry even if the clamp moves the
      // top.
      ClampListTop(list, kBrowserLimits);
      g_state.selected = kBrowserJumps[j];
    }
  }
  DrawPageButton(game, kBrowserBackButton);
  if (acts && PageButtonHeld(kBrowserBackButton)) {
    TakeClick();
    Playfield->ScreenMode = 2;
    g_state.firstEntry = 1;
  }

  if (acts) TakeListButtons(list, kBrowserLimits);
  // The list: its background scrolls with it, then each entry's box and title.
  ScrollListColumn(*this, list, kBrowserLimits, step);
  DrawListColumnSides(game);
  // The range runs from one entry above the top to ten below it, cut at the ends of the list: a
  // top of 20 draws 19 to 30, a top of 0 draws 0 to 10.
  for (int entry = std::max(0, list.top - 1); entry <= std::min(kBrowserEntries - 1, list.top + 10); ++entry) {
    const int titleY = ListEntryY(list, entry, kBrowserFirstTitleY);
    DrawFramedBox(game, kListColumnX, titleY - kBoxAboveTitle, kBoxUnitsWide, kBoxUnitsHigh);
    const PanelRect rect = BrowserTitleRect(list, entry);
    // Titles take part only while a click waits, which they leave for the list's buttons.
    const int over = acts && ClickPending(kClickLatchOne) && PointerIn(rect);
    if (over) {
      g_state.selected = entry;
      // With the top at 0 the loop reaches no further than entry 10, so the entry is a main
      // table's number and can be stored as one.
      if (list.top == 0) game.currentMainTable = entry;
    }
    DrawRowCaption(text, g_scoreBrowserTitles[entry], rect, titleY, kTitleTextSize, over);
  }
  // Comes after the loop, so the titles of a frame are all placed and tested against the pointer
  // from the same list state.
  StepListRows(list, kBrowserLimits);
  DrawListButtons();
  return 1;
}
