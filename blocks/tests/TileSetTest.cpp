/*
 * Builds tile sets on a headless display and checks the character and tile sprites pixel by pixel.
 * The sheets are either generated art or fixtures whose pixels encode their own place in a cell,
 * so a pixel read from a finished tile tells where it was cut. AllCuts turns the game's shape
 * functions into the expected tiles, and the tests compare LoadTileSet's and LoadCharacterSprite's
 * results with them. Picture paths are relative and the catalogue, kept pictures and size switch
 * are globals, so the fixture changes folder before each test and puts the globals back after it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BlocksTestSupport.h"
#include "Display.h"
#include "GameFlow.h"
#include "HostBmp.h"
#include "HostFiles.h"
#include "HostSurface.h"
#include "Log.h"
#include "Playfield.h"
#include "Random.h"
#include "RecordFile.h"
#include "TileSet.h"
#include "TileSetArt.h"

namespace {

namespace fs = std::filesystem;

// A colour that tells the pixel's place in its 120 x 100 cell: the BMP loader keeps it exactly.
struct Rgb8 {
  uint8_t r, g, b;
};
// Packs a place into three 5-bit levels, each shifted up by 3 so that cutting to 5 bits loses
// nothing. For x 70, y 50: red holds 70 & 31 = 6, green holds 2 | 2 << 2 = 10, blue holds 16 | 6 =
// 22. Two high bits for x and four for y are enough for 120 x 100. Blue's 16 is set on every
// place, so none of them equals the zero colour key.
Rgb8 PlaceColour(int x, int y) {
  return Rgb8{static_cast<uint8_t>((x & 31) << 3),
              static_cast<uint8_t>((((x >> 5) & 3) | ((y & 7) << 2)) << 3),
              static_cast<uint8_t>((16 | (y >> 3)) << 3)};
}
// The 16-bit pixel the loader should give for a place. Green takes its five bits at bit 6, leaving
// its lowest bit zero: place (70, 50) gives 6 << 11 | 10 << 6 | 22 = 12950, which DecodePlace
// turns back into 70 and 50.
uint16_t PlaceValue(int x, int y) {
  const Rgb8 c = PlaceColour(x, y);
  return static_cast<uint16_t>((c.r >> 3) << 11 | (c.g >> 3) << 6 | (c.b >> 3));
}
// Decodes a place value; false for anything else.
bool DecodePlace(uint16_t value, int* x, int* y) {
  const int r = value >> 11, g = (value >> 6) & 31, b = value & 31;
  if (!(b & 16)) return false;
  *x = r | ((g & 3) << 5);
  *y = (g >> 2) | ((b & 15) << 3);
  return true;
}

// Writes a sheet of columns x rows cells of 120 x 100 with one-pixel grey borders; colourAt gives
// a cell pixel's colour from (column, row, x, y).
void WriteSheet(const std::string& path, int columns, int rows,
                const std::function<Rgb8(int, int, int, int)>& colourAt, int width = 0,
                int height = 0) {
  // Cells repeat every 121 x 101 pixels because neighbours share one border line, plus a closing
  // line: 4 columns and 9 rows make 485 x 910. A width or height of 0 asks for this computed size.
  const int w = width ? width : columns * 121 + 1, h = height ? height : rows * 101 + 1;
  std::vector<uint8_t> bytes(static_cast<size_t>(w) * h * 3, 128);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int cx = (x - 1) / 121, cy = (y - 1) / 101, lx = (x - 1) % 121, ly = (y - 1) % 101;
      // Borders and anything past the last cell stay grey. The x < 1 and y < 1 tests are needed
      // because C++ division rounds towards zero: pixel 0 would otherwise give cell 0 with a local
      // position of -1.
      if (x < 1 || y < 1 || lx >= 120 || ly >= 100 || cx >= columns || cy >= rows) continue;
      const Rgb8 c = colourAt(cx, cy, lx, ly);
      uint8_t* p = &bytes[(static_cast<size_t>(y) * w + x) * 3];
      p[0] = c.b, p[1] = c.g, p[2] = c.r;
    }
  ASSERT_TRUE(HostWriteBmp(path.c_str(), w, h, 24, bytes.data(), w * 3, nullptr));
}

uint16_t At(const HostSurface* s, int x, int y) {
  // The pitch counts bytes and the pixels are 16-bit, hence the halving. Rows are stepped by
  // pitch, not by sprite width, as a surface row may be padded.
  return s->pixels[static_cast<size_t>(y) * (s->pitch / 2) + x];
}

int CountPixels(const HostSurface* s, int width, int height, uint16_t value) {
  int count = 0;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) count += At(s, x, y) == value;
  return count;
}

std::string ReadText(const std::string& path) {
  std::string text;
  if (FILE* f = std::fopen(path.c_str(), "rb")) {
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof(buffer), f)) > 0) text.append(buffer, n);
    std::fclose(f);
  }
  return text;
}

// Every tile of every type and rotation: its value, its cut place at cell size t.
struct TileCut {
  int type, rotation, value, x, y;
};
// Lists tiles in type, rotation, row, column order. An empty shape cell has value 0 and is left
// out, as is one that gets no place. Values start at 1, so the tests look a tile up at
// TileSprites[value - 1].
std::vector<TileCut> AllCuts(int t) {
  std::vector<TileCut> cuts;
  for (int type = 0; type < kPieceTypes; ++type)
    for (int r = 0; r < 4; ++r)
      for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
          const int value = ShapeCell(type, r, i, j);
          int x = 0, y = 0;
          if (value && ShapeCellFramePlace(type, r, i, j, t, &x, &y))
            cuts.push_back(TileCut{type, r, value, x, y});
        }
  return cuts;
}

// The generated art, made once per test program on first use (only the sets asked for).
class CGeneratedArt {
 public:
  const std::string& Folder(int set) {
    if (!folder_) {
      folder_ = std::make_unique<CTempFolder>("tileart");
      folder_->MakeSubfolders({"gfx"});
    }
    // A set is written once and then remembered; a write that returns 0 is tried again on the next
    // call. The sets share one folder, so the returned path is the same whichever set was asked
    // for, and a call may be made just to have that set written.
    if (!written_[set]) written_[set] = WriteTileSetArt(folder_->folder(), set);
    return folder_->folder();
  }

 private:
  std::unique_ptr<CTempFolder> folder_;
  int written_[kBuiltInTileSetCount] = {};
};
CGeneratedArt g_art;

class TileSetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The starting folder must be noted before EnterFolder leaves it, as TearDown goes back there.
    home_ = HostCurrentFolder();
    fixtureTemp_ = std::make_unique<CTempFolder>("tilefix");
    fixtureTemp_->MakeSubfolders({"gfx"});
    fixtureFolder_ = fixtureTemp_->folder();
    ASSERT_TRUE(display_.ok());
    FillTileSetCatalogue();
    g_smallGraphics = 0;
    playfield_ = std::make_unique<CPlayfield>();
    EnterFolder(fixtureFolder_);
  }
  void TearDown() override {
    playfield_->FreeTileSet();
    // The kept pack pictures and the shared bitmap are globals that outlive the playfield, so
    // pixels left by one test would be found by the next one's load.
    for (BitmapFile& picture : g_packBitmaps) FreeBitmapPixels(&picture);
    FreeBitmapPixels(&g_sharedBitmap);
    CloseLogFile();
    // The folder is left, with the log already closed, before it is deleted: some systems refuse
    // to remove a folder that is current or holds an open file.
    HostChangeFolder(home_.c_str());
    fixtureTemp_.reset();
    FillTileSetCatalogue();
    g_smallGraphics = 0;
  }

  void EnterFolder(const std::string& folder) {
    CloseLogFile();
    ASSERT_TRUE(HostChangeFolder(folder.c_str()));
    logPath_ = folder + "/test.log";
    ASSERT_TRUE(OpenLogFile(logPath_.c_str()));
  }
  std::string Log() {
    // The log is read back through a second file handle, which sees only what has been flushed.
    std::fflush(g_logFile);
    return ReadText(logPath_);
  }

  // One catalogue entry, set 0, named "fixture".
  void UseFixtureSet(int sheetType, int keyFlag = 0) {
    // Replaces the catalogue in memory only and writes no picture. A test that needs pixels must
    // also call WritePlaceSheets; one that skips it gets see-through frames, which is enough for
    // checking frame lists.
    g_tileSetCount = 1;
    g_tileSetNames[0] = "fixture";
    g_tileSetSheetTypes[0] = sheetType;
    g_tileSetKeyFlags[0] = keyFlag;
    playfield_->TileSet = 0;
  }
  // Sheet type 0 pictures of the fixture set whose pixels tell their place in the cell.
  void WritePlaceSheets(int sheetType) {
    for (int type = 0; type < kPieceTypes; ++type) {
      const std::string path = TileSetPicturePath("fixture", type, sheetType);
      // Type 0 sheets hold all 36 frames. Type 1 holds 18, rotations 0 and 1 with their turning
      // steps in three variants. Type 2 holds only the 6 rest frames in a row, and piece type n
      // reads row n, so its sheet needs n + 1 rows.
      const int columns = sheetType == 0 ? 4 : 6;
      const int rows = sheetType == 0 ? 9 : sheetType == 1 ? 3 : type + 1;
      WriteSheet(path, columns, rows, [](int, int, int x, int y) { return PlaceColour(x, y); });
    }
  }

  // Declared first so that it is destroyed last, after the playfield whose sprites were made on
  // this display.
  CHeadlessDisplay display_;
  std::unique_ptr<CPlayfield> playfield_;
  std::unique_ptr<CTempFolder> fixtureTemp_;
  std::string home_, fixtureFolder_, logPath_;
};

TEST_F(TileSetTest, EveryGeneratedSetLoadsCleanTilesCutFromItsCharacters) {
  // The art must put every cell of every rest frame exactly on its cut place: a tile holding a
  // see-through pixel would show a hole in the well. Checked at both sizes, for every set.
  for (int set = 0; set < kBuiltInTileSetCount; ++set) g_art.Folder(set);
  EnterFolder(g_art.Folder(0));
  for (int small = 0; small < 2; ++small) {
    g_smallGraphics = small;
    const int t = small ? 16 : 20;
    for (int set = 0; set < kBuiltInTileSetCount; ++set) {
      SCOPED_TRACE("set " + std::to_string(set) + (small ? " small" : ""));
      playfield_->TileSet = set;
      ASSERT_EQ(playfield_->LoadTileSet(0), 1);
      for (const Sprite& character : playfield_->CharacterSprites) {
        EXPECT_EQ(character.frameCount, 36);
        EXPECT_EQ(character.width, small ? 96 : 120);
        EXPECT_EQ(character.height, small ? 80 : 100);
      }
      for (const TileCut& cut : AllCuts(t)) {
        Sprite& tile = playfield_->TileSprites[cut.value - 1];
        Sprite& character = playfield_->CharacterSprites[cut.type];
        ASSERT_EQ(tile.frameCount, 12);
        ASSERT_EQ(tile.width, t);
        for (int v = 0; v < 3; ++v) {
          // The 36 frames are three variants of 12, each with four rotations of a rest frame and
          // two turning steps. Rotation 2 in variant 1 rests at 3 * 2 + 12 * 1 = 18.
          const HostSurface* frame = character.frames[3 * cut.rotation + 12 * v];
          int holes = 0, differences = 0;
          for (int y = 0; y < t; ++y)
            for (int x = 0; x < t; ++x) {
              holes += At(frame, cut.x + x, cut.y + y) == character.colourKey;
              differences += At(tile.frames[v], x, y) != At(frame, cut.x + x, cut.y + y);
            }
          EXPECT_EQ(holes, 0) << "tile " << cut.value << " frame " << v;
          EXPECT_EQ(differences, 0) << "tile " << cut.value << " frame " << v;
        }
      }
      playfield_->FreeTileSet();
    }
  }
  EXPECT_EQ(Log().find("see-through"), std::string::npos) << Log();
}

TEST_F(TileSetTest, TilesAreCutAtTheirPlacesWithTheHalfCellShiftForAllButTheSquare) {
  UseFixtureSet(0);
  WritePlaceSheets(0);
  ASSERT_EQ(playfield_->LoadTileSet(0), 1);
  for (const TileCut& cut : AllCuts(20)) {
    const HostSurface* frame0 = playfield_->TileSprites[cut.value - 1].frames[0];
    int x = -1, y = -1;
    ASSERT_TRUE(DecodePlace(At(frame0, 0, 0), &x, &y)) << "tile " << cut.value;
    EXPECT_EQ(x, cut.x);
    EXPECT_EQ(y, cut.y);
    // The first pixel fixes where the cut starts; the last one shows that it runs 20 pixels both
    // ways without scaling or slipping.
    EXPECT_EQ(At(frame0, 19, 19), PlaceValue(cut.x + 19, cut.y + 19));
    // Whole cells for the square and for even rotations, half cells for the others' odd ones.
    const int shifted = (cut.rotation & 1) && cut.type != 1;
    EXPECT_EQ(x % 20, shifted ? 10 : 0) << "type " << cut.type << " rotation " << cut.rotation;
    EXPECT_EQ(y % 20, shifted ? 10 : 0);
  }
  // The character frames are the sheet's cells as they are.
  const HostSurface* frame = playfield_->CharacterSprites[4].frames[17];
  EXPECT_EQ(At(frame, 0, 0), PlaceValue(0, 0));
  EXPECT_EQ(At(frame, 119, 99), PlaceValue(119, 99));
}

TEST_F(TileSetTest, EachTileFrameComesFromItsRotationsRestFrameOfThatVariant) {
  UseFixtureSet(0);
  // Each of the 36 frames keeps its own colour after the cut to 5 bits, so a tile taken from the
  // wrong frame shows. Rotation 1 in variant 2 comes from frame 27: red 170, green 92, or levels
  // 21 and 11. All 400 pixels must match, which also rules out borders and neighbouring cells.
  auto frameColour = [](int frame) {
    return Rgb8{static_cast<uint8_t>(8 + frame * 6), static_cast<uint8_t>(200 - frame * 4), 80};
  };
  for (int type = 0; type < kPieceTypes; ++type)
    WriteSheet(TileSetPicturePath("fixture", type, 0), 4, 9,
               [&](int column, int row, int, int) { return frameColour(row * 4 + column); });
  ASSERT_EQ(playfield_->LoadTileSet(0), 1);
  for (const TileCut& cut : AllCuts(20))
    for (int v = 0; v < 3; ++v) {
      const Rgb8 c = frameColour(3 * cut.rotation + 12 * v);
      const uint16_t expected =
          static_cast<uint16_t>((c.r >> 3) << 11 | (c.g >> 3) << 6 | (c.b >> 3));
      EXPECT_EQ(CountPixels(playfield_->TileSprites[cut.value - 1].frames[v], 20, 20, expected),
                400)
          << "tile " << cut.value << " frame " << v;
    }
}

TEST_F(TileSetTest, SheetTypeOneMakesRotationsTwoAndThreeByHalfTurns) {
  UseFixtureSet(1);
  WritePlaceSheets(1);
  ASSERT_EQ(playfield_->LoadTileSet(0), 1);
  EXPECT_EQ(playfield_->SheetType, 1);
  // How far each type's half-turned frame is moved, in pixels. A plain half turn of the cell would
  // put the piece on other grid cells than its rotated shape takes.
  const struct {
    int type, dx, dy;
  } kCases[] = {{0, 0, 0}, {1, 0, -20}, {2, 20, -20}, {3, -20, -20}, {6, -20, -20}};
  for (const auto& c : kCases) {
    const Sprite& s = playfield_->CharacterSprites[c.type];
    for (int k : {0, 4}) {
      // With k = 0 this compares rest frame 12 with 18, and with k = 4 turning frame 16 with 22:
      // six frames on is two rotations on, within the same variant.
      const HostSurface* from = s.frames[12 + k];
      const HostSurface* to = s.frames[12 + 6 + k];
      int wrong = 0;
      for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 120; ++x) {
          // Works back from the target pixel to its source. With dy = -20, target row 0 comes from
          // row 79, while rows 80 to 99 would come from below row 0 and must hold the colour key.
          const int sx = 119 - (x - c.dx), sy = 99 - (y - c.dy);
          const uint16_t expected = sx >= 0 && sx < 120 && sy >= 0 && sy < 100
                                        ? At(from, sx, sy)
                                        : static_cast<uint16_t>(s.colourKey);
          wrong += At(to, x, y) != expected;
        }
      EXPECT_EQ(wrong, 0) << "type " << c.type << " frame " << 18 + k;
    }
  }
}

TEST_F(TileSetTest, SheetTypeTwoTurnsItsFramesAboutTheTypesCentre) {
  UseFixtureSet(2);
  WritePlaceSheets(2);
  ASSERT_EQ(playfield_->LoadTileSet(0), 1);
  const struct {
    int type, cx, cy, dx, dy;
  } kCases[] = {
      {0, 60, 50, 0, 0}, {1, 59, 40, 0, -20}, {2, 69, 40, 20, -20}, {5, 49, 40, -20, -20}};
  // The half-turn samples keep at least 25 pixels from the cell's edges, so a 20-pixel offset
  // never leads outside it: x = 25 with dx = 20 reads column 114.
  for (const auto& c : kCases) {
    const Sprite& s = playfield_->CharacterSprites[c.type];
    SCOPED_TRACE("type " + std::to_string(c.type));
    // Rest frames from the picture's row of the type: rotation 0 and 1 of each variant.
    EXPECT_EQ(At(s.frames[24], 5, 7), PlaceValue(5, 7));
    EXPECT_EQ(At(s.frames[15], 100, 90), PlaceValue(100, 90));
    // A turning frame keeps its centre in place.
    for (int f : {1, 2, 4, 5})
      EXPECT_EQ(At(s.frames[f], c.cx, c.cy), At(s.frames[f / 3 * 3], c.cx, c.cy));
    // Rotation 2 is rotation 0 half turned with the 20-pixel offsets.
    for (int y = 25; y < 75; y += 10)
      for (int x = 25; x < 95; x += 10)
        EXPECT_EQ(At(s.frames[6], x, y), At(s.frames[0], 119 - (x - c.dx), 99 - (y - c.dy)));
  }
}

TEST_F(TileSetTest, MirroredTileFramesAndAnimationsFollowAnimatedTiles) {
  UseFixtureSet(0);
  WritePlaceSheets(0);
  ASSERT_EQ(playfield_->LoadTileSet(0), 1);
  const Sprite& tile = playfield_->TileSprites[40];
  ASSERT_EQ(tile.frameCount, 12);
  for (int c = 0; c < 3; ++c)
    for (int y = 0; y < 20; y += 7)
      for (int x = 0; x < 20; x += 3) {
        // Frames 3 to 5 are the three variants mirrored left to right, 6 to 8 mirrored both ways
        // and 9 to 11 top to bottom. The uneven steps of 7 and 3 sample the tile without reading
        // every pixel.
        EXPECT_EQ(At(tile.frames[3 + c], x, y), At(tile.frames[c], 19 - x, y));
        EXPECT_EQ(At(tile.frames[6 + c], x, y), At(tile.frames[c], 19 - x, 19 - y));
        EXPECT_EQ(At(tile.frames[9 + c], x, y), At(tile.frames[c], x, 19 - y));
      }
  // Each list runs forwards and back through one mirror group's variants, so it loops without a
  // jump from the third to the first; -1 ends it.
  const int expected[4][5] = {
      {0, 1, 2, 1, -1}, {3, 4, 5, 4, -1}, {6, 7, 8, 7, -1}, {9, 10, 11, 10, -1}};
  for (int k = 0; k < 4; ++k)
    for (int i = 0; i < 5; ++i) EXPECT_EQ(tile.sequences[k][i], expected[k][i]);

  playfield_->FreeTileSet();
  // The setting is read while loading, so the set has to be loaded again after the change. Without
  // animation a tile keeps just its three variants and one list.
  playfield_->AnimatedTiles = 0;
  ASSERT_EQ(playfield_->LoadTileSet(0), 1);
  for (const Sprite& plain : playfield_->TileSprites) {
    EXPECT_EQ(plain.frameCount, 3);
    ASSERT_NE(plain.sequences[0], nullptr);
    EXPECT_EQ(plain.sequences[1], nullptr);
  }
}

TEST_F(TileSetTest, CharacterAnimationsJoinAtTheirFrames) {
  UseFixtureSet(0);
  // No pictures are written here: the animation lists do not depend on pixels, and the load
  // succeeds with see-through frames.
  ASSERT_EQ(playfield_->LoadTileSet(0), 1);
  const Sprite& s = playfield_->CharacterSprites[2];
  auto contains = [&](int sequence, int frame) {
    for (int i = 0; s.sequences[sequence][i] != -1; ++i)
      if (s.sequences[sequence][i] == frame) return true;
    return false;
  };
  // Rest frames at which a walk can be entered; -1 fills the short row and is skipped. Walk 0
  // changes variant at each quarter turn: 0, 15, 30 and 21 are rotations 0, 1, 2 and 3.
  const int walkJoins[3][4] = {{0, 15, 30, 21}, {12, 3, 18, 33}, {24, 6, -1, -1}};
  for (int k = 0; k < 3; ++k)
    for (int frame : walkJoins[k])
      if (frame >= 0) {
        EXPECT_TRUE(contains(k, frame)) << "walk " << k << " frame " << frame;
      }
  for (int k = 0; k < 4; ++k)
    for (int v = 0; v < 3; ++v) EXPECT_TRUE(contains(3 + k, 3 * k + 12 * v));
  // A walk is a whole turn: twelve frames, each rest frame followed by its two turning frames.
  for (int k = 0; k < 3; ++k)
    for (int i = 0; i < 12; i += 3) {
      EXPECT_EQ(s.sequences[k][i] % 3, 0);
      EXPECT_EQ(s.sequences[k][i + 1], s.sequences[k][i] + 1);
      // Taking the frame modulo 12 drops the variant, and a third of the rest is the rotation:
      // frame 30 gives 6 / 3 = 2, so it must stand at position 6, the third quarter.
      EXPECT_EQ((s.sequences[k][i] % 12) / 3, i / 3);
    }
}

TEST_F(TileSetTest, AdvanceCharacterPoseSwitchesAtTheJoinFrames) {
  Sprite sprite{};
  playfield_->Settings->TileAnimationSpeed = 2.5f;
  ASSERT_TRUE(CreateSprite(&sprite, 0, 0, 8, 8, 36, kSpriteVisible | kSpriteSequence, kMemorySystem,
                           0, 16));
  for (int k = 0; k < 3; ++k) SetSpriteSequence(&sprite, k, 12, g_walkSequences[k]);
  for (int k = 0; k < 4; ++k) SetSpriteSequence(&sprite, 3 + k, 4, g_idleSequences[k]);
  // The pose is kept in the sprite's finished field: 7 walks, other values idle and come out as 6.
  // An idle join follows from the frame: 21 is rotation 3 in variant 1, so it gives sequence 3 + 3
  // = 6 at position 1.
  const struct {
    int frame, poseIn, sequence, position, poseOut, rate;
  } kCases[] = {
      {15, 7, 0, 3, 7, 3},  // walking on from a rest frame
      {33, 7, 1, 9, 7, 3},  // the last join of walk 1
      {6, 7, 2, 6, 7, 3},   // walk 2
      {24, 6, 3, 2, 6, 7},  // idle wanted at a rest frame: idle 3, rate int(2 x 2.5) + 2
      {21, 6, 6, 1, 6, 7},  // idle 6
      {3, 1, 4, 0, 6, 7},   // any pose but 7 asks for idling
      {4, 6, 9, 9, 6, 3},   // mid-turn: no join, keeps its animation, walking rate
  };
  for (const auto& c : kCases) {
    sprite.frame = c.frame;
    sprite.finished = c.poseIn;
    // Neither 9 is a real join, so a case that changes animation must overwrite both, and the
    // mid-turn case shows that it leaves them alone.
    sprite.sequence = 9;
    sprite.sequencePosition = 9;
    ASSERT_EQ(playfield_->AdvanceCharacterPose(&sprite), 1);
    EXPECT_EQ(sprite.sequence, c.sequence) << "frame " << c.frame;
    EXPECT_EQ(sprite.sequencePosition, c.position) << "frame " << c.frame;
    EXPECT_EQ(sprite.finished, c.poseOut) << "frame " << c.frame;
    EXPECT_EQ(static_cast<int>(sprite.rate), c.rate) << "frame " << c.frame;
  }
  ReleaseSprite(&sprite);
}

TEST_F(TileSetTest, RandomPerTypeDrawsEachTypesSetThroughTheGameRandom) {
  g_tileSetCount = 3;
  const struct {
    const char* name;
    int sheet, key;
  } kSets[] = {{"alpha", 0, 1}, {"beta", 1, 0}, {"gamma", 2, 0}};
  for (int i = 0; i < 3; ++i) {
    g_tileSetNames[i] = kSets[i].name;
    g_tileSetSheetTypes[i] = kSets[i].sheet;
    g_tileSetKeyFlags[i] = kSets[i].key;
  }
  SeedGameRandom(1234);
  int drawn[kPieceTypes];
  // Predicts the choices by making the same draws in advance. After the reseed below, the load
  // must draw once per type, in type order and modulo the set count, or the sets will not match.
  for (int& d : drawn) d = GameRandom() % 3;
  ASSERT_NE(std::count(drawn, drawn + 7, drawn[0]), 7) << "the seed must mix the sets";
  SeedGameRandom(1234);
  ASSERT_EQ(playfield_->LoadTileSet(1), 1);
  // With no pictures on disk, the colour key is what shows a type's set, and it only tells alpha
  // from the other two. The sheet type and the logged path then pin down the set of type 6, the
  // last one loaded.
  for (int i = 0; i < kPieceTypes; ++i)
    EXPECT_EQ(playfield_->CharacterSprites[i].colourKey, kSets[drawn[i]].key ? 0xFFDFu : 0u)
        << "type " << i;
  EXPECT_EQ(playfield_->SheetType, kSets[drawn[6]].sheet);
  const int last = drawn[6];
  EXPECT_NE(Log().find(TileSetPicturePath(kSets[last].name, 6, kSets[last].sheet)),
            std::string::npos);

  // An empty catalogue draws nothing and builds see-through figures.
  playfield_->FreeTileSet();
  g_tileSetCount = 0;
  SeedGameRandom(77);
  const int first = GameRandom();
  SeedGameRandom(77);
  ASSERT_EQ(playfield_->LoadTileSet(1), 1);
  // The first number after seeding is still the next one to come, so the load took no draw. This
  // also keeps the modulo from meeting a count of zero.
  EXPECT_EQ(GameRandom(), first);
  EXPECT_EQ(CountPixels(playfield_->CharacterSprites[0].frames[0], 120, 100, 0), 12000);
}

TEST_F(TileSetTest, AnUnreadablePictureLeavesSeeThroughFramesAndTheOthersLoad) {
  UseFixtureSet(0, 1);
  WritePlaceSheets(0);
  // Type 0 has no picture; type 5's is a single cell. The shared bitmap still holds a good
  // picture from before, which must not be cut for type 0.
  ASSERT_TRUE(LoadBitmapFile(&g_sharedBitmap, TileSetPicturePath("fixture", 1, 0).c_str()));
  fs::remove(TileSetPicturePath("fixture", 0, 0));
  WriteSheet(TileSetPicturePath("fixture", 5, 0), 1, 1,
             [](int, int, int x, int y) { return PlaceColour(x, y); });
  ASSERT_EQ(playfield_->LoadTileSet(0), 1);
  const Sprite& missing = playfield_->CharacterSprites[0];
  for (int f = 0; f < 36; ++f)
    ASSERT_EQ(CountPixels(missing.frames[f], 120, 100, 0xFFDF), 12000) << "frame " << f;
  // Values 1 to 16 are type 0's four rotations of four cells. Its characters are filled with their
  // key 0xFFDF, but the tiles cut from them hold 0, so see-through pixels are not copied as they
  // are.
  for (int value = 1; value <= 16; ++value)
    EXPECT_EQ(CountPixels(playfield_->TileSprites[value - 1].frames[0], 20, 20, 0), 400);
  const Sprite& small = playfield_->CharacterSprites[5];
  EXPECT_EQ(At(small.frames[0], 30, 30), PlaceValue(30, 30));
  EXPECT_EQ(CountPixels(small.frames[1], 120, 100, 0xFFDF), 12000);
  EXPECT_EQ(At(playfield_->CharacterSprites[4].frames[20], 30, 30), PlaceValue(30, 30));
  const std::string log = Log();
  EXPECT_NE(log.find("gfx/fixturefigures0.bmp"), std::string::npos) << log;
  EXPECT_NE(log.find("lacks cells"), std::string::npos) << log;
  EXPECT_EQ(g_sharedBitmap.pixels, nullptr);
}

TEST_F(TileSetTest, SmallGraphicsScaleEverySheetTypeOntoTheSmallCells) {
  g_smallGraphics = 1;
  for (int sheet = 0; sheet < 3; ++sheet) {
    SCOPED_TRACE("sheet type " + std::to_string(sheet));
    UseFixtureSet(sheet);
    WritePlaceSheets(sheet);
    ASSERT_EQ(playfield_->LoadTileSet(0), 1);
    for (const TileCut& cut : AllCuts(16)) {
      const Sprite& tile = playfield_->TileSprites[cut.value - 1];
      ASSERT_EQ(tile.width, 16);
      const HostSurface* frame = playfield_->CharacterSprites[cut.type].frames[3 * cut.rotation];
      ASSERT_EQ(playfield_->CharacterSprites[cut.type].width, 96);
      EXPECT_EQ(At(tile.frames[0], 0, 0), At(frame, cut.x, cut.y));
      EXPECT_EQ(At(tile.frames[0], 15, 15), At(frame, cut.x + 15, cut.y + 15));
      // The scaled cut lands where the full-size cut would, to within the scaling's rounding
      // (rotations 2 and 3 of sheet types 1 and 2 are half turns, checked elsewhere).
      if (sheet != 0 && cut.rotation >= 2) continue;
      int x = 0, y = 0;
      ASSERT_TRUE(DecodePlace(At(tile.frames[0], 0, 0), &x, &y)) << "tile " << cut.value;
      // A small cell is 16 pixels against 20, so a small place times 5 / 4 is the full-size one:
      // 24 becomes 30. One pixel is allowed for rounding in the scaling.
      EXPECT_NEAR(x, cut.x * 5 / 4, 1) << "tile " << cut.value;
      EXPECT_NEAR(y, cut.y * 5 / 4, 1) << "tile " << cut.value;
    }
    playfield_->FreeTileSet();
  }
}

TEST_F(TileSetTest, LoadCharacterSpriteReadsKeepsAndFreesThePack) {
  // Called only so that set 1's pack exists; the next line writes set 3 into the same folder and
  // enters it.
  g_art.Folder(1);
  EnterFolder(g_art.Folder(3));
  CRecordFile reader;
  BitmapFile pack[kPieceTypes] = {};
  ASSERT_TRUE(reader.ReadImagePack(TileSetPackPath(1).c_str(), pack, kPieceTypes));
  auto packPixel = [&](int type, int frame, int x, int y) {
    const BitmapFile& p = pack[type];
    // The pack's pictures use the sheets' bordered grid, four cells across: frame 27 is column 3,
    // row 6, and starts at (364, 607).
    const int left = (frame % 4) * 121 + 1 + x, top = (frame / 4) * 101 + 1 + y;
    return static_cast<const uint16_t*>(
        p.pixels)[static_cast<size_t>(top) * p.infoHeader.biWidth + left];
  };
  // The calls below depend on their order, since each starts from the pictures the one before it
  // left in g_packBitmaps. The sprite is released between them because the same one is filled
  // again.
  Sprite sprite{};
  // Mode 3 reads the pack and keeps the pictures it did not use.
  ASSERT_EQ(playfield_->LoadCharacterSprite(&sprite, 0, 1, 0, 3), 1);
  EXPECT_EQ(sprite.width, 120);
  EXPECT_EQ(sprite.colourKey, 0u);
  EXPECT_EQ(At(sprite.frames[27], 60, 90), packPixel(0, 27, 60, 90));
  EXPECT_EQ(g_packBitmaps[0].pixels, nullptr);
  EXPECT_NE(g_packBitmaps[1].pixels, nullptr);
  ReleaseSprite(&sprite);
  // Mode 0 uses what was kept.
  ASSERT_EQ(playfield_->LoadCharacterSprite(&sprite, 1, 1, 1, 0), 1);
  EXPECT_EQ(At(sprite.frames[35], 50, 85), packPixel(1, 35, 50, 85));
  EXPECT_EQ(g_packBitmaps[1].pixels, nullptr);
  EXPECT_NE(g_packBitmaps[2].pixels, nullptr);
  ReleaseSprite(&sprite);
  // Mode 2 uses them and frees all seven.
  ASSERT_EQ(playfield_->LoadCharacterSprite(&sprite, 2, 1, 0, 2), 1);
  EXPECT_EQ(At(sprite.frames[13], 64, 80), packPixel(2, 13, 64, 80));
  for (const BitmapFile& picture : g_packBitmaps) EXPECT_EQ(picture.pixels, nullptr);
  ReleaseSprite(&sprite);
  // With nothing kept the frames are see-through.
  ASSERT_EQ(playfield_->LoadCharacterSprite(&sprite, 3, 1, 0, 0), 1);
  EXPECT_EQ(CountPixels(sprite.frames[0], 120, 100, 0), 12000);
  ReleaseSprite(&sprite);
  // Sets from 3 on keep half the frames and half turn them with the 20-pixel offsets; mode 1
  // frees everything afterwards.
  ASSERT_EQ(playfield_->LoadCharacterSprite(&sprite, 2, 3, 0, 1), 1);
  EXPECT_EQ(playfield_->SheetType, 1);
  for (const BitmapFile& picture : g_packBitmaps) EXPECT_EQ(picture.pixels, nullptr);
  // Type 2's offsets are 20 and -20. The loop covers only targets whose source lies inside the
  // cell: x = 20 reads column 119, and y = 78 reads row 1.
  int wrong = 0;
  for (int y = 0; y < 80; y += 3)
    for (int x = 20; x < 120; x += 3)
      wrong += At(sprite.frames[6], x, y) != At(sprite.frames[0], 119 - (x - 20), 99 - (y + 20));
  EXPECT_EQ(wrong, 0);
  ReleaseSprite(&sprite);
  // This copy was read by the test's own reader and is separate from g_packBitmaps, so no load has
  // freed it.
  for (BitmapFile& picture : pack) FreeBitmapPixels(&picture);
}

TEST_F(TileSetTest, FreeingAndReloadingKeepNoSurfaceBehind) {
  UseFixtureSet(1);
  WritePlaceSheets(1);
  // Counted after SetUp, as the display may hold surfaces of its own; only the difference belongs
  // to the tile set.
  const int before = HostLiveSurfaceCount();
  ASSERT_EQ(playfield_->LoadTileSet(0), 1);
  const int loaded = HostLiveSurfaceCount();
  EXPECT_GT(loaded, before);
  // Loads over a set that is still in place: the equal count shows that the old surfaces are
  // released first, so callers need not free before reloading.
  ASSERT_EQ(playfield_->LoadTileSet(0), 1);
  EXPECT_EQ(HostLiveSurfaceCount(), loaded);
  ASSERT_EQ(playfield_->FreeTileSet(), 1);
  EXPECT_EQ(HostLiveSurfaceCount(), before);
  EXPECT_EQ(g_panelTileSet, -1);
}

}  // namespace
