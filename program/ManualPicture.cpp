// What PageTextHook draws: for the value 1, the picture of the manual's page about rows (and of the
// information page that shows the same value), the foot of a well in the current tile set: a full
// row at the bottom, a row with one gap above it, a stack at the right and a long bar coming down
// over the gap. The manual's labels point into it (HelpDesign.h).
#include <algorithm>

#include "Blitters.h"
#include "Display.h"
#include "HelpDesign.h"
#include "PanelKit.h"
#include "Pixels.h"
#include "Playfield.h"
#include "Program.h"

using namespace manual_design;

namespace {

constexpr uint16_t Rgb(int r, int g, int b) {
  return static_cast<uint16_t>((r >> 3) << 11 | (g >> 2) << 5 | (b >> 3));
}
// The stage's colours: the well's floor, its cell lines and its rim.
constexpr uint16_t kFloor = Rgb(6, 7, 16);
constexpr uint16_t kCellLine = Rgb(34, 38, 70);
constexpr uint16_t kRim = Rgb(150, 160, 210);
constexpr int kTilesPerType = kTileSprites / kPieceTypes;

// The picture row by row, top first: '.' empty, or the piece type whose first tile fills the cell.
constexpr const char* kPicture[kPictureRows] = {
    "........", "....0...", "....0...", "....0...", "....0.66", "55...446", "2222.444", "11111111",
};

void Fill(int left, int top, int right, int bottom, uint16_t colour) {
  const HostRect rect{std::max(left, 0), std::max(top, 0), std::min(right, g_backBuffer->width),
                      std::min(bottom, g_backBuffer->height)};
  if (rect.left < rect.right && rect.top < rect.bottom) FillSurface(g_backBuffer, colour, &rect);
}

}  // namespace

void DrawPageHookPicture(int value) {
  CPlayfield* field = MainPlayfield();
  if (value != 1 || !field || !g_backBuffer) return;
  const int x0 = Scaled(kPictureX), y0 = Scaled(kPictureY), cell = std::max(Scaled(kPictureCell), 1);
  const int right = x0 + cell * kPictureColumns, bottom = y0 + cell * kPictureRows;
  Fill(x0, y0, right, bottom, kFloor);
  for (int k = 1; k < kPictureColumns; ++k) Fill(x0 + k * cell, y0, x0 + k * cell + 1, bottom, kCellLine);
  for (int k = 1; k < kPictureRows; ++k) Fill(x0, y0 + k * cell, right, y0 + k * cell + 1, kCellLine);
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
  Fill(x0 - 2, y0, x0, bottom + 2, kRim);
  Fill(right, y0, right + 2, bottom + 2, kRim);
  Fill(x0, bottom, right, bottom + 2, kRim);
}
