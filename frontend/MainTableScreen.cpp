// The main table screen: one of the 58 main tables of the set MainScoreSet chooses, with the name
// entry after a qualifying game, an entry's details on a click of its row, the set toggle, the
// next and previous tables, and the way back to returnScreenMode.
#include "GameFlow.h"
#include "ScoreLayout.h"
#include "ScoreTables.h"
#include "TableFrame.h"

namespace {

constexpr int kTableFrameButtons[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, kScoreBackButton};
constexpr ButtonPlace kTableButtons[] = {
    {kScoreSetButton, 548, 118, "Other set"},
    {kScoreNextButton, 554, 166, "Next table"},
    {kScorePreviousButton, 554, 190, "Previous table"},
};
constexpr const char* kSecondSetCaptions[2] = {"The second set:", "games with their own rules"};

int NextTable(int table) { return table >= kMainTablesStepped - 1 || table < 0 ? 0 : table + 1; }
int PreviousTable(int table) {
  return table <= 0 || table >= kMainTablesStepped ? kMainTablesStepped - 1 : table - 1;
}

// Back: the table of the game just played and the set the tables were opened with, then the panel
// closes and the screen is left.
void LeaveMainTable(CGame& game) {
  if (game.pendingMainTable != game.currentMainTable && game.pendingMainTable >= 0 &&
      game.pendingMainTable < kMainTablesShown) {
    game.currentMainTable = game.pendingMainTable;
    game.ShowTableTitle(kTableMain);
  }
  game.MainScoreSet = game.savedMainScoreSet;
  game.tableScreenState = kTablePanelClosing;
  game.leaveAfterClose = 1;
}

void ServeTableButtons(CGame& game) {
  // Rows and back take a click of either button and leave it pending, as the design has it.
  if (ClickWaiting(1)) {
    for (int k = 0; k <= kScoreBackButton; ++k) {
      if (!PointerOnButton(game.buttons[k])) continue;
      if (k == kScoreBackButton) {
        LeaveMainTable(game);
      } else {
        game.entryRow = k;
        game.tableScreenState = kTablePanelClosing;
      }
      break;
    }
  } else if (BackKeyPressed()) {
    LeaveMainTable(game);
  }
  if (game.tableScreenState != kTableBrowse || !ClickWaiting(0)) return;
  if (PointerOnButton(game.buttons[kScoreSetButton])) {
    g_clickLatch = 0;
    game.MainScoreSet = game.MainScoreSet == 1 ? 0 : 1;
    game.ShowTableTitle(kTableMain);
    return;
  }
  int step = 0;
  if (PointerOnButton(game.buttons[kScoreNextButton]))
    step = 1;
  else if (PointerOnButton(game.buttons[kScorePreviousButton]))
    step = -1;
  if (step == 0) return;
  game.currentMainTable = step > 0 ? NextTable(game.currentMainTable) : PreviousTable(game.currentMainTable);
  game.ShowTableTitle(kTableMain);
  g_clickLatch = 0;
}

void DrawSecondSetCaptions(CGame& game) {
  CTextLayer& text = game.textLayers[kTextMain];
  for (int i = 0; i < 2; ++i)
    text.DrawText(kSecondSetCaptions[i], Scaled(kSecondSetCaptionX[i]), Scaled(kSecondSetCaptionY[i]),
                  Scaled(kSecondSetCaptionSize), kTextStyleStandard, game.tableTextColour, 0);
}

}  // namespace

void CGame::MainTableScreen(int hide) {
  // The details views' figures show the playfield's current tile set by themselves (they are
  // instances of its figures), so a change of tile set needs no rebuild here.
  int stands = 0;
  if ((tableScreenState == kTableBrowse || tableScreenState == kTableNameEntry) && !hide) {
    stands = DrawTableFrame(*this, kTableMain, MainTableRows(MainScoreSet, currentMainTable), -1,
                            kTableFrameButtons, sizeof kTableFrameButtons / sizeof kTableFrameButtons[0]);
    if (stands) {
      ShowButtons(*this, kTableButtons, sizeof kTableButtons / sizeof kTableButtons[0]);
      if (MainScoreSet != 1) DrawSecondSetCaptions(*this);
    }
  }
  if (stands && tableScreenState == kTableBrowse) ServeTableButtons(*this);
  if (tableScreenState == kTablePanelClosing) SwitchTablePanels(0);
  if (tableScreenState == kTableNameEntry && TablePanelOpen(*this)) EnterMainName(entryRow);
  if (tableScreenState == kTableDetails) {
    if (StatsGroupSize(currentMainTable) > 0)
      MainEntryStats(entryRow);
    else
      MainEntryDetails(entryRow);
  }
  if (tableScreenState == kTableDetailsClosing) SwitchTablePanels(1);
}
