// The seven falling shapes in their four rotations, and where their cells sit in the frames of the
// characters that carry them.
//
// A shape is four cells on a 4 x 4 mask. The table stores, per type, the four rotations side by
// side row by row: rotation r, row i, column j is entry i * 16 + r * 4 + j (the layout of a piece's
// RotationMasks). A cell holds its tile value, 0 an empty cell. Type k owns the tile values
// 16 k + 1 to 16 k + 16, four per rotation, so every cell of every rotation has a tile of its own
// that is cut from the character frame showing that rotation.
//
// Each rotation is the one before it turned a quarter counter-clockwise on the screen about the
// shape's turning centre, the centre of its bounding box. For the long bar and the three-wide
// shapes that centre is not a cell corner, so their odd rotations come out half a cell right and
// down of the grid: the cells of rotations 1 and 3 are stored in the cells they reach after that
// half-cell shift, and the falling piece moves by half a cell when it turns into or out of them.
// The square (type 1) turns about a cell corner and never shifts.
//
//   type 0  long bar      turns about the middle of its row
//   type 1  square        turns about its centre corner; no half-cell shift
//   type 2  tee           rotation 0 points up, centre one cell right of types 3 to 6
//   type 3  s             types 3 to 6 share the box of rows 1-2, columns 0-2
//   type 4  z
//   type 5  l (hook right)
//   type 6  j (hook left)
//
// The carrying character's frame is six cells wide and five high and is drawn one cell left of the
// piece's column, so mask column j lies in frame column j + 1 and mask row i in frame row i.
#pragma once

#include <cstdint>

constexpr int kShapeTypes = 7;
constexpr int kShapeRotations = 4;
constexpr int kShapeSide = 4;
constexpr int kShapeEntries = kShapeSide * kShapeSide * kShapeRotations;  // 64
constexpr int kTilesPerType = 16;
constexpr int kShapeCellsPerRotation = 4;
constexpr int kUnshiftedShapeType = 1;  // the square: its odd rotations sit on whole cells

// The frame of a carrying character at full size: six cells of 20 pixels by five.
constexpr int kCharacterFrameWidth = 120;
constexpr int kCharacterFrameHeight = 100;
constexpr int kFullCellSize = 20;
constexpr int kFramePadColumns = 1;  // the frame starts one cell left of the piece's column

extern const int32_t g_shapeTable[kShapeTypes][kShapeEntries];

// The table entry of rotation r, row i, column j.
constexpr int ShapeEntry(int rotation, int row, int column) {
  return row * kShapeSide * kShapeRotations + rotation * kShapeSide + column;
}

// The tile value of a cell, 0 for an empty cell or anything outside the table.
int ShapeCell(int type, int rotation, int row, int column);

// 1 when the odd rotations of the type stand half a cell right and down of the whole cells.
int ShapeHasHalfShift(int type);

// Copies one rotation into a row-major 16-cell mask. 0 (mask untouched) outside the table.
int CopyShapeRotation(int type, int rotation, int32_t mask[16]);

// The top-left pixel, in a character frame whose cells are cellSize pixels, of the cell (row,
// column) of a rotation: ((column + 1) cellSize, row cellSize), plus half a cell on both axes for
// rotations 1 and 3 of every type but the square. The tiles are cut there and the art draws the
// cells there. 0 for a type or rotation outside the table.
int ShapeCellFramePlace(int type, int rotation, int row, int column, int cellSize, int* x, int* y);

// The point a shape turns about in a full-size frame, in pixels (a cell corner or cell middle):
// (60, 50) for the bar, (60, 40) the square, (70, 40) the tee, (50, 40) the others.
int ShapeTurnCentre(int type, double* x, double* y);
