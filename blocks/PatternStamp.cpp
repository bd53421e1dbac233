// Patterns on the grid: stamping, masking, capture and the preview.
#include <algorithm>

#include "Blitters.h"
#include "Display.h"
#include "PatternFile.h"
#include "Playfield.h"
#include "Random.h"

namespace {

constexpr int kPlacedCellState = 6;
// Columns at the right end of the well that a mask leaves alone.
constexpr int kKeptMaskColumns = 20;

// The one random draw of a stamp or a mask, made whatever the arguments, and the type it gives.
int DrawStampType(int type) {
  // Drawn before the type is looked at, so a given type uses up as many random numbers as a drawn
  // one and a seeded run stays in step.
  const int drawn = GameRandom();
  // A draw of 250 gives 28; a draw of 222 gives 0, which the next line turns into 1 because 0 in
  // the grid means empty.
  if (type < 1) type = drawn % kPatternTypeDraw;
  if (type == 0) type = 1;
  return std::min(type, kPatternMaxType);
}

// Calls visit(gridRow, gridColumn, cellValue) for every cell of a `side`-wide record whose grid
// cell lies in rows 0..rowLimit - 1 and columns 0..columnLimit - 1, in grid order.
template <typename Record, typename Visit>
void ForEachPlacedCell(const Record* pattern, int side, int row, int column, int orientation,
                       int rowLimit, int columnLimit, Visit visit) {
  // A record built in memory may not have been validated; the clamp keeps every index inside its
  // cells, and a negative count visits nothing.
  const int rows = std::clamp(pattern->rows, 0, side);
  const int columns = std::clamp(pattern->columns, 0, side);
  for (int i = 0; i < rows; ++i) {
    // Added in 64 bits, so that a corner near the int limits cannot overflow before the range
    // test.
    const int64_t gridRow = int64_t{row} + i;
    if (gridRow < 0 || gridRow >= rowLimit) continue;
    // The loops count grid offsets and the orientation picks the pattern cell: upside down with 4
    // rows, grid offset 0 reads pattern row 3.
    const int y = OrientedRow(i, rows, orientation);
    for (int j = 0; j < columns; ++j) {
      const int64_t gridColumn = int64_t{column} + j;
      if (gridColumn < 0 || gridColumn >= columnLimit) continue;
      const int x = OrientedColumn(j, columns, orientation);
      visit(static_cast<int>(gridRow), static_cast<int>(gridColumn), pattern->cells[y * side + x]);
    }
  }
}

// Serves both record sizes, `side` being the row stride of the cells. The type is settled before
// any early return, so a null pattern or an unsupported fill mode still costs its one draw.
template <typename Record>
int StampPattern(CPlayfield* field, const Record* pattern, int side, int row, int column, int value,
                 int type, int occupiedOnly, int orientation) {
  type = DrawStampType(type);
  if (!pattern) return type;
  const int mode = pattern->fillMode;
  if (mode != kPatternOwnValues && mode != kPatternOneType) return type;
  // The well's size is limited to the grid's, since the indices below go straight into the grid
  // and the cell records.
  const int rows = std::clamp(field->Rows, 0, kGridRows);
  const int columns = std::clamp(field->Columns, 0, kGridColumns);
  const int marked = pattern->layerFlag == 1;
  ForEachPlacedCell(pattern, side, row, column, orientation, rows, columns,
                    [&](int gridRow, int gridColumn, int32_t cell) {
                      // The stride is the full grid width, not the well's column count; the grid
                      // and the cell records share this index.
                      const int index = gridRow * kGridColumns + gridColumn;
                      const int occupied = field->Grid[index] != 0;
                      // Passes empty cells when occupiedOnly is 0 and occupied ones otherwise.
                      // Each grid cell is visited once, so a stamp never reacts to its own cells.
                      if (occupied != (occupiedOnly != 0)) return;
                      SpriteInstance& record = g_cellSprites[index];
                      if (mode == kPatternOwnValues) {
                        // A value no tile sprite shows is not stamped.
                        if (cell <= 0 || cell > kTileSprites) return;
                        field->Grid[index] = cell;
                        InitSpriteInstance(&field->TileSprites[cell - 1], &record);
                      } else {
                        // The stored value counts only as empty or occupied here; the type
                        // replaces it.
                        if (cell == 0) return;
                        // The grid holds the type and the tile shown is the one past it.
                        field->Grid[index] = type;
                        // Index `type` is the sprite of value type + 1, as value v has index v -
                        // 1. Type 111 reaches the last of the 112 sprites, which is why the type
                        // is capped there.
                        InitSpriteInstance(&field->TileSprites[type], &record);
                      }
                      if (marked) record.cellFlags |= 1;
                      record.cellState = kPlacedCellState;
                      record.frameCounter = 0;
                      SetSpriteInstanceFrame(&record, mode == kPatternOwnValues
                                                          ? 0
                                                          : PlacedTileVariant(gridRow, gridColumn));
                      record.layerValue = value;
                    });
  return type;
}

}  // namespace

