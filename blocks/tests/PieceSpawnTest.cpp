// The falling piece's data and spawning: the clock start, the top-out rules, the refusals, the
// small shapes, the board writes, the pixel positions and the timers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "SeatsFixture.h"

namespace {

// A seat whose spawn place is row `row`, column `column`.
void SetSpawnPlace(CPiece& piece, int row, int column) {
  // The row may be negative. With SpawnRow -2 the top two rows of the 4 by 4 mask lie above the
  // grid, and mask row 2 falls on grid row 0.
  piece.SpawnRow = row;
  piece.SpawnColumn = column;
}

}  // namespace

// The nonzero defaults matter as much as the zeros: cell size 20, LastRows 1, and row -1 in each
// landing mark, which cannot be mistaken for grid row 0.
TEST(PieceData, ConstructorClearsThePiece) {
  CPiece piece;
  EXPECT_EQ(piece.Active, 0);
  EXPECT_EQ(piece.PieceCellSize, 20);
  EXPECT_EQ(piece.LastRows, 1);
  EXPECT_EQ(piece.SpawnCopies, 0);
  EXPECT_EQ(piece.Row, 0);
  EXPECT_EQ(piece.SubX, 0);
  EXPECT_EQ(piece.Playfield, nullptr);
  EXPECT_EQ(piece.Mask[5], 0);
  for (const LandingMark& mark : piece.LandingMarks) EXPECT_EQ(mark.row, -1);
  CPiece copy;
  piece.Row = 7;
  piece.Mask[3] = 9;
  // Assignment must carry plain fields and array elements alike, so one of each is changed in the
  // source beforehand and read back from the copy.
  copy = piece;
  EXPECT_EQ(copy.Row, 7);
  EXPECT_EQ(copy.Mask[3], 9);
}

// ---------------------------------------------------------------------------------------------
// The clock start and the spawn hold.

TEST(PieceSpawn, TheFirstSpawnStartsTheClockWithoutAPiece) {
  CSeatsFixture well;
  CPiece& piece = well.piece(0);
  SetSpawnPlace(piece, -2, 4);
  // With the clock stopped, Spawn takes its starting branch: it sets g_clockRunning, stamps the
  // seat's statistics with the current ticks and returns 1 without placing a piece. A result of 1
  // therefore does not prove that a piece is in play; Active does. The second, identical call
  // finds the clock running and places type 2.
  g_clockRunning = 0;
  HostSetFakeTicks(123456);
  EXPECT_EQ(piece.Spawn(2, 1), 1);
  EXPECT_EQ(piece.Active, 0);
  EXPECT_EQ(piece.ClockStarted, 1);
  EXPECT_EQ(g_clockRunning, 1);
  EXPECT_EQ(well.controls(0).stats.gameStartStamp, 123456);
  EXPECT_EQ(piece.Spawn(2, 1), 1);
  EXPECT_EQ(piece.Active, 1);
  EXPECT_EQ(piece.Type, 2);
  EXPECT_EQ(piece.Row, -2);
  EXPECT_EQ(piece.Column, 4);
}

TEST(PieceSpawn, HoldSpawnsChangesNothing) {
  CSeatsFixture well;
  CPiece& piece = well.piece(0);
  // The hold is tested ahead of the clock start. Even with the clock stopped, Spawn returns 1 and
  // leaves ClockStarted and g_clockRunning at 0.
  g_holdSpawns = 1;
  g_clockRunning = 0;
  EXPECT_EQ(piece.Spawn(3, 1), 1);
  EXPECT_EQ(piece.Active, 0);
  EXPECT_EQ(piece.ClockStarted, 0);
  EXPECT_EQ(g_clockRunning, 0);
  // The hold is a global, so it is put back to 0 here to keep it from holding up spawns after this
  // test.
  g_holdSpawns = 0;
}

// ---------------------------------------------------------------------------------------------
// The top-out.

struct TopOutCase {
  const char* name;
  int rows;
  // Row that gets the occupied cells. In these cases the row that decides is 10 for wells of 38
  // and 48 rows and 0 for wells of 8, 28 and 40 rows.
  int occupiedRow;
  // Value for TopOutRule. Rule 0 ends the game; rules 1, 2 and 3 remove 20, 14 and 8 rows from the
  // bottom and let the piece come in. The count is limited to the rows the well has, so rule 1
  // removes 8 rows from a well of 8.
  int rule;
  int topsOut;       // rule 0: ScreenMode 8, the sound, g_gameOver
  int rowsRemoved;   // rules 1 to 3
};

