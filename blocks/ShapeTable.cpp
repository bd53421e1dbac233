#include "ShapeTable.h"

// Each row of a block is one mask row with the four rotations side by side. Rotation r + 1 is
// rotation r turned a quarter counter-clockwise about the shape's centre; the odd rotations of
// every shape but the square stand half a cell right and down of the cells stored (see the header).
// Cells are numbered within a rotation in reading order.
// clang-format off
const int32_t g_shapeTable[kShapeTypes][kShapeEntries] = {
    // type 0, long bar
    //  rotation 0           rotation 1           rotation 2           rotation 3
    {
          0,   0,   0,   0,     0,   5,   0,   0,     0,   0,   0,   0,     0,  13,   0,   0,
          0,   0,   0,   0,     0,   6,   0,   0,     0,   0,   0,   0,     0,  14,   0,   0,
          1,   2,   3,   4,     0,   7,   0,   0,     9,  10,  11,  12,     0,  15,   0,   0,
          0,   0,   0,   0,     0,   8,   0,   0,     0,   0,   0,   0,     0,  16,   0,   0,
    },
    // type 1, square
    //  rotation 0           rotation 1           rotation 2           rotation 3
    {
          0,   0,   0,   0,     0,   0,   0,   0,     0,   0,   0,   0,     0,   0,   0,   0,
          0,  17,  18,   0,     0,  21,  22,   0,     0,  25,  26,   0,     0,  29,  30,   0,
          0,  19,  20,   0,     0,  23,  24,   0,     0,  27,  28,   0,     0,  31,  32,   0,
          0,   0,   0,   0,     0,   0,   0,   0,     0,   0,   0,   0,     0,   0,   0,   0,
    },
    // type 2, tee
    //  rotation 0           rotation 1           rotation 2           rotation 3
    {
          0,   0,   0,   0,     0,   0,  37,   0,     0,   0,   0,   0,     0,  45,   0,   0,
          0,   0,  33,   0,     0,  38,  39,   0,     0,  41,  42,  43,     0,  46,  47,   0,
          0,  34,  35,  36,     0,   0,  40,   0,     0,   0,  44,   0,     0,  48,   0,   0,
          0,   0,   0,   0,     0,   0,   0,   0,     0,   0,   0,   0,     0,   0,   0,   0,
    },
    // type 3, s
    //  rotation 0           rotation 1           rotation 2           rotation 3
    {
          0,   0,   0,   0,    53,   0,   0,   0,     0,   0,   0,   0,    61,   0,   0,   0,
          0,  49,  50,   0,    54,  55,   0,   0,     0,  57,  58,   0,    62,  63,   0,   0,
         51,  52,   0,   0,     0,  56,   0,   0,    59,  60,   0,   0,     0,  64,   0,   0,
          0,   0,   0,   0,     0,   0,   0,   0,     0,   0,   0,   0,     0,   0,   0,   0,
    },
    // type 4, z
    //  rotation 0           rotation 1           rotation 2           rotation 3
    {
          0,   0,   0,   0,     0,  69,   0,   0,     0,   0,   0,   0,     0,  77,   0,   0,
         65,  66,   0,   0,    70,  71,   0,   0,    73,  74,   0,   0,    78,  79,   0,   0,
          0,  67,  68,   0,    72,   0,   0,   0,     0,  75,  76,   0,    80,   0,   0,   0,
          0,   0,   0,   0,     0,   0,   0,   0,     0,   0,   0,   0,     0,   0,   0,   0,
    },
    // type 5, l
    //  rotation 0           rotation 1           rotation 2           rotation 3
    {
          0,   0,   0,   0,    85,  86,   0,   0,     0,   0,   0,   0,    93,   0,   0,   0,
          0,   0,  81,   0,     0,  87,   0,   0,    89,  90,  91,   0,    94,   0,   0,   0,
         82,  83,  84,   0,     0,  88,   0,   0,    92,   0,   0,   0,    95,  96,   0,   0,
          0,   0,   0,   0,     0,   0,   0,   0,     0,   0,   0,   0,     0,   0,   0,   0,
    },
    // type 6, j
    //  rotation 0           rotation 1           rotation 2           rotation 3
    {
          0,   0,   0,   0,     0, 101,   0,   0,     0,   0,   0,   0,   109, 110,   0,   0,
         97,   0,   0,   0,     0, 102,   0,   0,   105, 106, 107,   0,   111,   0,   0,   0,
         98,  99, 100,   0,   103, 104,   0,   0,     0,   0, 108,   0,   112,   0,   0,   0,
          0,   0,   0,   0,     0,   0,   0,   0,     0,   0,   0,   0,     0,   0,   0,   0,
    },
};
// clang-format on

namespace {

int InTable(int type, int rotation) {
  return type >= 0 && type < kShapeTypes && rotation >= 0 && rotation < kShapeRotations;
}

}  // namespace

int ShapeCell(int type, int rotation, int row, int column) {
  if (!InTable(type, rotation) || row < 0 || row >= kShapeSide || column < 0 ||
      column >= kShapeSide)
    return 0;
  return g_shapeTable[type][ShapeEntry(rotation, row, column)];
}

int ShapeHasHalfShift(int type) {
  return type >= 0 && type < kShapeTypes && type != kUnshiftedShapeType;
}

int CopyShapeRotation(int type, int rotation, int32_t mask[16]) {
  if (!InTable(type, rotation) || !mask) return 0;
  for (int row = 0; row < kShapeSide; ++row)
    for (int column = 0; column < kShapeSide; ++column)
      mask[row * kShapeSide + column] = g_shapeTable[type][ShapeEntry(rotation, row, column)];
  return 1;
}

int ShapeCellFramePlace(int type, int rotation, int row, int column, int cellSize, int* x, int* y) {
  if (!InTable(type, rotation) || !x || !y) return 0;
  const int half = (rotation & 1) && ShapeHasHalfShift(type) ? cellSize / 2 : 0;
  *x = (column + kFramePadColumns) * cellSize + half;
  *y = row * cellSize + half;
  return 1;
}

int ShapeTurnCentre(int type, double* x, double* y) {
  if (type < 0 || type >= kShapeTypes || !x || !y) return 0;
  static const double kCentres[kShapeTypes][2] = {{60, 50}, {60, 40}, {70, 40}, {50, 40},
                                                  {50, 40}, {50, 40}, {50, 40}};
  *x = kCentres[type][0];
  *y = kCentres[type][1];
  return 1;
}
