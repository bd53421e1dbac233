#include "Backdrop.h"
#include "BackdropEditor.h"
#include "Game.h"
#include "GameFlow.h"
#include "Playfield.h"
#include "Program.h"

void OpenBackdropEditorScreen() {
  if (CGame* game = MainGame()) OpenBackdropEditor(*game);
}

int BackdropEditorFrame(int) {
  DrawStage();
  if (CPlayfield* playfield = MainPlayfield()) playfield->DrawMap(nullptr, 1, 0, 0);
  CGame* game = MainGame();
  if (!game) return 1;
  game->RunBackdropEditor();
  // The slot panel's request row: the shown slot's values, for whoever designs a layout.
  if (g_editorRequest == 1) {
    g_editorRequest = 0;
    if (game->backdrop) LogBackdropSlot(*game->backdrop, g_slotPanelShownSlot);
  }
  return 1;
}