// Each case builds a new well, fills cells in one row and makes one checked spawn. Spawn returns 1
// in every case, so the outcome is read from the screen mode, the sound request and the globals
// instead.
TEST(PieceSpawn, TopOutRowAndRules) {
  const std::vector<TopOutCase> cases = {
      {"38 rows: row 9 may hold tiles", 38, 9, 0, 0, 0},
      {"38 rows: row 10 tops out", 38, 10, 0, 1, 0},
      {"48 rows: row 9 may hold tiles", 48, 9, 0, 0, 0},
      {"48 rows: row 10 tops out", 48, 10, 0, 1, 0},
      {"28 rows: row 0 tops out", 28, 0, 0, 1, 0},
      {"28 rows: row 1 does not", 28, 1, 0, 0, 0},
      {"40 rows: row 0 tops out", 40, 0, 0, 1, 0},
      {"40 rows: row 10 does not", 40, 10, 0, 0, 0},
      {"rule 1 removes the bottom 20", 38, 10, 1, 0, 20},
      {"rule 2 removes the bottom 14", 38, 10, 2, 0, 14},
      {"rule 3 removes the bottom 8", 28, 0, 3, 0, 8},
      {"rule 1 in a well of 8 rows removes all 8", 8, 0, 1, 0, 8},
      {"rule 2 with nothing in the top row", 38, 9, 2, 0, 0},
  };
  for (const TopOutCase& c : cases) {
    CSeatsFixture well(c.rows, 10);
    well.settings().TopOutRule = c.rule;
    well.settings().ColumnWrap = 0;
    // A nonzero start value makes the reset visible: a rule-0 top-out brings g_matchRows to 0,
    // while the other outcomes leave the 5 alone.
    g_matchRows = 5;
    // Several occupied cells in the row: rules 1 to 3 still act once.
    well.SetCell(c.occupiedRow, 2, 7);
    well.SetCell(c.occupiedRow, 5, 7);
    well.SetCell(c.occupiedRow, 9, 7);
    CPiece& piece = well.piece(0);
    SetSpawnPlace(piece, -2, 4);
    EXPECT_EQ(piece.Spawn(2, 1), 1) << c.name;
    EXPECT_EQ(well.playfield().ScreenMode, c.topsOut ? 8 : 1) << c.name;
    EXPECT_EQ(well.settings().SoundRequest[kSoundTopOut], c.topsOut) << c.name;
    EXPECT_EQ(g_gameOver, c.topsOut) << c.name;
    EXPECT_EQ(g_matchRows, c.topsOut ? 0 : 5) << c.name;
    // The three occupied cells must not multiply the removal. Under rule 1 the total is 20, not
    // 60.
    EXPECT_EQ(g_rowsRemoved, c.rowsRemoved) << c.name;
    // After a rule-0 top-out the clock stops, so the same call starts it again and places nothing.
    EXPECT_EQ(piece.Active, c.topsOut ? 0 : 1) << c.name;
    EXPECT_EQ(g_clockRunning, 1) << c.name;
  }
}

// Removing the bottom 20 of 38 rows deletes rows 18 to 37 and moves rows 0 to 17 down by 20. Row
// 10 becomes row 30 and row 17 becomes row 37, while the cells that stood in rows 18 and 37
// vanish.
TEST(PieceSpawn, RuleOneMovesTheStackDownByTwentyRows) {
  CSeatsFixture well(38, 10);
  well.settings().TopOutRule = 1;
  // Row 10 is the row that triggers the rule in a well of 38 rows. The other three cells only show
  // where the cut falls.
  well.SetCell(10, 3, 7);
  well.SetCell(17, 4, 8);   // just above the bottom 20 rows
  well.SetCell(18, 5, 9);   // inside them
  well.SetCell(37, 6, 9);
  CPiece& piece = well.piece(0);
  SetSpawnPlace(piece, -2, 4);
  piece.Spawn(1, 1);
  EXPECT_EQ(well.Cell(30, 3), 7);
  EXPECT_EQ(well.Cell(37, 4), 8);
  EXPECT_EQ(well.Cell(10, 3), 0);
  EXPECT_EQ(well.Cell(38 - 1, 6), 0);
  // Scanning the whole lower part shows that the two moved cells are the only ones left there. It
  // also shows that the spawn itself writes no tiles to the board.
  for (int row = 18; row < 38; ++row) {
    for (int column = 0; column < 10; ++column) {
      if ((row == 30 && column == 3) || (row == 37 && column == 4)) continue;
      EXPECT_EQ(well.Cell(row, column), 0) << row << "," << column;
    }
  }
}

