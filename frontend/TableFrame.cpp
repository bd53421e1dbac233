// The table frame with its rows, the time-trial and mini table screens, and the closing of the two
// panels that the mini and main screens share.
#include "TableFrame.h"

#include <cmath>
#include <limits>

#include "GameFlow.h"
#include "Input.h"
#include "NameEntry.h"
#include "ScoreLayout.h"
#include "ScoreTables.h"

namespace {

constexpr int kLastLine = 16;
constexpr float kLongestShownSeconds = 9999999.0f;

// A size that drops as the value grows: `base` below the first threshold, then each step's size.
struct SizeStep {
  int from;
  int size;
};
int SizeFor(int value, int base, const SizeStep (&steps)[2]) {
  if (value >= steps[1].from) return steps[1].size;
  if (value >= steps[0].from) return steps[0].size;
  return base;
}
constexpr SizeStep kScoreSteps[2] = {{10000000, 28}, {100000000, 23}};
constexpr SizeStep kRowsSteps[2] = {{100000, 25}, {1000000, 22}};

LayoutLine* Line(CGame& game, int line) { return game.panels[kPanelScoresA].lines[line]; }

// The table panel draws itself out: the left side, then the top and bottom, the right side, the
// row rules and last the column rules.
constexpr LineGroup kTableChain[] = {
    {13, LineRange(14, 16)}, {0, Lines({1, 2})}, {2, Lines({3})}, {3, LineRange(4, 13)}, {kChainAlways, Lines({0})}};

// A row nothing was ever entered into draws only its place.
int IsEmptyRow(const HighScoreRecord& row, int kind) {
  if (row.name[0] != 0) return 0;
  if (kind == kTableTrial) return !(row.stats.lockSeconds > kEmptyTrialTime) && row.stats.secondsPlayed == 0;
  return row.stats.score == 0 && row.stats.rowsCleared == 0;
}

void DrawRows(CGame& game, int kind, const HighScoreRecord* rows, int skipName) {
  CTextLayer& text = game.textLayers[kTextMain];
  const int colour = game.tableTextColour;
  for (int r = 0; r < kTableRows; ++r) {
    const HighScoreRecord& row = rows[r];
    const int y = Scaled(kRowTextY + kRowPitch * r);
    // "10" stands further left than the single digits, so the numbers end together.
    text.DrawNumber(r + 1, Scaled(r < kTableRows - 1 ? kPlaceX : kPlaceTenX), y,
                    Scaled(kRowTextSize), colour);
    if (IsEmptyRow(row, kind)) continue;
    if (r != skipName)
      DrawFittedName(text, row.name, Scaled(kNameColumnX), y, Scaled(kNameSize),
                     Scaled(kNameWidthLimit), 0);
    if (kind == kTableTrial) {
      text.DrawReal(ShownSeconds(row.stats.lockSeconds), Scaled(kSecondColumnX), y, Scaled(kTimeSize),
                    kTextColourNormal, 1, 0, 0);
      text.DrawNumber(row.stats.secondsPlayed, Scaled(kThirdColumnX), y, Scaled(kRowTextSize), colour);
    } else {
      text.DrawNumber(row.stats.score, Scaled(kSecondColumnX), y, Scaled(ScoreTextSize(row.stats.score)),
                      colour);
      text.DrawNumber(row.stats.rowsCleared, Scaled(kThirdColumnX), y,
                      Scaled(RowsTextSize(row.stats.rowsCleared)), colour);
    }
  }
}

// The back button of the time-trial screen: it acts while the left button is held on it, or on
// Escape (Enter belongs to the name entry while one runs).
int TrialBackChosen(CGame& game) {
  if (g_mouseState.buttons[0] != 0 && PointerOnButton(game.buttons[kScoreBackButton])) return 1;
  return game.trialScreenState != kTrialNameEntry && BackKeyPressed();
}

}  // namespace

int ScoreTextSize(int score) { return SizeFor(score, kRowTextSize, kScoreSteps); }
int RowsTextSize(int rows) { return SizeFor(rows, kRowTextSize, kRowsSteps); }

float ShownSeconds(float seconds) {
  if (!std::isfinite(seconds) || std::fabs(seconds) > kLongestShownSeconds)
    return std::numeric_limits<float>::quiet_NaN();
  return seconds;
}

int TableStands(const CGame& game) {
  const LayoutLine* last = game.panels[kPanelScoresA].lines[kLastLine];
  return last && last->done == 2;
}

int TablePanelOpen(const CGame& game) {
  const LayoutLine* last = game.panels[kPanelScoresA].lines[kLastLine];
  return last && last->done != 0;
}

