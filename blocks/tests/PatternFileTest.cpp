/*
 * Builds small patterns in memory and checks what happens when they are stamped on a playfield,
 * used as a mask, captured back from the grid, saved, loaded and drawn as a preview. The stamping
 * tests share a fixture that owns one playfield, and read results from its grid and from the
 * per-cell records that bind a tile sprite. The file tests write into a temporary folder and read
 * the result back, so saving has to work before most loading cases mean anything. Refused loads
 * and failed saves are checked by comparing whole records or files byte for byte with what was
 * there before.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "BlocksTestSupport.h"
#include "Display.h"
#include "TestFixtures.h"
#include "HostFiles.h"
#include "PatternFile.h"
#include "Playfield.h"
#include "Random.h"

namespace {

// The cell list is packed by the pattern's own width, while a record keeps its rows kPatternSide
// apart. In a 3 x 2 pattern, entry 5 of the list is y 2, x 1 and goes to cells[2 * kPatternSide +
// 1]. A list that is too short leaves the remaining cells 0, which is empty.
std::unique_ptr<PatternRecord> MakePattern(int rows, int columns, const std::vector<int>& cells,
                                           int fillMode = kPatternOwnValues, int layerFlag = 0) {
  auto pattern = std::make_unique<PatternRecord>();
  // Later tests compare whole records with memcmp, so every byte has to start out the same, not
  // just the fields set below.
  std::memset(pattern.get(), 0, sizeof(PatternRecord));
  pattern->rows = rows;
  pattern->columns = columns;
  pattern->fillMode = fillMode;
  pattern->layerFlag = layerFlag;
  for (int y = 0; y < rows; ++y)
    for (int x = 0; x < columns; ++x)
      if (static_cast<size_t>(y * columns + x) < cells.size())
        pattern->cells[y * kPatternSide + x] = cells[y * columns + x];
  return pattern;
}

class PatternTest : public ::testing::Test {
 protected:
  // Some tests also call this by hand to get an empty field in the middle of a loop. The old
  // playfield is destroyed then, so a reference taken from field() must not be kept across the
  // call.
  void SetUp() override { field_ = MakeGridField(); }
  CPlayfield& field() { return *field_; }
  std::unique_ptr<CPlayfield> field_;
};

// Where cells (0, 0) and (2, 1) of a 3 x 2 pattern stamped at (10, 4) land, and the whole stamp.
struct OrientationCase {
  int orientation;
  int rowOf00, columnOf00, rowOf21, columnOf21;
};

TEST_F(PatternTest, StampsInTheFourOrientations) {
  // Orientation 1 reverses the rows, 2 the columns and 3 both. Under orientation 1, cell (2, 1)
  // lands in row 10 + (2 - 2) = 10 and column 4 + 1 = 5.
  const OrientationCase cases[] = {
      {0, 10, 4, 12, 5}, {1, 12, 4, 10, 5}, {2, 10, 5, 12, 4}, {3, 12, 5, 10, 4}};
  // Values 1..6 row by row, so every cell can be found again.
  const auto pattern = MakePattern(3, 2, {1, 2, 3, 4, 5, 6});
  for (const OrientationCase& c : cases) {
    SCOPED_TRACE(c.orientation);
    // Each orientation needs an empty grid, or the count below would include cells from the stamp
    // before.
    SetUp();
    // After the pattern come row, column, layer value, type, the occupied-only switch and the
    // orientation. The type 7 has no effect here, because the pattern stamps its own values.
    field().PlacePattern(pattern.get(), 10, 4, 0, 7, 0, c.orientation);
    EXPECT_EQ(At(field(), c.rowOf00, c.columnOf00), 1);
    EXPECT_EQ(At(field(), c.rowOf21, c.columnOf21), 6);
    int stamped = 0;
    for (int index = 0; index < kGridCells; ++index) stamped += field().Grid[index] != 0;
    EXPECT_EQ(stamped, 6);
  }
}

TEST_F(PatternTest, OwnValuesAndOneTypeBindTheirTiles) {
  const auto own = MakePattern(1, 2, {9, 0}, kPatternOwnValues, 1);
  field().PlacePattern(own.get(), 3, 3, 44, 0, 0, 0);
  EXPECT_EQ(At(field(), 3, 3), 9);
  EXPECT_EQ(At(field(), 3, 4), 0);
  // Grid value 0 means empty, so tile values start at 1 and value 9 binds sprite index 8.
  EXPECT_EQ(Record(3, 3).templateSprite, &field().TileSprites[8]);
  EXPECT_EQ(Record(3, 3).frameId, 0);
  EXPECT_EQ(Record(3, 3).cellState, 6);
  EXPECT_EQ(Record(3, 3).layerValue, 44);
  EXPECT_EQ(Record(3, 3).cellFlags & 1, 1);

  // Fill mode 1 with type 5: the grid holds 5 and the tile shown is value 6's, in the variant of
  // its place; without the layer flag bit 0 stays clear.
  const auto typed = MakePattern(2, 2, {3, 3, 3, 3}, kPatternOneType, 0);
  // The call returns the type it used, which matters when that type was clamped or drawn at
  // random. The 3s in the pattern only mark which cells are filled.
  EXPECT_EQ(field().PlacePattern(typed.get(), 6, 7, 2, 5, 0, 0), 5);
  for (int row = 6; row < 8; ++row)
    for (int column = 7; column < 9; ++column) {
      EXPECT_EQ(At(field(), row, column), 5);
      EXPECT_EQ(Record(row, column).templateSprite, &field().TileSprites[5]);
      EXPECT_EQ(Record(row, column).frameId, PlacedTileVariant(row, column));
      EXPECT_EQ(Record(row, column).cellFlags & 1, 0);
      EXPECT_EQ(Record(row, column).layerValue, 2);
    }

  // A type past the tiles is held at the last one; other fill modes stamp nothing.
  const auto high = MakePattern(1, 1, {1}, kPatternOneType);
  EXPECT_EQ(field().PlacePattern(high.get(), 20, 0, 0, 500, 0, 0), kPatternMaxType);
  EXPECT_EQ(Record(20, 0).templateSprite, &field().TileSprites[kTileSprites - 1]);
  const auto other = MakePattern(1, 1, {1}, 2);
  // The given type still comes back although nothing is stamped, so the return value does not tell
  // whether cells changed.
  EXPECT_EQ(field().PlacePattern(other.get(), 21, 0, 0, 9, 0, 0), 9);
  EXPECT_EQ(At(field(), 21, 0), 0);
}

TEST_F(PatternTest, OccupiedOnlyRecoloursWithoutAddingTiles) {
  field().Grid[5 * kGridColumns + 5] = 50;
  field().Grid[6 * kGridColumns + 6] = 51;
  // The block covers nine cells, of which only (5, 5) and (6, 6) are occupied. The count has to
  // stay at 2 afterwards.
  const auto block = MakePattern(3, 3, std::vector<int>(9, 2));
  field().PlacePattern(block.get(), 5, 5, 0, 0, 1, 0);
  EXPECT_EQ(At(field(), 5, 5), 2);
  EXPECT_EQ(At(field(), 6, 6), 2);
  int occupied = 0;
  for (int index = 0; index < kGridCells; ++index) occupied += field().Grid[index] != 0;
  EXPECT_EQ(occupied, 2);

  // And the other way: only the empty cells take the pattern.
  field().PlacePattern(block.get(), 5, 5, 0, 0, 0, 0);
  EXPECT_EQ(At(field(), 5, 6), 2);
  EXPECT_EQ(Record(5, 5).templateSprite, &field().TileSprites[1]);
}

TEST_F(PatternTest, DrawsExactlyOneRandomNumberPerStampOrMask) {
  const auto pattern = MakePattern(2, 2, {1, 1, 1, 1}, kPatternOneType);
  for (uint32_t seed = 0; seed < 300; ++seed) {
    SeedGameRandom(seed);
    // The first three numbers of the seed are noted, then the seed is set again so that the calls
    // below meet the same sequence.
    int draws[3];
    for (int& draw : draws) draw = GameRandom();
    SeedGameRandom(seed);
    const int drawn = field().PlacePattern(pattern.get(), 0, 0, 0, 0, 0, 0);
    EXPECT_GE(drawn, 1);
    EXPECT_LE(drawn, 110);
    // A type of 0 asks for a random one. The remainder runs from 0 to 110 and 0 is turned into 1:
    // a draw of 222 gives 1, a draw of 113 gives 2.
    EXPECT_EQ(drawn, draws[0] % 111 == 0 ? 1 : draws[0] % 111);
    // A given type still draws.
    EXPECT_EQ(field().MaskWithPattern(pattern.get(), 0, 0, 0, 4, 0, 0), 4);
    // The stamp used draws[0] and the mask draws[1]. If either took more or fewer numbers, the
    // next one would not be draws[2].
    EXPECT_EQ(GameRandom(), draws[2]);
  }
}

TEST_F(PatternTest, StampIsCutToTheWell) {
  const auto block = MakePattern(4, 4, std::vector<int>(16, 3));
  // The well is 28 x 14, so each placement leaves a 2 x 2 corner of the 4 x 4 block inside. At
  // (26, 12) that is rows 26 and 27, columns 12 and 13.
  const std::pair<int, int> corners[] = {{-2, -2}, {26, 12}, {-2, 12}, {26, -2}};
  for (auto [row, column] : corners) {
    SetUp();
    field().PlacePattern(block.get(), row, column, 0, 0, 0, 0);
    int stamped = 0;
    for (int index = 0; index < kGridCells; ++index) stamped += field().Grid[index] != 0;
    EXPECT_EQ(stamped, 4) << row << ", " << column;
    // Nothing spilled past the well's columns into the rest of the row.
    for (int r = 0; r < kGridRows; ++r) EXPECT_EQ(At(field(), r, 14), 0);
  }
  // Places far outside the grid stamp nothing and do not overflow.
  field().PlacePattern(block.get(), 2147483600, -2147483600, 0, 0, 0, 3);
  // A record in memory that claims more than its cells is held to its 100 x 100.
  block->rows = 5000;
  block->columns = 5000;
  field().PlacePattern(block.get(), 0, 0, 0, 0, 0, 0);
}

TEST_F(PatternTest, MaskNeverTouchesTheLastTwentyColumns) {
  // With 42 columns the mask may work on columns 0 to 21 only, since 42 - 20 = 22.
  field().Columns = 42;
  std::fill_n(field().Grid, kGridCells, 7);
  // Empty cells everywhere but one: the mask empties what lies under the empty ones.
  auto pattern = MakePattern(kPatternSide, kPatternSide, {});
  // A filled pattern cell protects the grid cell under it, so (3, 3) keeps its 7.
  pattern->cells[3 * kPatternSide + 3] = 1;
  field().MaskWithPattern(pattern.get(), 0, 0, 0, 0, 0, 0);
  for (int row = 0; row < 28; ++row)
    for (int column = 0; column < 42; ++column) {
      const int kept = column >= 22 || (row == 3 && column == 3);
      EXPECT_EQ(At(field(), row, column), kept ? 7 : 0) << row << ", " << column;
    }
  EXPECT_EQ(At(field(), 28, 0), 7);  // rows below the well are not the well's
}

TEST_F(PatternTest, CapturesARectangleAndSavesIt) {
  CTempFolder folder("pattern-capture");
  for (int row = 0; row < 28; ++row)
    for (int column = 0; column < 14; ++column)
      field().Grid[row * kGridColumns + column] = (row * 14 + column) % 113;
  auto captured = MakePattern(1, 1, {});
  // The width is passed before the height: 6 columns and 3 rows, starting at row 20, column 10.
  ASSERT_EQ(field().CapturePattern(20, 10, 6, 3, 1, 77, captured.get(), 0), 1);
  EXPECT_EQ(captured->rows, 3);
  EXPECT_EQ(captured->columns, 6);
  EXPECT_EQ(captured->layerFlag, 1);
  EXPECT_EQ(captured->extra, 77);
  EXPECT_EQ(captured->cells[0], At(field(), 20, 10));
  EXPECT_EQ(captured->cells[2 * kPatternSide + 3], At(field(), 22, 13));
  // Columns past the well are taken as the grid holds them.
  EXPECT_EQ(captured->cells[1 * kPatternSide + 5], At(field(), 21, 15));

  const std::string path = folder.Path("capture.pat");
  ASSERT_EQ(SavePatternFile(captured.get(), path.c_str()), 1);
  const std::vector<uint8_t> bytes = ReadBytes(path);
  ASSERT_EQ(bytes.size(), static_cast<size_t>(kPatternFileSize));
  // The file is a plain byte image of the record, with no separate header or conversion.
  EXPECT_EQ(std::memcmp(bytes.data(), captured.get(), kPatternFileSize), 0);
  auto loaded = MakePattern(1, 1, {});
  ASSERT_EQ(LoadPatternFile(loaded.get(), path.c_str(), 0, 0), 1);
  EXPECT_EQ(std::memcmp(loaded.get(), captured.get(), kPatternFileSize), 0);

  // More than a pattern holds is cut to 100 x 100, and outside the grid reads as empty.
  field().CapturePattern(kGridRows - 1, kGridColumns - 1, 500, 500, 0, 0, captured.get(), 1);
  EXPECT_EQ(captured->rows, kPatternSide);
  EXPECT_EQ(captured->columns, kPatternSide);
  // The capture began at the grid's last cell, so cells[1] already lies one column outside.
  EXPECT_EQ(captured->cells[1], 0);
}

// Trimming and doubling, as loaded from a file.
struct LoadCase {
  const char* name;
  int rows, columns;
  std::vector<int> cells;
  // Both are switches handed to LoadPatternFile. Trimming runs first, so it sees the rows as they
  // are in the file.
  int trim, doubleRows;
  int expectedRows;
  std::vector<int> expected;  // expectedRows x columns
};

TEST(PatternFileTest, TrimsAndDoublesRows) {
  // Only the cell directly above or below counts as a neighbour, not the one beside it. In the
  // first case the 1 goes because the cell under it is 0, although a 2 stands next to it. In the
  // last case the 1 is trimmed before doubling; doubled first, its copy would have kept it.
  const LoadCase cases[] = {
      {"lonely cells of the first and last rows go",
       3,
       2,
       {1, 2, 0, 2, 3, 3},
       1,
       0,
       3,
       {0, 2, 0, 2, 0, 3}},
      {"cells with a neighbour stay", 3, 2, {1, 2, 1, 0, 3, 3}, 1, 0, 3, {1, 0, 1, 0, 3, 0}},
      {"a single row is all lonely", 1, 3, {4, 4, 4}, 1, 0, 1, {0, 0, 0}},
      {"two rows keep what stands together", 2, 2, {5, 5, 0, 5}, 1, 0, 2, {0, 5, 0, 5}},
      {"doubling repeats each row", 2, 2, {1, 2, 3, 4}, 0, 1, 4, {1, 2, 1, 2, 3, 4, 3, 4}},
      {"trim before doubling", 2, 1, {1, 0}, 1, 1, 4, {0, 0, 0, 0}},
  };
  CTempFolder folder("pattern-load");
  const std::string path = folder.Path("p.pat");
  for (const LoadCase& c : cases) {
    SCOPED_TRACE(c.name);
    const auto source = MakePattern(c.rows, c.columns, c.cells);
    ASSERT_EQ(SavePatternFile(source.get(), path.c_str()), 1);
    auto loaded = MakePattern(1, 1, {});
    ASSERT_EQ(LoadPatternFile(loaded.get(), path.c_str(), c.trim, c.doubleRows), 1);
    EXPECT_EQ(loaded->rows, c.expectedRows);
    for (int y = 0; y < c.expectedRows; ++y)
      for (int x = 0; x < c.columns; ++x)
        EXPECT_EQ(loaded->cells[y * kPatternSide + x], c.expected[y * c.columns + x])
            << y << ", " << x;
  }
}

TEST(PatternFileTest, ScaledLoadFillsTheLargeForm) {
  CTempFolder folder("pattern-scaled");
  const std::string path = folder.Path("full.pat");
  auto full =
      MakePattern(kPatternSide, kPatternSide, std::vector<int>(kPatternSide * kPatternSide, 8));
  full->layerFlag = 1;
  full->extra = 5;
  ASSERT_EQ(SavePatternFile(full.get(), path.c_str()), 1);
  auto large = std::make_unique<LargePatternRecord>();

  struct ScaleCase {
    int scale, rows, columns, filled;
  };
  // Scale 2 doubles both sides, giving 200 x 200 = 40000 cells, and scale 1 doubles the rows only,
  // giving 200 x 100 = 20000. Scale 3 still succeeds and reports the size in the file, but writes
  // no cells.
  for (const ScaleCase& c :
       {ScaleCase{2, 200, 200, 40000}, {1, 200, 100, 20000}, {3, 100, 100, 0}}) {
    SCOPED_TRACE(c.scale);
    // The -1 marks cells the load has not written. A file cannot bring that value in, because the
    // loader refuses it.
    std::fill(std::begin(large->cells), std::end(large->cells), -1);
    ASSERT_EQ(LoadPatternFileScaled(large.get(), path.c_str(), 0, c.scale), 1);
    EXPECT_EQ(large->rows, c.rows);
    EXPECT_EQ(large->columns, c.columns);
    EXPECT_EQ(large->fillMode, kPatternOneType);
    EXPECT_EQ(large->layerFlag, 1);
    EXPECT_EQ(large->extra, 5);
    int filled = 0, untouched = 0;
    for (int32_t cell : large->cells) {
      filled += cell == 8;
      untouched += cell == -1;
    }
    EXPECT_EQ(filled, c.filled);
    // Cells outside the loaded area keep their old content; the loader does not clear them.
    EXPECT_EQ(filled + untouched, kLargePatternSide * kLargePatternSide);
  }

  // The large form stamps like the small one, cut to the well.
  auto field = MakeGridField();
  // The last case above wrote no cells, so the pattern is loaded again at scale 2.
  LoadPatternFileScaled(large.get(), path.c_str(), 0, 2);
  // The scaled load sets one-type mode whatever the file says. Without this line the stamp would
  // use a type instead of the 8s counted below.
  large->fillMode = kPatternOwnValues;
  field->PlaceLargePattern(large.get(), 0, 0, 0, 0, 0, 0);
  int stamped = 0;
  for (int index = 0; index < kGridCells; ++index) stamped += field->Grid[index] == 8;
  EXPECT_EQ(stamped, 28 * 14);
}

// Each damaged file is refused and leaves the record exactly as it was.
TEST(PatternFileTest, RefusesDamagedFiles) {
  struct DamageCase {
    const char* name;
    void (*damage)(PatternRecord*);
    // Length of the file written, set apart from the record so that a valid record can be cut
    // short or padded.
    long size;
    int doubleRows;
  };
  // The 51-row record is refused only because doubling would need 102 rows, more than the 100 a
  // record holds. cells[101] is row 1, column 1, inside the 2 x 2 source.
  const DamageCase cases[] = {
      {"no rows", [](PatternRecord* p) { p->rows = 0; }, kPatternFileSize, 0},
      {"101 rows", [](PatternRecord* p) { p->rows = 101; }, kPatternFileSize, 0},
      {"5000 columns", [](PatternRecord* p) { p->columns = 5000; }, kPatternFileSize, 0},
      {"negative columns", [](PatternRecord* p) { p->columns = -3; }, kPatternFileSize, 0},
      {"tile value 500", [](PatternRecord* p) { p->cells[101] = 500; }, kPatternFileSize, 0},
      {"tile value -1", [](PatternRecord* p) { p->cells[0] = -1; }, kPatternFileSize, 0},
      {"fill mode 20", [](PatternRecord* p) { p->fillMode = 20; }, kPatternFileSize, 0},
      {"fill mode -1", [](PatternRecord* p) { p->fillMode = -1; }, kPatternFileSize, 0},
      {"51 rows to double", [](PatternRecord* p) { p->rows = 51; }, kPatternFileSize, 1},
      {"truncated", [](PatternRecord*) {}, kPatternFileSize - 1, 0},
      {"oversized", [](PatternRecord*) {}, kPatternFileSize + 1, 0},
      {"empty", [](PatternRecord*) {}, 0, 0},
  };
  CTempFolder folder("pattern-damage");
  const std::string path = folder.Path("bad.pat");
  for (const DamageCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto source = MakePattern(2, 2, {1, 2, 3, 4});
    c.damage(source.get());
    // Zero-filled, so the oversized file ends in one extra 0 byte after a complete valid record
    // and only its length is wrong.
    std::vector<uint8_t> bytes(static_cast<size_t>(c.size), 0);
    if (!bytes.empty())
      std::memcpy(bytes.data(), source.get(), std::min<size_t>(bytes.size(), kPatternFileSize));
    WriteBytes(path, bytes.data(), bytes.size());
    auto before = MakePattern(3, 3, {9, 9, 9});
    auto record = MakePattern(3, 3, {9, 9, 9});
    // Trimming is switched on so that a load which edited the record before finishing its checks
    // would show up in the comparison.
    EXPECT_EQ(LoadPatternFile(record.get(), path.c_str(), 1, c.doubleRows), 0);
    EXPECT_EQ(std::memcmp(record.get(), before.get(), sizeof(PatternRecord)), 0);
    auto large = std::make_unique<LargePatternRecord>();
    large->rows = 33;
    // The scaled loader has no row-doubling switch, so the 51-row case does not apply to it.
    if (!c.doubleRows) {
      EXPECT_EQ(LoadPatternFileScaled(large.get(), path.c_str(), 1, 2), 0);
    }
    EXPECT_EQ(large->rows, 33);
  }

  // A missing file is refused and not created.
  const std::string missing = folder.Path("missing.pat");
  auto record = MakePattern(1, 1, {1});
  EXPECT_EQ(LoadPatternFile(record.get(), missing.c_str(), 0, 0), 0);
  EXPECT_FALSE(HostFileExists(missing.c_str()));
  EXPECT_EQ(record->cells[0], 1);
}

TEST(PatternFileTest, FailedSaveKeepsTheOldFile) {
  CTempFolder folder("pattern-save");
  const std::string path = folder.Path("kept.pat");
  const auto old = MakePattern(1, 1, {3});
  ASSERT_EQ(SavePatternFile(old.get(), path.c_str()), 1);
  // From here on a write that replaces this path fails, so the second save has to report 0 and
  // leave the first file whole.
  BlockReplacingWrite(path);
  const auto replacement = MakePattern(2, 2, {1, 1, 1, 1});
  EXPECT_EQ(SavePatternFile(replacement.get(), path.c_str()), 0);
  const std::vector<uint8_t> bytes = ReadBytes(path);
  ASSERT_EQ(bytes.size(), static_cast<size_t>(kPatternFileSize));
  EXPECT_EQ(std::memcmp(bytes.data(), old.get(), kPatternFileSize), 0);
}

TEST(PatternPreviewTest, DrawsEachCellsTileAtItsPlace) {
  CHeadlessDisplay display(64, 48);
  ASSERT_TRUE(display.ok());
  auto field = std::make_unique<CPlayfield>();
  field->CellSize = 4;
  const uint16_t colours[3] = {0x001F, 0x07E0, 0xF800};
  for (int v = 0; v < 3; ++v)
    ASSERT_EQ(
        MakeSpriteFixture(&field->TileSprites[v], 4, 4, 0, [&](int, int) { return colours[v]; }),
        1);
  // The background differs from all three tile colours, so an empty cell can be told from a drawn
  // one.
  FillPixels(g_backBuffer, 0x1234);

  auto pattern = MakePattern(2, 3, {2, 0, 3, 0, 1, 0});
  // The origin is x 10, y 20 and cells are 4 pixels wide. Value 2 fills x 10 to 13 and y 20 to 23,
  // the empty cell next to it starts at x 14, and value 3 starts at 10 + 2 * 4 = 18.
  field->DrawPatternPreview(pattern.get(), 10, 20);
  EXPECT_EQ(PixelAt(g_backBuffer, 10, 20), colours[1]);
  EXPECT_EQ(PixelAt(g_backBuffer, 13, 23), colours[1]);
  EXPECT_EQ(PixelAt(g_backBuffer, 14, 20), 0x1234);
  EXPECT_EQ(PixelAt(g_backBuffer, 18, 20), colours[2]);
  EXPECT_EQ(PixelAt(g_backBuffer, 14, 24), colours[0]);

  // In fill mode 1 every cell shows tile value 1.
  pattern->fillMode = kPatternOneType;
  field->DrawPatternPreview(pattern.get(), 30, 20);
  EXPECT_EQ(PixelAt(g_backBuffer, 30, 20), colours[0]);
  // This cell holds value 3, at x 30 + 2 * 4 = 38, yet shows the colour of value 1.
  EXPECT_EQ(PixelAt(g_backBuffer, 38, 20), colours[0]);
  for (Sprite& sprite : field->TileSprites) ReleaseSprite(&sprite);
}

}  // namespace