TEST(PieceSpawn, NoTopOutCheckWithoutCheck) {
  CSeatsFixture well(28, 10);
  // With the check on, an occupied row 0 in a well of 28 rows is a top-out. Passing 0 as the
  // second argument skips that test, so the piece comes in over the stack.
  well.SetCell(0, 4, 7);
  CPiece& piece = well.piece(0);
  SetSpawnPlace(piece, -2, 4);
  EXPECT_EQ(piece.Spawn(2, 0), 1);
  EXPECT_EQ(well.playfield().ScreenMode, 1);
  EXPECT_EQ(g_gameOver, 0);
  EXPECT_EQ(piece.Active, 1);
}

// ---------------------------------------------------------------------------------------------
// Refusals: another seat's piece at the spawn place, SpawnWaits, bad types, the resting-cells rule.

TEST(PieceSpawn, AnotherSeatsPieceAtTheSpawnPlaceMakesItWait) {
  struct Case {
    const char* name;
    // The first two place the other piece's box, otherActive says whether it counts as an
    // obstacle, check is Spawn's second argument, and spawnWaits goes into the SpawnWaits setting.
    int otherRow, otherColumn, otherActive, check, spawnWaits;
    // Serves both as the expected return value and as the expected Active, because a refused spawn
    // returns 0 and leaves the piece inactive.
    int result;
  };
  const std::vector<Case> cases = {
      {"boxes overlap", 0, 6, 1, 1, 0, 0},
      {"boxes side by side", 0, 8, 1, 1, 0, 1},
      {"the other piece inactive", 0, 6, 0, 1, 0, 1},
      {"no tests without check", 0, 6, 1, 0, 0, 1},
      {"spawn waits: another piece at row 2", 2, 0, 1, 1, 1, 0},
      {"spawn waits: at row 3 it may come", 3, 0, 1, 1, 1, 1},
      {"spawn waits: an inactive piece at row 2", 2, 0, 0, 1, 1, 1},
      {"spawn waits, no check", 2, 0, 1, 0, 1, 1},
      {"without spawn waits row 2 is no obstacle", 2, 0, 1, 1, 0, 1},
  };
  for (const Case& c : cases) {
    // Fourteen columns leave room for two 4-wide boxes side by side, and ColumnWrap is switched
    // off below so that neither reaches round the edge.
    CSeatsFixture well(20, 14);
    well.settings().Seats = 2;
    well.settings().SpawnWaits = c.spawnWaits;
    well.settings().ColumnWrap = 0;
    CPiece& piece = well.piece(0);
    // The spawning box covers rows -2 to 1 and columns 4 to 7. Another box at row 0, column 6
    // shares rows 0 to 1 and columns 6 to 7 with it; at column 8 it shares nothing. A box at row 2
    // is already clear of it, so only SpawnWaits can make that one an obstacle.
    SetSpawnPlace(piece, -2, 4);
    CPiece& other = well.Place(1, 9, 0, c.otherRow, c.otherColumn);
    other.Active = c.otherActive;
    EXPECT_EQ(piece.Spawn(3, c.check), c.result) << c.name;
    EXPECT_EQ(piece.Active, c.result) << c.name;
    // A refusal still leaves Row at the spawn row, so Row alone cannot tell a waiting piece from
    // one in play.
    EXPECT_EQ(piece.Row, -2) << c.name;
    // It tries again the next frame and comes in once the place is free.
    other.Active = 0;
    EXPECT_EQ(piece.Spawn(3, c.check), 1) << c.name;
    EXPECT_EQ(piece.Active, 1) << c.name;
  }
}

TEST(PieceSpawn, AShadowIsNeverHeldBackByOtherPieces) {
  CSeatsFixture well(20, 14);
  well.settings().Seats = 2;
  well.settings().SpawnWaits = 1;
  // This box overlaps the shadow's spawn box in columns 5 to 7 and rows 0 to 1, which would make a
  // seat's own piece wait. The shadow must come in all the same.
  well.Place(1, 9, 0, 0, 5);
  CPiece& shadow = well.shadow(0);
  SetSpawnPlace(shadow, -2, 4);
  EXPECT_EQ(shadow.Spawn(3, 1), 1);
  EXPECT_EQ(shadow.Active, 1);
}

