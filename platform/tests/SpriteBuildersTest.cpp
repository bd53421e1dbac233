#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <vector>

#include "Bitmap.h"
#include "Blitters.h"
#include "Display.h"
#include "Log.h"
#include "TestFixtures.h"
#include "SpriteBuilders.h"
#include "SpriteFixtureSupport.h"

namespace {

constexpr uint16_t kBackground = 0x0861;
constexpr uint16_t kBorder = 0x7BEF;

// A sheet of `columns` x `rows` cells of cellWidth x cellHeight with one-pixel borders; the pixel
// (i, j) of cell (c, r) is CellPixel(c, r, i, j), and the last pixel of every cell is the art key.
struct Sheet {
  int columns, rows, cellWidth, cellHeight;
  int width() const { return columns * (cellWidth + 1) + 1; }
  int height() const { return rows * (cellHeight + 1) + 1; }
  static uint16_t CellPixel(int column, int row, int i, int j) {
    return FixtureColour(1 + (column + 2 * row) * 6 + i + 2 * j);
  }
  std::vector<uint16_t> Pixels() const {
    std::vector<uint16_t> pixels(static_cast<size_t>(width()) * height(), kBorder);
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < columns; ++c)
        for (int j = 0; j < cellHeight; ++j)
          for (int i = 0; i < cellWidth; ++i) {
            const bool last = i == cellWidth - 1 && j == cellHeight - 1;
            pixels[(r * (cellHeight + 1) + 1 + j) * width() + c * (cellWidth + 1) + 1 + i] =
                last ? kFixtureKey : CellPixel(c, r, i, j);
          }
    return pixels;
  }
};

class SpriteBuildersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(display_.ok());
    ASSERT_TRUE(OpenLogFile(folder_.Path("test.log").c_str()));
    live_ = HostLiveSurfaceCount();
  }
  void TearDown() override {
    HostFailNextSurfaces(0, kHostMemoryAny);
    FreeBitmapPixels(&g_sharedBitmap);
    CloseLogFile();
  }
  void LoadSheet(const Sheet& sheet) {
    ASSERT_TRUE(LoadSharedPicture(folder_.Path("sheet.bmp"), sheet.width(), sheet.height(), sheet.Pixels()));
  }
  void LoadPicture(int width, int height, const std::vector<uint16_t>& pixels) {
    ASSERT_TRUE(LoadSharedPicture(folder_.Path("picture.bmp"), width, height, pixels));
  }
  int NewSurfaces() const { return HostLiveSurfaceCount() - live_; }

  CHeadlessDisplay display_{64, 48};
  CTempFolder folder_;
  int live_ = 0;
};

// Every frame pixel of a cell scaled up by whole factors, the cell's see-through pixel being the
// sprite's key.
void ExpectScaledCell(const Sprite& sprite, int frame, int column, int row, int factorX, int factorY,
                      int cellWidth, int cellHeight) {
  for (int y = 0; y < cellHeight * factorY; ++y) {
    for (int x = 0; x < cellWidth * factorX; ++x) {
      const int i = x / factorX, j = y / factorY;
      const bool last = i == cellWidth - 1 && j == cellHeight - 1;
      const uint16_t expected =
          last ? static_cast<uint16_t>(sprite.colourKey) : Sheet::CellPixel(column, row, i, j);
      ASSERT_EQ(PixelAt(sprite.frames[frame], x, y), expected)
          << "frame " << frame << " at " << x << "," << y;
    }
  }
}

}  // namespace

