// What PageTextHook draws: for the value 1, the picture of the manual's page about rows (and of the
// information page that shows the same value), the foot of a well in the current tile set: a full
// row at the bottom, a row with one gap above it, a stack at the right and a long bar coming down
// over the gap. The manual's labels point into it (HelpDesign.h).
#include <algorithm>

#include "Blitters.h"
#include "Display.h"
#include "HelpDesign.h"
#include "PanelKit.h"
#include "Playfield.h"
#include "Program.h"

using namespace manual_design;

namespace {

constexpr int kTilesPerType = kTileSprites / kPieceTypes;

// The picture row by row, top first: '.' empty, or the piece type whose first tile fills the cell.
constexpr const char* kPicture[kPictureRows] = {
    "........", "....0...", "....0...", "....0...", "....0.66", "55...446", "2222.444", "11111111",
};

}  // namespace

void DrawPageHookPicture(int value) {
  CPlayfield* field = MainPlayfield();
  if (value != 1 || !field || !g_backBuffer) return;
  const int x0 = Scaled(kPictureX), y0 = Scaled(kPictureY), cell = std::max(Scaled(kPictureCell), 1);
  DrawWellFloor(x0, y0, kPictureColumns, kPictureRows, cell);
  for (int row = 0; row < kPictureRows; ++row)
    for (int column = 0; column < kPictureColumns; ++column) {
      const char mark = kPicture[row][column];
      if (mark < '0' || mark > '6') continue;
      Sprite* tile = &field->TileSprites[(mark - '0') * kTilesPerType];
      if (tile->frameCount <= 0) continue;
      tile->frame = 0;
      SetSpritePosition(tile, x0 + column * cell, y0 + row * cell);
      DrawSpriteSized(tile, cell, cell, g_backBuffer, 0);
      SetSpritePosition(tile, 0, 0);
    }
}