TEST(PieceSpawn, TypesOutsideZeroToTenAreRefused) {
  for (int type : {11, 12, 1000}) {
    CSeatsFixture well;
    CPiece& piece = well.piece(0);
    EXPECT_EQ(piece.Spawn(type, 1), 0) << type;
    EXPECT_EQ(piece.Active, 0) << type;
  }
  CSeatsFixture well;
  // Type -1 means that the type is taken from CurrentPieceType. The range test has to cover that
  // value too, so a stored 40 is refused just like an argument of 11.
  well.playfield().CurrentPieceType = 40;
  EXPECT_EQ(well.piece(0).Spawn(-1, 1), 0);
  EXPECT_EQ(well.piece(0).Active, 0);
}

TEST(PieceSpawn, RestingCellsRuleRefusesADrawnTypeButNotForever) {
  CSeatsFixture well;
  CPiece& piece = well.piece(0);
  SetSpawnPlace(piece, -2, 4);
  well.settings().PieceOrder = 2;  // the bag deals 0, 1, 2, ... in order
  well.playfield().CurrentPieceType = 5;
  piece.TargetColumn = 4;
  // Three contacts at the target column are one short of the four the rule asks for, so each drawn
  // type is refused until the limit on refusals is reached.
  piece.BestFloorContacts[4] = 3;
  // Without check no search runs, so the table above decides every time.
  int refused = 0;
  while (piece.Spawn(-1, 0) == 0) {
    EXPECT_EQ(piece.Active, 0);
    ++refused;
    // Stops the test if the limit fails to take effect; otherwise this loop would never end.
    ASSERT_LE(refused, kMaxSpawnRefusals);
  }
  // After kMaxSpawnRefusals refusals in a row, the next call accepts the piece although the
  // contacts are still 3. The first refusal discards type 5 and draws 0, the second draws 1, and
  // so on. After n refusals the waiting type is (n - 1) % 7, and accepting it draws n % 7.
  EXPECT_EQ(refused, kMaxSpawnRefusals);
  EXPECT_EQ(piece.Active, 1);
  // Each refusal drew the next type; the accepted one drew the preview.
  EXPECT_EQ(piece.Type, (kMaxSpawnRefusals - 1) % 7);
  EXPECT_EQ(well.playfield().CurrentPieceType, kMaxSpawnRefusals % 7);
  // The count starts again after a piece came into play.
  piece.Active = 0;
  // The contacts are still 3, so being refused again shows that the accepted spawn cleared the
  // count. If it had stayed at the limit, this call would have succeeded.
  EXPECT_EQ(piece.Spawn(-1, 0), 0);
  // A type given by the caller is never refused, and four resting cells pass.
  EXPECT_EQ(piece.Spawn(3, 0), 1);
  piece.BestFloorContacts[4] = 4;
  EXPECT_EQ(piece.Spawn(-1, 0), 1);
}

TEST(PieceSpawn, TheSearchRunsAtACheckedSpawn) {
  CSeatsFixture well;
  CPiece& piece = well.piece(0);
  SetSpawnPlace(piece, -2, 4);
  piece.TargetColumn = 0;
  // Zero contacts would be refused if this entry were still used. The checked spawn runs the
  // search first, which replaces the stale target and contacts before the rule reads them.
  piece.BestFloorContacts[0] = 0;
  EXPECT_EQ(piece.Spawn(-1, 1), 1);  // the search's place rests on four cells
  EXPECT_EQ(piece.Active, 1);
}

// ---------------------------------------------------------------------------------------------
// What a spawn sets.