// The front end's buttons: frames cut from sheet cells and stretched, the see-through pixels
// becoming the sprite's own key (255 here), and a still sprite for flag 1.
TEST_F(SpriteBuildersTest, FramedSpritesCutTheirCellsAndStretchThem) {
  const Sheet sheet{3, 2, 3, 2};
  LoadSheet(sheet);
  const int columns[] = {2, 0, 1}, rows[] = {0, 1, 1};
  Sprite button{};
  ASSERT_EQ(CreateFramedSprite(&button, 5, 6, 6, 4, 255, 3, columns, rows, 3, 2, nullptr, 0), 1);
  EXPECT_EQ(button.x, 5);
  EXPECT_EQ(button.y, 6);
  EXPECT_EQ(button.flags & (kSpriteVisible | kSpriteLoop | kSpriteStill), kSpriteVisible | kSpriteLoop);
  for (int i = 0; i < 3; ++i) ExpectScaledCell(button, i, columns[i], rows[i], 2, 2, 3, 2);

  Sprite panel{};
  const int one[] = {1}, zero[] = {0};
  ASSERT_EQ(CreateFramedSprite(&panel, 0, 0, 3, 2, 0, 1, one, zero, 3, 2, &g_sharedBitmap, 1), 1);
  EXPECT_NE(panel.flags & kSpriteStill, 0u);
  ExpectScaledCell(panel, 0, 1, 0, 1, 1, 3, 2);
  ReleaseSprite(&button);
  ReleaseSprite(&panel);
  EXPECT_EQ(NewSurfaces(), 0);
}

TEST_F(SpriteBuildersTest, PictureSpritesStretchTheTopLeftPicture) {
  std::vector<uint16_t> pixels(10 * 8, kBorder);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 4; ++x) pixels[y * 10 + x] = FixtureColour(x + 4 * y);
  LoadPicture(10, 8, pixels);
  for (auto build : {&CreatePictureSprite, &CreateThumbnailSprite}) {
    Sprite picture{};
    ASSERT_EQ(build(&picture, 7, 9, 4, 3, 12, 6, 255, 0, nullptr), 1);
    EXPECT_EQ(picture.frameCount, 1);
    EXPECT_EQ(picture.x, 7);
    for (int y = 0; y < 6; ++y)
      for (int x = 0; x < 12; ++x)
        ASSERT_EQ(PixelAt(picture.frames[0], x, y), FixtureColour(x / 3 + 4 * (y / 2)));
    ReleaseSprite(&picture);
  }
}

// When no surface can be made, in video or in system memory, the record is left released and
// zeroed: it draws nothing and releases again safely. When only video memory fails, system memory
// serves.
TEST_F(SpriteBuildersTest, ABuilderThatGetsNoSurfaceLeavesASafeSprite) {
  const Sheet sheet{2, 1, 3, 2};
  LoadSheet(sheet);
  FillPixels(g_backBuffer, kBackground);
  const std::vector<uint16_t> before = PixelsOf(g_backBuffer);
  using Build = int (*)(Sprite*);
  const Build builds[] = {
      [](Sprite* s) {
        static const int columns[] = {0, 1}, rows[] = {0, 0};
        return CreateFramedSprite(s, 0, 0, 3, 2, 0, 2, columns, rows, 3, 2, nullptr, 0);
      },
      [](Sprite* s) { return CreatePictureSprite(s, 0, 0, 3, 2, 6, 4, 0, 0, nullptr); },
      [](Sprite* s) { return BuildScaledSprite(s, 0, 0, 3, 2, 6, 4, 0, 0, 2, 0, 0, 2, 0); },
      [](Sprite* s) {
        static const int columns[] = {0, 1}, rows[] = {0, 0};
        return BuildSpriteFromCells(s, 0, 0, 3, 2, 0, 2, columns, rows, 6, 4);
      },
  };
  for (size_t b = 0; b < std::size(builds); ++b) {
    SCOPED_TRACE(b);
    Sprite sprite;
    std::memset(&sprite, 0x7F, sizeof(sprite));
    HostFailNextSurfaces(1000, kHostMemoryAny);
    EXPECT_EQ(builds[b](&sprite), 0);
    HostFailNextSurfaces(0, kHostMemoryAny);
    const Sprite zero{};
    EXPECT_EQ(std::memcmp(&sprite, &zero, sizeof(Sprite)), 0);
    EXPECT_EQ(NewSurfaces(), 0);
    BlitSprite(&sprite, g_backBuffer);
    DrawSpriteStretched(&sprite, 8, 8, g_backBuffer, 0);
    EXPECT_EQ(PixelsOf(g_backBuffer), before);
    EXPECT_EQ(ReleaseSprite(&sprite), 1);

    HostFailNextSurfaces(1000, kHostMemoryVideo);
    EXPECT_EQ(builds[b](&sprite), 1);
    HostFailNextSurfaces(0, kHostMemoryAny);
    EXPECT_EQ(sprite.memoryCaps, kMemorySystem);
    EXPECT_NE(sprite.frames[0], nullptr);
    ReleaseSprite(&sprite);
    EXPECT_EQ(NewSurfaces(), 0);
  }
}

