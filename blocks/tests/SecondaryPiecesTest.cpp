// The secondary pieces on a 20-row, 10-column well of 20-pixel cells without column wrap, seat 0
// the main piece (a human seat): the type choice of a deal, the placement into the flagged columns,
// the fall, the lock with its rows, statistics and sound, the removal of pieces that land badly,
// the turn limit, narrow wells and the one-seat copies.
//
// The main piece stands at row 2 (its bar's cells in row 4) and the secondary pieces spawn at row 0
// of column 0, so every placement searches the whole well from its top. On an empty floor a flat
// bar scores 408 at the walls (columns 0-3 and 6-9) and 401 between them; of the seven shapes only
// the s and the z (types 3 and 4) have no place there resting on four cells.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <vector>

#include "ControlBindings.h"
#include "PieceSecondaries.h"
#include "Random.h"
#include "SeatsFixture.h"
#include "SingleSeatGame.h"

namespace {

constexpr int kRows = 20;
constexpr int kColumns = 10;
constexpr int kBar = 0, kTee = 2, kEss = 3, kZed = 4, kEll = 5;

int RestsOnFourCells(int type) { return type != kEss && type != kZed; }
int DealtType(int drawn) { return drawn >= 7 ? 0 : drawn; }

// The first seed whose first two draws satisfy `wanted`.
uint32_t SeedWhere(const std::function<bool(int, int)>& wanted) {
  for (uint32_t seed = 1; seed < 100000; ++seed) {
    SeedGameRandom(seed);
    const int a = GameRandom();
    const int b = GameRandom();
    if (wanted(a, b)) return seed;
  }
  return 0;
}

class CSecondaryWell : public CSeatsFixture {
 public:
  explicit CSecondaryWell(int secondaryPieces, int freeMove = 0, int columnWrap = 0,
                          int rows = kRows, int columns = kColumns)
      : CSeatsFixture(rows, columns) {
    g_frameRate = 60.0f;
    ClearCellRecords(rows, std::min(columns, kGridColumns));
    GameSettings& options = settings();
    options.FreeMove = freeMove;
    options.ColumnWrap = columnWrap;
    options.Seats = 1;
    options.HumanSeats = 1;
    options.SecondaryPieces = secondaryPieces;
    options.PairedTypes = 0;
    options.LockExplosions = 0;
    options.RowExplosions = 0;
    options.Cascade = 0;
    for (int seat = 1; seat < kSeatCount; ++seat) controls(seat).enabled = 0;
    g_secondaryColumn = 0;
    g_secondaryThreshold = kSecondaryThreshold;
  }

  CPiece& main() { return piece(0); }
  CPiece& slot(int k) { return secondary(0, k); }
  StatsRecord& secondaryStats() { return secondaryPlayer().stats; }

  CPiece& PlaceMain(int type, int column = 3) { return Place(0, type, 0, 2, column); }
  void SetAllFlags() {
    for (int column = 0; column < playfield().Columns; ++column) main().ColumnFlags[column] = 1;
  }
  // Fills `row` except the columns listed.
  void FillRowExcept(int row, std::initializer_list<int> holes) {
    FillRow(row, 1);
    for (int column : holes) SetCell(row, column, 0);
  }
  // A secondary piece put straight into play at (row, column), steering for where it stands, as
  // the deal's only piece.
  CPiece& DealByHand(int type, int rotation, int row, int column) {
    CPiece& piece = slot(0);
    PlacePiece(&piece, type, rotation, row, column);
    piece.TargetColumn = column;
    piece.TargetRotation = rotation;
    main().SecondaryCount = 1;
    main().SecondaryActive = 1;
    return piece;
  }
  // Plays the deal's frames until it ends; the frames played.
  int PlayDeal(int checkOthers = 0, int limit = 5000, int showLanding = 0) {
    for (int frame = 0; frame < limit; ++frame) {
      if (!main().SecondaryActive) return frame;
      main().UpdateSecondaries(checkOthers, showLanding);
    }
    return limit;
  }
  int CountCells() {
    int cells = 0;
    for (int row = 0; row < playfield().Rows; ++row)
      for (int column = 0; column < playfield().Columns; ++column) cells += Cell(row, column) != 0;
    return cells;
  }
  std::vector<int32_t> GridRows() {
    std::vector<int32_t> cells;
    for (int row = 0; row < playfield().Rows; ++row)
      for (int column = 0; column < playfield().Columns; ++column)
        cells.push_back(Cell(row, column));
    return cells;
  }
};

}  // namespace