TEST(PieceSpawn, AShapePieceComesInAtItsSpawnPlace) {
  // The board's cell size is 16 here so that it differs from the 20 a shape piece must get in
  // PieceCellSize.
  CSeatsFixture well(20, 10, 16);
  well.settings().FallSpeed = 3.7f;
  well.settings().SoftDropSpeed = 40;
  CPiece& piece = well.piece(0);
  SetSpawnPlace(piece, -3, 5);
  // These fields are given leftover values on purpose. A spawn reuses the same object, so anything
  // it failed to reset would leak from the previous piece into the new one.
  piece.SideCarry = piece.FallCarry = piece.BlinkCarry = 0.5f;
  piece.SecondaryMode = piece.PairedState = 1;
  piece.StrictCells = 1;
  piece.EdgeRight = 1;
  piece.Sliding = 1;
  piece.SoftDropBoost = 2.0f;
  well.playfield().CurrentPieceType = 0;
  ASSERT_EQ(piece.Spawn(6, 1), 1);
  EXPECT_EQ(piece.Active, 1);
  EXPECT_EQ(piece.Type, 6);
  EXPECT_EQ(piece.Rotation, 0);
  EXPECT_EQ(piece.Row, -3);
  EXPECT_EQ(piece.Column, 5);
  EXPECT_EQ(piece.SubX, 0);
  EXPECT_EQ(piece.SubY, 0);
  EXPECT_EQ(piece.AlignedX, 1);
  EXPECT_EQ(piece.AlignedY, 1);
  EXPECT_EQ(piece.EdgeRight, 0);
  EXPECT_EQ(piece.StrictCells, 0);
  EXPECT_EQ(piece.Sliding, 0);
  EXPECT_EQ(piece.SoftDropBoost, 0.0f);
  // The fraction is cut off, not rounded: a FallSpeed of 3.7 gives a step of 3.
  EXPECT_EQ(piece.FallStep, 3);
  EXPECT_EQ(piece.LandingSoundArmed, 1);
  EXPECT_EQ(piece.SteerState, 6);
  EXPECT_EQ(piece.SideCarry, 0.0f);
  EXPECT_EQ(piece.FallCarry, 0.0f);
  EXPECT_EQ(piece.BlinkCarry, 0.0f);
  EXPECT_EQ(piece.SecondaryMode, 0);
  EXPECT_EQ(piece.PairedState, 0);
  EXPECT_EQ(piece.PieceCellSize, 20);
  // The spawn also limits the seat's setting itself: the 40 set above comes back as 15.
  EXPECT_EQ(well.settings().SoftDropSpeed, 15);
  EXPECT_EQ(well.playfield().CurrentPieceType, 0);  // a given type draws no preview
  for (int entry = 0; entry < 64; ++entry)
    EXPECT_EQ(piece.RotationMasks[entry], g_shapeTable[6][entry]) << entry;
  for (int i = 0; i < 16; ++i) {
    // Mask index i stands for row i / 4 and column i % 4, so index 6 is row 1, column 2.
    const int value = g_shapeTable[6][ShapeEntry(0, i / 4, i % 4)];
    EXPECT_EQ(piece.Mask[i], value) << i;
    if (value > 0) {
      // Mask values count tiles from 1 because 0 means an empty cell, hence the value - 1. A value
      // of 1 uses TileSprites[0].
      EXPECT_EQ(piece.Cells[i].templateSprite, &well.playfield().TileSprites[value - 1]) << i;
      EXPECT_EQ(piece.Cells[i].frameId, 0) << i;
    }
  }
  // The j shape in rotation 0 fills mask row 1 column 0 and row 2 columns 0 to 2.
  const int32_t bottoms[4] = {2, 2, 2, -1};
  // ColumnBottom holds the lowest filled mask row of each column, or -1 for an empty column.
  // Column 0 is filled in rows 1 and 2 and gives 2; column 3 is empty and gives -1.
  for (int j = 0; j < 4; ++j) EXPECT_EQ(piece.ColumnBottom[j], bottoms[j]) << j;
  EXPECT_EQ(piece.Character.templateSprite, &well.playfield().CharacterSprites[6]);
  EXPECT_EQ(piece.Character.frameId, 3);
  EXPECT_EQ(piece.Character.frameCounter, 0);
  EXPECT_EQ(piece.Character.sequencePosition, 0);
  EXPECT_EQ(piece.Character.pose, 6);
  for (const LandingMark& mark : piece.LandingMarks) {
    EXPECT_EQ(mark.column, -1);
    EXPECT_EQ(mark.row, -1);
    for (int32_t word : mark.words) EXPECT_EQ(word, -1);
  }
}

TEST(PieceSpawn, ADrawnTypeDrawsThePreview) {
  CSeatsFixture well;
  well.settings().PieceOrder = 2;
  // The tee rests on four cells in the empty well, so the resting-cells rule takes it.
  well.playfield().CurrentPieceType = 2;
  CPiece& piece = well.piece(0);
  ASSERT_EQ(piece.Spawn(-1, 1), 1);
  EXPECT_EQ(piece.Type, 2);
  // The spawn uses the waiting type 2 and then refills CurrentPieceType with the bag's first type,
  // which is 0 under PieceOrder 2.
  EXPECT_EQ(well.playfield().CurrentPieceType, 0);
}

