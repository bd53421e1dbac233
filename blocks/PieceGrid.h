// What the piece routines read of their playfield, with every index checked: the well's size within
// the grid's capacity, the grid cell of a row and column, and the options in force.
#pragma once

#include <cstdint>

#include "GameSettings.h"
#include "Playfield.h"

// The options a piece without a playfield (or a playfield without options) plays by: all zero, so
// no wrap, cell-step play and no other seats.
const GameSettings& NoGameSettings();

inline const GameSettings& SettingsOf(const CPlayfield* playfield) {
  return playfield && playfield->Settings ? *playfield->Settings : NoGameSettings();
}

// The well's rows and columns, never beyond the grid's capacity and never negative.
inline int WellRows(const CPlayfield* playfield) {
  if (!playfield || playfield->Rows < 0) return 0;
  return playfield->Rows < kGridRows ? playfield->Rows : kGridRows;
}
inline int WellColumns(const CPlayfield* playfield) {
  if (!playfield || playfield->Columns < 0) return 0;
  return playfield->Columns < kGridColumns ? playfield->Columns : kGridColumns;
}

// The index of grid cell (row, column) into Grid and g_cellSprites, or -1 outside the well.
inline int WellCellIndex(const CPlayfield* playfield, int row, int column) {
  if (row < 0 || row >= WellRows(playfield) || column < 0 || column >= WellColumns(playfield))
    return -1;
  return row * kGridColumns + column;
}

// The tile sprite of tile value v (1 to 112), null for any other value.
inline Sprite* TileSpriteOf(CPlayfield* playfield, int value) {
  if (!playfield || value < 1 || value > kTileSprites) return nullptr;
  return &playfield->TileSprites[value - 1];
}

// The seats below Seats (at most four) whose pieces a piece is tested against.
inline int SeatsInPlay(const CPlayfield* playfield) {
  const int seats = SettingsOf(playfield).Seats;
  if (seats < 0) return 0;
  return seats < 4 ? seats : 4;
}