// ---------------------------------------------------------------------------------------------
// The type choice.

TEST(SecondaryTypes, OwnTypeDealsTakeTwoColumns) {
  for (int mode : {1, 3}) {
    SCOPED_TRACE(mode);
    CSecondaryWell well(mode);
    well.PlaceMain(kBar);
    // The own-type rule keeps the column flags as they are; the match set seat 0's.
    if (mode == 1) well.SetAllFlags();
    EXPECT_EQ(well.main().ChooseNextTypes(), 1);
    EXPECT_EQ(well.main().SecondaryMode, mode == 3 ? 2 : 1);
    EXPECT_EQ(well.main().SecondaryCount, 2);
    EXPECT_EQ(well.main().SecondaryActive, 1);
    // The last of the best columns of equal rows wins, and the second piece takes the other.
    EXPECT_EQ(well.slot(0).TargetColumn, 6);
    EXPECT_EQ(well.slot(1).TargetColumn, 0);
    for (int k : {0, 1}) {
      EXPECT_EQ(well.slot(k).Type, kBar);
      EXPECT_EQ(well.slot(k).Active, 1);
      EXPECT_EQ(well.slot(k).Column, well.slot(k).TargetColumn);
      EXPECT_EQ(well.slot(k).Row, well.main().Row);
    }
    EXPECT_EQ(g_secondaryColumn, 0);
    EXPECT_EQ(g_secondaryThreshold, kSecondaryThreshold);
  }
}