TEST(PieceSpawn, TheSmallShapes) {
  struct Case {
    int type;
    // Indices run row by row, four to a row, so {0, 1, 4, 5} is a 2 by 2 block and {0, 1, 2} is
    // three cells in the top row.
    std::vector<int> cells;  // mask indices holding 1
    int edges;
    // The well's cell size is 16. Types 8 to 10 take it over, while type 7 keeps 20 like the
    // larger shapes.
    int pieceCellSize;
  };
  const std::vector<Case> cases = {
      {7, {0, 1, 2}, 1, 20},
      {8, {0}, 1, 16},
      {9, {0}, 0, 16},
      {10, {0, 1, 4, 5}, 0, 16},
  };
  for (const Case& c : cases) {
    CSeatsFixture well(20, 10, 16);
    well.settings().Seats = 2;
    CPiece& piece = well.piece(0);
    SetSpawnPlace(piece, 3, 2);
    well.Place(1, 9, 0, 3, 2);  // small shapes are not tested against other pieces
    // A leftover in the last mask cell, which none of these shapes fills, shows that the whole
    // mask is rewritten and not just the shape's own cells.
    piece.Mask[15] = 5;
    ASSERT_EQ(piece.Spawn(c.type, 1), 1) << c.type;
    EXPECT_EQ(piece.Active, 1);
    EXPECT_EQ(piece.Type, c.type);
    EXPECT_EQ(piece.Row, 3);
    EXPECT_EQ(piece.Column, 2);
    EXPECT_EQ(piece.AlignedX, 1);
    EXPECT_EQ(piece.EdgeRight, c.edges) << c.type;
    EXPECT_EQ(piece.EdgeBottom, c.edges) << c.type;
    EXPECT_EQ(piece.PieceCellSize, c.pieceCellSize) << c.type;
    for (int i = 0; i < 16; ++i) {
      const bool filled = std::find(c.cells.begin(), c.cells.end(), i) != c.cells.end();
      EXPECT_EQ(piece.Mask[i], filled ? 1 : 0) << c.type << " cell " << i;
    }
  }
}

// ---------------------------------------------------------------------------------------------
// The computer seats' drop bonus.

TEST(PieceSpawn, DropBonusNeverDividesByZero) {
  // The list includes 0 and also 1, which equals the FallSpeed set below, so a divisor made from
  // either speed or from their difference would vanish here.
  for (int softDrop : {0, 1, 2, 5, 15}) {
    CSeatsFixture well;
    well.settings().SoftDropSpeed = softDrop;
    well.settings().FallSpeed = 1.0f;
    CPiece& piece = well.piece(0);
    ASSERT_EQ(piece.Spawn(2, 1), 1) << softDrop;
    // Rejects both infinity and NaN, the two results a floating-point division by zero can leave
    // behind.
    EXPECT_TRUE(std::isfinite(piece.CpuDropBonus)) << softDrop;
    EXPECT_GE(piece.CpuDropBonus, 0.0f) << softDrop;
  }
}

TEST(PieceSpawn, DropBonusOfAFixedSpeedSeatIsOnlyTheSmallPart) {
  CSeatsFixture well;
  well.settings().FixedCpuSpeed = 1;
  well.settings().Seats = 2;
  CPiece& piece = well.piece(1);
  SetSpawnPlace(piece, -2, 9);
  // One spawn could land in the range by chance, so the bounds, 0 included and 1 excluded, are
  // checked on twenty of them.
  for (int i = 0; i < 20; ++i) {
    piece.Active = 0;
    ASSERT_EQ(piece.Spawn(2, 1), 1);
    EXPECT_GE(piece.CpuDropBonus, 0.0f);
    EXPECT_LT(piece.CpuDropBonus, 1.0f);
  }
}

// ---------------------------------------------------------------------------------------------
// Board writes.

TEST(PieceBoard, WriteAndEraseAcrossTheWrap) {
  CSeatsFixture well;
  // Mask row 2 of a piece at row 5 lies on grid row 7. Starting at column 8 the four cells take
  // columns 8, 9, 10 and 11, and the last two wrap to columns 0 and 1 in a well of 10 columns.
  CPiece& piece = well.Place(0, 0, 0, 5, 8);  // the bar: mask row 2, values 1 to 4
  well.SetCell(6, 9, 50);                     // inside the box, under no mask cell
  piece.WriteToBoard(1);
  EXPECT_EQ(well.Cell(7, 8), 1);
  EXPECT_EQ(well.Cell(7, 9), 2);
  EXPECT_EQ(well.Cell(7, 0), 3);
  EXPECT_EQ(well.Cell(7, 1), 4);
  EXPECT_EQ(well.Cell(6, 9), 50);
  // The sprite records are laid out with kGridColumns entries per row, not with the well's own
  // width. This cell holds value 3, so its tile is TileSprites[2].
  const SpriteInstance& record = g_cellSprites[7 * kGridColumns + 0];
  EXPECT_EQ(record.templateSprite, &well.playfield().TileSprites[2]);
  EXPECT_EQ(record.cellState, 6);
  EXPECT_EQ(record.frameCounter, 0);
  piece.EraseFromBoard();
  for (int column = 0; column < 10; ++column) EXPECT_EQ(well.Cell(7, column), 0) << column;
  // Erasing follows the filled mask cells, not the whole box, so a neighbour's tile inside the box
  // survives.
  EXPECT_EQ(well.Cell(6, 9), 50);
}

