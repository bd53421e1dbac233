#include <algorithm>

#include "Backdrop.h"
#include "Display.h"
#include "GameFlow.h"
#include "Pixels.h"
#include "Playfield.h"
#include "Program.h"

namespace {

constexpr uint16_t Rgb(int r, int g, int b) {
  return static_cast<uint16_t>((r >> 3) << 11 | (g >> 2) << 5 | (b >> 3));
}

constexpr uint16_t kBackground = Rgb(12, 14, 30);
constexpr uint16_t kWellFloor = Rgb(6, 7, 16);
constexpr uint16_t kWellLine = Rgb(34, 38, 70);
constexpr uint16_t kWellRim = Rgb(150, 160, 210);
constexpr uint16_t kWellRimShade = Rgb(70, 76, 120);
constexpr int kRimWidth = 3;

void FillClipped(int left, int top, int right, int bottom, uint16_t colour) {
  const HostRect rect{std::max(left, g_drawRect.left), std::max(top, g_drawRect.top),
                      std::min(right, g_drawRect.right), std::min(bottom, g_drawRect.bottom)};
  if (rect.left < rect.right && rect.top < rect.bottom) FillSurface(g_backBuffer, colour, &rect);
}

// The well's floor with faint cell lines and a rim on its sides and bottom, where the scrolled
// view puts it.
void DrawWellOutline(const CPlayfield& playfield) {
  const HostRect well = WellScreenRect(playfield);
  DrawWellFloor(well.left, well.top, playfield.Columns, playfield.Rows, playfield.CellSize);
}

// The backdrop shows scenery unless nothing was built (a theme without its layout) or it stands in
// the star field, which the match never shows.
int SceneryBuilt(const CBackdrop* backdrop) {
  if (!backdrop || backdrop->builtScene < 0 || backdrop->mode == kModeStarField) return 0;
  return backdrop->mode != kModePictureSlots || backdrop->slotTable.slotCount > 0;
}

}  // namespace

void DrawPlainStage() { FillSurface(g_backBuffer, kBackground, nullptr); }

void DrawWellFloor(int left, int top, int columns, int rows, int cellSize) {
  const int cell = std::max(cellSize, 1);
  const int right = left + columns * cell, bottom = top + rows * cell;
  FillClipped(left, top, right, bottom, kWellFloor);
  for (int column = 1; column < columns; ++column)
    FillClipped(left + column * cell, top, left + column * cell + 1, bottom, kWellLine);
  for (int row = 1; row < rows; ++row) FillClipped(left, top + row * cell, right, top + row * cell + 1, kWellLine);
  FillClipped(left - kRimWidth, top, left, bottom + kRimWidth, kWellRim);
  FillClipped(right, top, right + kRimWidth, bottom + kRimWidth, kWellRimShade);
  FillClipped(left, bottom, right, bottom + kRimWidth, kWellRimShade);
}

void DrawStage() {
  CBackdrop* backdrop = MainBackdrop();
  if (SceneryBuilt(backdrop)) {
    // A theme's slots need not cover the screen; the built-in scenes fill it themselves.
    if (backdrop->mode == kModePictureSlots) DrawPlainStage();
    backdrop->Draw(1);
    return;
  }
  DrawPlainStage();
  if (const CPlayfield* playfield = MainPlayfield()) DrawWellOutline(*playfield);
}

void FitBackdropToWell() {
  CBackdrop* backdrop = MainBackdrop();
  const CPlayfield* field = MainPlayfield();
  if (!backdrop || !field || backdrop->builtScene < 0) return;
  if (!backdrop->LaidOutForWell()) RebuildBackdrop(backdrop);
}

void RebuildBackdrop(CBackdrop* backdrop) {
  if (!backdrop) return;
  backdrop->Release(0, -1);
  backdrop->Build(-1, 0, -1);
}

// While there is no match: the main playfield's well, drawn by the map drawer over a dark stage.
int StartScreenFrame(int) {
  DrawStage();
  CPlayfield* playfield = MainPlayfield();
  if (playfield) playfield->DrawMap(nullptr, 1, 0, 0);
  return 1;
}
