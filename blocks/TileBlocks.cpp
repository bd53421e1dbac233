// Tile blocks, whose tile variants run on from cell to cell so that a block reads as one piece of
// scenery, and the tile-map file of the grid with its variants.
#include <algorithm>
#include <vector>

#include "HostFiles.h"
#include "Log.h"
#include "Playfield.h"

namespace {

// The frameId of a neighbour, or -1 when it lies outside the well (no variant to continue).
int NeighbourVariant(const CPlayfield& field, int64_t row, int64_t column) {
  const int rows = std::clamp(field.Rows, 0, kGridRows);
  const int columns = std::clamp(field.Columns, 0, kGridColumns);
  if (row < 0 || row >= rows || column < 0 || column >= columns) return -1;
  return g_cellSprites[row * kGridColumns + column].frameId;
}

// A tile continued from a neighbour in the direction; a missing neighbour starts anew at 0.
int ContinuedVariant(int direction, int neighbour) {
  return neighbour < 0 ? 0 : ContinuationTile(direction, neighbour);
}

}  // namespace

int CPlayfield::StampTileBlock(int row, int column, int columns, int rows, int tileIndex,
                               int hollow, int skipOccupied, int) {
  constexpr int kBelow = 1;
  constexpr int kRight = 4;
  tileIndex = std::clamp(tileIndex, 0, kTileSprites - 1);
  const int wellRows = std::clamp(Rows, 0, kGridRows);
  const int wellColumns = std::clamp(Columns, 0, kGridColumns);
  // Only the block rows and columns that can meet the well are walked.
  const int64_t firstRow = std::max<int64_t>(0, -int64_t{row});
  const int64_t lastRow = std::min<int64_t>(rows, int64_t{wellRows} - row);
  const int64_t firstColumn = std::max<int64_t>(0, -int64_t{column});
  const int64_t lastColumn = std::min<int64_t>(columns, int64_t{wellColumns} - column);
  for (int64_t i = firstRow; i < lastRow; ++i)
    for (int64_t j = firstColumn; j < lastColumn; ++j) {
      const int64_t gridRow = row + i, gridColumn = column + j;
      const int64_t index = gridRow * kGridColumns + gridColumn;
      if (skipOccupied && Grid[index] != 0) continue;
      const int inner = i != 0 && i != int64_t{rows} - 1 && j != 0 && j != int64_t{columns} - 1;
      if (hollow && inner) continue;
      SpriteInstance& record = g_cellSprites[index];
      InitSpriteInstance(&TileSprites[tileIndex], &record);
      Grid[index] = tileIndex + 1;
      int variant = 0;
      if (j == 0 && i > 0)
        variant = ContinuedVariant(kBelow, NeighbourVariant(*this, gridRow - 1, gridColumn));
      else if (j > 0)
        variant = ContinuedVariant(kRight, NeighbourVariant(*this, gridRow, gridColumn - 1));
      SetSpriteInstanceFrame(&record, variant);
    }
  return 1;
}

int CPlayfield::SaveTileMap(const char* path) {
  if (!path) return 0;
  const int rows = std::clamp(Rows, 0, kGridRows);
  std::vector<int32_t> words;
  words.reserve(static_cast<size_t>(rows) * kGridColumns * 2);
  for (int index = 0; index < rows * kGridColumns; ++index) {
    words.push_back(Grid[index]);
    if (Grid[index] != 0) words.push_back(g_cellSprites[index].frameId);
  }
  // The whole map replaces the file, so no tail of a longer old map is left behind.
  if (!HostWriteFileReplacing(path, words.data(),
                              static_cast<long>(words.size() * sizeof(int32_t)))) {
    WriteLog("tile map %s: cannot be written", path);
    return 0;
  }
  return 1;
}
