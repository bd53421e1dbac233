/*
 * Checks the shape table and its lookups for each type and rotation: the tile values stored, the
 * cells each rotation fills, where those cells land in a pixel frame, and what out-of-range
 * arguments return. Two helpers feed the geometry tests: one lists a rotation's filled cells, the
 * other turns that list into pixel centres. The tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "ShapeTable.h"

namespace {

using Cells = std::vector<std::pair<int, int>>;  // (row, column)

// Cells come out row by row, left to right, so the first entry is the topmost row's leftmost
// filled cell.
Cells RotationCells(int type, int rotation) {
  Cells cells;
  for (int row = 0; row < kShapeSide; ++row)
    for (int column = 0; column < kShapeSide; ++column)
      if (ShapeCell(type, rotation, row, column) > 0) cells.emplace_back(row, column);
  return cells;
}

// Cell centres in a full-size frame, doubled so that half cells stay whole numbers.
std::set<std::pair<int, int>> FrameCentres(int type, int rotation) {
  // A set, so two rotations compare equal whatever order their cells were visited in.
  std::set<std::pair<int, int>> centres;
  for (const auto& [row, column] : RotationCells(type, rotation)) {
    int x = 0, y = 0;
    ShapeCellFramePlace(type, rotation, row, column, kFullCellSize, &x, &y);
    centres.emplace(2 * x + kFullCellSize, 2 * y + kFullCellSize);
  }
  return centres;
}

}  // namespace

TEST(ShapeTable, EveryTypeOwnsSixteenTileValuesOncePerCell) {
  for (int type = 0; type < kShapeTypes; ++type) {
    std::vector<int> values;
    for (int entry = 0; entry < kShapeEntries; ++entry)
      if (g_shapeTable[type][entry] != 0) values.push_back(g_shapeTable[type][entry]);
    // Sorting makes the order within the table irrelevant, while a repeated or missing value still
    // breaks the match, since duplicates are kept.
    std::sort(values.begin(), values.end());
    std::vector<int> expected;
    // The ranges of neighbouring types meet without overlap: type 0 ends at kTilesPerType and type
    // 1 starts at kTilesPerType + 1.
    for (int v = 1; v <= kTilesPerType; ++v) expected.push_back(type * kTilesPerType + v);
    EXPECT_EQ(values, expected) << "type " << type;
    for (int rotation = 0; rotation < kShapeRotations; ++rotation)
      EXPECT_EQ(RotationCells(type, rotation).size(), 4u) << "type " << type << " r" << rotation;
  }
}

TEST(ShapeTable, EachRotationIsTheLastTurnedAQuarterAboutTheTurnCentre) {
  // Turning the cells as they stand in the frame (half-cell shift included) about the centre must
  // land exactly on the next rotation's cells: that is what lets the tiles be cut from the frames.
  for (int type = 0; type < kShapeTypes; ++type) {
    double cx = 0, cy = 0;
    ASSERT_TRUE(ShapeTurnCentre(type, &cx, &cy));
    // Doubled like the frame centres, so a turn centre on a half pixel converts to int without
    // loss.
    const int dcx = static_cast<int>(2 * cx), dcy = static_cast<int>(2 * cy);
    // The last rotation is compared with rotation 0, so the turns must close into a full cycle.
    for (int rotation = 0; rotation < kShapeRotations; ++rotation) {
      std::set<std::pair<int, int>> turned;
      for (const auto& [x, y] : FrameCentres(type, rotation))
        turned.emplace(dcx + (y - dcy), dcy - (x - dcx));  // a quarter counter-clockwise on screen
      EXPECT_EQ(turned, FrameCentres(type, (rotation + 1) % kShapeRotations))
          << "type " << type << " rotation " << rotation;
    }
  }
}

TEST(ShapeTable, OnlyTheSquareSitsOnWholeCellsInItsOddRotations) {
  for (int type = 0; type < kShapeTypes; ++type) {
    int x = 0, y = 0;
    const Cells cells = RotationCells(type, 1);
    ASSERT_TRUE(ShapeCellFramePlace(type, 1, cells[0].first, cells[0].second, 20, &x, &y));
    // Whole-cell steps leave no remainder at size 20, while a half shift leaves 10, so whichever
    // filled cell is measured gives the same answer.
    const int shifted = x % 20 != 0;
    EXPECT_EQ(shifted, type == kUnshiftedShapeType ? 0 : 1) << "type " << type;
    EXPECT_EQ(ShapeHasHalfShift(type), type == kUnshiftedShapeType ? 0 : 1);
    // The small cells shift by their own half.
    ASSERT_TRUE(ShapeCellFramePlace(type, 3, 0, 0, 16, &x, &y));
    // Column 0 starts one cell in, at 16; the half shift adds 8 to both x and y, giving 24 and 8.
    EXPECT_EQ(x, type == kUnshiftedShapeType ? 16 : 24);
    EXPECT_EQ(y, type == kUnshiftedShapeType ? 0 : 8);
  }
}

TEST(ShapeTable, EveryCellLiesInsideTheCharacterFrame) {
  for (int type = 0; type < kShapeTypes; ++type)
    for (int rotation = 0; rotation < kShapeRotations; ++rotation)
      for (const auto& [row, column] : RotationCells(type, rotation)) {
        // Starting at -1 makes a coordinate that was never written fail the lower bounds.
        int x = -1, y = -1;
        ASSERT_TRUE(ShapeCellFramePlace(type, rotation, row, column, kFullCellSize, &x, &y));
        EXPECT_GE(x, 0);
        EXPECT_GE(y, 0);
        EXPECT_LE(x + kFullCellSize, kCharacterFrameWidth);
        EXPECT_LE(y + kFullCellSize, kCharacterFrameHeight);
      }
}

TEST(ShapeTable, LookupsRefuseWhatIsOutsideTheTable) {
  int32_t mask[16];
  // A filler value that shows whether a refused copy wrote to the start of the mask.
  std::fill(mask, mask + 16, -7);
  EXPECT_EQ(CopyShapeRotation(7, 0, mask), 0);
  EXPECT_EQ(CopyShapeRotation(0, 4, mask), 0);
  EXPECT_EQ(CopyShapeRotation(-1, 0, mask), 0);
  EXPECT_EQ(mask[0], -7);
  EXPECT_EQ(ShapeCell(0, 0, 4, 0), 0);
  EXPECT_EQ(ShapeCell(0, 0, 2, -1), 0);
  EXPECT_EQ(ShapeHasHalfShift(7), 0);
  int x = 0, y = 0;
  EXPECT_EQ(ShapeCellFramePlace(7, 0, 0, 0, 20, &x, &y), 0);

  // An accepted copy fills the mask row by row, so row 1, column 2 is entry 6.
  ASSERT_EQ(CopyShapeRotation(2, 3, mask), 1);
  for (int row = 0; row < 4; ++row)
    for (int column = 0; column < 4; ++column)
      EXPECT_EQ(mask[row * 4 + column], ShapeCell(2, 3, row, column));
}
