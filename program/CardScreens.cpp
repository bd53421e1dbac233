// The card screens on the card table, and what the card-game chooser does before it opens each.
#include <cstdio>
#include <string>

#include "BlackHole.h"
#include "Blackjack.h"
#include "Calculation.h"
#include "CardScreenFrame.h"
#include "CardTable.h"
#include "Display.h"
#include "FourPileGame.h"
#include "FrameStep.h"
#include "Game.h"
#include "Golf.h"
#include "Klondike.h"
#include "Log.h"
#include "Pixels.h"
#include "PokerDrop.h"
#include "Program.h"
#include "Pyramid.h"
#include "StoredLayouts.h"
#include "TrickGame.h"

namespace {

constexpr uint16_t kCardStage = 0x10A3;  // a deep blue-grey behind the table's frame

// The stored layout --layout names for the custom table's opener.
std::string g_directLayout;

int RunOnTable(int (CCardTable::*screen)(int), int reset) {
  CCardTable* table = MainCardTable();
  if (!table) return 0;
  if (!reset) FillSurface(g_backBuffer, kCardStage, nullptr);
  return (table->*screen)(reset);
}

// The chooser lays the dialog frame out in the style its table gives the game.
void LayOutFrameFor(int screenMode) {
  CGame* game = MainGame();
  const CardScreenRow* row = FindCardScreenRow(screenMode);
  if (game && row && row->layoutStyle > 0) game->LayoutDialogFrame(row->layoutStyle);
}

}  // namespace

int KlondikeScreenFrame(int reset) { return RunOnTable(&CCardTable::RunKlondike, reset); }
int CalculationScreenFrame(int reset) { return RunOnTable(&CCardTable::RunCalculation, reset); }
int PyramidScreenFrame(int reset) { return RunOnTable(&CCardTable::RunPyramid, reset); }
int BlackHoleScreenFrame(int reset) { return RunOnTable(&CCardTable::RunBlackHole, reset); }
int GolfScreenFrame(int reset) { return RunOnTable(&CCardTable::RunGolf, reset); }
int FourPileScreenFrame(int reset) { return RunOnTable(&CCardTable::RunFourPileGame, reset); }

void OpenCalculation() { LayOutFrameFor(kCalculationScreen); }
void OpenPyramid() { LayOutFrameFor(kPyramidScreen); }
void OpenBlackHole() { LayOutFrameFor(kBlackHoleScreen); }
void OpenGolf() { LayOutFrameFor(kGolfScreen); }
void OpenFourPileGame() { LayOutFrameFor(kFourPileScreen); }
int BlackjackScreenFrame(int reset) { return RunOnTable(&CCardTable::RunBlackjack, reset); }
int TrickGameScreenFrame(int reset) { return RunOnTable(&CCardTable::RunTrickGame, reset); }

// The falling-card poker game draws no table of its own: behind its grid the game flow draws the
// scenery of the falling-block game (scene style 1) or the card table's felt (0).
int PokerDropScreenFrame(int reset) {
  CCardTable* table = MainCardTable();
  if (!table) return 0;
  if (!reset) {
    const CGame* game = MainGame();
    if (!game || game->sceneStyle == 1)
      RunFrameStep();
    else
      table->DrawTableBackground();
  }
  return table->RunPokerDrop(reset);
}

void OpenKlondike() { LayOutFrameFor(kKlondikeScreen); }
void OpenBlackjack() { LayOutFrameFor(kBlackjackScreen); }
void OpenTrickGame() { LayOutFrameFor(kTrickGameScreen); }

int CustomTableScreenFrame(int mode) { return RunOnTable(&CCardTable::RunCustomTable, mode); }

int GinRummyScreenFrame(int mode) { return RunOnTable(&CCardTable::RunGinRummy, mode); }

void ChooseDirectLayout(const std::string& name) { g_directLayout = name; }

// As the card-game chooser does: the stored layouts listed, the chosen one's path handed on.
void OpenCustomTable() {
  FindStoredLayouts();
  int chosen = g_directLayout.empty() ? 0 : FindStoredLayout(g_directLayout.c_str());
  if (chosen < 0) {
    std::fprintf(stderr, "varnholt: --layout %s: no stored table of that name; the first is played\n",
                 g_directLayout.c_str());
    chosen = 0;
  }
  if (!LoadCustomTableLayout(chosen)) WriteLog("custom table: no stored table layouts in %s/", kTableLayoutFolder);
}
