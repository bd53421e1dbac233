#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "BlocksTestSupport.h"
#include "TestFixtures.h"
#include "Playfield.h"

namespace {

class TileBlockTest : public ::testing::Test {
 protected:
  void SetUp() override { field_ = MakeGridField(); }
  CPlayfield& field() { return *field_; }
  std::unique_ptr<CPlayfield> field_;
};

TEST_F(TileBlockTest, HollowBlockStampsOnlyItsBorder) {
  field().Grid[11 * kGridColumns + 5] = 99;
  field().StampTileBlock(10, 4, 4, 3, 20, 1, 0, 0);
  EXPECT_EQ(Occupied(field()), 11);  // ten border cells and the untouched inner one
  EXPECT_EQ(At(field(), 11, 5), 99);
  EXPECT_EQ(At(field(), 11, 6), 0);
  for (int column = 4; column < 8; ++column) {
    EXPECT_EQ(At(field(), 10, column), 21);
    EXPECT_EQ(At(field(), 12, column), 21);
  }
  EXPECT_EQ(Record(10, 4).templateSprite, &field().TileSprites[20]);
}

// The variants run on as mirror images: 0 1 0 along the first row, and each later row starts
// from the cell above.
TEST_F(TileBlockTest, VariantsContinueFromCellToCell) {
  field().StampTileBlock(5, 5, 3, 2, 0, 0, 0, 0);
  const int expected[2][3] = {{0, 1, 0}, {3, 2, 3}};
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 3; ++j) EXPECT_EQ(Record(5 + i, 5 + j).frameId, expected[i][j]) << i << j;

  // A skipped neighbour's variant is still continued.
  SetUp();
  field().Grid[20 * kGridColumns + 3] = 7;
  Record(20, 3).frameId = 2;
  field().StampTileBlock(20, 3, 3, 1, 0, 0, 1, 0);
  EXPECT_EQ(At(field(), 20, 3), 7);
  EXPECT_EQ(Record(20, 4).frameId, ContinuationTile(4, 2));
  EXPECT_EQ(Record(20, 5).frameId, ContinuationTile(4, ContinuationTile(4, 2)));
}

TEST_F(TileBlockTest, BlocksAreCutToTheWellAndEdgeCellsStartAnew) {
  struct ClipCase {
    const char* name;
    int row, column, columns, rows;
    int stamped;
  };
  const ClipCase cases[] = {
      {"past the right edge", 3, 12, 5, 2, 4},
      {"above row 0", -2, 0, 2, 3, 2},
      {"left of column 0", 0, -3, 5, 1, 2},
      {"below the bottom", 26, 0, 1, 5, 2},
      {"far outside", 2147483000, -2147483000, 2147483647, 2147483647, 0},
  };
  for (const ClipCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    field().StampTileBlock(c.row, c.column, c.columns, c.rows, 2, 0, 0, 0);
    EXPECT_EQ(Occupied(field()), c.stamped);
    for (int row = 0; row < kGridRows; ++row) EXPECT_EQ(At(field(), row, 14), 0);
  }
  // The cells on the well's edge continue nothing outside it: not the stale variant of the record
  // just before a row's first cell (the previous row's last grid column).
  SetUp();
  Record(0, kGridColumns - 1).frameId = 3;
  field().StampTileBlock(-1, -1, 3, 3, 2, 0, 0, 0);
  EXPECT_EQ(Record(0, 0).frameId, 0);
  EXPECT_EQ(Record(0, 1).frameId, ContinuationTile(4, 0));
  EXPECT_EQ(Record(1, 0).frameId, 0);
}

TEST_F(TileBlockTest, TileIndexIsHeldToTheTileSprites) {
  field().StampTileBlock(0, 0, 1, 1, -5, 0, 0, 0);
  field().StampTileBlock(0, 1, 1, 1, 500, 0, 0, 0);
  EXPECT_EQ(At(field(), 0, 0), 1);
  EXPECT_EQ(At(field(), 0, 1), kTileSprites);
  EXPECT_EQ(Record(0, 1).templateSprite, &field().TileSprites[kTileSprites - 1]);
}

std::vector<int32_t> ReadWords(const std::string& path) {
  const std::vector<uint8_t> bytes = ReadBytes(path);
  std::vector<int32_t> words(bytes.size() / 4);
  if (!words.empty()) std::memcpy(words.data(), bytes.data(), words.size() * 4);
  return words;
}

TEST_F(TileBlockTest, TileMapHoldsEveryColumnOfEveryRow) {
  CTempFolder folder("tilemap");
  const std::string path = folder.Path("map.tm");
  // A longer map first: the empty one written over it must not keep its tail.
  std::fill_n(field().Grid, 28 * kGridColumns, 4);
  ASSERT_EQ(field().SaveTileMap(path.c_str()), 1);
  EXPECT_EQ(ReadBytes(path).size(), 28u * kGridColumns * 8);

  std::fill_n(field().Grid, kGridCells, 0);
  ASSERT_EQ(field().SaveTileMap(path.c_str()), 1);
  const std::vector<int32_t> empty = ReadWords(path);
  ASSERT_EQ(empty.size() * 4, 168000u);
  for (int32_t word : empty) ASSERT_EQ(word, 0);

  // Each occupied cell adds its frameId after its value; columns past the well count too.
  field().StampTileBlock(0, 0, 2, 1, 6, 0, 0, 0);
  field().Grid[1 * kGridColumns + 1499] = 3;
  Record(1, 1499).frameId = 2;
  field().Grid[28 * kGridColumns] = 5;  // below the well: not in the file
  ASSERT_EQ(field().SaveTileMap(path.c_str()), 1);
  const std::vector<int32_t> words = ReadWords(path);
  ASSERT_EQ(words.size() * 4, 168000u + 12);
  EXPECT_EQ(words[0], 7);
  EXPECT_EQ(words[1], 0);
  EXPECT_EQ(words[2], 7);
  EXPECT_EQ(words[3], 1);
  EXPECT_EQ(words[4], 0);
  const size_t last = 4 + 1498 + 1499;  // row 0's other columns, then row 1 up to column 1499
  EXPECT_EQ(words[last], 3);
  EXPECT_EQ(words[last + 1], 2);
}

TEST_F(TileBlockTest, FailedTileMapSaveKeepsTheOldFile) {
  CTempFolder folder("tilemap-fail");
  const std::string path = folder.Path("map.tm");
  ASSERT_EQ(field().SaveTileMap(path.c_str()), 1);
  BlockReplacingWrite(path);
  field().Grid[0] = 9;
  EXPECT_EQ(field().SaveTileMap(path.c_str()), 0);
  const std::vector<int32_t> words = ReadWords(path);
  ASSERT_EQ(words.size() * 4, 168000u);
  EXPECT_EQ(words[0], 0);
}

}  // namespace