int CPlayfield::PlacePattern(const PatternRecord* pattern, int row, int column, int value, int type,
                             int occupiedOnly, int orientation) {
  return StampPattern(this, pattern, kPatternSide, row, column, value, type, occupiedOnly,
                      orientation);
}

int CPlayfield::PlaceLargePattern(const LargePatternRecord* pattern, int row, int column, int value,
                                  int type, int occupiedOnly, int orientation) {
  return StampPattern(this, pattern, kLargePatternSide, row, column, value, type, occupiedOnly,
                      orientation);
}

// The two unnamed parameters, in the places of PlacePattern's value and occupiedOnly, have no
// effect. Grid cells beyond the pattern's rectangle are left as they are.
int CPlayfield::MaskWithPattern(const PatternRecord* pattern, int row, int column, int, int type,
                                int, int orientation) {
  type = DrawStampType(type);
  if (!pattern || (pattern->fillMode != kPatternOwnValues && pattern->fillMode != kPatternOneType))
    return type;
  const int rows = std::clamp(Rows, 0, kGridRows);
  // A well of 20 columns or fewer gives a limit of 0 or below, so that no column passes and
  // nothing is emptied.
  const int columns = std::clamp(Columns, 0, kGridColumns) - kKeptMaskColumns;
  ForEachPlacedCell(pattern, kPatternSide, row, column, orientation, rows, columns,
                    [&](int gridRow, int gridColumn, int32_t cell) {
                      // Only the grid is changed; the cell's sprite record keeps its contents.
                      if (cell == 0) Grid[gridRow * kGridColumns + gridColumn] = 0;
                    });
  return type;
}

// Takes columns before rows, the reverse of their order in the record.
int CPlayfield::CapturePattern(int row, int column, int columns, int rows, int layerFlag, int extra,
                               PatternRecord* pattern, int fillMode) {
  if (!pattern) return 0;
  // The clamped counts are what the header stores, so it never claims more cells than the record
  // has.
  rows = std::clamp(rows, 0, kPatternSide);
  columns = std::clamp(columns, 0, kPatternSide);
  pattern->rows = rows;
  pattern->columns = columns;
  pattern->fillMode = fillMode;
  pattern->layerFlag = layerFlag;
  pattern->extra = extra;
  for (int j = 0; j < rows; ++j)
    for (int k = 0; k < columns; ++k) {
      const int64_t gridRow = int64_t{row} + j, gridColumn = int64_t{column} + k;
      // Tested against the whole grid rather than the well's own rows and columns, so grid cells
      // beyond the well are captured with their values.
      const int inside =
          gridRow >= 0 && gridRow < kGridRows && gridColumn >= 0 && gridColumn < kGridColumns;
      pattern->cells[j * kPatternSide + k] = inside ? Grid[gridRow * kGridColumns + gridColumn] : 0;
    }
  return 1;
}

int CPlayfield::DrawPatternPreview(const PatternRecord* pattern, int x, int y) {
  if (!pattern) return 1;
  const int rows = std::clamp(pattern->rows, 0, kPatternSide);
  const int columns = std::clamp(pattern->columns, 0, kPatternSide);
  for (int row = 0; row < rows; ++row)
    for (int column = 0; column < columns; ++column) {
      const int32_t value = pattern->cells[row * kPatternSide + column];
      if (value == 0) continue;
      // A one-type pattern has no type until it is stamped, so its occupied cells are all
      // previewed with the first tile.
      const int shown = pattern->fillMode == kPatternOneType ? 1 : value;
      if (shown < 1 || shown > kTileSprites) continue;
      // This is the playfield's shared tile sprite, not a copy, so it is positioned anew for each
      // cell just before it is drawn.
      Sprite* tile = &TileSprites[shown - 1];
      SetSpritePosition(tile, x + column * CellSize, y + row * CellSize);
      DrawSpriteBlended(tile, g_backBuffer, 0, 0, 0);
    }
  return 1;
}