TEST(PieceBoard, WritesOnlyInsideTheWell) {
  CSeatsFixture well;
  // Column -1 puts the bar's values 1 to 4 on columns -1, 0, 1 and 2. Unlike columns past the
  // right edge, a negative column is dropped and does not wrap, so column 9 stays empty.
  CPiece& piece = well.Place(0, 0, 0, -2, -1);  // mask row 2 lands on grid row 0
  piece.WriteToBoard(0);
  EXPECT_EQ(well.Cell(0, 0), 2);
  EXPECT_EQ(well.Cell(0, 1), 3);
  EXPECT_EQ(well.Cell(0, 2), 4);
  EXPECT_EQ(well.Cell(0, 9), 0);  // the negative column is not written
  piece.EraseFromBoard();
  EXPECT_EQ(well.Cell(0, 0), 0);
  PlacePiece(&piece, 0, 0, -3, 0);  // entirely above the well
  piece.WriteToBoard(1);
  for (int column = 0; column < 10; ++column) EXPECT_EQ(well.Cell(0, column), 0);
  // Row 18 puts the bar on row 20. No cell is compared afterwards; the test only needs both calls
  // to return without failing.
  PlacePiece(&piece, 0, 0, 18, 0);  // mask row 2 is below the floor
  piece.WriteToBoard(1);
  piece.EraseFromBoard();
  SUCCEED();
}

TEST(PieceBoard, CopyRotationMaskAndColumnBottom) {
  CSeatsFixture well;
  CPiece& piece = well.Place(0, 5, 0, 5, 3);
  int32_t mask[16] = {};
  // The last argument decides whether the cell sprites are set as well. Here 0 fills a separate
  // array only; the call with 1 further down also points the piece's Cells at their tiles.
  piece.CopyRotationMask(1, mask, 0);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(mask[i], g_shapeTable[5][ShapeEntry(1, i / 4, i % 4)]);
  // The l in rotation 1: (0,0), (0,1), (1,1), (2,1).
  const int32_t bottoms[4] = {0, 2, -1, -1};
  for (int j = 0; j < 4; ++j) EXPECT_EQ(piece.ColumnBottom[j], bottoms[j]) << j;
  piece.CopyRotationMask(2, piece.Mask, 1);
  EXPECT_EQ(piece.Cells[4].templateSprite, &well.playfield().TileSprites[89 - 1]);
  int32_t untouched[16] = {};
  // Only rotations 0 to 3 exist. The array starts as zeros, so any shape value copied for rotation
  // 4 or -1 would show up.
  piece.CopyRotationMask(4, untouched, 0);
  piece.CopyRotationMask(-1, untouched, 0);
  for (int32_t value : untouched) EXPECT_EQ(value, 0);
}

// ---------------------------------------------------------------------------------------------
// Positions and timers.

struct PixelCase {
  const char* name;
  // A sub-cell offset tells how far the piece is on its way into its cell. Positive means coming
  // from the left or from above, negative from the right or from below, and 0 means aligned.
  int column, subX, row, subY;
  int scrollColumn, scrollSubX, scrollRow, scrollSubY;
  int cellSize, drawOffset;
  int x, y;
};