// The picture scaled into the frames that the fill asks for; with 20 frames and fill 1 frames 0 to
// 9 carry it. Pixels of the source key 0x00FF become the target's key; noCopy leaves blank frames.
TEST_F(SpriteBuildersTest, ScaledSpritesCarryThePictureInTheFilledFrames) {
  std::vector<uint16_t> pixels(6 * 4, kBorder);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 4; ++x) pixels[y * 6 + x] = FixtureColour(x + 4 * y);
  pixels[1 * 6 + 3] = kScaledSourceKey;
  LoadPicture(6, 4, pixels);
  struct Case {
    const char* name;
    int frames, fill, noCopy;
    int carrying;
  };
  const Case cases[] = {
      {"fill 1, 20 frames", 20, 1, 0, 10}, {"fill 2", 4, 2, 0, 4}, {"fill 0", 4, 0, 0, 1},
      {"fill 1, 1 frame", 1, 1, 0, 1},     {"noCopy", 3, 2, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Sprite sprite{};
    ASSERT_EQ(BuildScaledSprite(&sprite, 3, 4, 4, 2, 8, 6, kFixtureKey, c.noCopy, c.frames, 1, kSpriteStill,
                                c.fill, 99),
              1);
    EXPECT_EQ(sprite.flags & (kSpriteStill | kSpriteVisible), kSpriteStill | kSpriteVisible);
    EXPECT_EQ(sprite.colourKey, kFixtureKey);
    EXPECT_EQ(sprite.frameCount, c.frames);
    for (int frame = 0; frame < c.frames; ++frame) {
      for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 8; ++x) {
          const int i = x / 2, j = y / 3;
          uint16_t expected = kFixtureKey;  // frames without the picture are see-through
          if (frame < c.carrying) expected = i == 3 && j == 1 ? kFixtureKey : FixtureColour(i + 4 * j);
          ASSERT_EQ(PixelAt(sprite.frames[frame], x, y), expected) << frame << ": " << x << "," << y;
        }
      }
    }
    ReleaseSprite(&sprite);
  }
  EXPECT_EQ(NewSurfaces(), 0);

  // Without the exact flag the region starts inside the border of sheet cell (0, 0).
  Sprite sheetCell{};
  ASSERT_EQ(BuildScaledSprite(&sheetCell, 0, 0, 2, 1, 2, 1, 0, 0, 1, 0, 0, 0, 0), 1);
  EXPECT_EQ(PixelAt(sheetCell.frames[0], 0, 0), FixtureColour(5));
  ReleaseSprite(&sheetCell);
}

// The well-frame pictures: cells of a sheet scaled into a looping sprite, see-through pixels kept
// see-through under the sprite's key; a key of 0 gives what the plain fill with 0 gives.
TEST_F(SpriteBuildersTest, CellSpritesScaleEachCellIntoItsFrame) {
  const Sheet sheet{2, 2, 3, 2};
  LoadSheet(sheet);
  const int columns[] = {1, 0, 1}, rows[] = {1, 0, 0};
  Sprite sprite{};
  ASSERT_EQ(BuildSpriteFromCells(&sprite, 11, 12, 3, 2, kFixtureKey, 3, columns, rows, 9, 4), 1);
  EXPECT_EQ(sprite.x, 11);
  EXPECT_EQ(sprite.y, 12);
  EXPECT_EQ(sprite.flags, kSpriteVisible | kSpriteLoop);
  for (int i = 0; i < 3; ++i) ExpectScaledCell(sprite, i, columns[i], rows[i], 3, 2, 3, 2);
  ReleaseSprite(&sprite);

  ASSERT_EQ(BuildSpriteFromCells(&sprite, 0, 0, 3, 2, 0, 1, columns, rows, 3, 2), 1);
  EXPECT_EQ(PixelAt(sprite.frames[0], 0, 0), Sheet::CellPixel(1, 1, 0, 0));
  EXPECT_EQ(PixelAt(sprite.frames[0], 2, 1), kFixtureKey);  // 0 is the key here: copied as it is
  ReleaseSprite(&sprite);
  EXPECT_EQ(NewSurfaces(), 0);
}