int DrawTableFrame(CGame& game, int kind, const HighScoreRecord* rows, int skipName, const int* buttons,
                   int buttonCount) {
  CLineLayout& panel = game.panels[kPanelScoresA];
  if (!panel.lines[0] || !panel.lines[kLastLine]) return 0;
  if (Line(game, kLastLine)->done != 0) {
    game.DrawScoreTableRows(0);
    Line(game, kLastLine)->done = 2;
  }
  DrawLineChain(panel, kTableChain);
  if (!TableStands(game)) return 0;

  game.textLayers[kTextMain].DrawSlots(-1);
  if (rows) DrawRows(game, kind, rows, skipName);
  // The buttons come last, so that no header box covers them. The back button leaves the header
  // for its labelled place beside the panel.
  for (int i = 0; i < buttonCount; ++i) {
    if (buttons[i] == kScoreBackButton)
      ShowButtons(game, &kTableBackButton, 1);
    else
      ShowButton(game.buttons[buttons[i]]);
  }
  DrawSaveWarning(game, kSaveWarningX, kSaveWarningY);
  return 1;
}

int CGame::TrialTableScreen() {
  static const int kTrialButtons[] = {kScoreBackButton};
  const HighScoreRecord* rows = TrialTableRows(trialTable);
  int skip = trialNewRow;
  if (trialEditFlag) skip = trialScreenState != 0 ? trialEditRow : -1;
  const int stands = DrawTableFrame(*this, kTableTrial, rows, skip, kTrialButtons, 1);
  if ((stands && TrialBackChosen(*this)) || !rows) {
    // Leaving in the middle of an entry finishes it with what was typed, so nothing stays half
    // entered for the next visit.
    if (trialScreenState == kTrialNameEntry)
      FinishNameEntry(*this, trialEditFlag ? kNameEntryTrialEdit : kNameEntryTrial);
    ShowTableTitle(kTableMain);
    g_clickLatch = -2;
    trialNewRow = -1;
    return -1;
  }
  if (TablePanelOpen(*this) && trialScreenState == kTrialNameEntry) {
    if (trialEditFlag)
      EditTrialName(trialEditRow);
    else
      EnterTrialName();
  }
  return 20;
}

void CGame::MiniTableScreen(int hide) {
  const HighScoreRecord* rows = MiniTableRows(currentMiniTable);
  int stands = 0;
  if ((tableScreenState == kTableBrowse || tableScreenState == kTableNameEntry) && !hide)
    stands = DrawTableFrame(*this, kTableMini, rows, -1, nullptr, 0);
  // The way out of a table that was only shown (the game did not qualify): a click, Enter or
  // Escape once it stands closes it and leaves.
  if (tableScreenState == kTableBrowse && stands) {
    textLayers[kTextMain].DrawText("Click or press Enter to go on", Scaled(kTitleX), Scaled(kHintY),
                                   Scaled(kButtonLabelSize), kTextStyleStandard, kTextColourNormal, 0);
    const int click = ClickWaiting(1);
    if (click || BackKeyPressed()) {
      if (click) g_clickLatch = 0;
      tableScreenState = kTablePanelClosing;
      leaveAfterClose = 1;
    }
  }
  if (tableScreenState == kTablePanelClosing) SwitchTablePanels(0);
  if (TablePanelOpen(*this) && tableScreenState == kTableNameEntry) EnterMiniName(entryRow);
}

void CGame::SwitchTablePanels(int direction) {
  CLineLayout& panel = panels[direction == 0 ? kPanelScoresA : kPanelScoresB];
  panel.DrawAllOut();
  if (panel.lines[0] && panel.lines[0]->done != 0) return;
  tableScreenState = kTableBrowse;
  LayoutScorePanels();
  if (direction == 0) {
    if (!leaveAfterClose) {
      tableScreenState = kTableDetails;
      return;
    }
    *g_screenMode = returnScreenMode;
    leaveAfterClose = 0;
    tableLeft = 1;
    return;
  }
  if (mainNameEntered != 1) return;
  mainNameEntered = 0;
  if (pendingMainTable != currentMainTable && pendingMainTable >= 0 && pendingMainTable < kMainTablesShown) {
    currentMainTable = pendingMainTable;
    ShowTableTitle(kTableMain);
  }
  tableScreenState = kTablePanelClosing;
  leaveAfterClose = 1;
}

void CGame::OpenTableScreen(int kind, int table, int returnTo) {
  if (kind == kTableMain) {
    currentMainTable = table;
    pendingMainTable = table;
    savedMainScoreSet = MainScoreSet;
  } else if (kind == kTableMini) {
    currentMiniTable = table;
  } else {
    trialTable = table;
  }
  returnScreenMode = returnTo;
  tableLeft = 0;
  leaveAfterClose = 0;
  mainNameEntered = 0;
  LayoutScorePanels();
  ShowTableTitle(kind);
}