// With 20-pixel cells, column 3 and offset 5 give 260 + 2 * 20 + 5 = 305, counted from the column
// it leaves. Offset -5 gives 260 + 4 * 20 - 5 = 335. Scroll columns and scroll offsets are
// subtracted and the draw offset is added. Offsets are in twentieths of a cell, so 10 becomes 8
// pixels at cell size 16: 260 + 2 * 16 + 8 = 300.
TEST(PiecePosition, GetPixelPosition) {
  // Origin (260, 20), 10 columns.
  const std::vector<PixelCase> cases = {
      {"aligned", 3, 0, 4, 0, 0, 0, 0, 0, 20, 0, 320, 100},
      {"positive offsets", 3, 5, 4, 5, 0, 0, 0, 0, 20, 0, 305, 85},
      {"negative offsets", 3, -5, 4, -5, 0, 0, 0, 0, 20, 0, 335, 115},
      {"scrolled left of the view keeps the sign", 3, 0, 4, 0, 5, 0, 1, 0, 20, 0, 220, 80},
      {"scroll offsets", 3, 0, 4, 0, 0, 7, 0, 3, 20, 0, 313, 97},
      {"draw offsets", 3, 0, 4, 0, 0, 0, 0, 0, 20, -10, 310, 90},
      {"scroll and negative offset", 4, -5, 6, 5, 1, 2, 2, 1, 20, 0, 333, 84},
      {"offsets scale to the cell size", 3, 10, 4, -10, 0, 0, 0, 0, 16, 0, 300, 92},
  };
  for (const PixelCase& c : cases) {
    CSeatsFixture well(20, 10, c.cellSize);
    CPlayfield& field = well.playfield();
    field.OriginX = 260;
    field.OriginY = 20;
    field.ScrollColumn = c.scrollColumn;
    field.ScrollSubX = c.scrollSubX;
    field.ScrollRow = c.scrollRow;
    field.ScrollSubY = c.scrollSubY;
    CPiece& piece = well.Place(0, 9, 0, c.row, c.column, c.subX, c.subY);
    piece.DrawOffsetX = piece.DrawOffsetY = c.drawOffset;
    int x = 0, y = 0;
    piece.GetPixelPosition(&x, &y);
    EXPECT_EQ(x, c.x) << c.name;
    EXPECT_EQ(y, c.y) << c.name;
  }
}

TEST(PiecePosition, SetPixelPositionRoundTripAndClamp) {
  CSeatsFixture well;
  CPlayfield& field = well.playfield();
  field.OriginX = 260;
  field.OriginY = 20;
  CPiece& piece = well.Place(0, 9, 0, 0, 0);
  // Column 0 and row 0 with a positive offset would stand left of or above the well.
  for (int column = 1; column < 10; ++column)
    for (int subX : {0, 5, 19})
      for (int row : {1, 7})
        for (int subY : {0, 1, 12}) {
          // The position comes from seat 1's piece and is set on seat 0's, so values left in the
          // target cannot make the round trip look right.
          CPiece& source = well.Place(1, 9, 0, row, column, subX, subY);
          int x = 0, y = 0;
          source.GetPixelPosition(&x, &y);
          // The inverse returns the row and yields offsets of 0 or more. With column 1 and offset
          // 5, x is 265, and that must come back as column 1, offset 5, not as column 0.
          EXPECT_EQ(piece.SetPixelPosition(x, y), row);
          EXPECT_EQ(piece.Column, column);
          EXPECT_EQ(piece.SubX, subX);
          EXPECT_EQ(piece.Row, row);
          EXPECT_EQ(piece.SubY, subY);
        }
  // A point left of and above the origin is clamped to the top-left cell.
  EXPECT_EQ(piece.SetPixelPosition(250, 5), 0);
  EXPECT_EQ(piece.Column, 0);
  EXPECT_EQ(piece.SubX, 0);
  EXPECT_EQ(piece.Row, 0);
  EXPECT_EQ(piece.SubY, 0);
  // A point far outside is clamped as well, so no large negative offset is left over in SubX.
  EXPECT_EQ(piece.SetPixelPosition(-4000, -4000), 0);
  EXPECT_EQ(piece.SubX, 0);
}

TEST(PieceTimers, ElapsedSecondsAndColumnDistance) {
  CSeatsFixture well;
  CPiece& piece = well.Place(0, 9, 0, 0, 6);
  HostSetFakeTicks(2000000);
  // Starting a slot records the ticks and also the current column, 6, from which the distance is
  // measured later.
  piece.StartTimer(2);
  EXPECT_EQ(piece.TimerStart[2], 2000000);
  EXPECT_EQ(piece.TimerColumns[2], 6);
  piece.Column = 2;
  HostSetFakeTicks(2500000);
  // The return value is the column distance, not the time: moving from column 6 to column 2 gives
  // 4. The time goes into TimerSeconds, where 500000 ticks make 0.5 seconds.
  EXPECT_EQ(piece.ElapsedSeconds(2), 4);
  EXPECT_EQ(piece.TimerColumnDistance, 4);
  EXPECT_EQ(piece.TimerEnd[2], 2500000);
  EXPECT_FLOAT_EQ(piece.TimerSeconds[2], 0.5f);
  // Slots outside 0..9 are ignored.
  piece.StartTimer(10);
  piece.StartTimer(-1);
  EXPECT_EQ(piece.ElapsedSeconds(10), 0);
}
