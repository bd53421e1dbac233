// Locking, full rows, row removal, the cascade of loose cells, and the statistics and score of a
// lock, on a 20-row, 10-column well of 20-pixel cells. The counter is the fixture's fake one at
// 1,000,000 ticks a second.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

#include "BlocksTestSupport.h"
#include "GameFlow.h"
#include "HostClock.h"
#include "PieceTuning.h"
#include "ScoreRecords.h"
#include "SeatsFixture.h"
#include "SingleSeatGame.h"
#include "SpriteInstance.h"
#include "Timing.h"

namespace {

constexpr int kRows = 20;
constexpr int kColumns = 10;
constexpr int kCell = 20;
constexpr int kSecond = 1000000;

int Index(int row, int column) { return row * kGridColumns + column; }

template <typename T>
T FieldAt(const StatsRecord& record, size_t offset) {
  T value;
  std::memcpy(&value, reinterpret_cast<const uint8_t*>(&record) + offset, sizeof value);
  return value;
}

// A well with seat 0's piece in play and its statistics at zero.
class PieceRowsTest : public ::testing::Test {
 protected:
  PieceRowsTest() : well(kRows, kColumns) {
    well.settings().Seats = 1;
    well.settings().ColumnWrap = 0;
    g_frameRate = 60.0f;
    ClearCellRecords(kRows, kColumns);
    std::memset(&stats(), 0, sizeof(StatsRecord));
  }
  CPiece& piece() { return well.piece(0); }
  StatsRecord& stats() { return well.controls(0).stats; }
  // Scores a lock of the piece in place (written into the grid first, as Lock does) taking
  // `seconds` since the previous lock.
  void ScoreLock(int rows, double seconds) {
    piece().WriteToBoard(0);
    const int64_t now = 50 * static_cast<int64_t>(kSecond);
    stats().previousLockStamp = now - static_cast<int64_t>(seconds * kSecond);
    HostSetFakeTicks(now);
    piece().RecordClearStats(rows);
  }

