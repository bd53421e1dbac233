// Stands in for the shared panels' score-table rows until they join the game object: the header
// and the ten row backgrounds at the table panel's lines, and the row and back buttons on them.
#include "Blitters.h"
#include "Display.h"
#include "ScoreLayout.h"

namespace {

void DrawStretched(Sprite* sprite, int x, int y, int width, int height, int mode) {
  SetSpritePosition(sprite, x, y);
  DrawSpriteSized(sprite, width, height, g_backBuffer, mode);
  SetSpritePosition(sprite, 0, 0);
}

}  // namespace

void CGame::DrawScoreTableRows(int status) {
  if (status != 0 && status != 1) return;
  CLineLayout& table = panels[kPanelScoresA];
  if (!table.lines[0] || !table.lines[13]) return;
  const int x0 = table.lines[0]->x, y0 = table.lines[0]->y;
  const int width = ScaledDesign(status == 0 ? 520 : 480);
  DrawStretched(&panelSprite, x0, y0, width, ScaledDesign(60), 0);
  for (int k = 0; k < kGameRowButtons; ++k) {
    const LayoutLine* line = table.lines[4 + k];
    DrawStretched(&panelSpriteNarrow, line->x, line->y, width, ScaledDesign(50), status == 0 && k == highlightedRow);
    if (status != 0) continue;
    buttons[kRowButtonFirst + k].x = line->x + ScaledDesign(520 - 23);
    buttons[kRowButtonFirst + k].y = line->y + ScaledDesign(16);
  }
  if (status == 0) {
    buttons[kArrowButtonA].x = x0 + ScaledDesign(478);
    buttons[kArrowButtonA].y = y0 + ScaledDesign(16);
  }
}
