/*
 * Checks level files from raw bytes to stamped grid: the layout on disk, the refusal of damaged or
 * missing files, the naming and paging of levels, and the designs the game ships. A typical test
 * builds an image with MakeLevel and AddLayer, saves it into a scratch folder, loads it through a
 * CPlayfield and compares the grid, the cell records or the bytes. The grid belongs to the
 * playfield, but the cell records and the level list are globals, which the fixture resets.
 * Loading can draw random tile types, so a test that predicts them seeds the generator first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BlocksTestSupport.h"
#include "Display.h"
#include "TestFixtures.h"
#include "HostFiles.h"
#include "LevelArt.h"
#include "LevelFile.h"
#include "Playfield.h"
#include "Random.h"

namespace {

// Zeroes the whole image, so unused layers, tables and the tail of the name hold the same bytes in
// each image and the memcmp checks over whole files can hold. The image lives on the heap because
// it takes about a megabyte.
std::unique_ptr<LevelFile> MakeLevel(int number) {
  auto image = std::make_unique<LevelFile>();
  std::memset(image.get(), 0, sizeof(LevelFile));
  std::snprintf(image->name, sizeof image->name, kLevelFileFormat, number);
  image->levelNumber = number;
  return image;
}

// Appends a layer of rows x columns cells (row-major) placed at (row, column).
PatternRecord& AddLayer(LevelFile* image, int rows, int columns, const std::vector<int>& cells,
                        int fillMode, int row, int column, int value = 0, int layerFlag = 0) {
  // The old count is the new layer's index. Callers add at most ten layers, the number an image
  // has places for.
  const int layer = image->layerCount++;
  PatternRecord& pattern = image->patterns[layer];
  pattern.rows = rows;
  pattern.columns = columns;
  pattern.fillMode = fillMode;
  pattern.layerFlag = layerFlag;
  // The input is packed at `columns` values a row, while the record keeps kPatternSide cells a
  // row. In a 2 x 3 layer cells[3] therefore lands at pattern.cells[kPatternSide], and `cells`
  // must hold at least rows * columns values.
  for (int y = 0; y < rows; ++y)
    for (int x = 0; x < columns; ++x) pattern.cells[y * kPatternSide + x] = cells[y * columns + x];
  image->placements[layer].row = row;
  image->placements[layer].column = column;
  image->layerValues[layer] = value;
  return pattern;
}

template <typename T>
T ReadAt(const std::vector<uint8_t>& bytes, size_t offset) {
  // Copied out with memcpy because a file offset need not be aligned for T. The caller checks the
  // size of the file first, since the offset is not checked here.
  T value;
  std::memcpy(&value, bytes.data() + offset, sizeof value);
  return value;
}


class LevelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    field_ = std::make_unique<CPlayfield>();
    // The cell records are global and outlive the playfield, so those stamped by an earlier test
    // would otherwise still be there to satisfy a check.
    std::memset(g_cellSprites, 0, sizeof g_cellSprites);
    g_levelFileCount = kShippedLevelCount;
    g_extraLevelCount = 0;
    std::memset(g_extraLevelNames, 0, sizeof g_extraLevelNames);
  }
  void TearDown() override {
    g_levelFileCount = kShippedLevelCount;
    g_extraLevelCount = 0;
  }
  CPlayfield& field() { return *field_; }
  std::unique_ptr<CPlayfield> field_;
};

TEST_F(LevelTest, WrittenAndReadBackByteForByte) {
  CTempFolder folder("level-roundtrip");
  auto image = MakeLevel(7);
  AddLayer(image.get(), 1, 2, {3, 4}, kPatternOwnValues, 26, 0, 5);
  image->tableA[0].used = 1;
  std::strcpy(image->tableA[0].name, "Ada");
  image->tableA[0].seconds = 42.5f;
  image->tableB[9].used = 1;
  std::strcpy(image->tableB[9].name, "Bo");
  image->tableB[9].seconds = 61.25f;
  const float progress = 3.75f;
  std::memcpy(&image->blobsB[2].words[1 + 50], &progress, sizeof progress);  // entry 1 of blob 2
  image->blobsA[9].words[2500] = 77;

  const std::string path = folder.Path("bo_level7.bol");
  ASSERT_EQ(SaveLevelFile(image.get(), path.c_str()), 1);
  const std::vector<uint8_t> bytes = ReadBytes(path);
  ASSERT_EQ(bytes.size(), static_cast<size_t>(kLevelFileSize));
  EXPECT_STREQ(reinterpret_cast<const char*>(bytes.data()), "bo_level7.bol");
  EXPECT_EQ(ReadAt<int32_t>(bytes, 256), 1);
  EXPECT_EQ(ReadAt<int32_t>(bytes, 260 + 40000), 1);  // layer 0's rows
  EXPECT_EQ(ReadAt<int32_t>(bytes, 800660), 5);       // layer 0's value
  EXPECT_EQ(ReadAt<int32_t>(bytes, 800740 + 8), 26);  // layer 0's row
  EXPECT_EQ(ReadAt<int32_t>(bytes, 801144), 1);
  EXPECT_STREQ(reinterpret_cast<const char*>(bytes.data() + 801148), "Ada");
  EXPECT_EQ(ReadAt<float>(bytes, 801144 + 260), 42.5f);
  EXPECT_EQ(ReadAt<float>(bytes, 803784 + 9 * 264 + 260), 61.25f);
  EXPECT_STREQ(reinterpret_cast<const char*>(bytes.data() + 803784 + 9 * 264 + 4), "Bo");
  // The second blob array starts at 906464 with blobs of 10004 bytes. Word 1 + 50 is 204 bytes
  // into blob 2, and the offset here counts that as 906468, one word in, plus 200.
  EXPECT_EQ(ReadAt<float>(bytes, 906468 + 10004 * 2 + 200), progress);
  EXPECT_EQ(ReadAt<int32_t>(bytes, 806424 + 10004 * 9 + 10000), 77);
  EXPECT_EQ(ReadAt<int32_t>(bytes, 1006504), 7);

  field().Rows = 28;
  field().Columns = 14;
  LevelFile* loaded = field().LoadLevel(path.c_str(), 0);
  // A successful load hands back the playfield's own image, so there is nothing to free, and the
  // next successful load overwrites it.
  ASSERT_EQ(loaded, &field().LevelImage);
  EXPECT_EQ(std::memcmp(loaded, image.get(), kLevelFileSize), 0);
}

TEST_F(LevelTest, StampsTheGridAsItsLayersSay) {
  CTempFolder folder("level-stamp");
  auto image = MakeLevel(1);
  AddLayer(image.get(), 2, 3, {17, 18, 0, 19, 20, 21}, kPatternOwnValues, 26, 2, 10, 1);
  AddLayer(image.get(), 1, 2, {1, 1}, kPatternOneType, 20, 0, 11);
  AddLayer(image.get(), 1, 1, {1}, 3, 10, 0, 12);
  AddLayer(image.get(), 1, 1, {1}, 3, 11, 0, 13);
  AddLayer(image.get(), 1, 1, {1}, 5, 12, 0, 14);
  const std::string path = folder.Path("level.bol");
  ASSERT_EQ(SaveLevelFile(image.get(), path.c_str()), 1);
  field().Rows = 28;
  field().Columns = 14;

  for (uint32_t seed : {5u, 6u}) {
    SCOPED_TRACE(seed);
    std::fill_n(field().Grid, kGridCells, 0);
    SeedGameRandom(seed);
    // The load's draws are taken beforehand and the seed set again, so the load repeats them. The
    // 22 are twenty shared types, then one for layer 0 at index 20 and one for layer 1 at index
    // 21.
    int draws[22];
    for (int& draw : draws) draw = GameRandom();
    SeedGameRandom(seed);
    ASSERT_NE(field().LoadLevel(path.c_str(), 0), nullptr);

    // Layer 0 keeps its own values; its cells carry the layer's value and flag.
    EXPECT_EQ(At(field(), 26, 2), 17);
    // A pattern value of 0 is a hole. This is the third cell of layer 0's first row, placed at
    // column 2 + 2, while 21 is the last cell of the second row, at row 26 + 1.
    EXPECT_EQ(At(field(), 26, 4), 0);
    EXPECT_EQ(At(field(), 27, 4), 21);
    EXPECT_EQ(Record(27, 4).templateSprite, &field().TileSprites[20]);
    EXPECT_EQ(Record(27, 4).layerValue, 10);
    EXPECT_EQ(Record(27, 4).cellState, 6);
    EXPECT_EQ(Record(27, 4).cellFlags & 1, 1);
    // Layer 1 draws a type of its own (the draw after the twenty shared ones and layer 0's).
    const int own = draws[21] % 111 == 0 ? 1 : draws[21] % 111;
    // An own type is the draw modulo 111 with 0 turned into 1, as 0 would mean an empty cell. The
    // shared types below reach the same range, 1 to 110, by modulo 110 plus 1.
    EXPECT_EQ(field().LayerTypes[1], own);
    EXPECT_EQ(At(field(), 20, 0), own);
    EXPECT_EQ(At(field(), 20, 1), own);
    EXPECT_EQ(Record(20, 1).layerValue, 11);
    // The layers of fill mode 3 share the fourth drawn type, the one of mode 5 the sixth; such
    // layers record their type and stamp nothing.
    EXPECT_EQ(field().LayerTypes[2], draws[3] % 110 + 1);
    EXPECT_EQ(field().LayerTypes[3], draws[3] % 110 + 1);
    EXPECT_EQ(field().LayerTypes[4], draws[5] % 110 + 1);
    // Five filled cells from layer 0 and two from layer 1; the three layers of modes 3 and 5 add
    // none.
    EXPECT_EQ(Occupied(field()), 7);
  }

  // With fixed types layer i takes i + 1.
  std::fill_n(field().Grid, kGridCells, 0);
  ASSERT_NE(field().LoadLevel(path.c_str(), 1), nullptr);
  for (int layer = 0; layer < 5; ++layer) EXPECT_EQ(field().LayerTypes[layer], layer + 1);
  EXPECT_EQ(At(field(), 20, 0), 2);
  // Layer 0's recorded type is 1, yet its cell still shows 17: with own values the type is not
  // used for the stamp.
  EXPECT_EQ(At(field(), 26, 2), 17);
}

TEST_F(LevelTest, PlacingAnImageRecoloursTheMapWithoutAddingTiles) {
  field().Rows = 28;
  field().Columns = 14;
  // Grid rows are kGridColumns apart whatever the well's width, so the index never uses Columns.
  field().Grid[27 * kGridColumns + 0] = 4;
  field().Grid[27 * kGridColumns + 3] = 4;
  auto image = MakeLevel(0);
  AddLayer(image.get(), 1, 4, {1, 1, 1, 1}, kPatternOneType, 27, 0);
  ASSERT_EQ(field().PlaceLevelFromImage(image.get()), 1);
  EXPECT_EQ(Occupied(field()), 2);
  EXPECT_EQ(At(field(), 27, 0), field().LayerTypes[0]);
  EXPECT_EQ(At(field(), 27, 3), field().LayerTypes[0]);
  // An image that claims more layers than it has places stamps only the ten it has.
  image->layerCount = 10000;
  // Placing from memory still succeeds with this count, whereas LoadLevel refuses a file that
  // carries it, as the damage cases check.
  EXPECT_EQ(field().PlaceLevelFromImage(image.get()), 1);
}

// Each damaged file is refused: no stamp, no draw, and the image and the grid stay as they were.
TEST_F(LevelTest, RefusesDamagedFiles) {
  // `damage` edits a copy of a valid image, and `size` then cuts or pads what is written, so a
  // case can spoil the content or only the length.
  struct DamageCase {
    const char* name;
    std::function<void(LevelFile*)> damage;
    long size = kLevelFileSize;
  };
  // The valid image has two layers: layer 0 with own values in 1 x 2 cells and layer 1 of one type
  // in a single cell. Tile value v uses TileSprites[v - 1], so 113 would reach past the 112
  // sprites and -1 would fall before the first.
  const DamageCase cases[] = {
      {"negative layer count", [](LevelFile* f) { f->layerCount = -1; }},
      {"eleven layers", [](LevelFile* f) { f->layerCount = 11; }},
      {"10,000 layers", [](LevelFile* f) { f->layerCount = 10000; }},
      {"fill mode 20", [](LevelFile* f) { f->patterns[1].fillMode = 20; }},
      {"fill mode -5", [](LevelFile* f) { f->patterns[0].fillMode = -5; }},
      {"no rows", [](LevelFile* f) { f->patterns[0].rows = 0; }},
      {"101 rows", [](LevelFile* f) { f->patterns[0].rows = 101; }},
      {"no columns", [](LevelFile* f) { f->patterns[1].columns = 0; }},
      {"5,000 columns", [](LevelFile* f) { f->patterns[1].columns = 5000; }},
      {"tile value 113", [](LevelFile* f) { f->patterns[0].cells[1] = 113; }},
      {"tile value -1", [](LevelFile* f) { f->patterns[0].cells[0] = -1; }},
      {"tile value 500 in fill mode 1", [](LevelFile* f) { f->patterns[1].cells[0] = 500; }},
      {"placed a million rows down", [](LevelFile* f) { f->placements[0].row = 1000000; }},
      {"placed far to the left", [](LevelFile* f) { f->placements[1].column = -2147483647; }},
      {"truncated", [](LevelFile*) {}, kLevelFileSize - 1},
      {"oversized", [](LevelFile*) {}, kLevelFileSize + 1},
      {"empty", [](LevelFile*) {}, 0},
  };
  CTempFolder folder("level-damage");
  const std::string good = folder.Path("good.bol");
  const std::string bad = folder.Path("bad.bol");
  auto valid = MakeLevel(3);
  AddLayer(valid.get(), 1, 2, {5, 6}, kPatternOwnValues, 27, 0);
  AddLayer(valid.get(), 1, 1, {1}, kPatternOneType, 26, 0);
  ASSERT_EQ(SaveLevelFile(valid.get(), good.c_str()), 1);
  field().Rows = 28;
  field().Columns = 14;

  for (const DamageCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The previous level is in memory; the grid was cleared for the next one.
    ASSERT_NE(field().LoadLevel(good.c_str(), 0), nullptr);
    std::fill_n(field().Grid, kGridCells, 0);
    auto before = std::make_unique<LevelFile>(field().LevelImage);
    int32_t typesBefore[kLayerTypes];
    std::memcpy(typesBefore, field().LayerTypes, sizeof typesBefore);

    auto damaged = std::make_unique<LevelFile>(*valid);
    c.damage(damaged.get());
    // Zero-filled at the case's size, so the oversized file ends in one extra zero byte and the
    // copy never reads past the image.
    std::vector<uint8_t> bytes(static_cast<size_t>(c.size), 0);
    if (!bytes.empty())
      std::memcpy(bytes.data(), damaged.get(), std::min<size_t>(bytes.size(), kLevelFileSize));
    WriteBytes(bad, bytes.data(), bytes.size());

    // The first draw after this seed is noted and the seed set again. If the refused load had
    // drawn even once, the next draw would no longer be expected to match.
    SeedGameRandom(99);
    const int next = GameRandom();
    SeedGameRandom(99);
    EXPECT_EQ(field().LoadLevel(bad.c_str(), 0), nullptr);
    EXPECT_EQ(GameRandom(), next);
    EXPECT_EQ(Occupied(field()), 0);
    EXPECT_EQ(std::memcmp(&field().LevelImage, before.get(), kLevelFileSize), 0);
    EXPECT_EQ(std::memcmp(field().LayerTypes, typesBefore, sizeof typesBefore), 0);
  }

  // Layers past the count are not read, whatever they hold.
  auto unused = std::make_unique<LevelFile>(*valid);
  // The valid image counts two layers, so index 5 lies past them and its bad rows and cell must
  // not make the load fail.
  unused->patterns[5].rows = -9;
  unused->patterns[5].cells[0] = 9999;
  ASSERT_EQ(SaveLevelFile(unused.get(), bad.c_str()), 1);
  EXPECT_NE(field().LoadLevel(bad.c_str(), 0), nullptr);
}

TEST_F(LevelTest, MissingFileCreatesNothingAndStampsNothing) {
  // The folder is entered, so the bare file names below resolve inside it and Entries would list a
  // file created by the failed load.
  CTempFolder folder("level-missing", true);
  auto image = MakeLevel(4);
  AddLayer(image.get(), 1, 1, {3}, kPatternOwnValues, 27, 0);
  SaveLevelFile(image.get(), "bo_level4.bol");
  field().Rows = 28;
  field().Columns = 14;
  ASSERT_NE(field().LoadLevel("bo_level4.bol", 0), nullptr);
  std::fill_n(field().Grid, kGridCells, 0);

  EXPECT_EQ(field().LoadLevel("bo_level3.bol", 0), nullptr);
  EXPECT_EQ(Occupied(field()), 0);  // the previous level is not stamped again
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"bo_level4.bol"});
}

TEST_F(LevelTest, ClearRegionKeepsTheFrameOfTheWell) {
  field().Rows = 28;
  field().Columns = 42;
  // The whole grid is filled, also outside the well, so a clear that spills over the well's edge
  // shows up. The cell records get a mark of their own, because clearing may change only the grid.
  std::fill_n(field().Grid, kGridCells, 7);
  for (int index = 0; index < 30 * kGridColumns; ++index) g_cellSprites[index].frameId = 2;
  ASSERT_EQ(field().ClearRegion(-5, -5, 100, 100), 1);
  for (int row = 0; row < kGridRows; ++row)
    for (int column = 0; column < kGridColumns; ++column) {
      // In a well of 28 x 42 the first and last rows and the last twenty columns stay: rows 1 to
      // 26 and columns 0 to 21 are cleared, as 42 - 20 = 22. By the same sum a well of 20 columns
      // has none to clear.
      const int cleared = row >= 1 && row <= 26 && column < 22;
      ASSERT_EQ(At(field(), row, column), cleared ? 0 : 7) << row << ", " << column;
    }
  for (int index = 0; index < 30 * kGridColumns; ++index)
    ASSERT_EQ(g_cellSprites[index].frameId, 2);

  // Sizes that overflow clear nothing more; a well of 20 columns or fewer is never cleared.
  field().ClearRegion(2147483000, 2147483000, 2147483647, 2147483647);
  field().Columns = 20;
  std::fill_n(field().Grid, kGridCells, 7);
  field().ClearRegion(0, 0, 100, 100);
  EXPECT_EQ(Occupied(field()), kGridCells);
}

TEST_F(LevelTest, LevelNamesStayInTheGameFolder) {
  g_levelFileCount = 3;
  g_extraLevelCount = 6;
  std::strcpy(g_extraLevelNames[0], "extra.bol");
  std::strcpy(g_extraLevelNames[1], "../bo_level1.bol");
  std::strcpy(g_extraLevelNames[2], "sub/level.bol");
  std::strcpy(g_extraLevelNames[3], "");
  std::memset(g_extraLevelNames[4], 'a', kExtraLevelNameBytes);  // no end inside its field
  std::strcpy(g_extraLevelNames[5], "back\\slash.bol");
  struct NameCase {
    int level;
    const char* expected;  // null: refused
  };
  // Levels 0 to 2 are numbered files and 3 to 8 are the six extra names, so level 4 is the name
  // with "../", 6 the empty one and 7 the one without an end. Level 9 is the first past the list.
  const NameCase cases[] = {{-1, nullptr},    {0, "bo_level0.bol"}, {2, "bo_level2.bol"},
                            {3, "extra.bol"}, {4, nullptr},         {5, nullptr},
                            {6, nullptr},     {7, nullptr},         {8, nullptr},
                            {9, nullptr},     {2147483647, nullptr}};
  for (const NameCase& c : cases) {
    SCOPED_TRACE(c.level);
    char name[128];
    const int ok = LevelFileName(c.level, name, sizeof name);
    // Compared with a bool, so the result must be exactly 1 or 0. The name buffer is looked at
    // only after a success.
    EXPECT_EQ(ok, c.expected != nullptr);
    if (c.expected) {
      EXPECT_STREQ(name, c.expected);
    }
  }
}

TEST_F(LevelTest, FailedSaveKeepsTheOldFile) {
  CTempFolder folder("level-save");
  const std::string path = folder.Path("bo_level0.bol");
  auto old = MakeLevel(0);
  old->tableA[0].used = 1;
  std::strcpy(old->tableA[0].name, "kept");
  ASSERT_EQ(SaveLevelFile(old.get(), path.c_str()), 1);
  BlockReplacingWrite(path);
  // An empty score table sets this image apart from the old one, which holds "kept". The final
  // memcmp would therefore fail if the save had replaced any of it.
  auto replacement = MakeLevel(0);
  EXPECT_EQ(SaveLevelFile(replacement.get(), path.c_str()), 0);
  const std::vector<uint8_t> bytes = ReadBytes(path);
  ASSERT_EQ(bytes.size(), static_cast<size_t>(kLevelFileSize));
  EXPECT_EQ(std::memcmp(bytes.data(), old.get(), kLevelFileSize), 0);
}

// The page of previews: which level each of the three previews shows, by the tile value its
// level stamps (level n shows n + 1, the extra levels 16 and 17, 0 a blank preview).
struct PageCase {
  const char* name;
  int numbered, extra;
  // Direction 4 pages forward and 3 back. `position` is the first level of the page being left,
  // and `first` that of the page reached, which BuildLevelPreviews returns.
  int direction, position;
  int first;
  int shown[3];
};

// Gives each tile value from 1 to 20 a sprite of one plain colour, so a single pixel of a preview
// tells which level it shows. The 4 x 4 well at 4 pixels a cell exactly fills a 16 x 16 preview.
class LevelPreviewTest : public LevelTest {
 protected:
  // Shown undoes this by dividing by the same step: 17 becomes 35921, and 35921 / 2113 is 17
  // again. Values up to 31 fit in 16 bits.
  static uint16_t Colour(int value) { return static_cast<uint16_t>(value * 0x0841); }
  void SetUp() override {
    LevelTest::SetUp();
    ASSERT_TRUE(display_.ok());
    field().Rows = 4;
    field().Columns = 4;
    field().CellSize = 4;
    for (int v = 1; v <= 20; ++v)
      ASSERT_EQ(MakeSpriteFixture(&field().TileSprites[v - 1], 4, 4, 0,
                                  [v](int, int) { return Colour(v); }),
                1);
    for (Sprite& preview : previews_)
      ASSERT_EQ(CreateSprite(&preview, 0, 0, 16, 16, 3, kSpriteVisible, kMemorySystem, 0, 16), 1);
  }
  void TearDown() override {
    for (Sprite& sprite : field().TileSprites) ReleaseSprite(&sprite);
    for (Sprite& preview : previews_) ReleaseSprite(&preview);
    LevelTest::TearDown();
  }
  // The tile value a preview shows in all three frames, or -1 when the frames differ.
  int Shown(const Sprite& preview) {
    // Pixel (5, 5) lies in the cell at row 1, column 1, which covers pixels 4 to 7 both ways;
    // WriteLevel puts its one tile there. A blank preview reads 0, and one left at the 0xFFFF fill
    // reads 31, which no case expects.
    const uint16_t pixel = PixelAt(preview.frames[0], 5, 5);
    for (int frame = 1; frame < 3; ++frame)
      if (PixelAt(preview.frames[frame], 5, 5) != pixel) return -1;
    return pixel / 0x0841;
  }
  // Saves under the bare name, so the caller must have entered its scratch folder.
  static void WriteLevel(const char* name, int value) {
    auto image = MakeLevel(0);
    std::snprintf(image->name, sizeof image->name, "%s", name);
    AddLayer(image.get(), 1, 1, {value}, kPatternOwnValues, 1, 1);
    SaveLevelFile(image.get(), name);
  }

  CHeadlessDisplay display_{64, 64};
  Sprite previews_[3] = {};
};

TEST_F(LevelPreviewTest, PagesNeverNameALevelOutsideTheList) {
  CTempFolder folder("level-previews", true);
  // Fifteen numbered files, of which the tests count only some: those past the count must never
  // show.
  for (int n = 0; n < 15; ++n) {
    char name[32];
    std::snprintf(name, sizeof name, kLevelFileFormat, n);
    WriteLevel(name, n + 1);
  }
  WriteLevel("extra_a.bol", 16);
  WriteLevel("extra_b.bol", 17);
  const std::vector<std::string> files = folder.Entries();

  // A page moves by three levels and its start is held between 0 and the count less three, or 0
  // for shorter lists. With twelve levels, forward from 8 gives 11, held to 9, and back from 2
  // gives -1, held to 0. The cases at both ends of the int range need the same result without
  // overflow. Two numbered and two extra levels make four, so the last page starts at 1.
  const PageCase cases[] = {
      {"forward from the first page", 12, 0, 4, 0, 3, {4, 5, 6}},
      {"back to the first page", 12, 0, 3, 2, 0, {1, 2, 3}},
      {"back from the middle", 12, 0, 3, 7, 4, {5, 6, 7}},
      {"forward to the last page", 12, 0, 4, 8, 9, {10, 11, 12}},
      {"forward on the last page", 12, 0, 4, 9, 9, {10, 11, 12}},
      {"back on the first page", 12, 0, 3, 0, 0, {1, 2, 3}},
      {"forward from before the first", 12, 0, 4, -50, 0, {1, 2, 3}},
      {"forward from the largest position", 12, 0, 4, 2147483647, 9, {10, 11, 12}},
      {"back from the smallest position", 12, 0, 3, -2147483647 - 1, 0, {1, 2, 3}},
      {"two levels forward", 2, 0, 4, 0, 0, {1, 2, 0}},
      {"two levels back", 2, 0, 3, 5, 0, {1, 2, 0}},
      {"no levels", 0, 0, 4, 0, 0, {0, 0, 0}},
      {"extra levels follow the numbered ones", 2, 2, 4, 0, 1, {2, 16, 17}},
  };
  for (const PageCase& c : cases) {
    SCOPED_TRACE(c.name);
    g_levelFileCount = c.numbered;
    g_extraLevelCount = c.extra;
    std::strcpy(g_extraLevelNames[0], "extra_a.bol");
    std::strcpy(g_extraLevelNames[1], "extra_b.bol");
    // Filled with a colour no level uses, so a blank preview passes only if it was really painted
    // and not just skipped.
    for (Sprite& preview : previews_)
      for (int frame = 0; frame < 3; ++frame) FillPixels(preview.frames[frame], 0xFFFF);
    // Set away from zero so that the checks below can see the call put the origin at 0, 0.
    field().OriginX = 50;
    field().OriginY = 60;
    Sprite* pointers[3] = {&previews_[0], &previews_[1], &previews_[2]};
    EXPECT_EQ(field().BuildLevelPreviews(pointers, 0, c.direction, c.position), c.first);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(Shown(previews_[k]), c.shown[k]) << "preview " << k;
    EXPECT_EQ(field().OriginX, 0);
    EXPECT_EQ(field().OriginY, 0);
    EXPECT_EQ(folder.Entries(), files);  // reading never makes a file
  }

  // An extra name that leaves the game folder is not loaded: its preview stays blank.
  g_levelFileCount = 2;
  g_extraLevelCount = 1;
  std::strcpy(g_extraLevelNames[0], "../bo_level5.bol");
  Sprite* pointers[3] = {&previews_[0], &previews_[1], &previews_[2]};
  // Two numbered levels and one extra make three, so the page stays at 0 and the refused name
  // falls to the third preview.
  EXPECT_EQ(field().BuildLevelPreviews(pointers, 0, 4, 0), 0);
  EXPECT_EQ(Shown(previews_[2]), 0);

  // Any other direction draws nothing and leaves the origin.
  field().OriginX = 50;
  FillPixels(previews_[0].frames[0], 0xFFFF);
  EXPECT_EQ(field().BuildLevelPreviews(pointers, 0, 7, 3), 0);
  EXPECT_EQ(PixelAt(previews_[0].frames[0], 5, 5), 0xFFFF);
  EXPECT_EQ(field().OriginX, 50);
}

// The game's own levels: each passes the loader's checks, names itself, has empty score tables,
// keeps a gap in every row of the standard well and leaves the spawn rows free; and the levels
// grow harder from tier to tier.
TEST_F(LevelTest, TheGameLevelsAreDesignedToBePlayed) {
  CTempFolder folder("level-designs");
  const std::string path = folder.Path("level.bol");
  auto image = std::make_unique<LevelFile>();
  field().Rows = kDesignRows;
  field().Columns = kDesignColumns;
  // One sum of filled cells for each ten levels: level 37 counts in slot 3. Nine slots allow for
  // at most 90 shipped levels, and the comparison at the end covers the first eight.
  int tierCells[9] = {};
  for (int level = 0; level < kShippedLevelCount; ++level) {
    SCOPED_TRACE(level);
    DesignLevel(level, image.get());
    ASSERT_EQ(ValidateLevelImage(image.get(), "design"), 1);
    char name[32];
    std::snprintf(name, sizeof name, kLevelFileFormat, level);
    EXPECT_STREQ(image->name, name);
    EXPECT_EQ(image->levelNumber, level);
    const uint8_t* scores =
        reinterpret_cast<const uint8_t*>(image.get()) + offsetof(LevelFile, tableA);
    // Everything from the first score table up to levelNumber, which takes in both tables and both
    // blob arrays: 1006504 - 801144 = 205360 bytes, each of which must be zero.
    const size_t scoreBytes = offsetof(LevelFile, levelNumber) - offsetof(LevelFile, tableA);
    EXPECT_EQ(std::count(scores, scores + scoreBytes, 0), static_cast<long>(scoreBytes));

    ASSERT_EQ(SaveLevelFile(image.get(), path.c_str()), 1);
    // Loading stamps onto whatever the grid holds, so the previous level's tiles would otherwise
    // count towards this level's rows and its tier.
    std::fill_n(field().Grid, kGridCells, 0);
    ASSERT_NE(field().LoadLevel(path.c_str(), 0), nullptr);
    for (int row = 0; row < kDesignRows; ++row) {
      int filled = 0;
      for (int column = 0; column < kDesignColumns; ++column)
        filled += At(field(), row, column) != 0;
      EXPECT_LT(filled, kDesignColumns) << "row " << row;
      if (row < kDesignTopRow) {
        EXPECT_EQ(filled, 0) << "row " << row;
      }
    }
    tierCells[level / 10] += Occupied(field());
  }
  EXPECT_GT(tierCells[0], 0);
  for (int tier = 1; tier < 8; ++tier)
    EXPECT_GT(tierCells[tier], tierCells[tier - 1]) << "tier " << tier;
}

}  // namespace
