// Moving, turning and every collision test of the falling piece, on a 20-row, 10-column well of
// 20-pixel cells (h = 10 is half a cell). Type 9 is a lone cell without edge tolerance, type 8 a
// lone cell with it, type 7 a row of three with it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SeatsFixture.h"

namespace {

constexpr int kCell = 20;

// The pixel x of mask column 0 by the position convention.
int PixelX(const CPiece& piece) {
  // With a positive SubX, Column names the cell being entered from the left, so the mask's left
  // edge lies in the column before it. Column 3 with SubX 5 gives 2 * 20 + 5 = 45.
  if (piece.SubX > 0) return (piece.Column - 1) * kCell + piece.SubX;
  // With a negative SubX, Column names the cell being entered from the right. Column 2 with SubX
  // -15 gives 3 * 20 - 15 = 45, the same pixel as column 3 with SubX 5. One place can thus be
  // stored in two ways.
  if (piece.SubX < 0) return (piece.Column + 1) * kCell + piece.SubX;
  return piece.Column * kCell;
}
// The vertical twin of PixelX. Row 5 with SubY 15 gives 4 * 20 + 15 = 95, so a lone cell there
// covers pixels 95 to 114 and touches rows 4 and 5.
int PixelY(const CPiece& piece) {
  if (piece.SubY > 0) return (piece.Row - 1) * kCell + piece.SubY;
  if (piece.SubY < 0) return (piece.Row + 1) * kCell + piece.SubY;
  return piece.Row * kCell;
}

// A snapshot of the stored position, taken before a call that must leave the piece as it was. It
// holds the raw fields and not pixels, because the sign of an offset is part of the state to be
// restored.
struct Position {
  int row, column, subX, subY;
  // Field by field equality is stricter than equal pixels: (column 3, subX 5) and (column 2, subX
  // -15) differ here although both stand at x = 45.
  bool operator==(const Position&) const = default;
};
Position PositionOf(const CPiece& piece) {
  return {piece.Row, piece.Column, piece.SubX, piece.SubY};
}
// GoogleTest picks this operator up when an EXPECT_EQ on two positions fails; without it the
// message would show raw bytes instead of the four values.
std::ostream& operator<<(std::ostream& out, const Position& p) {
  return out << "(row " << p.row << ", column " << p.column << ", subX " << p.subX << ", subY "
             << p.subY << ")";
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Move: one table for both axes. `start` is the row (down, up) or the column (right, left).

struct MoveCase {
  const char* name;
  int direction;
  // The state before the move. `aligned` is given apart from the offset because an offset of 0 may
  // come with either flag value, and the upward cases show that the two do not step alike.
  int start, offset, aligned;
  int pixels;
  // The ColumnWrap setting. It matters for the sideways rows of the table; the vertical ones leave
  // it at 0.
  int wrap;
  // The stored state expected afterwards, again in raw fields. A whole cell from an aligned place
  // ends with offset 0 but the aligned flag at 0, so the flag cannot be worked out from the
  // offset.
  int endStart, endOffset, endAligned;
};

// The expected values follow from the pixel formulas above. Row 6 with offset 15 is y = 115; 10
// pixels down gives 125, which the downward convention stores as row 7, offset 5. Down and right
// leave a positive offset, up and left a negative one. Even a zero move rewrites the sign: row 5
// with -5 is y = 115 and becomes row 6 with 15. Callers that need the old form back must save it
// themselves.
TEST(PieceMove, TrialMovesByPixelsInBothSignConventions) {
  const std::vector<MoveCase> cases = {
      // Down.
      {"aligned cell steps the row with the first pixel", kMoveDown, 5, 0, 1, 5, 0, 6, 5, 0},
      {"a zero offset is normalised to aligned", kMoveDown, 5, 0, 0, 5, 0, 6, 5, 0},
      {"inside the cell only the offset grows", kMoveDown, 6, 5, 0, 5, 0, 6, 10, 0},
      {"reaching the next cell exactly aligns", kMoveDown, 6, 15, 0, 5, 0, 6, 0, 1},
      {"passing the next cell keeps the rest", kMoveDown, 6, 15, 0, 10, 0, 7, 5, 0},
      {"negative offset to an aligned cell", kMoveDown, 5, -5, 0, 5, 0, 6, 0, 1},
      {"negative offset turns positive", kMoveDown, 5, -15, 0, 5, 0, 6, 10, 0},
      {"whole cell from between keeps d", kMoveDown, 6, 5, 0, 20, 0, 7, 5, 0},
      {"whole cell from a negative offset", kMoveDown, 6, -5, 0, 20, 0, 8, 15, 0},
      {"whole cell from aligned", kMoveDown, 6, 0, 1, 20, 0, 7, 0, 0},
      {"pixels above a cell count as a cell", kMoveDown, 6, 0, 1, 50, 0, 7, 0, 0},
      {"zero move flips a negative offset", kMoveDown, 5, -5, 0, 0, 0, 6, 15, 0},
      {"zero move keeps a positive offset", kMoveDown, 5, 5, 0, 0, 0, 5, 5, 0},
      // Up.
      {"zero move up flips a positive offset", kMoveUp, 6, 5, 0, 0, 0, 5, -15, 0},
      {"aligned cell steps up", kMoveUp, 6, 0, 1, 5, 0, 5, -5, 0},
      {"up does not normalise an unaligned zero", kMoveUp, 6, 0, 0, 5, 0, 6, -5, 0},
      {"passing a cell upwards", kMoveUp, 6, -15, 0, 10, 0, 5, -5, 0},
      // Right and left, with and without wrap.
      {"right from the last column wraps", kMoveRight, 9, 0, 1, 5, 1, 0, 5, 0},
      {"right from the last column without wrap", kMoveRight, 9, 0, 1, 5, 0, 10, 5, 0},
      {"zero move right wraps the column", kMoveRight, 9, -5, 0, 0, 1, 0, 15, 0},
      {"right inside the cell", kMoveRight, 3, 5, 0, 5, 0, 3, 10, 0},
      {"right past the cell keeps the rest", kMoveRight, 3, 15, 0, 10, 0, 4, 5, 0},
      {"left from column 0 wraps", kMoveLeft, 0, 0, 1, 5, 1, 9, -5, 0},
      {"left from column 0 without wrap", kMoveLeft, 0, 0, 1, 5, 0, -1, -5, 0},
      {"zero move left wraps the column", kMoveLeft, 0, 5, 0, 0, 1, 9, -15, 0},
      {"left past the cell keeps the rest", kMoveLeft, 3, -15, 0, 10, 0, 2, -5, 0},
      {"left from a positive offset to aligned", kMoveLeft, 3, 5, 0, 5, 0, 2, 0, 1},
  };
  for (const MoveCase& c : cases) {
    CSeatsFixture well;
    // Right from column 9 by 5 pixels gives column 0, offset 5 with wrap, which is x = -15, or 185
    // in a well 200 pixels wide. Without wrap the column simply becomes 10, so Move itself does
    // not stop at the wall; the collision tests have to.
    well.settings().ColumnWrap = c.wrap;
    const bool vertical = c.direction == kMoveDown || c.direction == kMoveUp;
    // The axis under test gets the case's start and offset. The other one stands still at row 5 or
    // column 3, and those are the values the last check of the loop looks for.
    CPiece& piece = well.Place(0, 9, 0, vertical ? c.start : 5, vertical ? 3 : c.start,
                               vertical ? 0 : c.offset, vertical ? c.offset : 0);
    (vertical ? piece.AlignedY : piece.AlignedX) = c.aligned;
    // The last argument makes this a trial move, which skips the gap catch, so the table sees the
    // plain position arithmetic. The result is 1 even when the column leaves the well.
    EXPECT_EQ(piece.Move(c.direction, c.pixels, 1), 1);
    const int end = vertical ? piece.Row : piece.Column;
    const int offset = vertical ? piece.SubY : piece.SubX;
    const int aligned = vertical ? piece.AlignedY : piece.AlignedX;
    EXPECT_EQ(end, c.endStart) << c.name;
    EXPECT_EQ(offset, c.endOffset) << c.name;
    EXPECT_EQ(aligned, c.endAligned) << c.name;
    // The other axis never moves.
    EXPECT_EQ(vertical ? piece.Column : piece.Row, vertical ? 3 : 5) << c.name;
  }
}

// A direction outside the four known ones still returns 1, so the return value does not tell
// whether the piece moved. The start offsets have opposite signs, so that a needless sign change
// on either axis would show.
TEST(PieceMove, AnyOtherDirectionDoesNothing) {
  CSeatsFixture well;
  CPiece& piece = well.Place(0, 9, 0, 5, 3, 7, -4);
  const Position before = PositionOf(piece);
  EXPECT_EQ(piece.Move(5, 10, 0), 1);
  EXPECT_EQ(piece.Move(0, 10, 0), 1);
  EXPECT_EQ(PositionOf(piece), before);
}

// ---------------------------------------------------------------------------------------------
// The gap catch: a piece falling past a gap that a held side output could not reach before stops
// level with it. The piece (a lone cell at column 3) covers rows 4 and 5 (SubY 15 at row 5).

struct GapCase {
  // In the table below, the piece starts at y = 95 and falls 10 pixels. Unhindered it reaches y =
  // 105, stored as row 6, SubY 5. A catch stops it at y = 100, row 5, SubY 0, the level of the
  // gap.
  const char* name;
  int right, left;        // the seat's outputs
  int gapColumn;          // the one free cell of the column (row 5), -1: none
  int wallColumn;         // the column filled except at the gap, -1: none
  // Nonzero makes the call a trial move. A trial must go the full distance, otherwise a collision
  // test would look at a place short of the one asked for.
  int trial;
  int endRow, endSubY;
};

// The catch needs a real move, a held output, and a gap on the side of that output; the table
// takes these away one at a time. A free neighbouring column does not count as a gap: with no wall
// at all the piece falls on.
TEST(PieceMove, GapCatchStopsLevelWithASideGap) {
  const std::vector<GapCase> cases = {
      {"right held, gap on the right: stops at it", 1, 0, 4, 4, 0, 5, 0},
      {"left held, gap on the left: stops at it", 0, 1, 2, 2, 0, 5, 0},
      {"no side output: falls on", 0, 0, 4, 4, 0, 6, 5},
      {"trial moves never catch", 1, 0, 4, 4, 1, 6, 5},
      {"right held, wall without a gap: falls on", 1, 0, -1, 4, 0, 6, 5},
      {"right held, free column: nothing to catch", 1, 0, -1, -1, 0, 6, 5},
      {"left held, gap on the right: falls on", 0, 1, 4, 4, 0, 6, 5},
  };
  for (const GapCase& c : cases) {
    CSeatsFixture well;
    // With wrap off the outcome depends on the two neighbouring columns alone, not on cells
    // reached around the edge.
    well.settings().ColumnWrap = 0;
    if (c.wallColumn >= 0) {
      // The whole column is filled first and the gap cut out afterwards, so the gap has occupied
      // cells directly above and below it. The order matters, as filling later would close it
      // again.
      well.FillColumn(c.wallColumn, 1);
      if (c.gapColumn >= 0) well.SetCell(5, c.gapColumn, 0);
    }
    CPiece& piece = well.Place(0, 9, 0, 5, 3, 0, 15);
    // The piece stands between two rows, so the flag is cleared to agree with SubY 15.
    piece.AlignedY = 0;
    piece.SideStep = 5;
    well.controls(0).right = c.right;
    well.controls(0).left = c.left;
    // The return value is not looked at; the catch shows only in where the piece ends.
    piece.Move(kMoveDown, 10, c.trial);
    EXPECT_EQ(piece.Row, c.endRow) << c.name;
    EXPECT_EQ(piece.SubY, c.endSubY) << c.name;
  }
}

// ---------------------------------------------------------------------------------------------
// The slide check and the snap: a sideways move that passes a cell boundary stops at it (SubX 0)
// when the piece could fall there, or always for a steered piece; otherwise it goes on.

struct SlideCase {
  const char* name;
  int direction;
  // 15 for a move right puts the piece at x = 55, and -15 for a move left puts it at x = 65. Both
  // are 5 pixels short of x = 60, where column 3 is aligned, so a move of 10 crosses it.
  int subX;
  // `sliding` with slideState 0 asks for the fall check. States 2 and 3 snap without a gap, state
  // 3 even in a trial move, while state 1 in a trial move goes on.
  int sliding, slideState, trial;
  int gap;        // row 6 is free under column 3
  // With a fall step of 0 the piece snaps although row 6 is full below it, so the gap alone does
  // not decide the check.
  int fallStep;
  // A snap ends at column 3, SubX 0. Going on ends at x = 65, stored as column 4, SubX 5, or at x
  // = 55, stored as column 2, SubX -5. A successful fall check also turns slideState from 0 to 1.
  int endColumn, endSubX, endOvershoot, endSlideState;
};

// Overshoot is signed by direction. A real move right first sets it to 10, and a snap takes off
// the 5 pixels to the boundary, leaving 5; a move left gives -10 and -5. A trial move does not set
// it but a snap still takes off its 5, hence 77 - 5 = 72.
TEST(PieceMove, SlideCheckSnapsIntoAColumnThePieceCanFallInto) {
  const std::vector<SlideCase> cases = {
      {"right over a gap snaps", kMoveRight, 15, 1, 0, 0, 1, 5, 3, 0, 5, 1},
      {"right without a gap goes on", kMoveRight, 15, 1, 0, 0, 0, 5, 4, 5, 10, 0},
      {"right, steered: always snaps", kMoveRight, 15, 0, 2, 0, 0, 5, 3, 0, 5, 2},
      {"right, not sliding: no check", kMoveRight, 15, 0, 0, 0, 1, 5, 4, 5, 10, 0},
      {"right trial, state 3 snaps", kMoveRight, 15, 0, 3, 1, 0, 5, 3, 0, 72, 3},
      {"right trial, state 1 goes on", kMoveRight, 15, 0, 1, 1, 0, 5, 4, 5, 77, 1},
      {"left over a gap snaps", kMoveLeft, -15, 1, 0, 0, 1, 5, 3, 0, -5, 1},
      {"left without a gap goes on", kMoveLeft, -15, 1, 0, 0, 0, 5, 2, -5, -10, 0},
      {"left with no fall step snaps", kMoveLeft, -15, 1, 0, 0, 0, 0, 3, 0, -5, 1},
  };
  for (const SlideCase& c : cases) {
    CSeatsFixture well;
    well.settings().ColumnWrap = 0;
    // Row 6 is filled across so that the piece at row 5 rests on something wherever it stands; the
    // optional hole under column 3 is then the only place it could fall into.
    well.FillRow(6, 1);
    if (c.gap) well.SetCell(6, 3, 0);
    CPiece& piece = well.Place(0, 9, 0, 5, 3, c.subX, 0);
    piece.AlignedX = 0;
    piece.Sliding = c.sliding;
    piece.SlideState = c.slideState;
    piece.FallStep = c.fallStep;
    // An odd start value that tells a field left alone (77) from one written by the move. The two
    // trial cases depend on it.
    piece.Overshoot = 77;
    piece.Move(c.direction, 10, c.trial);
    EXPECT_EQ(piece.Column, c.endColumn) << c.name;
    EXPECT_EQ(piece.SubX, c.endSubX) << c.name;
    EXPECT_EQ(piece.Overshoot, c.endOvershoot) << c.name;
    EXPECT_EQ(piece.SlideState, c.endSlideState) << c.name;
    // The fall check looks downwards, but it must leave no trace on the vertical axis, whether the
    // piece snaps or goes on.
    EXPECT_EQ(piece.Row, 5) << c.name;
    EXPECT_EQ(piece.SubY, 0) << c.name;
  }
}

// ---------------------------------------------------------------------------------------------
// IsCellFree.

struct CellCase {
  const char* name;
  int row, column;
  // `wrap` is the ColumnWrap setting, `strict` the piece's StrictCells flag, which makes negative
  // grid values block as well.
  int wrap, strict;
  int gridRow, gridColumn, gridValue;  // a cell written first (value 0: none)
  int free;
};

// The order of the tests inside IsCellFree matters: a row above the well is free before the column
// is looked at, so (-3, -5) is free even without wrap. Wrapping must cope with more than one
// width: column -11 becomes -11 + 20 = 9. The far values at the end make sure that an index
// outside the grid is answered without reading a cell.
TEST(PieceCollision, IsCellFree) {
  const std::vector<CellCase> cases = {
      {"a row above the well is free", -1, 3, 0, 0, 0, 0, 0, 1},
      {"above the well even off the side", -3, -5, 0, 0, 0, 0, 0, 1},
      {"column -1 without wrap", 0, -1, 0, 0, 0, 0, 0, 0},
      {"column -1 with wrap is column 9", 0, -1, 1, 0, 0, 0, 0, 1},
      {"column -1 with wrap, 9 occupied", 0, -1, 1, 0, 0, 9, 3, 0},
      {"column Columns without wrap", 0, 10, 0, 0, 0, 0, 0, 0},
      {"column Columns with wrap, 0 occupied", 0, 10, 1, 0, 0, 0, 3, 0},
      {"far negative column wraps", 2, -11, 1, 0, 2, 9, 3, 0},
      {"the bottom row is inside", 19, 0, 0, 0, 0, 0, 0, 1},
      {"the floor blocks", 20, 0, 0, 0, 0, 0, 0, 0},
      {"a tile blocks", 7, 4, 0, 0, 7, 4, 12, 0},
      {"a negative value is free", 7, 4, 0, 0, 7, 4, -2, 1},
      {"strict: a negative value blocks", 7, 4, 0, 1, 7, 4, -2, 0},
      {"far below the grid blocks", 5000, 0, 0, 0, 0, 0, 0, 0},
      {"far right with wrap off blocks", 0, 100000, 0, 0, 0, 0, 0, 0},
  };
  for (const CellCase& c : cases) {
    CSeatsFixture well;
    well.settings().ColumnWrap = c.wrap;
    CPiece& piece = well.Place(0, 9, 0, 0, 0);
    piece.StrictCells = c.strict;
    // A value of 0 is what an empty cell holds, so it can serve as the mark for writing nothing.
    if (c.gridValue) well.SetCell(c.gridRow, c.gridColumn, c.gridValue);
    EXPECT_EQ(piece.IsCellFree(c.row, c.column), c.free) << c.name;
  }
}

// ---------------------------------------------------------------------------------------------
// The grid test (CanMove 6) with the half-cell tolerance of edge cells. The piece stands at row
// 5, column 3; one grid cell is occupied.

struct GridCase {
  const char* name;
  int type;
  int subX, subY;
  // Passed as the second argument of CanMove. In the grid test it chooses which edges get the
  // tolerance; it is not a distance and the piece is not moved.
  int motion;
  // The single occupied cell. When the test fails, BlockRow and BlockColumn must name exactly this
  // cell.
  int blockRow, blockColumn;
  int free;
};

// The cases come in pairs around half a cell. SubX 10 puts the piece at x = 50, reaching 10 pixels
// into column 3, which an edge cell may ignore; SubX 11 reaches 11 pixels in and is blocked. On
// the other side SubX -10 is x = 70, 10 pixels into column 4, and -9 is 11 pixels in. Which edge
// is lenient depends on the motion, so changing one motion's rule should fail only its own rows.
TEST(PieceCollision, GridTestToleranceOfEdgeCells) {
  const std::vector<GridCase> cases = {
      // Motions 1 and 2: the right edge.
      {"1: SubX h ignores the right column", 8, 10, 0, 1, 5, 3, 1},
      {"1: SubX h+1 loses the tolerance", 8, 11, 0, 1, 5, 3, 0},
      {"1: without edge flags no tolerance", 9, 10, 0, 1, 5, 3, 0},
      {"1: SubX -h ignores the next column", 8, -10, 0, 1, 5, 4, 1},
      {"1: SubX -h+1 tests the next column", 8, -9, 0, 1, 5, 4, 0},
      {"2: SubX h ignores the right column", 8, 10, 0, 2, 5, 3, 1},
      // Motion 1: the bottom edge.
      {"1: SubY h ignores the lower row", 8, 0, 10, 1, 5, 3, 1},
      {"1: SubY h+1 tests the lower row", 8, 0, 11, 1, 5, 3, 0},
      {"1: SubY 0 also tests the row above", 8, 0, 0, 1, 4, 3, 0},
      {"1: SubY 0, the row below is not tested", 8, 0, 0, 1, 6, 3, 1},
      // Motion 2: the bottom edge.
      {"2: SubY -h ignores the next row", 8, 0, -10, 2, 6, 3, 1},
      {"2: SubY -h+1 tests the next row", 8, 0, -9, 2, 6, 3, 0},
      // Motion 4.
      {"4: SubX h ignores the right column", 8, 10, 0, 4, 5, 3, 1},
      {"4: SubX h+1 tests it", 8, 11, 0, 4, 5, 3, 0},
      {"4: SubX 0 tests the column to the left", 8, 0, 0, 4, 5, 2, 0},
      {"4: SubY h ignores the lower row", 8, 0, 10, 4, 5, 3, 1},
      {"4: SubY h+1 loses the tolerance", 8, 0, 11, 4, 5, 3, 0},
      {"4: SubY -h ignores the next row", 8, 0, -10, 4, 6, 3, 1},
      {"4: SubY -h+1 tests the next row", 8, 0, -9, 4, 6, 3, 0},
      // Motion 3.
      {"3: SubX -h ignores the next column", 8, -10, 0, 3, 5, 4, 1},
      {"3: SubX -h+1 tests it", 8, -9, 0, 3, 5, 4, 0},
      {"3: a positive SubX has no tolerance", 8, 10, 0, 3, 5, 3, 0},
      {"3: SubY h ignores the lower row", 8, 0, 10, 3, 5, 3, 1},
      // Motions 6 and 7 have none.
      {"6: no tolerance", 8, 10, 0, 6, 5, 3, 0},
      {"7: no tolerance", 8, 0, 10, 7, 5, 3, 0},
      // Type 7: only the last cell of the row is a right-edge cell.
      {"type 7: the last cell's right column is ignored", 7, 10, 0, 1, 5, 5, 1},
      {"type 7: the first cell has no tolerance", 7, 10, 0, 1, 5, 2, 0},
      {"type 7: a middle cell has no tolerance", 7, 10, 0, 1, 5, 4, 0},
      // The plain cases.
      {"aligned, the own cell occupied", 9, 0, 0, 6, 5, 3, 0},
      {"aligned, a neighbour occupied", 9, 0, 0, 6, 5, 4, 1},
      {"between columns touches both", 9, 5, 0, 6, 5, 2, 0},
      {"between rows touches both", 9, 0, -5, 6, 6, 3, 0},
  };
  for (const GridCase& c : cases) {
    CSeatsFixture well;
    well.settings().ColumnWrap = 0;
    CPiece& piece = well.Place(0, c.type, 0, 5, 3, c.subX, c.subY);
    well.SetCell(c.blockRow, c.blockColumn, 1);
    EXPECT_EQ(piece.CanMove(kCanMoveGrid, c.motion), c.free) << c.name;
    // The blocking cell is checked only after a blocked result; a free result makes no promise
    // about these fields.
    if (!c.free) {
      EXPECT_EQ(piece.BlockRow, c.blockRow) << c.name;
      EXPECT_EQ(piece.BlockColumn, c.blockColumn) << c.name;
    }
  }
}

// Column 9 with SubX -5 is x = 195, so the piece covers 195 to 214 in a well 200 pixels wide and
// its last 15 pixels fall on column 0.
TEST(PieceCollision, GridTestAtTheWrapEdge) {
  // A piece in the last column standing half into the next one touches column 0.
  CSeatsFixture well;
  well.SetCell(5, 0, 1);
  CPiece& piece = well.Place(0, 9, 0, 5, 9, -5, 0);
  EXPECT_EQ(piece.CanMove(kCanMoveGrid, 6), 0);
  // The reported column is the wrapped one, 0 and not 10, so it can be used directly as a grid
  // index.
  EXPECT_EQ(piece.BlockColumn, 0);
  well.settings().ColumnWrap = 0;
  EXPECT_EQ(piece.CanMove(kCanMoveGrid, 6), 0);  // without wrap column 10 is outside
  // The tile is removed before wrap is switched on again, which shows that the piece really fits
  // there and that the tile alone blocked the first call.
  well.SetCell(5, 0, 0);
  well.settings().ColumnWrap = 1;
  EXPECT_EQ(piece.CanMove(kCanMoveGrid, 6), 1);
}

// ---------------------------------------------------------------------------------------------
// Trial moves (CanMove 1 to 4): the result, and the piece ending where it began in both sign
// conventions.

TEST(PieceCollision, TrialMovesTestTheGridAndRestoreThePiece) {
  struct Case {
    const char* name;
    int kind, amount;
    // The start place, with offsets of either sign. A trial move may rewrite the sign on its way,
    // so restoring by moving back the same distance would not be enough: row 10, SubY -7 could
    // come back as row 11, SubY 13.
    int row, column, subX, subY;
    int free;
  };
  const std::vector<Case> cases = {
      {"down inside the well", kMoveDown, 5, 18, 3, 0, 0, 1},
      {"down onto the floor", kMoveDown, 5, 19, 3, 0, 0, 0},
      {"down from a positive offset", kMoveDown, 5, 18, 3, 0, 7, 1},
      {"down from a negative offset", kMoveDown, 5, 17, 3, 0, -7, 1},
      {"down a whole cell between columns", kMoveDown, 20, 10, 3, 7, 0, 1},
      {"up from a positive offset", kMoveUp, 5, 10, 3, 0, 7, 1},
      {"up from a negative offset", kMoveUp, 5, 10, 3, 0, -7, 1},
      {"up above the well is free", kMoveUp, 20, 0, 3, 0, 0, 1},
      {"right from a positive offset", kMoveRight, 5, 10, 3, 7, 0, 1},
      {"right from a negative offset", kMoveRight, 5, 10, 3, -7, 0, 1},
      {"right against the wall", kMoveRight, 5, 10, 9, 0, 0, 0},
      {"left from a positive offset", kMoveLeft, 5, 10, 3, 7, 0, 1},
      {"left from a negative offset", kMoveLeft, 5, 10, 3, -7, 0, 1},
      {"left against the wall", kMoveLeft, 5, 10, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    CSeatsFixture well;
    well.settings().ColumnWrap = 0;
    CPiece& piece = well.Place(0, 9, 0, c.row, c.column, c.subX, c.subY);
    // A leftover value in a saved-offset field. If it were copied into SubX on the way back, the
    // comparison of positions would fail.
    piece.TrialSubX = 111;
    const Position before = PositionOf(piece);
    EXPECT_EQ(piece.CanMove(c.kind, c.amount), c.free) << c.name;
    EXPECT_EQ(PositionOf(piece), before) << c.name;
  }
}

// From column 0 a move of 5 pixels left touches columns 9 and 0. The same call is repeated while
// one condition changes at a time: wrap off, wrap on, then a tile in column 9.
TEST(PieceCollision, TrialMovesWrapAndRecordTheBlockingCell) {
  CSeatsFixture well;
  CPiece& piece = well.Place(0, 9, 0, 10, 0);
  well.settings().ColumnWrap = 0;
  EXPECT_EQ(piece.CanMove(kMoveLeft, 5), 0);
  well.settings().ColumnWrap = 1;
  EXPECT_EQ(piece.CanMove(kMoveLeft, 5), 1);
  well.SetCell(10, 9, 1);
  EXPECT_EQ(piece.CanMove(kMoveLeft, 5), 0);
  EXPECT_EQ(piece.BlockRow, 10);
  EXPECT_EQ(piece.BlockColumn, 9);
  // The piece is put back even after a blocked trial that had crossed the wrap edge, while the
  // record of the blocking cell stays.
  EXPECT_EQ(piece.Column, 0);
  EXPECT_EQ(piece.SubX, 0);
}

// Cell-step play with two seats: a trial move into another seat's piece is free of the grid but
// touching (2); an upward move into it is blocked (0); under the free-move rule or with one seat
// the other piece does not count.
TEST(PieceCollision, TrialMovesAgainstAnotherSeatsPiece) {
  struct Case {
    const char* name;
    int freeMove, seats;
    int kind;
    int otherRow, otherColumn;
    int gridBlocked;  // the cell the move reaches is occupied
    // 0 is blocked, 1 is free and 2 is free of the grid but touching another piece. Both 1 and 2
    // are nonzero, so a caller that only asks for true or false treats touching as free.
    int result;
  };
  const std::vector<Case> cases = {
      {"cell-step, right into a piece", 0, 2, kMoveRight, 5, 4, 0, 2},
      {"cell-step, down into a piece", 0, 2, kMoveDown, 6, 3, 0, 2},
      {"cell-step, left into a piece", 0, 2, kMoveLeft, 5, 2, 0, 2},
      {"cell-step, up into a piece", 0, 2, kMoveUp, 4, 3, 0, 0},
      {"cell-step, right, grid blocked too", 0, 2, kMoveRight, 5, 4, 1, 0},
      {"cell-step, right, piece not reached", 0, 2, kMoveRight, 5, 6, 0, 1},
      {"cell-step, one seat: right ignores seat 1", 0, 1, kMoveRight, 5, 4, 0, 1},
      {"cell-step, one seat: up ignores seat 1", 0, 1, kMoveUp, 4, 3, 0, 1},
      {"free-move: right ignores pieces", 1, 2, kMoveRight, 5, 4, 0, 1},
      {"free-move: up ignores pieces", 1, 2, kMoveUp, 4, 3, 0, 1},
  };
  for (const Case& c : cases) {
    CSeatsFixture well;
    well.settings().ColumnWrap = 0;
    well.settings().FreeMove = c.freeMove;
    // Seat 1's piece is placed in the one-seat cases too, so it is this count, not a missing
    // piece, that keeps it out of the test.
    well.settings().Seats = c.seats;
    CPiece& piece = well.Place(0, 9, 0, 5, 3);
    well.Place(1, 9, 0, c.otherRow, c.otherColumn);
    // The tile goes into the same cell as the other piece, so both tests would fail there. The
    // expected 0 shows that the grid result wins over touching.
    if (c.gridBlocked) well.SetCell(c.otherRow, c.otherColumn, 1);
    EXPECT_EQ(piece.CanMove(c.kind, kCell), c.result) << c.name;
    EXPECT_EQ(PositionOf(piece), (Position{5, 3, 0, 0})) << c.name;
  }
}

TEST(PieceCollision, AShadowTouchesEveryActivePieceWithinFiveRows) {
  CSeatsFixture well;
  well.settings().FreeMove = 0;
  well.settings().Seats = 2;
  well.settings().ColumnWrap = 0;
  CPiece& shadow = well.shadow(0);
  PlacePiece(&shadow, 9, 0, 10, 0);
  well.Place(1, 9, 0, 14, 8);  // far to the side, four rows down
  // The trial place is row 11, three rows from row 14. A normal piece in column 0 would be nowhere
  // near column 8; for a shadow the row distance alone decides.
  EXPECT_EQ(shadow.CanMove(kMoveDown, kCell), 2);
  EXPECT_EQ(shadow.CanMove(kMoveLeft, kCell), 0);  // the wall still blocks
  EXPECT_EQ(shadow.CanMove(kMoveRight, kCell), 2);
  // Up leads to row 9, exactly five rows from 14, so the limit is inclusive. As for normal pieces,
  // touching on the way up counts as blocked.
  EXPECT_EQ(shadow.CanMove(kMoveUp, kCell), 0);
  well.piece(1).Row = 17;  // six rows from the trial place: out of reach
  EXPECT_EQ(shadow.CanMove(kMoveDown, kCell), 1);
  EXPECT_EQ(shadow.CanMove(kMoveUp, kCell), 1);
}

// ---------------------------------------------------------------------------------------------
// Turning.

TEST(PieceTurn, FreeMoveOddRotationsShiftHalfACellAndBack) {
  CSeatsFixture well;
  CPiece& piece = well.Place(0, 2, 0, 5, 3);
  const int x0 = PixelX(piece), y0 = PixelY(piece);
  EXPECT_EQ(piece.RotateMask(kRotateNext), 1);
  EXPECT_EQ(piece.Rotation, 1);
  EXPECT_EQ(PixelX(piece), x0 + kCell / 2);
  EXPECT_EQ(PixelY(piece), y0 + kCell / 2);
  EXPECT_EQ(piece.DrawOffsetX, -kCell / 2);
  EXPECT_EQ(piece.DrawOffsetY, -kCell / 2);
  // Mask is a flat 4 by 4 array in row order, so index i stands for row i / 4 and column i % 4 of
  // the shape table entry.
  for (int i = 0; i < 16; ++i)
    EXPECT_EQ(piece.Mask[i], g_shapeTable[2][ShapeEntry(1, i / 4, i % 4)]) << i;
  EXPECT_EQ(piece.RotateMask(kRotateNext), 1);
  EXPECT_EQ(piece.Rotation, 2);
  // Compares the raw fields, so the half-cell shifts must cancel exactly, leaving no remainder and
  // no other way of storing the same pixel.
  EXPECT_EQ(PositionOf(piece), (Position{5, 3, 0, 0}));
  EXPECT_EQ(piece.DrawOffsetX, 0);
  EXPECT_EQ(piece.DrawOffsetY, 0);
}

TEST(PieceTurn, PreviousRotationWrapsAndColumnBottomFollows) {
  CSeatsFixture well;
  CPiece& piece = well.Place(0, 0, 0, 5, 3);
  // ColumnBottom holds the lowest occupied mask row for a mask column, or -1 when the column is
  // empty. The lying bar fills mask row 2.
  EXPECT_EQ(piece.ColumnBottom[0], 2);
  // Stepping back from rotation 0 must give 3 and not -1. Since 3 is odd, the half-cell shift
  // applies in this direction too, to x = 70.
  piece.RotateMask(kRotatePrevious);
  EXPECT_EQ(piece.Rotation, 3);
  const int32_t expected[4] = {-1, 3, -1, -1};  // the bar stands in mask column 1
  for (int j = 0; j < 4; ++j) EXPECT_EQ(piece.ColumnBottom[j], expected[j]) << j;
  EXPECT_EQ(PixelX(piece), 3 * kCell + kCell / 2);
}

// The square takes part in the rotation count like other shapes but is exempt from the half-cell
// shift, so four turns bring it back without having moved at any step.
TEST(PieceTurn, TheSquareNeverShifts) {
  CSeatsFixture well;
  CPiece& piece = well.Place(0, 1, 0, 5, 3);
  for (int turn = 1; turn <= 4; ++turn) {
    piece.RotateMask(kRotateNext);
    EXPECT_EQ(piece.Rotation, turn % 4);
    EXPECT_EQ(PositionOf(piece), (Position{5, 3, 0, 0}));
    EXPECT_EQ(piece.DrawOffsetX, 0);
    EXPECT_EQ(piece.DrawOffsetY, 0);
  }
  // After four turns the square is at rotation 0, so this fifth turn is an odd one, the kind that
  // gives other shapes a draw offset in cell-step play.
  well.settings().FreeMove = 0;
  piece.RotateMask(kRotateNext);
  EXPECT_EQ(piece.DrawOffsetX, 0);
}

// Cell-step play keeps pieces on whole cells, so the half-cell shift must not enter the position.
// Only the drawing is displaced by -10, and the next even rotation clears it.
TEST(PieceTurn, CellStepTurnsOnlySetTheDrawOffsets) {
  CSeatsFixture well;
  well.settings().FreeMove = 0;
  CPiece& piece = well.Place(0, 4, 0, 5, 3);
  piece.RotateMask(kRotateNext);
  EXPECT_EQ(PositionOf(piece), (Position{5, 3, 0, 0}));
  EXPECT_EQ(piece.DrawOffsetX, -kCell / 2);
  EXPECT_EQ(piece.DrawOffsetY, -kCell / 2);
  piece.RotateMask(kRotateNext);
  EXPECT_EQ(piece.DrawOffsetX, 0);
  EXPECT_EQ(piece.DrawOffsetY, 0);
}

// The piece starts at x = 75. The turn takes it to 85, which has to be stored as column 4, SubX
// -15 and not as column 5, SubX 5. Turning back gives 75 again as column 3, SubX -5.
TEST(PieceTurn, TurningKeepsTheSignConventionOfTheOffsets) {
  CSeatsFixture well;
  CPiece& piece = well.Place(0, 2, 0, 5, 3, -5, 0);
  piece.AlignedX = 0;
  const int x0 = PixelX(piece);
  piece.RotateMask(kRotateNext);
  EXPECT_LT(piece.SubX, 0);
  EXPECT_EQ(PixelX(piece), x0 + kCell / 2);
  piece.RotateMask(kRotateNext);
  EXPECT_LT(piece.SubX, 0);
  EXPECT_EQ(PixelX(piece), x0);
  EXPECT_EQ(piece.SubX, -5);
}

struct TurnCase {
  const char* name;
  int freeMove, wrap;
  int type, rotation, row, column;
  int blockRow, blockColumn;  // -1: none
  int otherRow, otherColumn;  // seat 1's lone cell, -1: none
  // `noRotationBlock` is the setting that lets a turn ignore other seats' pieces; `shadow` runs
  // the case on seat 0's shadow instead of its piece.
  int noRotationBlock, shadow;
  int result;
};

// The turn test has to try the turn on the piece itself or an equal of it, so besides the result
// the test checks that mask, rotation, position, draw offset and the saved fields come back
// unchanged, after a success as well as after a failure.
TEST(PieceTurn, TurnTestWithoutWallKicks) {
  const std::vector<TurnCase> cases = {
      {"free-move, open well", 1, 0, 0, 0, 5, 3, -1, -1, -1, -1, 0, 0, 1},
      {"free-move, a tile where the bar stands up", 1, 0, 0, 0, 5, 3, 5, 4, -1, -1, 0, 0, 0},
      {"cell-step, at the right wall", 0, 0, 0, 1, 5, 8, -1, -1, -1, -1, 0, 0, 0},
      {"cell-step, at the right edge with wrap", 0, 1, 0, 1, 5, 8, -1, -1, -1, -1, 0, 0, 1},
      {"cell-step, at the left wall", 0, 0, 0, 1, 5, -1, -1, -1, -1, -1, 0, 0, 0},
      {"another seat's piece in the way", 0, 0, 0, 1, 5, 3, -1, -1, 7, 5, 0, 0, 0},
      {"another seat's piece, no rotation block", 0, 0, 0, 1, 5, 3, -1, -1, 7, 5, 1, 0, 1},
      {"a shadow is not tested against pieces", 0, 0, 0, 1, 5, 3, -1, -1, 7, 5, 0, 1, 1},
  };
  for (const TurnCase& c : cases) {
    CSeatsFixture well;
    well.settings().FreeMove = c.freeMove;
    well.settings().ColumnWrap = c.wrap;
    well.settings().Seats = 2;
    well.settings().NoRotationBlock = c.noRotationBlock;
    CPiece& piece = c.shadow ? well.shadow(0) : well.piece(0);
    PlacePiece(&piece, c.type, c.rotation, c.row, c.column);
    // Gives the piece the draw offsets that a cell-step turn to an odd rotation leaves behind.
    // They are nonzero, so the check at the end can notice a test that clears them.
    if (!c.freeMove && (c.rotation & 1)) piece.DrawOffsetX = piece.DrawOffsetY = -kCell / 2;
    if (c.blockRow >= 0) well.SetCell(c.blockRow, c.blockColumn, 1);
    if (c.otherRow >= 0) well.Place(1, 9, 0, c.otherRow, c.otherColumn);
    // Marker values: CanMove may use these fields while it works, but a caller's own saved offsets
    // and slide flag must survive the turn test.
    piece.TrialSubX = 41;
    piece.TrialSubY = 42;
    piece.Sliding = 1;
    int32_t mask[16];
    std::memcpy(mask, piece.Mask, sizeof mask);
    const Position before = PositionOf(piece);
    const int offsetX = piece.DrawOffsetX;
    EXPECT_EQ(piece.CanMove(kCanMoveTurn, 0), c.result) << c.name;
    EXPECT_EQ(piece.Rotation, c.rotation) << c.name;
    EXPECT_EQ(PositionOf(piece), before) << c.name;
    EXPECT_EQ(std::memcmp(mask, piece.Mask, sizeof mask), 0) << c.name;
    EXPECT_EQ(piece.DrawOffsetX, offsetX) << c.name;
    EXPECT_EQ(piece.TrialSubX, 41) << c.name;
    EXPECT_EQ(piece.TrialSubY, 42) << c.name;
    EXPECT_EQ(piece.Sliding, 1) << c.name;
  }
}

// Runs the nine combinations of negative, zero and positive offsets, because the half-cell shift
// can carry an offset over a cell boundary on either axis and the way back has to restore both row
// or column and sign.
TEST(PieceTurn, TurnTestFromBetweenPositionsRestoresThem) {
  for (int subX : {-7, 0, 7})
    for (int subY : {-7, 0, 7}) {
      CSeatsFixture well;
      CPiece& piece = well.Place(0, 5, 0, 6, 3, subX, subY);
      // Cleared for the zero offsets as well, so those cases start unaligned with offset 0.
      piece.AlignedX = piece.AlignedY = 0;
      const Position before = PositionOf(piece);
      EXPECT_EQ(piece.CanMove(kCanMoveTurn, 0), 1) << subX << " " << subY;
      EXPECT_EQ(PositionOf(piece), before) << subX << " " << subY;
    }
}

// ---------------------------------------------------------------------------------------------
// Piece against piece.

TEST(PieceCollision, IsApartWithAndWithoutWrap) {
  // Two boxes of 20 pixels overlap when they are less than 20 apart on both axes; edges that just
  // meet are apart, so 60 against 79 overlaps and 60 against 80 does not. With wrap the shorter
  // way round counts: 190 to 9 is 19 pixels and overlaps, 190 to 10 is 20 and does not.
  struct Case {
    int x1, y1, x2, y2, wrap, apart;
  };
  // W = 10 columns x 20 pixels = 200.
  const std::vector<Case> cases = {
      {60, 100, 79, 100, 0, 0}, {60, 100, 80, 100, 0, 1}, {60, 100, 60, 119, 0, 0},
      {60, 100, 60, 120, 0, 1}, {185, 0, 0, 0, 0, 1},     {185, 0, 0, 0, 1, 0},
      {0, 0, 185, 0, 1, 0},     {190, 0, 10, 0, 1, 1},    {190, 0, 9, 0, 1, 0},
      {185, 0, 0, 25, 1, 1},    {180, 0, 0, 0, 1, 1},
  };
  for (const Case& c : cases) {
    CSeatsFixture well;
    well.settings().ColumnWrap = c.wrap;
    EXPECT_EQ(well.piece(0).IsApart(c.x1, c.y1, c.x2, c.y2, kCell), c.apart)
        << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2 << " wrap " << c.wrap;
  }
}

struct OverlapCase {
  const char* name;
  int typeA, rowA, columnA, subXA, subYA;
  int typeB, rowB, columnB, subXB, subYB;
  // `mode` chooses what is compared: 0 the occupied cells, 1 the cells but only against a piece
  // that lies lower, 8 the whole mask box.
  int mode, wrap;
  int apart;
  int push;  // expected PushDirection when touching
};

// Piece a stands at x = 60, y = 100 in most rows. With SubX 5 the other is at x = 45 and the push
// is 3; with SubX -5 it is at x = 75 and the push is 4. The edge-cell case works because a type 8
// cell counts from x = 50, which overlaps a neighbour covering 40 to 59. Note that the result is 1
// for apart and 0 for touching.
TEST(PieceCollision, OverlapsPieceModes) {
  const std::vector<OverlapCase> cases = {
      {"side by side", 9, 5, 3, 0, 0, 9, 5, 4, 0, 0, 0, 0, 1, 0},
      {"half over the other, other to the left", 9, 5, 3, 0, 0, 9, 5, 3, 5, 0, 0, 0, 0, 3},
      {"half over the other, other to the right", 9, 5, 3, 0, 0, 9, 5, 3, -5, 0, 0, 0, 0, 4},
      {"mode 1 ignores a piece above", 9, 5, 3, 0, 0, 9, 5, 3, 0, 5, 1, 0, 1, 0},
      {"mode 1 ignores a piece level with it", 9, 5, 3, 0, 0, 9, 5, 3, 5, 0, 1, 0, 1, 0},
      {"mode 0 sees the piece above", 9, 5, 3, 0, 0, 9, 5, 3, 0, 5, 0, 0, 0, 3},
      {"mode 1 sees a piece below", 9, 5, 3, 0, 0, 9, 6, 3, 0, 5, 1, 0, 0, 3},
      {"mode 8 uses the whole box", 9, 5, 3, 0, 0, 9, 5, 6, 0, 0, 8, 0, 0, 3},
      {"mode 0 only the cells", 9, 5, 3, 0, 0, 9, 5, 6, 0, 0, 0, 0, 1, 0},
      {"an edge cell is half a cell further left", 8, 5, 3, 0, 0, 9, 5, 2, 0, 0, 0, 0, 0, 3},
      {"without edge flags it is apart", 9, 5, 3, 0, 0, 9, 5, 2, 0, 0, 0, 0, 1, 0},
      {"across the wrap edge", 9, 5, 0, 5, 0, 9, 5, 0, 0, 0, 0, 1, 0, 3},
      {"across the wrap edge, wrap off", 9, 5, 0, 5, 0, 9, 5, 0, 0, 0, 0, 0, 1, 0},
      {"last and first column, wrap", 9, 5, 9, -5, 0, 9, 5, 0, 0, 0, 0, 1, 0, 3},
  };
  for (const OverlapCase& c : cases) {
    CSeatsFixture well;
    well.settings().ColumnWrap = c.wrap;
    CPiece& a = well.Place(0, c.typeA, 0, c.rowA, c.columnA, c.subXA, c.subYA);
    CPiece& b = well.Place(1, c.typeB, 0, c.rowB, c.columnB, c.subXB, c.subYB);
    EXPECT_EQ(a.OverlapsPiece(&b, c.mode), c.apart) << c.name;
    // PushDirection has a meaning only after a touching result, so the `push` of 0 in the apart
    // cases is a filler and is not compared.
    if (!c.apart) {
      EXPECT_EQ(a.PushDirection, c.push) << c.name;
      EXPECT_EQ(a.OverlapCells[0], 0) << c.name;
    }
  }
}

TEST(PieceCollision, OverlapsPieceShortCuts) {
  CSeatsFixture well;
  CPiece& a = well.Place(0, 9, 0, 5, 3);
  CPiece& b = well.Place(1, 9, 0, 5, 3);
  // Both pieces start in the same cell and touch. This gives the later results their meaning:
  // switching Active off is the only change before the next call.
  EXPECT_EQ(a.OverlapsPiece(&b, 0), 0);
  b.Active = 0;
  EXPECT_EQ(a.OverlapsPiece(&b, 0), 1);  // an inactive piece is never touched
  b.Active = 1;
  b.Row = 11;
  EXPECT_EQ(a.OverlapsPiece(&b, 8), 1);  // more than five rows apart
  // Exactly five rows from row 5, the last distance at which the shadow rule still applies. The
  // shadow is three columns away from b, so its cells do not touch.
  b.Row = 10;
  CPiece& shadow = well.shadow(0);
  PlacePiece(&shadow, 9, 0, 5, 0);
  EXPECT_EQ(shadow.OverlapsPiece(&b, 0), 0);  // a shadow touches anything within five rows
  // A null piece counts as apart, so a caller may pass a seat without a piece.
  EXPECT_EQ(a.OverlapsPiece(nullptr, 0), 1);
}

TEST(PieceCollision, OverlapsAnyPieceRecordsTheBlocker) {
  CSeatsFixture well;
  well.settings().Seats = 3;
  well.settings().ColumnWrap = 0;
  CPiece& a = well.Place(0, 9, 0, 5, 3);
  well.Place(1, 9, 0, 5, 6);
  CPiece& c = well.Place(2, 9, 0, 5, 4);
  well.Place(3, 9, 0, 5, 3);  // seat 3 is not in the match
  // The direction -1 tests the piece where it stands. Seat 3's piece lies in the very same cell,
  // so a loop that ignored the seat count would return 0 here.
  EXPECT_EQ(a.OverlapsAnyPiece(-1, 0), 1);
  // Cleared first, so that the check below proves the next call itself wrote the blocker.
  a.Blocker = nullptr;
  // One cell right is column 4, where seat 2's piece stands. Seat 1's piece at column 6 is tested
  // too but must not be recorded.
  EXPECT_EQ(a.OverlapsAnyPiece(kMoveRight, kCell), 0);
  EXPECT_EQ(a.Blocker, &c);
  EXPECT_EQ(PositionOf(a), (Position{5, 3, 0, 0}));
  EXPECT_EQ(a.OverlapsAnyPiece(kMoveLeft, kCell), 1);
  well.settings().Seats = 1;
  EXPECT_EQ(a.OverlapsAnyPiece(kMoveRight, kCell), 1);
}

// Move takes anything above a cell as one cell, so a longer distance has to be walked in steps of
// at most 20 pixels, with the piece put back afterwards whatever the result. 0 means the other
// piece is still touched.
TEST(PieceCollision, ResolveOverlapMovesInCellStepsAndBack) {
  CSeatsFixture well;
  CPiece& a = well.Place(0, 9, 0, 5, 3, 0, 7);
  a.AlignedY = 0;
  CPiece& b = well.Place(1, 9, 0, 7, 3);
  const Position before = PositionOf(a);
  // a's y is 87, b's 140: 45 pixels down (20, 20, 5) reaches it, 33 does not.
  EXPECT_EQ(a.ResolveOverlap(&b, kMoveDown, 45), 0);
  EXPECT_EQ(PositionOf(a), before);
  // 87 + 33 = 120, and the cell's lower edge at 140 just meets b's upper edge, which counts as
  // apart. The longer distance gives 132 and overlaps by 12 pixels.
  EXPECT_EQ(a.ResolveOverlap(&b, kMoveDown, 33), 1);
  EXPECT_EQ(PositionOf(a), before);
  EXPECT_EQ(a.ResolveOverlap(&b, 5, 45), 0);  // any other kind
  EXPECT_EQ(a.ResolveOverlap(&b, kMoveUp, 20), 1);
  EXPECT_EQ(PositionOf(a), before);
}

// ---------------------------------------------------------------------------------------------
// IsOutsideBoard and DropDistance.

TEST(PieceCollision, IsOutsideBoard) {
  struct Case {
    const char* name;
    int type, column, subX;
    int outside;
  };
  const std::vector<Case> cases = {
      {"in the last column", 9, 9, 0, 0},
      {"half left of column 0", 9, 0, 5, 1},
      {"half right of the last column", 9, 9, -5, 1},
      {"three cells ending in the last column", 7, 7, 0, 0},
      {"three cells split across the wrap", 7, 8, 0, 1},
      {"the square split across the wrap", 1, 8, 0, 1},
      {"the square wholly past the wrap", 1, 9, 0, 0},
  };
  for (const Case& c : cases) {
    CSeatsFixture well;
    CPiece& piece = well.Place(0, c.type, 0, 5, c.column, c.subX, 0);
    EXPECT_EQ(piece.IsOutsideBoard(), c.outside) << c.name;
    // The same place is asked again with the piece switched off: an inactive piece is not outside,
    // wherever it stands.
    piece.Active = 0;
    EXPECT_EQ(piece.IsOutsideBoard(), 0) << c.name;
  }
}

TEST(PieceCollision, DropDistance) {
  CSeatsFixture well;
  well.settings().ColumnWrap = 0;
  CPiece& bar = well.Place(0, 0, 0, 17, 3);  // the bar's cells lie in mask row 2: grid row 19
  // The downward result counts from the mask's top row and not from the piece's cells: 2 for the
  // mask row of the bar plus 0 cells of fall. A caller that wants the fall alone has to take the
  // mask row off.
  EXPECT_EQ(bar.DropDistance(kMoveDown), 2);
  // Also puts the bar between two columns, so that the check two lines on shows the probing leaves
  // both the row and the sideways offset as they were.
  bar.SetCell(10, 3, 5, 0);
  EXPECT_EQ(bar.DropDistance(kMoveDown), 9);  // lowest mask row 2 plus seven cells
  EXPECT_EQ(PositionOf(bar), (Position{10, 3, 5, 0}));
  // The bar lies in grid row 12 and covers columns 3 to 6, so the tile in column 5 stops it in row
  // 14: 2 for the mask row plus 2 cells of fall.
  well.SetCell(15, 5, 1);
  bar.SubX = 0;
  EXPECT_EQ(bar.DropDistance(kMoveDown), 4);

  CPiece& cell = well.Place(1, 9, 0, 5, 2);
  // Sideways the result is the plain number of free cells: columns 3 to 9 on the right and 0 to 1
  // on the left. With a tile at column 6 only 3 to 5 remain.
  EXPECT_EQ(cell.DropDistance(kMoveRight), 7);
  EXPECT_EQ(cell.DropDistance(kMoveLeft), 2);
  well.SetCell(5, 6, 1);
  EXPECT_EQ(cell.DropDistance(kMoveRight), 3);
  // Upwards the result is 1 and not a count, although rows 0 to 4 above the cell are free.
  EXPECT_EQ(cell.DropDistance(kMoveUp), 1);
  well.settings().ColumnWrap = 1;
  // The tile has to go before the wrap case, or it would end the run after 3 cells and the limit
  // would not be reached.
  well.SetCell(5, 6, 0);
  EXPECT_EQ(cell.DropDistance(kMoveRight), 30);  // a wrapping row never ends: at most 30
  EXPECT_EQ(PositionOf(cell), (Position{5, 2, 0, 0}));
}