  CSeatsFixture well;
};

TEST_F(PieceRowsTest, OnlyRowsInsideTheWellCanBeFull) {
  well.FillRow(0, 5);
  well.FillRow(19, 5);
  well.FillRow(10, 5);
  well.SetCell(10, 7, 0);
  well.FillRow(11, 5);
  well.SetCell(11, 2, -1);  // a negative value is not a tile
  EXPECT_EQ(piece().IsRowFull(0), 1);
  EXPECT_EQ(piece().IsRowFull(19), 1);
  EXPECT_EQ(piece().IsRowFull(10), 0);
  EXPECT_EQ(piece().IsRowFull(11), 0);
  for (int row : {-3, -2, -1, kRows, kRows + 5}) EXPECT_EQ(piece().IsRowFull(row), 0) << row;
}

TEST_F(PieceRowsTest, RemovedRowTakesEveryPositiveCellAboveDownWithItsRecord) {
  CPlayfield& field = well.playfield();
  well.FillRow(19, 5);
  well.SetCell(18, 2, 7);
  well.SetCell(18, 4, -3);
  well.SetCell(17, 2, 9);
  g_cellSprites[Index(18, 2)].ownerB = 1234;
  g_cellSprites[Index(17, 2)].ownerB = 4321;
  *field.CellFallOffsetAt(18, 2) = 7.0f;
  g_rowsRemoved = 0;

  EXPECT_EQ(piece().RemoveRow(19), 1);
  EXPECT_EQ(well.Cell(19, 2), 7);
  EXPECT_EQ(g_cellSprites[Index(19, 2)].ownerB, 1234);
  EXPECT_EQ(well.Cell(18, 2), 9);
  EXPECT_EQ(g_cellSprites[Index(18, 2)].ownerB, 4321);
  EXPECT_EQ(well.Cell(17, 2), 0);
  EXPECT_EQ(well.Cell(19, 4), 0);
  EXPECT_EQ(well.Cell(18, 4), -3);  // non-positive values stay where they are
  for (int column : {0, 1, 3, 5, 9}) EXPECT_EQ(well.Cell(19, column), 0) << column;
  EXPECT_EQ(field.RowFallOffset[19], static_cast<float>(kCell));
  EXPECT_EQ(*field.CellFallOffsetAt(18, 2), 0.0f);
  EXPECT_EQ(g_rowsRemoved, 1);
  EXPECT_EQ(well.settings().SoundRequest[kSoundRowRemoved], kRequestStart);

  well.settings().SoundRequest[kSoundRowRemoved] = 0;
  piece().RemoveRow(-1);
  piece().RemoveRow(kRows);
  EXPECT_EQ(g_rowsRemoved, 1);
  EXPECT_EQ(well.settings().SoundRequest[kSoundRowRemoved], 0);
}

TEST_F(PieceRowsTest, FullRowsCountOnlyUnderTheMask) {
  well.settings().Cascade = 0;
  well.FillRow(18, 5);
  well.FillRow(19, 5);
  well.Place(0, 0, 0, 16, 3);  // the flat bar: mask row 2 covers row 18
  EXPECT_EQ(piece().CountFullRows(0), 1);
  EXPECT_EQ(piece().IsRowFull(19), 1);

  well.Place(0, 0, 1, 16, 3);  // standing: rows 16 to 19
  EXPECT_EQ(piece().CountFullRows(0), 2);
  g_rowsRemoved = 0;
  EXPECT_EQ(piece().CountFullRows(1), 2);
  EXPECT_EQ(g_rowsRemoved, 2);
  EXPECT_EQ(piece().IsRowFull(18), 0);
  EXPECT_EQ(piece().IsRowFull(19), 0);

  // Poking above the well: the rows above count as empty, the two inside are counted.
  well.FillRow(0, 5);
  well.FillRow(1, 5);
  well.Place(0, 0, 1, -2, 3);
  EXPECT_EQ(piece().CountFullRows(0), 2);
}

TEST_F(PieceRowsTest, RemoveFullRowsClearsEveryFullRowOfTheWell) {
  well.FillRow(5, 5);
  well.FillRow(18, 5);
  well.FillRow(19, 5);
  well.SetCell(4, 0, 8);
  EXPECT_EQ(piece().RemoveFullRows(), 3);
  EXPECT_EQ(well.Cell(7, 0), 8);
  for (int row = 0; row < kRows; ++row) EXPECT_EQ(piece().IsRowFull(row), 0) << row;
}

// Before the lock (row 19 full under the piece): a lone cell X at (15, 3) over an empty column, a
// lone cell Y at (16, 8) one row above the stack, a standing pair at (13, 6) and (14, 6), and row
// 18 full but for column 3. Removing row 19 moves all of it one row down; then X falls three rows
// into the gap of row 19 and completes it, Y falls one row, the pair stays.
class CascadeTest : public PieceRowsTest {
 protected:
  void SetUp() override {
    well.FillRow(19, 5);
    well.FillRow(18, 5);
    well.SetCell(18, 3, 0);
    well.SetCell(15, 3, 11);
    well.SetCell(16, 8, 12);
    well.SetCell(13, 6, 13);
    well.SetCell(14, 6, 14);
    g_cellSprites[Index(15, 3)].ownerB = 77;
    well.Place(0, 9, 0, 19, 9);  // a lone cell over row 19
  }
};

TEST_F(CascadeTest, LooseCellsFallAndACompletedRowScoresAndStays) {
  CPlayfield& field = well.playfield();
  EXPECT_EQ(piece().CountFullRows(1), 1);
  EXPECT_EQ(well.Cell(19, 3), 11);
  EXPECT_EQ(g_cellSprites[Index(19, 3)].ownerB, 77);
  EXPECT_EQ(well.Cell(16, 3), 0);
  EXPECT_EQ(*field.CellFallOffsetAt(19, 3), 3.0f * kCell);
  EXPECT_EQ(well.Cell(18, 8), 12);
  EXPECT_EQ(well.Cell(17, 8), 0);
  EXPECT_EQ(*field.CellFallOffsetAt(18, 8), 1.0f * kCell);
  EXPECT_EQ(well.Cell(14, 6), 13);
  EXPECT_EQ(well.Cell(15, 6), 14);
  EXPECT_EQ(*field.CellFallOffsetAt(15, 6), 0.0f);
  EXPECT_EQ(piece().IsRowFull(19), 1);  // completed by the cascade, left in the well
  EXPECT_EQ(stats().rowsCleared, 1);
  EXPECT_EQ(stats().score, kCascadeRowBonus);

  // The next lock scores from the sums again, without the bonus.
  well.Place(0, 9, 0, 17, 3);
  ScoreLock(0, 2.0);
  EXPECT_EQ(stats().score,
            static_cast<int>(stats().rowsPart + stats().pacePart + stats().heightPart));
  EXPECT_LT(stats().score, kCascadeRowBonus);
  EXPECT_EQ(stats().rowsCleared, 1);
}

TEST_F(CascadeTest, WithoutTheCascadeLooseCellsStay) {
  well.settings().Cascade = 0;
  EXPECT_EQ(piece().CountFullRows(1), 1);
  EXPECT_EQ(well.Cell(16, 3), 11);
  EXPECT_EQ(well.Cell(17, 8), 12);
  EXPECT_EQ(stats().score, 0);
}

// The placement value of a lock: the resting base (92 + rand() % 30 for four resting cells, 30
// for three, else 20), the rows term, the side contacts (36 and 28 for a whole side) and 42 for a
// piece split by the wrap.
struct PlacementCase {
  const char* name;
  int type, rotation, row, column;
  int wrap;
  std::vector<std::pair<int, int>> stack;
  int rows;
  int restingFour;  // 1: the base is 92 + rand() % 30
  int rest;         // the value without that base
};

TEST(PlacementValueTest, FollowsTheRestingCellsRowsAndContacts) {
  const std::vector<PlacementCase> cases = {
      {"three resting cells, no row", 3, 0, 17, 3, 0, {}, 0, 0, 30 + 2 + 2},
      {"four resting cells", 0, 0, 17, 3, 0, {}, 0, 1, 3 + 3},
      {"four resting cells, one row", 0, 0, 17, 3, 0, {}, 1, 1, 103 + 6},
      {"four resting cells, two rows", 0, 0, 17, 3, 0, {}, 2, 1, 210 + 6},
      {"four resting cells, three rows", 0, 0, 17, 3, 0, {}, 3, 1, 310 + 6},
      {"four resting cells, four rows", 0, 0, 17, 3, 0, {}, 4, 1, 512 + 6},
      {"standing against the right wall", 0, 1, 16, 8, 0, {}, 0, 1, 36},
      {"standing against the left wall", 0, 1, 16, -1, 0, {}, 0, 1, 28},
      {"split by the wrap", 0, 0, 17, 8, 1, {}, 0, 1, 3 + 3 + 42},
      {"poking above the well", 0, 1, -2, 3, 0, {{2, 4}}, 0, 0, 30},
  };
  for (const PlacementCase& c : cases) {
    SCOPED_TRACE(c.name);
    CSeatsFixture well(kRows, kColumns);
    well.settings().ColumnWrap = c.wrap;
    StatsRecord& stats = well.controls(0).stats;
    std::memset(&stats, 0, sizeof stats);
    for (const auto& [row, column] : c.stack) well.SetCell(row, column, 9);
    CPiece& piece = well.Place(0, c.type, c.rotation, c.row, c.column);
    piece.SpawnRow = c.row;
    piece.WriteToBoard(0);
    piece.Active = 0;  // as Lock leaves it before the scoring
    SeedGameRandom(7);
    const int base = c.restingFour ? 92 + GameRandom() % 30 : 0;
    SeedGameRandom(7);
    piece.RecordClearStats(c.rows);

    const int expected = base + c.rest;
    EXPECT_EQ(stats.placementValue, expected);
    const int poor = expected < kPoorPlacement;
    EXPECT_EQ(stats.poorPlacements, poor);
    EXPECT_EQ(stats.poorByType[c.type], poor);
    EXPECT_EQ(stats.poorByTypeAgain[c.type], poor);
    EXPECT_EQ(well.settings().SoundRequest[kSoundPoorPlacement], poor ? kRequestStart : 0);
  }
}

TEST_F(PieceRowsTest, LockTimeIsCappedAndFlooredAndSoIsTheFallRate) {
  struct TimeCase {
    double seconds;
    int rowsFallen;
    double lockSeconds, pace, fallRate;
  };
  const TimeCase cases[] = {
      {2.0, 16, 2.0, kPaceConstant / 2.0, 16.0 * kCell / (2.0 * kFallRateDivisor)},
      {15.0, 16, kCappedLockSeconds, kPaceConstant / kCappedLockSeconds,
       16.0 * kCell / (kCappedLockSeconds * kFallRateDivisor)},
      {30.0, 16, kCappedLockSeconds, kPaceConstant / kCappedLockSeconds,
       16.0 * kCell / (kCappedLockSeconds * kFallRateDivisor)},
      {0.25, 16, 0.25, kPaceCap, kFallRateLimit},
      {0.0, 16, kMinLockSeconds, kPaceCap, kFallRateLimit},
      {-5.0, 16, kMinLockSeconds, kPaceCap, kFallRateLimit},
      {2.0, -3, 2.0, kPaceConstant / 2.0, 0.0},  // above its spawn row: never a negative rate
  };
  for (const TimeCase& c : cases) {
    SCOPED_TRACE(c.seconds);
    std::memset(&stats(), 0, sizeof(StatsRecord));
    well.Place(0, 0, 0, 17, 3);
    piece().SpawnRow = 17 - c.rowsFallen;
    ScoreLock(0, c.seconds);
    EXPECT_FLOAT_EQ(stats().lockSeconds, static_cast<float>(c.lockSeconds));
    EXPECT_FLOAT_EQ(stats().pacePart, static_cast<float>(c.pace));
    EXPECT_FLOAT_EQ(stats().fallRate, static_cast<float>(c.fallRate));
    EXPECT_EQ(stats().secondsPlayed, static_cast<int>(c.lockSeconds));
    EXPECT_TRUE(std::isfinite(stats().heightPart));
    well.FillRow(19, 0);
  }
}

TEST_F(PieceRowsTest, EachSeatsFirstLockIsTimedFromTheGamesStart) {
  // The clock starts at 40 s; the first lock comes 3 s later, the next 1.5 s after that.
  g_clockRunning = 0;
  HostSetFakeTicks(40 * static_cast<int64_t>(kSecond));
  ASSERT_EQ(piece().Spawn(2, 0), 1);
  ASSERT_EQ(g_clockRunning, 1);
  std::memset(&stats(), 0, sizeof(StatsRecord));  // the game's start clears the records
  well.Place(0, 0, 0, 17, 3);
  piece().WriteToBoard(0);
  HostSetFakeTicks(43 * static_cast<int64_t>(kSecond));
  piece().RecordClearStats(0);
  EXPECT_FLOAT_EQ(stats().lockSeconds, 3.0f);
  EXPECT_EQ(stats().lockTicks, 3 * kSecond);
  EXPECT_EQ(stats().secondsPlayed, 3);
  HostSetFakeTicks(44 * static_cast<int64_t>(kSecond) + kSecond / 2);
  piece().RecordClearStats(0);
  EXPECT_FLOAT_EQ(stats().lockSeconds, 1.5f);
}

TEST_F(PieceRowsTest, ScoreIsTheSumOfTheRowsPaceAndHeightParts) {
  well.Place(0, 0, 0, 17, 3);
  piece().SpawnRow = 1;  // 16 rows in 2 s: 8 cells a second
  ScoreLock(1, 2.0);
  const double h = stats().placementValue;
  const double rowsPart = h + h * 1 * kRowsFactor;
  const double pace = kPaceConstant / 2.0;
  const double height = 8.0 * kHeightFactor - kHeightFactor;
  EXPECT_FLOAT_EQ(stats().rowsPart, static_cast<float>(rowsPart));
  EXPECT_FLOAT_EQ(stats().pacePart, static_cast<float>(pace));
  EXPECT_FLOAT_EQ(stats().heightPart, static_cast<float>(rowsPart * height));
  EXPECT_EQ(stats().score,
            static_cast<int>(static_cast<float>(rowsPart * height) + static_cast<float>(pace) +
                             static_cast<float>(rowsPart)));
  EXPECT_EQ(stats().scoreByType[0], static_cast<int>(rowsPart + rowsPart * height + pace));
  EXPECT_EQ(stats().scoreSum, 0.0f);  // a float only while a lock is scored
  EXPECT_EQ(g_matchRows, 1);

  // A second lock adds to the parts, and the score follows their sum.
  const float before = stats().rowsPart;
  well.FillRow(19, 0);
  well.Place(0, 0, 0, 17, 3);
  ScoreLock(0, 2.0);
  EXPECT_GT(stats().rowsPart, before);
  EXPECT_EQ(stats().score,
            static_cast<int>(stats().heightPart + stats().pacePart + stats().rowsPart));
}

// Every byte the scoring writes is in its documented field; the per-type fields of each type sit
// at their own offsets.
TEST(StatsRecordBytesTest, ALockWritesItsFieldsAtTheirOffsets) {
  struct Field {
    size_t offset, width;
  };
  std::vector<Field> fields = {{8, 8},    {16, 8},  {24, 8},   {40, 8},   {48, 4},   {52, 4},
                               {56, 28},  {84, 28}, {112, 28}, {140, 28}, {168, 28}, {360, 4},
                               {364, 16}, {380, 4}, {384, 4},  {388, 4},  {392, 4},  {396, 4},
                               {400, 4},  {404, 4}, {408, 28}, {436, 4},  {440, 4}};
  const size_t locksAt[7] = {196, 216, 240, 264, 288, 312, 336};
  const size_t ticksAt[7] = {208, 232, 256, 280, 304, 328, 352};
  for (int t = 0; t < 7; ++t) {
    fields.push_back({locksAt[t], 8});  // locks and rows
    fields.push_back({ticksAt[t], 8});
  }
  auto documented = [&](size_t byte) {
    for (const Field& field : fields)
      if (byte >= field.offset && byte < field.offset + field.width) return true;
    return false;
  };

  for (int type = 0; type < 7; ++type) {
    SCOPED_TRACE(type);
    CSeatsFixture well(kRows, kColumns);
    well.settings().ColumnWrap = 0;
    StatsRecord& stats = well.controls(0).stats;

    // Untouched bytes keep whatever they held.
    std::memset(&stats, 0x5A, sizeof stats);
    well.Place(0, type, 0, 16, 3).WriteToBoard(0);
    well.piece(0).RecordClearStats(2);
    const uint8_t* bytes = reinterpret_cast<const uint8_t*>(&stats);
    for (size_t byte = 0; byte < sizeof stats; ++byte) {
      if (!documented(byte)) {
        EXPECT_EQ(bytes[byte], 0x5A) << "byte " << byte;
      }
    }

    // From zero: the values at the offsets.
    std::memset(&stats, 0, sizeof stats);
    stats.previousLockStamp = 3 * kSecond;
    HostSetFakeTicks(5 * kSecond);
    well.piece(0).RecordClearStats(2);
    EXPECT_EQ(FieldAt<int64_t>(stats, 24), 5 * kSecond);
    EXPECT_EQ(FieldAt<int64_t>(stats, 40), 2 * kSecond);
    EXPECT_EQ(FieldAt<int64_t>(stats, 16), 5 * kSecond);
    EXPECT_EQ(FieldAt<int32_t>(stats, 48), 2);
    EXPECT_EQ(FieldAt<float>(stats, 436), 2.0f);
    for (int other = 0; other < 7; ++other) {
      const int mine = other == type;
      EXPECT_EQ(FieldAt<int32_t>(stats, locksAt[other]), mine) << other;
      EXPECT_EQ(FieldAt<int32_t>(stats, locksAt[other] + 4), 2 * mine) << other;
      EXPECT_EQ(FieldAt<int64_t>(stats, ticksAt[other]), mine * 2 * kSecond) << other;
      EXPECT_EQ(FieldAt<int32_t>(stats, 56 + 4 * other), mine) << other;
      EXPECT_EQ(FieldAt<int32_t>(stats, 84 + 4 * other), 2 * mine) << other;
      EXPECT_EQ(FieldAt<float>(stats, 140 + 4 * other), 2.0f * mine) << other;
    }
    EXPECT_EQ(FieldAt<int32_t>(stats, 112 + 4 * type), stats.scoreByType[type]);
    EXPECT_GT(FieldAt<int32_t>(stats, 112 + 4 * type), 0);
    EXPECT_EQ(FieldAt<int32_t>(stats, 368), 1);  // one clear of two rows
    EXPECT_EQ(
        FieldAt<int32_t>(stats, 364) + FieldAt<int32_t>(stats, 372) + FieldAt<int32_t>(stats, 376),
        0);
    EXPECT_EQ(FieldAt<int32_t>(stats, 380), 2);
    EXPECT_EQ(FieldAt<int32_t>(stats, 384), 1);
    EXPECT_EQ(FieldAt<int32_t>(stats, 360),
              static_cast<int>(FieldAt<float>(stats, 400) + FieldAt<float>(stats, 396) +
                               FieldAt<float>(stats, 392)));
    EXPECT_EQ(FieldAt<float>(stats, 388), 0.0f);
    EXPECT_EQ(FieldAt<int32_t>(stats, 440), stats.placementValue);
    EXPECT_EQ(FieldAt<float>(stats, 52), stats.fallRate);
  }
}

TEST(FallSpeedTest, ClearedRowsRaiseTheFallSpeedUpToTheCap) {
  struct SpeedCase {
    const char* name;
    int rowSpeedMode;
    float fallSpeed;
    int speedStepRows, matchRowsBefore, rows, maxFallSpeed;
    float expected;
  };
  const SpeedCase cases[] = {
      {"row mode: a step per row", 1, 1.0f, 15, 0, 4, 9, 1.0f + 4.0f / 15.0f},
      {"row mode: no rows, no step", 1, 1.0f, 15, 0, 0, 9, 1.0f},
      {"lock mode: not yet due", 0, 1.0f, 15, 0, 4, 9, 1.0f},
      {"lock mode: one step however many rows", 0, 1.0f, 15, 14, 4, 9, 1.0f + 1.0f / 15.0f},
      {"capped", 1, 8.9f, 1, 0, 4, 9, 9.0f},
      {"no step rows: one row per step", 1, 1.0f, 0, 0, 2, 9, 3.0f},
      {"an unset cap holds nothing", 1, 1.0f, 1, 0, 2, 0, 3.0f},
  };
  for (const SpeedCase& c : cases) {
    SCOPED_TRACE(c.name);
    CSeatsFixture well(kRows, kColumns);
    well.playfield().RowSpeedMode = c.rowSpeedMode;
    GameSettings& settings = well.settings();
    settings.FallSpeed = c.fallSpeed;
    settings.SpeedStepRows = c.speedStepRows;
    settings.MaxFallSpeed = c.maxFallSpeed;
    g_matchRows = c.matchRowsBefore;
    well.Place(0, 0, 0, 17, 3).WriteToBoard(0);
    well.piece(0).RecordClearStats(c.rows);
    EXPECT_FLOAT_EQ(settings.FallSpeed, c.expected);
    EXPECT_EQ(g_matchRows, c.matchRowsBefore + c.rows);
  }
}

// Locking in cell-step play (no slide): the piece goes into the grid with its tile records.
TEST_F(PieceRowsTest, LockWritesThePieceAndItsCellRecords) {
  CPlayfield& field = well.playfield();
  well.settings().FreeMove = 0;
  well.FillColumn(0, 5);
  for (int row = 0; row < 15; ++row) well.SetCell(row, 0, 0);  // a column stack up to row 15
  CPiece& p = well.Place(0, 0, 0, 17, 3);
  p.LandingMarks[0].row = 10;
  p.LandingMarks[0].column = 5;
  g_cellSprites[Index(10, 5)].cellState = 1;
  *field.CellFallOffsetAt(3, 3) = 40.0f;

  EXPECT_EQ(p.Lock(1), 1);
  EXPECT_EQ(p.Active, 0);
  for (int j = 0; j < 4; ++j) {
    const int value = 1 + j;  // the flat bar's tiles 1 to 4
    EXPECT_EQ(well.Cell(19, 3 + j), value);
    const SpriteInstance& record = g_cellSprites[Index(19, 3 + j)];
    EXPECT_EQ(record.templateSprite, &field.TileSprites[value - 1]);
    EXPECT_EQ(record.cellState, 6);
    EXPECT_EQ(record.frameCounter, 0);
    EXPECT_EQ(record.frameId, 0);
  }
  EXPECT_EQ(g_cellSprites[Index(10, 5)].cellState, 6);
  EXPECT_EQ(*field.CellFallOffsetAt(3, 3), 0.0f);
  EXPECT_EQ(well.settings().SoundRequest[kSoundLock], kRequestStart);
  EXPECT_EQ(stats().piecesLocked, 1);
  EXPECT_EQ(p.Scored, 1);
  EXPECT_EQ(p.StackTop, 15);
  EXPECT_EQ(p.DeepestTop, kRows - 1);
}

TEST_F(PieceRowsTest, LockLeavesAPieceThatCanStillFall) {
  well.settings().FreeMove = 0;
  CPiece& p = well.Place(0, 0, 0, 10, 3);
  EXPECT_EQ(p.Lock(1), 1);
  EXPECT_EQ(p.Active, 1);
  EXPECT_EQ(p.Row, 10);
  EXPECT_EQ(well.Cell(12, 3), 0);
}

TEST_F(PieceRowsTest, AutoplayAndHypotheticalLocksKeepNoStatistics) {
  well.settings().FreeMove = 0;
  well.autoplay = 1;
  well.FillRow(19, 5);
  for (int j = 3; j < 7; ++j) well.SetCell(19, j, 0);
  CPiece& p = well.Place(0, 0, 0, 17, 3);
  p.LastRows = 9;
  p.Lock(1);
  EXPECT_EQ(stats().piecesLocked, 0);
  EXPECT_EQ(piece().IsRowFull(19), 0);  // the row still goes
  EXPECT_EQ(piece().LastRows, 1);

  // A hypothetical lock completes a row but removes nothing and scores nothing.
  well.autoplay = 0;
  well.FillRow(19, 5);
  well.FillRow(18, 5);
  for (int j = 3; j < 7; ++j) well.SetCell(18, j, 0);
  piece().StackTop = -7;
  well.Place(0, 0, 0, 16, 3).Lock(0);
  EXPECT_EQ(well.Cell(18, 3), 1);
  EXPECT_EQ(piece().IsRowFull(18), 1);
  EXPECT_EQ(stats().piecesLocked, 0);
  EXPECT_EQ(piece().StackTop, -7);
}

// The bursts of a lock: the piece's cells without a row, the removed row's cells with one.
TEST_F(PieceRowsTest, LockBurstsThePieceOrTheRemovedRow) {
  CHeadlessDisplay display;
  ASSERT_TRUE(display.ok());
  CPlayfield& field = well.playfield();
  well.settings().FreeMove = 0;
  Sprite tile{};
  ASSERT_TRUE(MakeSpriteFixture(
      &tile, 20, 20, 0, [](int x, int y) { return static_cast<uint16_t>(0x1000 + x + y); }));
  for (int value = 1; value <= 4; ++value) CopySpriteShallow(&tile, &field.TileSprites[value - 1]);

  well.Place(0, 0, 0, 17, 3).Lock(1);
  for (int j = 0; j < 4; ++j) EXPECT_TRUE(field.CellEffect(19, 3 + j)->Active) << j;
  for (int j = 0; j < 4; ++j) field.CellEffect(19, 3 + j)->Free();

  // Row 18 full but for the piece's cells: the row bursts, the piece's own burst does not run.
  for (int column = 0; column < kColumns; ++column) {
    if (column >= 3 && column < 7) continue;
    well.SetCell(18, column, 5);
    g_cellSprites[Index(18, column)].templateSprite = &tile;
  }
  well.Place(0, 0, 0, 16, 3).Lock(1);
  EXPECT_EQ(piece().IsRowFull(18), 0);
  for (int column = 0; column < kColumns; ++column)
    EXPECT_TRUE(field.CellEffect(18, column)->Active) << column;

  for (CParticleEffect& effect : field.Effects) effect.Free();
  for (int value = 1; value <= 4; ++value) ReleaseSprite(&field.TileSprites[value - 1]);
  ReleaseSprite(&tile);
}

TEST_F(PieceRowsTest, ColumnIsSolidOnlyWhenFilledDownToTheFloor) {
  for (int row = 12; row < kRows; ++row) well.SetCell(row, 4, 3);
  EXPECT_EQ(piece().IsColumnSolid(12, 4), 1);
  EXPECT_EQ(piece().IsColumnSolid(11, 4), 0);
  well.SetCell(15, 4, 0);
  EXPECT_EQ(piece().IsColumnSolid(12, 4), 0);
  EXPECT_EQ(piece().IsColumnSolid(16, 4), 1);
  EXPECT_EQ(piece().IsColumnSolid(-1, 4), 0);
  EXPECT_EQ(piece().IsColumnSolid(16, kColumns + 4), 0);
  well.settings().ColumnWrap = 1;
  EXPECT_EQ(piece().IsColumnSolid(16, kColumns + 4), 1);
}

}  // namespace
