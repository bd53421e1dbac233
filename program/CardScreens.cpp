// The card screens on the card table, and what the card-game chooser does before it opens each.
#include "CardScreenFrame.h"
#include "CardTable.h"
#include "Display.h"
#include "Game.h"
#include "Klondike.h"
#include "Pixels.h"
#include "Program.h"

namespace {

constexpr uint16_t kCardStage = 0x10A3;  // a deep blue-grey behind the table's frame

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

void OpenKlondike() { LayOutFrameFor(kKlondikeScreen); }