TEST(SecondaryTypes, RandomTypesAndTheRetry) {
  struct Case {
    const char* name;
    int mode;
    int mainType;
    std::function<bool(int, int)> draws;  // null: no types drawn
    int count;
  };
  const auto placeable = [](int a, int b) {
    return RestsOnFourCells(a % 7) && RestsOnFourCells(b % 7);
  };
  const auto firstFails = [](int a, int b) {
    return !RestsOnFourCells(a % 7) && RestsOnFourCells(b % 7);
  };
  const Case cases[] = {
      {"two drawn types", 2, kBar, placeable, 2},
      {"a failed first type is retried with the second", 2, kBar, firstFails, 1},
      {"own type, no retry", 3, kEss, nullptr, 0},
      {"own type, no retry (kept flags)", 1, kZed, nullptr, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CSecondaryWell well(c.mode);
    well.PlaceMain(c.mainType);
    well.SetAllFlags();
    int first = c.mainType, second = c.mainType;
    if (c.draws) {
      const uint32_t seed = SeedWhere(c.draws);
      ASSERT_NE(seed, 0u);
      SeedGameRandom(seed);
      first = GameRandom() % 7;
      second = GameRandom() % 7;
      SeedGameRandom(seed);
    }
    well.main().ChooseNextTypes();
    EXPECT_EQ(well.main().SecondaryCount, c.count);
    EXPECT_EQ(well.main().SecondaryActive, c.count > 0 ? 1 : 0);
    if (c.count == 2) {
      EXPECT_EQ(well.slot(0).Type, first);
      EXPECT_EQ(well.slot(1).Type, second);
    } else if (c.count == 1) {
      EXPECT_EQ(well.slot(0).Type, second);
      EXPECT_EQ(well.slot(1).Active, 0);
    } else {
      EXPECT_EQ(well.slot(0).Active, 0);
    }
  }
}

TEST(SecondaryTypes, PairedTypes) {
  struct Case {
    const char* name;
    int pairedTypes;
    int secondaryPieces;
    int mainType;
    std::function<bool(int, int)> draws;
    int count;
    int firstType, secondType;  // of the placed pieces; -1 where the draw decides
  };
  const Case cases[] = {
      {"7 and 8 deal the bar", 1, 0, kEss,
       [](int a, int b) { return a % 8 == 7 && b % 9 == 8; }, 2, kBar, kBar},
      {"the retry is keyed on the own-type rule", 1, 1, kEss,
       [](int a, int b) { return !RestsOnFourCells(a % 8) && RestsOnFourCells(DealtType(b % 9)); },
       1, -1, -1},
      {"no retry otherwise", 1, 0, kEss,
       [](int a, int b) { return !RestsOnFourCells(a % 8) && RestsOnFourCells(DealtType(b % 9)); },
       0, -1, -1},
      {"own type", 2, 0, kEll, nullptr, 2, kEll, kEll},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CSecondaryWell well(c.secondaryPieces);
    well.settings().PairedTypes = c.pairedTypes;
    well.PlaceMain(c.mainType);
    well.main().SecondaryMode = 5;  // left alone by the paired choice
    int second = -1;
    if (c.draws) {
      const uint32_t seed = SeedWhere(c.draws);
      ASSERT_NE(seed, 0u);
      SeedGameRandom(seed);
      GameRandom();
      second = DealtType(GameRandom() % 9);
      SeedGameRandom(seed);
    }
    EXPECT_EQ(well.main().ChooseNextTypesPaired(), 1);
    EXPECT_EQ(well.main().SecondaryMode, 5);
    EXPECT_EQ(well.main().SecondaryCount, c.count);
    EXPECT_EQ(well.main().PairedState, c.count > 0 ? 1 : 2);
    if (c.count == 2) {
      EXPECT_EQ(well.slot(0).Type, c.firstType);
      EXPECT_EQ(well.slot(1).Type, c.secondType);
      // A piece that locks ends the pairing.
      well.main().SecondaryMode = 0;
      EXPECT_LT(well.PlayDeal(), 5000);
      EXPECT_EQ(well.main().PairedState, 2);
    } else if (c.count == 1) {
      EXPECT_EQ(well.slot(0).Type, second);
    }
  }
}

// ---------------------------------------------------------------------------------------------
// The placement.

TEST(SecondaryPlacement, FlaggedColumnsAreTakenAndClearGivesThemBack) {
  CSecondaryWell well(3);
  well.PlaceMain(kBar);
  well.main().ChooseNextTypes();
  for (int column = 0; column < kColumns; ++column)
    EXPECT_EQ(well.main().ColumnFlags[column], column == 0 || column == 6 ? 0 : 1) << column;
  EXPECT_EQ(well.main().ClearSecondaries(), 1);
  for (int column = 0; column < kColumns; ++column)
    EXPECT_EQ(well.main().ColumnFlags[column], 1) << column;
  EXPECT_EQ(well.main().SecondaryCount, 0);
  EXPECT_EQ(well.main().SecondaryActive, 0);

  // Only a flagged column is taken.
  CSecondaryWell only(3);
  only.PlaceMain(kBar);
  only.main().ColumnFlags[3] = 1;
  EXPECT_EQ(only.slot(0).SpawnSecondary(&only.main(), kBar, 0, 0, 0), 1);
  EXPECT_EQ(only.slot(0).TargetColumn, 3);
  EXPECT_EQ(only.main().ColumnFlags[3], 0);
  EXPECT_EQ(only.main().SecondaryActive, 1);
}

TEST(SecondaryPlacement, MoreRowsWinWhateverTheScore) {
  // Row 19 open at column 9: the upright bar there (396) makes a row, the flat bar on the stack at
  // column 0 (403) makes none.
  CSecondaryWell well(3);
  well.PlaceMain(kBar);
  well.FillRowExcept(19, {9});
  well.SetAllFlags();
  ASSERT_EQ(well.slot(0).SpawnSecondary(&well.main(), kBar, 0, 0, 0), 1);
  EXPECT_EQ(well.slot(0).TargetColumn, 8);
  EXPECT_EQ(well.slot(0).Rotation, well.slot(0).BestRotation[8]);
  EXPECT_NE(well.slot(0).Rotation, 0);
  EXPECT_LT(well.slot(0).BestScore[8], well.slot(0).BestScore[0]);
  EXPECT_EQ(g_secondaryThreshold, kSecondaryThreshold);
}

TEST(SecondaryPlacement, ALowDoubleClearWaitsWhileTheStackIsLow) {
  // Rows 16-19 open at column 9: the upright bar clears four rows, but not while the main piece's
  // stack is low.
  for (int stackTop : {12, 16}) {
    SCOPED_TRACE(stackTop);
    CSecondaryWell well(3);
    well.PlaceMain(kBar, 5);
    for (int row = 16; row < kRows; ++row) well.FillRowExcept(row, {9});
    well.SetAllFlags();
    well.main().StackTop = stackTop;
    ASSERT_EQ(well.slot(0).SpawnSecondary(&well.main(), kBar, 0, 0, 0), 1);
    EXPECT_EQ(well.slot(0).TargetColumn, stackTop == 12 ? 8 : 0);
  }
}

TEST(SecondaryPlacement, NarrowKeepsNearTheMainPiece) {
  // Row 19 open at columns 0-3: the flat bar there makes a row, but it lies outside columns 3-6.
  for (int narrow : {0, 1}) {
    SCOPED_TRACE(narrow);
    CSecondaryWell well(3);
    well.PlaceMain(kBar, 5);
    well.FillRowExcept(19, {0, 1, 2, 3});
    well.SetAllFlags();
    ASSERT_EQ(well.slot(0).SpawnSecondary(&well.main(), kBar, 0, 0, narrow), 1);
    EXPECT_EQ(well.slot(0).TargetColumn, narrow ? 6 : 0);
  }
}

TEST(SecondaryPlacement, FallbackColumn) {
  struct Case {
    const char* name;
    int type;
    int threshold;
    int fallback;
    int placed;
  };
  const Case cases[] = {
      {"the last column, resting on four cells", kBar, 10000, 3, 1},
      {"the last column, resting on three", kEss, kSecondaryThreshold, 0, 0},
      {"a column past the well", kBar, 10000, kColumns, 0},
      {"a column far past the tables", kBar, 10000, 5000, 0},
      {"a negative column", kBar, 10000, -1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CSecondaryWell well(3);
    well.PlaceMain(kBar);
    well.SetAllFlags();
    g_secondaryThreshold = c.threshold;
    g_secondaryColumn = c.fallback;
    EXPECT_EQ(well.slot(0).SpawnSecondary(&well.main(), c.type, 0, 0, 0), c.placed);
    EXPECT_EQ(well.slot(0).Active, c.placed);
    if (c.placed) {
      EXPECT_EQ(well.slot(0).TargetColumn, c.fallback);
    }
    // A piece given up takes no column.
    for (int column = 0; column < kColumns; ++column)
      EXPECT_EQ(well.main().ColumnFlags[column], c.placed && column == c.fallback ? 0 : 1);
  }
}

TEST(SecondaryPlacement, ALaterSlotOfTheSameTypeReusesTheSearch) {
  CSecondaryWell well(3);
  well.PlaceMain(kBar);
  well.SetAllFlags();
  ASSERT_EQ(well.slot(0).SpawnSecondary(&well.main(), kBar, 0, 0, 0), 1);
  // Tables no search of this well makes: only column 2 is worth anything.
  CPiece& first = well.slot(0);
  for (int n = 0; n < kSearchColumns; ++n) {
    first.BestScore[n] = n == 2 ? 999 : 0;
    first.BestRows[n] = 0;
    first.BestTopRow[n] = 18;
    first.BestFloorContacts[n] = 4;
    first.BestRotation[n] = 0;
    first.CandidateScore[1][n] = 77;
  }
  first.TargetMaskBottom[3] = 42;
  for (int type : {kBar, kTee}) {
    SCOPED_TRACE(type);
    CPiece& next = well.slot(1);
    ASSERT_EQ(next.SpawnSecondary(&well.main(), type, 0, 0, 0), 1);
    if (type == kBar) {
      EXPECT_EQ(next.TargetColumn, 2);
      for (int n = 0; n < kSearchColumns; ++n) {
        EXPECT_EQ(next.BestScore[n], first.BestScore[n]);
        EXPECT_EQ(next.CandidateScore[1][n], 77);
      }
      EXPECT_EQ(next.TargetMaskBottom[3], 42);
    } else {
      EXPECT_NE(next.BestScore[0], 0);  // its own search
      EXPECT_NE(next.CandidateScore[1][0], 77);
    }
    well.main().ColumnFlags[next.TargetColumn] = 1;
  }
}

// ---------------------------------------------------------------------------------------------
// The turn.

TEST(SecondaryTurn, TurnsAtMostThreeTimesTestingEach) {
  struct Case {
    const char* name;
    int targetRotation;
    int placed;
  };
  // The second slot takes the first slot's tables, with the rotation the test writes into them.
  const Case cases[] = {
      {"three turns reach rotation 3", 3, 1},
      {"a rotation no turn reaches", 6, 0},
      {"a negative rotation", -1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CSecondaryWell well(3);
    well.PlaceMain(kBar);
    well.SetAllFlags();
    ASSERT_EQ(well.slot(0).SpawnSecondary(&well.main(), kBar, 0, 0, 0), 1);
    for (int32_t& rotation : well.slot(0).BestRotation) rotation = c.targetRotation;
    well.secondaryPlayer().ClearOutputs();
    EXPECT_EQ(well.slot(1).SpawnSecondary(&well.main(), kBar, 0, 0, 0), c.placed);
    EXPECT_EQ(well.slot(1).Active, c.placed);
    // Placed in its rotation, or given up after its three turns.
    EXPECT_EQ(well.slot(1).Rotation, c.placed ? c.targetRotation : 3);
    EXPECT_EQ(well.secondaryPlayer().up, 1);
  }

  // A turn the well does not allow at the main piece's place gives the piece up.
  for (int blocked : {0, 1}) {
    SCOPED_TRACE(blocked);
    CSecondaryWell well(3);
    well.PlaceMain(kBar, 5);
    for (int row = 16; row < kRows; ++row) well.FillRowExcept(row, {9});
    if (blocked) well.SetCell(2, 6, 1);  // where the upright bar would stand after the turn
    well.SetAllFlags();
    EXPECT_EQ(well.slot(0).SpawnSecondary(&well.main(), kBar, 0, 0, 0), blocked ? 0 : 1);
    EXPECT_EQ(well.slot(0).TargetColumn, 8);
    EXPECT_EQ(well.slot(0).Rotation, blocked ? 0 : 1);
  }
}

// ---------------------------------------------------------------------------------------------
// The fall and the landing.

TEST(SecondaryLanding, LocksWithItsRowsStatisticsAndSound) {
  // Row 19 open at columns 0-3: the first bar completes it, the second lands on the stack at
  // columns 6-9. Once both have locked the row goes, and the second bar drops into row 19.
  for (int freeMove : {0, 1}) {
    SCOPED_TRACE(freeMove);
    CSecondaryWell well(3, freeMove);
    well.PlaceMain(kBar);
    well.FillRowExcept(19, {0, 1, 2, 3});
    well.main().ChooseNextTypes();
    ASSERT_EQ(well.main().SecondaryCount, 2);
    EXPECT_EQ(well.slot(0).TargetColumn, 0);
    for (int32_t& word : well.settings().SoundRequest) word = 0;
    // Dropped, they fall 20 cells a frame in cell-step play and one cell a frame under the
    // free-move rule.
    const int frames = well.PlayDeal();
    EXPECT_LT(frames, 5000);
    EXPECT_GE(frames, freeMove ? 15 : 1);
    EXPECT_EQ(well.main().SecondaryActive, 0);
    EXPECT_EQ(well.slot(0).Active, 0);
    EXPECT_EQ(well.slot(1).Active, 0);
    EXPECT_EQ(well.CountCells(), 4);
    for (int column = 6; column < kColumns; ++column) EXPECT_NE(well.Cell(19, column), 0);
    EXPECT_EQ(well.secondaryStats().piecesLocked, 2);
    EXPECT_EQ(well.secondaryStats().rowsCleared, 1);
    EXPECT_EQ(well.secondaryStats().clears[0], 1);
    EXPECT_EQ(well.settings().SoundRequest[kSoundLock], kRequestStart);
    EXPECT_EQ(well.settings().SoundRequest[kSoundRowRemoved], kRequestStart);
    EXPECT_EQ(well.controls(0).stats.piecesLocked, 0);  // the seat's own record is not touched
  }
}

TEST(SecondaryLanding, ABadLandingIsRemovedUnlessItClearsTwoRows) {
  // An s on the bare floor rests on three cells and makes no row: it goes, and the grid stays.
  {
    CSecondaryWell well(3);
    well.PlaceMain(kBar);
    CPiece& piece = well.DealByHand(kEss, 0, 2, 3);
    EXPECT_LT(well.PlayDeal(), 5000);
    EXPECT_EQ(piece.Active, 0);
    EXPECT_EQ(well.CountCells(), 0);
    EXPECT_EQ(well.secondaryStats().piecesLocked, 0);
  }
  // One that lands across a tile of the stack leaves the tile as it was.
  {
    CSecondaryWell well(3);
    well.PlaceMain(kBar);
    well.SetCell(19, 3, 7);
    CPiece& piece = well.DealByHand(kEss, 0, 17, 3);
    EXPECT_LT(well.PlayDeal(), 5000);
    EXPECT_EQ(piece.Active, 0);
    EXPECT_EQ(well.CountCells(), 1);
    EXPECT_EQ(well.Cell(19, 3), 7);
  }
  // An upright l whose foot hangs over a hole in row 19 rests on three cells but completes rows
  // 16-18: it locks, the three rows go, and row 19 keeps its hole.
  {
    CSecondaryWell well(3);
    well.PlaceMain(kBar);
    well.FillRowExcept(16, {0, 1});
    for (int row = 17; row < kRows; ++row) well.FillRowExcept(row, {1});
    CPiece& piece = well.DealByHand(kEll, 1, 2, 0);
    EXPECT_LT(well.PlayDeal(0, 5000, 1), 5000);  // its landing place shown on the way
    EXPECT_EQ(piece.Active, 0);
    EXPECT_EQ(well.CountCells(), kColumns - 1);
    EXPECT_EQ(well.Cell(19, 1), 0);
    EXPECT_EQ(well.secondaryStats().rowsCleared, 3);
    EXPECT_EQ(well.secondaryStats().clears[2], 1);
  }
}

TEST(SecondaryLanding, CheckOthersDropsAPieceLyingOnASeatsPiece) {
  for (int checkOthers : {0, 1}) {
    SCOPED_TRACE(checkOthers);
    CSecondaryWell well(3);
    well.PlaceMain(kBar);
    well.Place(1, kBar, 0, 17, 2);  // seat 1's bar lies in row 19, columns 2-5
    well.DealByHand(kBar, 0, 2, 0);
    EXPECT_LT(well.PlayDeal(checkOthers), 5000);
    EXPECT_EQ(well.CountCells(), checkOthers ? 0 : 4);
  }
}

TEST(SecondaryLanding, OwnTypeGuidesOnlyFall) {
  // With the own-type rule stepping the pieces only falls them: they land and stay in play.
  CSecondaryWell well(1);
  well.PlaceMain(kBar);
  well.SetAllFlags();
  well.main().ChooseNextTypes();
  ASSERT_EQ(well.main().SecondaryCount, 2);
  for (int frame = 0; frame < 3000; ++frame) well.main().StepSecondaries();
  for (int k : {0, 1}) {
    EXPECT_EQ(well.slot(k).Active, 1);
    EXPECT_EQ(well.slot(k).Row, kRows - 3);
    EXPECT_EQ(well.slot(k).StepSecondary(0, 0), 0);  // landed
  }
  EXPECT_EQ(well.CountCells(), 0);
  EXPECT_EQ(well.main().SecondaryActive, 1);

  // Landed under an update they lock, every slot of the deal, although the first lock clears the
  // count of every own-type deal.
  well.main().SecondaryMode = 1;
  EXPECT_EQ(well.main().UpdateSecondaries(0, 0), 1);
  EXPECT_EQ(well.CountCells(), 8);
  EXPECT_EQ(well.main().SecondaryCount, 0);
  EXPECT_EQ(well.main().SecondaryMode, 0);
  EXPECT_EQ(well.secondaryStats().piecesLocked, 2);
}

TEST(SecondaryLanding, TheWellChangedSoComputerSeatsPlanAgain) {
  for (int autoplay : {0, 1}) {
    SCOPED_TRACE(autoplay);
    CSecondaryWell well(3);
    well.PlaceMain(kBar);
    well.Place(1, kTee, 0, 2, 6);
    well.Place(2, kTee, 0, 2, 0);
    well.controls(1).enabled = well.controls(1).computerControlled = 1;
    well.controls(2).enabled = 1;
    for (int seat : {0, 1, 2}) well.piece(seat).BestScore[0] = -77;
    well.autoplay = autoplay;
    well.DealByHand(kEss, 0, 2, 3);
    EXPECT_LT(well.PlayDeal(), 5000);
    EXPECT_NE(well.piece(1).BestScore[0], -77);
    EXPECT_EQ(well.piece(2).BestScore[0] != -77, autoplay == 1);
    EXPECT_EQ(well.piece(0).BestScore[0] != -77, autoplay == 1);
  }
}

// ---------------------------------------------------------------------------------------------
// Narrow wells, the last column index and bounded indices.

TEST(SecondaryWells, TheLastIndexWithoutWrapPlacesAtColumnMinusOne) {
  // Rows 16-19 open at column 0: only an upright bar standing in box column -1 fills it.
  CSecondaryWell well(3);
  well.PlaceMain(kBar, 1);
  for (int row = 16; row < kRows; ++row) well.FillRowExcept(row, {0});
  well.SetAllFlags();
  well.main().StackTop = 0;
  ASSERT_EQ(well.slot(0).SpawnSecondary(&well.main(), kBar, 0, 0, 0), 1);
  EXPECT_EQ(well.slot(0).TargetColumn, kColumns - 1);
  EXPECT_EQ(well.slot(0).Column, -1);
  EXPECT_EQ(well.main().ColumnFlags[kColumns - 1], 0);
  well.main().SecondaryCount = 1;
  EXPECT_LT(well.PlayDeal(), 5000);
  EXPECT_EQ(well.CountCells(), 0);  // four rows completed and removed
  well.main().SecondaryCount = 1;
  well.main().ClearSecondaries();
  EXPECT_EQ(well.main().ColumnFlags[kColumns - 1], 1);
}

TEST(SecondaryWells, WellsOfEveryWidthDealAndEnd) {
  for (int columns : {1, 2, 3, 4, 5, kColumns}) {
    for (int wrap : {0, 1}) {
      for (int freeMove : {0, 1}) {
        SCOPED_TRACE(::testing::Message() << columns << " columns, wrap " << wrap << ", free move "
                                          << freeMove);
        CSecondaryWell well(2, freeMove, wrap, kRows, columns);
        SeedGameRandom(77);
        for (int deal = 0; deal < 12; ++deal) {
          well.PlaceMain(kBar, 0);
          well.main().ChooseNextTypes();
          ASSERT_LT(well.PlayDeal(), 5000);
          for (int k = 0; k < well.main().SecondaryCount; ++k) {
            EXPECT_LT(well.slot(k).TargetColumn, columns);
          }
        }
        if (columns >= 4) {
          EXPECT_GT(well.secondaryStats().piecesLocked, 0);
        }
        // Nothing outside the well's columns was written.
        for (int row = 0; row < kRows; ++row)
          for (int column = columns; column < columns + 4; ++column)
            EXPECT_EQ(well.Cell(row, column), 0);
      }
    }
  }
}

TEST(SecondaryWells, IndicesStayInTheirTables) {
  // A count beyond the four slots.
  {
    CSecondaryWell well(3);
    well.PlaceMain(kBar);
    well.main().ChooseNextTypes();
    well.main().SecondaryCount = 99;
    EXPECT_EQ(well.main().DrawSecondaries(nullptr), 1);
    EXPECT_EQ(well.main().StepSecondaries(), 1);
    well.main().SecondaryCount = 99;
    EXPECT_EQ(well.main().ClearSecondaries(), 1);
    EXPECT_EQ(well.main().SecondaryCount, 0);
    EXPECT_EQ(well.main().ColumnFlags[0], 1);
    EXPECT_EQ(well.main().ColumnFlags[6], 1);
  }
  // A piece that is in none of the main piece's slots and carries no slot number.
  {
    CSecondaryWell well(3);
    well.PlaceMain(kBar);
    well.SetAllFlags();
    CPiece stray = well.slot(3);
    stray.Seat = 9;
    EXPECT_EQ(stray.SpawnSecondary(&well.main(), kBar, 0, 0, 0), 1);
    for (int frame = 0; frame < 100 && stray.StepSecondary(0, 1); ++frame) {
    }
    EXPECT_EQ(stray.Row, kRows - 3);
  }
  // A main piece far outside the well with the narrow range, and a well wider than the tables.
  {
    CSecondaryWell well(3);
    well.PlaceMain(kBar, -50);
    well.SetAllFlags();
    EXPECT_EQ(well.slot(0).SpawnSecondary(&well.main(), kBar, 0, 0, 1), 1);  // the last column
  }
  {
    const int wide = kSearchColumns + 40;
    CSecondaryWell well(3, 0, 0, kRows, wide);
    well.PlaceMain(kBar, 50);
    well.main().ChooseNextTypes();
    for (int k = 0; k < well.main().SecondaryCount; ++k)
      EXPECT_LT(well.slot(k).TargetColumn, kSearchColumns);
    EXPECT_LT(well.PlayDeal(), 5000);
  }
}

// ---------------------------------------------------------------------------------------------
// The one-seat updates' copies: four attempts, each dealing the next free slot.

TEST(SecondaryCopies, OneSeatCopiesDealTheirTypes) {
  struct Case {
    const char* name;
    std::function<int(int)> typeOf;  // from the main piece's type
  };
  const Case cases[] = {
      {"own type", [](int own) { return own; }},
      {"from eight, 7 dealing the bar", [](int) { return GameRandom() % 8; }},
      {"from seven", [](int) { return GameRandom() % 7; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CSecondaryWell well(0);
    well.PlaceMain(kEll);
    well.SetAllFlags();
    SeedGameRandom(2024);
    CPiece& main = well.main();
    main.SecondaryCount = 0;
    std::vector<int> placedTypes;
    for (int attempt = 0; attempt < 4; ++attempt) {
      const int type = c.typeOf(main.Type);
      CPiece* next = main.Secondaries[main.SecondaryCount];
      if (next->SpawnSecondary(&main, type, 0, 0, 0)) {
        ++main.SecondaryCount;
        EXPECT_EQ(next->Type, DealtType(type));
      }
    }
    main.SecondaryActive = 1;
    EXPECT_GT(main.SecondaryCount, 0);
    EXPECT_LT(well.PlayDeal(), 5000);
    EXPECT_GT(well.CountCells(), 0);
  }
  // The small shapes' numbers deal the bar.
  for (int type : {7, 8, 10, 99, -3}) {
    CSecondaryWell well(0);
    well.PlaceMain(kEll);
    well.SetAllFlags();
    EXPECT_EQ(well.slot(0).SpawnSecondary(&well.main(), type, 0, 0, 0), 1);
    EXPECT_EQ(well.slot(0).Type, kBar);
  }
}
