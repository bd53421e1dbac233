// The computer player on small headless wells: the placement values of the search, the grid left
// as it was, the target choice between seats, reachability, the look-ahead, the full and simple
// steering, the pushes between pieces (every loop ends, also in a narrow well with wrap) and the
// step display's keys. 20-pixel cells; the wells are cleared by the fixture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <vector>

#include "BlocksTestSupport.h"
#include "DebugSwitch.h"
#include "GameFlow.h"
#include "HostDisplay.h"
#include "HostInput.h"
#include "Input.h"
#include "PieceSearch.h"
#include "SeatsFixture.h"

namespace {

constexpr int kCell = 20;
constexpr int kBar = 0, kSquare = 1, kTee = 2, kS = 3, kHookRight = 5;

// The options of a well: wrap, free-move play, the seats in play.
void SetRules(CSeatsFixture& well, int wrap, int freeMove = 1, int seats = 1) {
  well.settings().ColumnWrap = wrap;
  well.settings().FreeMove = freeMove;
  well.settings().Seats = seats;
}

void MakeComputer(CSeatsFixture& well, int seat) { well.controls(seat).computerControlled = 1; }

// The well columns a computer seat's target takes: its index with its target mask.
std::set<int> TargetColumns(CSeatsFixture& well, const CPiece& piece) {
  std::set<int> columns;
  for (int m = 0; m < 4; ++m)
    if (piece.TargetMaskBottom[m] >= 0)
      columns.insert((piece.TargetColumn + m) % well.playfield().Columns);
  return columns;
}

std::vector<int32_t> GridSnapshot(CSeatsFixture& well) {
  const int32_t* grid = well.playfield().Grid;
  return std::vector<int32_t>(grid, grid + kGridCells);
}

int PixelX(const CPiece& piece) {
  if (piece.SubX > 0) return (piece.Column - 1) * kCell + piece.SubX;
  if (piece.SubX < 0) return (piece.Column + 1) * kCell + piece.SubX;
  return piece.Column * kCell;
}
int PixelY(const CPiece& piece) {
  if (piece.SubY > 0) return (piece.Row - 1) * kCell + piece.SubY;
  if (piece.SubY < 0) return (piece.Row + 1) * kCell + piece.SubY;
  return piece.Row * kCell;
}

// ---------------------------------------------------------------------------------------------
// The placement values.

TEST(PieceSearch, TheFlatBarOnAnEmptyWell) {
  // 28 x 14: 300 for four resting cells, 5 x 27 for the top row, the sides' contacts (a side
  // with four counts 10: the wall and three own cells).
  struct Case {
    const char* name;
    int wrap, index, score;
  };
  const Case cases[] = {
      {"against the left wall", 0, 0, 300 + 135 + 3 + 10},
      {"one column in", 0, 1, 300 + 135 + 3 + 3},
      {"in the middle", 0, 6, 441},
      {"against the right wall", 0, 10, 300 + 135 + 10 + 3},
      {"through the right wall: not tried", 0, 11, 0},
      {"the last index is column -1: not tried", 0, 13, 0},
      {"wrap: column 0", 1, 0, 441},
      {"wrap: across the edge", 1, 12, 441},
      {"wrap: the last index", 1, 13, 441},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CSeatsFixture well(28, 14);
    SetRules(well, c.wrap);
    CPiece& piece = well.Place(0, kBar, 0, 0, 5);
    ASSERT_EQ(piece.SearchPlacement(0, -1), 1);
    EXPECT_EQ(piece.CandidateScore[0][c.index], c.score);
    // The lower column index wins a tie: the target is index 0 either way.
    EXPECT_EQ(piece.TargetColumn, 0);
    EXPECT_EQ(piece.TargetRotation, 0);
    EXPECT_EQ(piece.SearchColumn, 0);
    EXPECT_EQ(piece.BestFloorContacts[0], 4);
    EXPECT_EQ(piece.BestTopRow[0], 27);
    EXPECT_EQ(piece.StrictCells, 0);
    EXPECT_EQ(piece.TargetChosen, 0);  // a human seat's search chooses nothing
  }
}

TEST(PieceSearch, RestingCellsRowsAndHoles) {
  // A 4-column well without wrap; the piece is tried where it stands (window 0), so one
  // candidate is scored at index 0.
  struct Cell {
    int row, column;
  };
  struct Case {
    const char* name;
    int type, row;
    std::vector<Cell> tiles;
    int score, recordedContacts, rows;
  };
  const Case cases[] = {
      // The s on three resting cells completes rows 25 and 26: base 300, recorded as four; top
      // row 25; 2 rows 210; both sides 4 (10 each); column 1 is hollow under it (-30).
      {"three resting cells and two rows",
       kS,
       24,
       {{27, 0}, {26, 2}, {26, 3}, {25, 0}, {25, 3}},
       300 + 125 + 210 + 10 + 10 - 30,
       4,
       2},
      // The same without tile (25, 3): one row, base 80, three right contacts.
      {"three resting cells and one row",
       kS,
       24,
       {{27, 0}, {26, 2}, {26, 3}, {25, 0}},
       80 + 125 + 5 + 3 + 10 - 30,
       3,
       1},
      // The bar fills row 26 over a hole in column 1: only the leftmost column of the mask row
      // is looked at, and column 0 is solid. (Tile (24, 1) keeps the upright bar out.)
      {"a hole beside the examined column",
       kBar,
       24,
       {{27, 0}, {27, 2}, {27, 3}, {24, 1}},
       80 + 130 + 5 + 10 + 10,
       3,
       1},
      {"a hole under the examined column", kBar, 24, {{27, 1}, {27, 2}, {27, 3}, {24, 1}},
       80 + 130 + 5 + 10 + 10 - 30, 3, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CSeatsFixture well(28, 4);
    SetRules(well, 0);
    for (const Cell& tile : c.tiles) well.SetCell(tile.row, tile.column, 1);
    CPiece& piece = well.Place(0, c.type, 0, c.row, 0);
    ASSERT_EQ(piece.SearchPlacement(0, 0), 1);
    EXPECT_EQ(piece.CandidateScore[0][0], c.score);
    EXPECT_EQ(piece.BestScore[0], c.score);
    EXPECT_EQ(piece.BestFloorContacts[0], c.recordedContacts);
    EXPECT_EQ(piece.BestRows[0], c.rows);
  }
}

TEST(PieceSearch, TheLastIndexReachesTheFirstColumnWithoutWrap) {
  // Rows 24 to 27 are full but for column 0: the upright bar (its mask column 0 is empty) fits
  // there only from box column -1, which is index 13. 300 + 5 x 24 + 300 (four rows) + 10 + 10.
  CSeatsFixture well(28, 14);
  SetRules(well, 0);
  for (int row = 24; row < 28; ++row)
    for (int column = 1; column < 14; ++column) well.SetCell(row, column, 1);
  CPiece& piece = well.Place(0, kBar, 0, 0, 5);
  ASSERT_EQ(piece.SearchPlacement(0, -1), 1);
  EXPECT_EQ(piece.TargetColumn, 13);
  EXPECT_EQ(piece.TargetRotation, 1);
  EXPECT_EQ(piece.CandidateScore[1][13], 740);
  EXPECT_EQ(piece.BestRows[13], 4);
  EXPECT_EQ(SearchIndexColumn(&well.playfield(), 13), -1);
}

TEST(PieceSearch, NoCandidateAboveZeroKeepsTheTarget) {
  struct Case {
    const char* name;
    int full;
  };
  for (const Case c : {Case{"every candidate overlaps the stack", 1},
                       Case{"every candidate stops on another seat's piece high above", 0}}) {
    SCOPED_TRACE(c.name);
    CSeatsFixture well(28, 4);
    SetRules(well, 0, /*freeMove=*/0, /*seats=*/2);
    CPiece& piece = well.Place(0, kSquare, 0, c.full ? 10 : -14, 1);
    if (c.full) {
      for (int row = 0; row < 28; ++row) well.FillRow(row, 1);
    } else {
      // A flat bar across the whole well four rows below the square: in cell-step play a drop
      // that would touch it ends at once, far above the well (top row -12: 20 - 60 + sides - 30).
      well.Place(1, kBar, 0, -12, 0);
    }
    piece.TargetColumn = 2;
    piece.TargetRotation = 3;
    ASSERT_EQ(piece.SearchPlacement(0, -1), 1);
    EXPECT_EQ(piece.TargetColumn, 2);
    EXPECT_EQ(piece.TargetRotation, 3);
    EXPECT_EQ(piece.SearchColumn, 2);
    for (int n = 0; n < 4; ++n) EXPECT_LE(piece.CandidateScore[0][n], 0) << n;
  }
}

TEST(PieceSearch, LeavesTheGridAsItFoundIt) {
  for (int wrap : {0, 1}) {
    CSeatsFixture well(28, 14);
    SetRules(well, wrap);
    SeedGameRandom(77);
    // A ragged stack with a few negative cells, which block the search but are not tiles.
    for (int row = 12; row < 28; ++row)
      for (int column = 0; column < 14; ++column) {
        const int draw = GameRandom() % 10;
        if (draw < 5 + (row - 12) / 4) well.SetCell(row, column, draw == 0 ? -1 : 1 + draw);
      }
    for (int column = 0; column < 14; ++column) well.SetCell(27, column, column == 0 ? 0 : 3);
    const std::vector<int32_t> before = GridSnapshot(well);
    for (int type = 0; type < 7; ++type) {
      for (int column : {-1, 0, 6, 12}) {
        SCOPED_TRACE(testing::Message() << "wrap " << wrap << " type " << type << " column "
                                        << column);
        CPiece& piece = well.Place(0, type, 1, -3, column);
        ASSERT_EQ(piece.SearchPlacement(0, -1), 1);
        EXPECT_TRUE(GridSnapshot(well) == before);
        EXPECT_EQ(piece.StrictCells, 0);
        EXPECT_EQ(piece.Column, column);  // the trials moved a copy
        EXPECT_EQ(piece.Row, -3);
      }
    }
  }
}

TEST(PieceSearch, AWindowTriesOnlyNearbyColumnsAndTheLastIndex) {
  for (int wrap : {0, 1}) {
    SCOPED_TRACE(wrap);
    CSeatsFixture well(28, 14);
    SetRules(well, wrap);
    CPiece& piece = well.Place(0, kSquare, 0, 0, 0);
    ASSERT_EQ(piece.SearchPlacement(0, 2), 1);
    for (int n = 0; n < 14; ++n) {
      // Columns 12, 13, 0, 1, 2 are within two of column 0 around the well; without wrap index
      // 12 would put the square through the right wall, and the last index is column -1.
      const int tried = n <= 2 || n == 13 || (wrap && n == 12);
      EXPECT_EQ(piece.BestScore[n] > 0, tried) << n;
    }
  }
}

TEST(PieceSearch, WellsWiderThanTheTables) {
  // The tables hold 60 columns: a wider well is searched in its first 60 columns, and nothing
  // outside the tables is read or written (the sanitizers watch).
  for (int columns : {42, 60, 61, 100}) {
    for (int wrap : {0, 1}) {
      SCOPED_TRACE(testing::Message() << columns << " columns, wrap " << wrap);
      CSeatsFixture well(28, columns);
      SetRules(well, wrap, 1, 2);
      MakeComputer(well, 0);
      MakeComputer(well, 1);
      well.Place(1, kTee, 0, 0, columns - 3);
      CPiece& piece = well.Place(0, kTee, 0, 0, columns - 2);
      ASSERT_EQ(piece.SearchPlacement(0, -1), 1);
      EXPECT_EQ(piece.TargetChosen, 1);
      EXPECT_GE(piece.TargetColumn, 0);
      EXPECT_LT(piece.TargetColumn, std::min(columns, kSearchColumns));
      EXPECT_EQ(piece.ChooseCpuTarget(-1, -1), 1);
      EXPECT_EQ(piece.ChooseCpuTarget(0, 1000), 1);
      piece.LookAhead();
      well.piece(1).LookAhead();
      EXPECT_EQ(piece.SteerCpu(0), 1);
      EXPECT_EQ(piece.SteerCpu(1), 1);
    }
  }
  CSeatsFixture well(28, 42);
  SetRules(well, 0);
  EXPECT_EQ(SearchIndexColumn(&well.playfield(), 41), -1);
  well.playfield().Columns = 100;
  EXPECT_EQ(SearchIndexColumn(&well.playfield(), 59), 59);  // no stand-in beyond the tables
  EXPECT_EQ(SearchColumnCount(&well.playfield()), kSearchColumns);
}

TEST(PieceSearch, AnInactivePieceIsLeftAlone) {
  CSeatsFixture well(28, 14);
  CPiece& piece = well.piece(0);
  piece.TargetColumn = 5;
  piece.BestScore[3] = 99;
  EXPECT_EQ(piece.SearchPlacement(0, -1), 0);
  EXPECT_EQ(piece.ChooseCpuTarget(-1, -1), 0);
  EXPECT_EQ(piece.TargetColumn, 5);
  EXPECT_EQ(piece.BestScore[3], 99);
}

TEST(PieceSearch, RotationsTriedPerType) {
  // bar, square, tee, s, z, l, j
  const int expected[7] = {2, 1, 4, 2, 2, 4, 4};
  for (int type = 0; type < 7; ++type) EXPECT_EQ(SearchRotationCount(type), expected[type]);
}

// ---------------------------------------------------------------------------------------------
// The target choice between seats.

TEST(PieceTargets, TwoComputerSeatsNeverShareAColumn) {
  for (int wrap : {0, 1}) {
    for (int type : {kBar, kSquare, kTee, kHookRight}) {
      SCOPED_TRACE(testing::Message() << "wrap " << wrap << " type " << type);
      CSeatsFixture well(28, 14);
      SetRules(well, wrap, 1, 3);
      for (int seat = 0; seat < 3; ++seat) MakeComputer(well, seat);
      std::set<int> taken;
      for (int seat = 0; seat < 3; ++seat) {
        CPiece& piece = well.Place(seat, type, 0, -3, 1 + 3 * seat);
        ASSERT_EQ(piece.SearchPlacement(0, -1), 1);
        ASSERT_EQ(piece.TargetChosen, 1);
        for (int column : TargetColumns(well, piece)) {
          EXPECT_EQ(taken.count(column), 0u) << "seat " << seat << " column " << column;
          taken.insert(column);
        }
      }
    }
  }
}

TEST(PieceTargets, HumanColumnsAreSkippedUnlessThreeRowsOrMoreGo) {
  // Column 0 is the only gap in the bottom `rows` rows; a human seat's square stands over
  // columns 0 and 1. The computer's bar takes the gap only for three rows or more.
  struct Case {
    int rows;
    int takesTheGap;
  };
  for (const Case c : {Case{2, 0}, Case{3, 1}, Case{4, 1}}) {
    SCOPED_TRACE(c.rows);
    CSeatsFixture well(28, 14);
    SetRules(well, 0, 1, 2);
    MakeComputer(well, 1);
    for (int row = 28 - c.rows; row < 28; ++row)
      for (int column = 1; column < 14; ++column) well.SetCell(row, column, 1);
    well.Place(0, kSquare, 0, -3, -1);
    CPiece& piece = well.Place(1, kBar, 0, -3, 6);
    ASSERT_EQ(piece.SearchPlacement(0, -1), 1);
    EXPECT_EQ(piece.SearchColumn, 13);  // the search itself prefers the gap
    EXPECT_EQ(piece.TargetColumn == 13, c.takesTheGap);
    const std::set<int> columns = TargetColumns(well, piece);
    if (!c.takesTheGap) {
      EXPECT_EQ(columns.count(0), 0u);
      EXPECT_EQ(columns.count(1), 0u);
    }
    // A target that makes rows drops at once; any other waits 3 to 10 rows.
    if (c.takesTheGap) {
      EXPECT_EQ(piece.DropDelayRows, 0);
    }
  }
}

TEST(PieceTargets, ChoosingSetsTheSteeringUp) {
  std::set<int> delays;
  CSeatsFixture well(28, 14);
  SetRules(well, 1);
  MakeComputer(well, 0);
  for (uint32_t seed = 1; seed < 60; ++seed) {
    SeedGameRandom(seed);
    CPiece& piece = well.Place(0, kTee, 0, -3, 4);
    piece.SteerFlags = piece.SteerState = piece.ReverseOnce = 0;
    ASSERT_EQ(piece.SearchPlacement(0, -1), 1);
    EXPECT_EQ(piece.TargetChosen, 1);
    EXPECT_EQ(piece.SteerState, 6);
    EXPECT_EQ(piece.SteerFlags, 8);
    EXPECT_EQ(piece.ReverseOnce, 1);
    for (int m = 0; m < 4; ++m) {
      int bottom = -1;
      for (int i = 0; i < 4; ++i)
        if (g_shapeTable[kTee][ShapeEntry(piece.TargetRotation, i, m)]) bottom = i;
      EXPECT_EQ(piece.TargetMaskBottom[m], bottom);
    }
    delays.insert(piece.DropDelayRows);
  }
  EXPECT_EQ(*delays.begin(), 3);
  EXPECT_EQ(*delays.rbegin(), 10);
}

TEST(PieceTargets, NothingPassingFallsBackToColumnZero) {
  CSeatsFixture well(28, 14);
  SetRules(well, 1);
  MakeComputer(well, 0);
  CPiece& piece = well.Place(0, kTee, 0, 5, 4);
  piece.ResetSearchTables();
  piece.BestRotation[0] = 2;
  piece.TargetColumn = 7;
  ASSERT_EQ(piece.ChooseCpuTarget(-1, -1), 1);
  EXPECT_EQ(piece.TargetColumn, 0);
  EXPECT_EQ(piece.TargetRotation, 2);
}

TEST(PieceTargets, ReachabilityCountsTwoRowsPerColumnAndThreePerTurn) {
  // The square at column 5, row 0 (cells in columns 6 and 7, rows 1 and 2) in a 14-column well.
  struct Case {
    const char* name;
    int tileRow, tileColumn;
    int index, rotation;
    int reachable;
  };
  const Case cases[] = {
      {"an empty way", -1, -1, 8, 0, 1},
      // After one step right and two rows down the square stands over columns 7 and 8, rows 3
      // and 4; a tile at (3, 8) stops the way there.
      {"two columns away: the second step is tested", 3, 8, 7, 0, 0},
      {"one column away: the place reached is not tested", 3, 8, 6, 0, 1},
      {"the left way", 3, 5, 3, 0, 0},
      {"a turn costs three rows", 4, 6, 5, 1, 0},
      {"a turn with room", 6, 6, 5, 1, 1},
      {"overlapping where it stands", 1, 6, 5, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CSeatsFixture well(28, 14);
    SetRules(well, 0);
    if (c.tileRow >= 0) well.SetCell(c.tileRow, c.tileColumn, 1);
    CPiece& piece = well.Place(0, kSquare, 0, 0, 5);
    EXPECT_EQ(piece.TryPush(c.index, c.rotation), c.reachable);
    EXPECT_EQ(piece.Row, 0);
    EXPECT_EQ(piece.Column, 5);
  }
}

TEST(PieceTargets, LookAheadWithdrawsTargetsThePieceLiesUnder) {
  // Seat 1, a computer, means to fill column 4 (an upright bar, target mask column 1, lowest
  // row 3) from row 0. Seat 0 lies in column 4 lower or higher than that.
  struct Case {
    const char* name;
    int humanRow, humanEnabled, computerTargetFar;
    int withdrawn;
  };
  const Case cases[] = {
      {"a human piece lower in the column", 5, 1, 0, 1},
      {"a human piece higher in the column", -4, 1, 0, 0},
      {"a disabled seat", 5, 0, 0, 0},
      {"another column", 5, 1, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CSeatsFixture well(28, 14);
    SetRules(well, 0, 1, 2);
    MakeComputer(well, 1);
    well.controls(0).enabled = c.humanEnabled;
    well.Place(0, kSquare, 0, c.humanRow, 3);  // cells in columns 4 and 5
    CPiece& other = well.Place(1, kBar, 0, 0, 8);
    other.TargetColumn = c.computerTargetFar ? 9 : 3;
    for (int m = 0; m < 4; ++m) other.TargetMaskBottom[m] = m == 1 ? 3 : -1;
    other.TargetChosen = 1;
    EXPECT_EQ(well.piece(0).LookAhead(), 1);
    EXPECT_EQ(other.TargetChosen, c.withdrawn ? 0 : 1);
  }
}

// ---------------------------------------------------------------------------------------------
// The steering.

TEST(PieceSteering, TheWayToAColumn) {
  struct Case {
    const char* name;
    int wrap, from, to;
    int way, distance;
  };
  const Case cases[] = {
      {"no wrap: straight right, not through the wall", 0, 1, 12, kMoveRight, 11},
      {"no wrap: half the well either way goes right", 0, 5, 12, kMoveRight, 7},
      {"no wrap: left", 0, 9, 2, kMoveLeft, 7},
      {"no wrap: from column -1", 0, -1, 3, kMoveRight, 4},
      {"no wrap: to column -1", 0, 2, -1, kMoveLeft, 3},
      {"wrap: around the edge", 1, 1, 12, kMoveLeft, 3},
      {"wrap: a tie goes left", 1, 5, 12, kMoveLeft, 7},
      {"wrap: around the other edge", 1, 12, 1, kMoveRight, 3},
      {"the same column", 1, 4, 4, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CSeatsFixture well(28, 14);
    SetRules(well, c.wrap);
    int distance = -1;
    EXPECT_EQ(WayToColumn(&well.playfield(), c.from, c.to, &distance), c.way);
    EXPECT_EQ(distance, c.distance);
  }
}

// A computer seat's piece with a target and no other seat in play.
CPiece& SteeredPiece(CSeatsFixture& well, int type, int rotation, int row, int column,
                     int targetColumn, int targetRotation) {
  MakeComputer(well, 0);
  CPiece& piece = well.Place(0, type, rotation, row, column);
  piece.SpawnRow = -3;
  piece.TargetColumn = targetColumn;
  piece.TargetRotation = targetRotation;
  piece.TargetChosen = 1;
  piece.SteerState = 6;
  piece.SteerFlags = 8;
  piece.ReverseOnce = 1;
  piece.DropDelayRows = 3;
  return piece;
}

TEST(PieceSteering, FullSteeringHeadsForTheTargetAndDrops) {
  struct Case {
    const char* name;
    int wrap, type, rotation, row, column, target, targetRotation, shadow;
    int left, right, up, down;
  };
  const Case cases[] = {
      {"no wrap: right, the direct way", 0, kTee, 0, 5, 1, 12, 0, 0, 0, 1, 0, 0},
      {"wrap: left, around the edge", 1, kTee, 0, 5, 1, 12, 0, 0, 1, 0, 0, 0},
      {"a turn to make", 1, kTee, 0, 5, 4, 4, 2, 0, 0, 0, 1, 0},
      {"aligned, still within the drop delay", 0, kTee, 0, 0, 4, 4, 0, 0, 0, 0, 0, 0},
      {"aligned, past the drop delay", 0, kTee, 0, 1, 4, 4, 0, 0, 0, 0, 0, 1},
      {"a secondary piece drops at once", 0, kTee, 0, -3, 4, 4, 0, 1, 0, 0, 0, 1},
      // Without wrap index 13 is column -1: a piece standing there is aligned.
      {"aligned at column -1", 0, kBar, 1, 5, -1, 13, 1, 0, 0, 0, 0, 1},
      {"index 12 is column 12", 0, kBar, 1, 5, -1, 12, 1, 0, 0, 1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CSeatsFixture well(28, 14);
    SetRules(well, c.wrap);
    CPiece& piece =
        SteeredPiece(well, c.type, c.rotation, c.row, c.column, c.target, c.targetRotation);
    piece.IsShadow = c.shadow;
    EXPECT_EQ(piece.SteerCpu(0), 1);
    const CControlBindings& out = well.controls(0);
    EXPECT_EQ(out.left, c.left);
    EXPECT_EQ(out.right, c.right);
    EXPECT_EQ(out.up, c.up);
    EXPECT_EQ(out.down, c.down);
    EXPECT_EQ(piece.TargetColumn, c.target);  // no new choice
  }
}

TEST(PieceSteering, SecondaryPiecesHoldTheDrop) {
  struct Case {
    int secondaryActive, holdDrop, secondaryMode;
    int down;
  };
  for (const Case c : {Case{1, 1, 0, 0}, Case{1, 1, 1, 1}, Case{0, 1, 0, 1}, Case{1, 0, 0, 1}}) {
    for (int simple : {0, 1}) {
      SCOPED_TRACE(testing::Message() << c.secondaryActive << c.holdDrop << c.secondaryMode
                                      << " simple " << simple);
      CSeatsFixture well(28, 14);
      SetRules(well, 0);
      CPiece& piece = SteeredPiece(well, kTee, 0, 8, 4, 4, 0);
      piece.SecondaryActive = c.secondaryActive;
      piece.HoldDrop = c.holdDrop;
      piece.SecondaryMode = c.secondaryMode;
      piece.SteerCpu(simple);
      EXPECT_EQ(well.controls(0).down, c.down);
    }
  }
}

TEST(PieceSteering, SimpleSteeringSlidesIntoTheLastColumnAndNeverChooses) {
  struct Case {
    const char* name;
    int wrap, column, target;
    int left, right, slideState;
  };
  const Case cases[] = {
      {"two columns right", 0, 4, 6, 0, 1, 0},
      {"one column right: slides in", 0, 4, 5, 0, 1, 2},
      {"one column left around the edge", 1, 0, 13, 1, 0, 2},
      {"no wrap: the direct way", 0, 0, 12, 0, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CSeatsFixture well(28, 14);
    SetRules(well, c.wrap);
    CPiece& piece = SteeredPiece(well, kTee, 0, 5, c.column, c.target, 0);
    piece.TargetChosen = 0;
    piece.SlideState = 0;
    piece.SteerCpu(1);
    EXPECT_EQ(well.controls(0).left, c.left);
    EXPECT_EQ(well.controls(0).right, c.right);
    EXPECT_EQ(piece.SlideState, c.slideState);
    EXPECT_EQ(piece.TargetChosen, 0);
  }
}

TEST(PieceSteering, WithoutRotationBlocksFullSteeringIsTheSimpleOne) {
  for (int column : {1, 3, 4, 6}) {
    CSeatsFixture simple(28, 14), full(28, 14);
    for (CSeatsFixture* well : {&simple, &full}) {
      SetRules(*well, 1);
      well->settings().NoRotationBlock = 1;
      SteeredPiece(*well, kTee, 0, 5, column, 4, 1).TargetChosen = 0;
    }
    simple.piece(0).SteerCpu(1);
    full.piece(0).SteerCpu(0);
    const CControlBindings &a = simple.controls(0), &b = full.controls(0);
    EXPECT_EQ(a.left, b.left) << column;
    EXPECT_EQ(a.right, b.right) << column;
    EXPECT_EQ(a.up, b.up) << column;
    EXPECT_EQ(a.down, b.down) << column;
    EXPECT_EQ(full.piece(0).TargetChosen, 0) << column;
  }
}

TEST(PieceSteering, BlockedByAHumanItReversesOnceThenChoosesAgain) {
  // The computer's square at column 6 heads left; human squares stand right beside it on both
  // sides (cells in columns 5-6 and 9-10 against its 7-8).
  CSeatsFixture well(28, 14);
  SetRules(well, 0, 1, 3);
  MakeComputer(well, 0);
  CPiece& piece = well.Place(0, kSquare, 0, 5, 6);
  ASSERT_EQ(piece.SearchPlacement(0, -1), 1);
  well.Place(1, kSquare, 0, 5, 4);
  well.Place(2, kSquare, 0, 5, 8);
  piece.TargetColumn = 0;
  piece.TargetChosen = 1;
  piece.SteerState = 6;
  piece.SteerFlags = 8;
  piece.ReverseOnce = 1;

  piece.SteerCpu(0);
  EXPECT_EQ(well.controls(0).left, 0);
  EXPECT_EQ(piece.Blocker, &well.piece(1));
  EXPECT_EQ(piece.ReverseOnce, 0);
  EXPECT_EQ(piece.SteerFlags & 3, 1);  // now going right
  EXPECT_EQ(piece.TargetColumn, 0);    // without choosing again

  well.controls(0).ClearOutputs();
  piece.SteerCpu(0);
  EXPECT_EQ(well.controls(0).right, 0);
  EXPECT_EQ(piece.Blocker, &well.piece(2));
  // The second block chooses again: a fresh target away from both humans' columns.
  EXPECT_EQ(piece.ReverseOnce, 1);
  EXPECT_EQ(piece.SteerFlags, 8);
  for (int column : TargetColumns(well, piece))
    EXPECT_TRUE(column < 5 || (column > 6 && column < 9) || column > 10) << column;
}

TEST(PieceSteering, BlockedByAnotherComputerItDropsOrWaits) {
  struct Case {
    const char* name;
    int blockerComputer, blockerEnabled, blockerFlags;
    int down, flags, reverseOnce;
  };
  const Case cases[] = {
      {"a computer piece standing still: reverse", 1, 1, 0, 0, 1, 0},
      {"a computer piece moving sideways: drop here", 1, 1, 2, 1, 4 | 2, 1},
      {"a computer piece moving and dropping: wait", 1, 1, 2 | 4, 0, 2, 1},
      {"a seat nobody plays, dropping: drop here", 1, 0, 4, 1, 4 | 2, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CSeatsFixture well(28, 14);
    SetRules(well, 0, 1, 2);
    CPiece& piece = SteeredPiece(well, kSquare, 0, 5, 6, 0, 0);
    piece.SteerFlags = 2;  // going left, no fresh target
    piece.SteerState = 3;
    well.controls(1).computerControlled = c.blockerComputer;
    well.controls(1).enabled = c.blockerEnabled;
    CPiece& blocker = well.Place(1, kSquare, 0, 5, 4);
    blocker.SteerFlags = c.blockerFlags;
    piece.SteerCpu(0);
    EXPECT_EQ(well.controls(0).left, 0);
    EXPECT_EQ(well.controls(0).down, c.down);
    EXPECT_EQ(piece.SteerFlags & 7, c.flags);
    EXPECT_EQ(piece.ReverseOnce, c.reverseOnce);
  }
}

TEST(PieceSteering, AnImpossibleTurnAtTheTargetChoosesAgain) {
  // The flat bar on the floor cannot stand up there.
  CSeatsFixture well(28, 14);
  SetRules(well, 0);
  CPiece& piece = SteeredPiece(well, kBar, 0, 25, 3, 3, 1);
  piece.ReverseOnce = 0;
  piece.ResetSearchTables();
  piece.SteerCpu(0);
  EXPECT_EQ(well.controls(0).up, 0);
  EXPECT_EQ(piece.ReverseOnce, 1);
  EXPECT_EQ(piece.TargetColumn, 0);
}

TEST(PieceSteering, BlockedBelowWhenAlignedChoosesAgain) {
  CSeatsFixture well(28, 14);
  SetRules(well, 0, 1, 2);
  CPiece& piece = SteeredPiece(well, kSquare, 0, 5, 4, 4, 0);
  well.Place(1, kSquare, 0, 7, 4);  // right under it
  piece.ReverseOnce = 0;
  piece.SteerCpu(0);
  EXPECT_EQ(well.controls(0).down, 0);
  EXPECT_EQ(piece.SteerFlags & 4, 0);
  EXPECT_EQ(piece.ReverseOnce, 1);
}

// ---------------------------------------------------------------------------------------------
// The pushes between pieces.

TEST(PiecePush, SidewaysOverlapIsPartedByTheOneThatMoved) {
  struct Case {
    const char* name;
    int overshootA, overshootB, bRight;  // B stands 9 pixels right (or left) of A
    int aMoves;  // 1: piece A gave way, 0: piece B did
  };
  const Case cases[] = {
      {"A moved right into B", 5, 0, 1, 1},
      {"both moved right, B faster", 5, 8, 0, 0},
      {"A moved left into B", -5, 0, 0, 1},
      {"B moved right into A", 0, 5, 0, 0},
      {"neither moved: B goes its way", 0, 0, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CSeatsFixture well(28, 14);
    SetRules(well, 0, 1, 2);
    CPiece& a = well.Place(0, kSquare, 0, 5, 5, 0);
    CPiece& b = c.bRight ? well.Place(1, kSquare, 0, 5, 6, 9) : well.Place(1, kSquare, 0, 5, 4, -9);
    a.Overshoot = c.overshootA;
    b.Overshoot = c.overshootB;
    const int ax = PixelX(a), bx = PixelX(b);
    ASSERT_EQ(a.OverlapsPiece(&b, 0), 0);
    EXPECT_EQ(a.PushOthers(3), 0);
    EXPECT_EQ(a.OverlapsPiece(&b, 0), 1);
    EXPECT_EQ(PixelX(a) != ax, c.aMoves);
    EXPECT_EQ(PixelX(b) != bx, !c.aMoves);
    // Parted, not passed through: the left piece is still on the left.
    EXPECT_EQ(PixelX(a) < PixelX(b), ax < bx);
    EXPECT_EQ(a.Overshoot, 0);
    EXPECT_EQ(b.Overshoot, 0);
    EXPECT_EQ(a.PushOthers(3), 1);  // nothing overlaps any more
  }
}

TEST(PiecePush, AFallOntoAPieceBacksUp) {
  CSeatsFixture well(28, 14);
  SetRules(well, 0, 1, 2);
  CPiece& top = well.Place(0, kSquare, 0, 5, 4, 0, 0);
  CPiece& below = well.Place(1, kSquare, 0, 7, 4, 0, 5);  // 15 pixels into the square above
  top.FallStep = 3;
  EXPECT_EQ(top.PushOthers(1), 0);
  EXPECT_EQ(PixelY(top), 5 * kCell - 15);
  EXPECT_EQ(top.FallStep, 3 + 5 - kCell);
  EXPECT_EQ(top.OverlapsPiece(&below, 0), 1);
  EXPECT_EQ(top.PushOthers(1), 1);
}

TEST(PiecePush, EveryLoopEnds) {
  // Each loop is bounded by Columns x CellSize steps, where nothing could end it otherwise.
  struct Case {
    const char* name;
    int columns, wrap, kind;
  };
  const Case cases[] = {
      {"narrow well with wrap: two bars fill the ring", 4, 1, 3},
      {"narrow well with wrap: neither moved", 4, 1, 4},
      {"a bar wider than the well", 3, 0, 11},
      {"a piece outside on the left", 8, 0, 11},
      {"the helper in a ring", 4, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CSeatsFixture well(20, c.columns);
    SetRules(well, c.wrap, 1, 2);
    const int limit = c.columns * kCell;
    CPiece& a = well.Place(0, kBar, 0, 5, c.kind == 11 && c.columns == 8 ? -2 : 0);
    CPiece& b = well.Place(1, kBar, 0, 5, 0);
    if (c.kind == 11) b.Active = 0;
    a.Overshoot = c.kind == 3 ? 5 : 0;
    const int ax = PixelX(a), bx = PixelX(b);
    if (c.kind == 0)
      EXPECT_EQ(a.PushHelper(kMoveRight, &b), 1);
    else
      a.PushOthers(c.kind);
    EXPECT_LE(std::abs(PixelX(a) - ax) + std::abs(PixelX(b) - bx), limit);
  }
}

TEST(PiecePush, AfterTheWrapIsTurnedOff) {
  // The piece across the edge comes back inside, and a piece it then overlaps moves left off it.
  CSeatsFixture well(28, 14);
  SetRules(well, 0, 1, 2);
  CPiece& piece = well.Place(0, kBar, 0, 5, 12);
  CPiece& other = well.Place(1, kSquare, 0, 5, 8);
  EXPECT_EQ(piece.IsOutsideBoard(), 1);
  EXPECT_EQ(piece.PushOthers(11), 1);
  EXPECT_EQ(piece.IsOutsideBoard(), 0);
  EXPECT_EQ(piece.Column, 10);
  EXPECT_EQ(piece.OverlapsPiece(&other, 0), 1);
  EXPECT_LT(other.Column, 8);
  // With wrap a negative column is taken around the well.
  well.settings().ColumnWrap = 1;
  piece.Column = -2;
  piece.PushOthers(11);
  EXPECT_EQ(piece.Column, 12);
}

TEST(PiecePush, NothingMovesWithoutRotationBlocks) {
  for (int kind : {1, 3, 4, 11}) {
    CSeatsFixture well(28, 14);
    SetRules(well, 0, 1, 2);
    well.settings().NoRotationBlock = 1;
    CPiece& a = well.Place(0, kBar, 0, 5, 12, 0, 3);
    CPiece& b = well.Place(1, kBar, 0, 5, 11, 4, 0);
    a.Overshoot = 4;
    EXPECT_EQ(a.PushOthers(kind), 1) << kind;
    EXPECT_EQ(PixelX(a), 12 * kCell);
    EXPECT_EQ(PixelY(a), 4 * kCell + 3);
    EXPECT_EQ(PixelX(b), 10 * kCell + 4);
  }
}

TEST(PiecePush, SupportAndFallingPastAPiece) {
  CSeatsFixture well(28, 14);
  SetRules(well, 0, 1, 2);
  CPiece& piece = well.Place(0, kBar, 0, 10, 4);  // cells in row 12, columns 4 to 7
  EXPECT_EQ(piece.IsWellSupported(), 0);
  for (int column = 4; column < 8; ++column) well.SetCell(13, column, 1);
  EXPECT_EQ(piece.IsWellSupported(), 1);
  well.Place(0, kSquare, 0, 25, 2);  // on the floor: two cells there, two on their own cells
  EXPECT_EQ(well.piece(0).IsWellSupported(), 1);

  CPiece& faller = well.Place(0, kSquare, 0, 0, 4);
  CPiece& other = well.Place(1, kSquare, 0, 8, 4);
  EXPECT_EQ(faller.CanFallUntilTouch(&other), 0);
  other.Column = 9;
  EXPECT_EQ(faller.CanFallUntilTouch(&other), 1);
  EXPECT_EQ(faller.Row, 0);
}

// ---------------------------------------------------------------------------------------------
// The step display.

TEST(SearchStepDisplay, KeyRule) {
  struct Step {
    int b, n;
    int goesOn;
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;
  };
  const Case cases[] = {
      {"B held goes on every time", {{1, 0, 1}, {1, 0, 1}, {1, 1, 1}}},
      {"each press of N goes on once", {{0, 1, 1}, {0, 0, 0}, {0, 1, 1}, {0, 0, 0}}},
      {"N held goes on only once", {{0, 1, 1}, {0, 1, 0}, {0, 1, 0}, {0, 0, 0}, {0, 1, 1}}},
      {"no keys wait", {{0, 0, 0}, {0, 0, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int32_t latch = 1;
    uint8_t keys[256] = {};
    for (const Step& step : c.steps) {
      keys[kSearchStepAllKey] = step.b ? 0x80 : 0;
      keys[kSearchStepOneKey] = step.n ? 0x80 : 0;
      EXPECT_EQ(SearchStepGoesOn(keys, &latch), step.goesOn);
    }
  }
}

class SearchStepDisplayRun : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(display_.ok());
    ASSERT_EQ(InitDirectInput(), 1);
    g_debugKeys = 1;
    g_quitRequested = 0;
    g_searchStepLatch = 1;
  }
  void TearDown() override {
    g_debugKeys = 0;
    g_quitRequested = 0;
    HostClearInputScript();
    ReleaseDirectInput();
  }
  // A square at column 0 of a wrapping well: window 1 gives three candidates (13, 0, 1).
  int PresentsForSearch(const char* script) {
    HostSetInputScript(script, nullptr);
    well_.settings().ColumnWrap = 1;
    CPiece& piece = well_.Place(0, kSquare, 0, 0, 0);
    const int64_t before = HostPresentedFrames();
    EXPECT_EQ(piece.SearchPlacement(1, 1), 1);
    EXPECT_EQ(piece.TargetColumn, 0);
    return static_cast<int>(HostPresentedFrames() - before);
  }

  CHeadlessDisplay display_;
  CSeatsFixture well_{28, 14};
};

TEST_F(SearchStepDisplayRun, HoldingBRunsThroughEveryCandidate) {
  ASSERT_EQ(InitKeyboard(), 1);
  EXPECT_EQ(PresentsForSearch("frame 0 key down 48\n"), 0);
}

TEST_F(SearchStepDisplayRun, EachPressOfNShowsTheNextCandidate) {
  ASSERT_EQ(InitKeyboard(), 1);
  // Frame 0 takes the first candidate; N is still held in frames 1 and 2 (the second candidate
  // is shown twice), up in frame 3 (shown again) and pressed in frame 4; the third waits for the
  // press in frame 7 and is shown in frames 5 and 6.
  EXPECT_EQ(PresentsForSearch("frame 0 key down 49\n"
                              "frame 3 key up 49\n"
                              "frame 4 key down 49\n"
                              "frame 5 key up 49\n"
                              "frame 7 key down 49\n"),
            3 + 2);
}

TEST_F(SearchStepDisplayRun, GivesUpWithoutAKeyboardOrOnQuit) {
  // No keyboard open: nothing could let it go on.
  EXPECT_EQ(PresentsForSearch(""), 0);
  ASSERT_EQ(InitKeyboard(), 1);
  g_quitRequested = 1;
  EXPECT_EQ(PresentsForSearch(""), 0);
}

TEST_F(SearchStepDisplayRun, StaysShutWithoutTheDebugSwitch) {
  ASSERT_EQ(InitKeyboard(), 1);
  g_debugKeys = 0;
  EXPECT_EQ(PresentsForSearch(""), 0);
}

}  // namespace
