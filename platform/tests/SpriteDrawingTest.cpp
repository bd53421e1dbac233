/*
 * Drives the sprite drawing calls on a 32 x 24 headless display and compares what lands in memory
 * with values worked out by plain arithmetic. The drawing tests pass a null target and read the
 * result from g_backBuffer, so null has to mean the back buffer. The fixture paints that buffer
 * once, and cases that share a test repaint it first, so pixels of one case can't pass for those
 * of the next. The copy tests leave the display alone: they surround or extend the destination
 * with marker words and check that these survive.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <vector>

#include "Display.h"
#include "TestFixtures.h"
#include "SpriteDrawing.h"
#include "SpriteFixtureSupport.h"

namespace {

// Each channel is above zero (7, 15 and 7), so a blend that drops the destination's share gives a
// different colour.
constexpr uint16_t kBackground = 0x39E7;
constexpr int16_t kGuard = 0x5A5A;

// Alpha 0 gives the destination and 256 the source. The shift rounds down, for negative
// differences too: red 0xF800 over 0x39E7 at 128 gives red 7 + 12 = 19, green 15 - 8 = 7 and blue
// 7 - 4 = 3, which is 0x98E3.
uint16_t Blend(uint16_t source, uint16_t destination, int alpha) {
  auto channel = [&](int shift, int mask) {
    const int s = (source >> shift) & mask, d = (destination >> shift) & mask;
    return (d + (((s - d) * alpha) >> 8)) << shift;
  };
  return static_cast<uint16_t>(channel(11, 0x1F) | channel(5, 0x3F) | channel(0, 0x1F));
}

class SpriteDrawingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure here makes gtest skip the test body, so no test draws without a display.
    ASSERT_TRUE(display_.ok());
    FillPixels(g_backBuffer, kBackground);
  }
  CHeadlessDisplay display_{32, 24};
};

}  // namespace

TEST_F(SpriteDrawingTest, RectFramesAreOutlinesInsideTheRectangleAtTheirLevel) {
  struct Case {
    const char* name;
    int thickness, level;
  };
  // Thickness 9 exceeds half of the 10 x 8 rectangle, so the bands meet and fill it. Level 300
  // must act as 256, while thickness 0 and level 0 leave the background as it was and still return
  // 1.
  const Case cases[] = {
      {"solid", 2, 256}, {"half", 2, 128}, {"thick", 9, 300}, {"none", 0, 256}, {"level 0", 2, 0}};
  const uint16_t red = 0xF800;
  const HostRect rect{2, 3, 12, 11};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FillPixels(g_backBuffer, kBackground);
    EXPECT_EQ(DrawRectFrame(nullptr, &rect, red, c.thickness, c.level), 1);
    const int level = c.level > 256 ? 256 : c.level;
    for (int y = 0; y < 24; ++y) {
      for (int x = 0; x < 32; ++x) {
        const int inside = x >= 2 && x < 12 && y >= 3 && y < 11;
        // Right and bottom are exclusive: with thickness 2 the bands are columns 2, 3, 10 and 11
        // and rows 3, 4, 9 and 10.
        const int band =
            x < 2 + c.thickness || x >= 12 - c.thickness || y < 3 + c.thickness || y >= 11 - c.thickness;
        const uint16_t expected =
            inside && band && c.thickness > 0 ? Blend(red, kBackground, level) : kBackground;
        ASSERT_EQ(PixelAt(g_backBuffer, x, y), expected) << x << "," << y;
      }
    }
  }
  // Partly off the surface: the part inside is drawn.
  const HostRect off{-5, -5, 40, 8};
  // Only the bottom edge, row 7, crosses the surface; the other three edges lie outside it, so row
  // 6 shows the untouched interior.
  EXPECT_EQ(DrawRectFrame(g_backBuffer, &off, red, 1, 256), 1);
  EXPECT_EQ(PixelAt(g_backBuffer, 10, 7), red);
  EXPECT_EQ(PixelAt(g_backBuffer, 10, 6), kBackground);
}

TEST_F(SpriteDrawingTest, ATileIsDrawnIntoTheRectangleAtTheOptionsAnimation) {
  Sprite tile{};
  ASSERT_TRUE(MakeFilledSprite(&tile, 2, 2, 6));
  const int plain[] = {0, 1, 2, 1}, mirrored[] = {3, 4, 5, 4};
  ASSERT_TRUE(SetSpriteSequence(&tile, 0, 4, plain));
  ASSERT_TRUE(SetSpriteSequence(&tile, 1, 4, mirrored));
  // Position 1 picks the second entry of the chosen list: frame 4 for option 1 and frame 1 for
  // option 0. Options 3 and -2 have no sequence and fall back to sequence 0.
  tile.sequencePosition = 1;
  struct Case {
    int option, frame;
  };
  for (const Case c : {Case{1, 4}, Case{0, 1}, Case{3, 1}, Case{-2, 1}}) {
    SCOPED_TRACE(c.option);
    FillPixels(g_backBuffer, kBackground);
    EXPECT_EQ(DrawSpriteFrameAt(&tile, nullptr, HostRect{4, 4, 8, 7}, c.option), 1);
    EXPECT_EQ(PixelAt(g_backBuffer, 4, 4), FixtureColour(c.frame));
    // The 2 x 2 tile is stretched to 4 x 3. (7, 6) is the last pixel inside, and the next two
    // checks sit just past the exclusive right and bottom edges.
    EXPECT_EQ(PixelAt(g_backBuffer, 7, 6), FixtureColour(c.frame));
    EXPECT_EQ(PixelAt(g_backBuffer, 8, 6), kBackground);
    EXPECT_EQ(PixelAt(g_backBuffer, 7, 7), kBackground);
  }
  EXPECT_EQ(DrawSpriteFrameAt(nullptr, nullptr, HostRect{0, 0, 4, 4}, 0), 0);
  ReleaseSprite(&tile);
}

TEST_F(SpriteDrawingTest, FillBoxRepeatsThePictureSeeThrough) {
  Sprite sprite{};
  ASSERT_TRUE(MakeFilledSprite(&sprite, 3, 2, 1));
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) SetPixel(sprite.frames[0], x, y, FixtureColour(x + 3 * y));
  // One see-through pixel in the picture has to leave a hole in each repeat of it.
  SetPixel(sprite.frames[0], 2, 1, kFixtureKey);
  sprite.x = 20;
  sprite.y = 15;
  struct Case {
    int mode, x, y, boxX, boxY;
  };
  // Mode 0 at x, y; mode 1 at the sprite's place; a box running off the surface is cut there.
  for (const Case c : {Case{0, 1, 2, 1, 2}, Case{1, 1, 2, 20, 15}, Case{0, 28, 20, 28, 20}}) {
    SCOPED_TRACE(testing::Message() << c.mode << " at " << c.x);
    FillPixels(g_backBuffer, kBackground);
    FillBoxFromSprite(&sprite, nullptr, 7, 5, c.mode, c.x, c.y);
    for (int y = 0; y < 24; ++y) {
      for (int x = 0; x < 32; ++x) {
        // u and v count from the box corner, so the pattern starts there and not at the screen
        // origin. With the box at (1, 2), screen pixel (5, 4) has u = 4 and v = 2 and shows
        // picture pixel (1, 0).
        const int u = x - c.boxX, v = y - c.boxY;
        uint16_t expected = kBackground;
        if (u >= 0 && u < 7 && v >= 0 && v < 5 && !(u % 3 == 2 && v % 2 == 1))
          expected = Blend(FixtureColour(u % 3 + 3 * (v % 2)), kBackground, kFillBoxAlpha);
        ASSERT_EQ(PixelAt(g_backBuffer, x, y), expected) << x << "," << y;
      }
    }
  }
  FillPixels(g_backBuffer, kBackground);
  // A mode other than 0 and 1 draws nothing.
  FillBoxFromSprite(&sprite, nullptr, 7, 5, 2, 1, 2);
  EXPECT_EQ(PixelsOf(g_backBuffer), std::vector<uint16_t>(32 * 24, kBackground));
  ReleaseSprite(&sprite);
}

// A 120 x 100 character frame into the 50 x 50 grid: the grid gets the top-left corner and not a
// word around it changes.
TEST_F(SpriteDrawingTest, CopiesIntoTheColourGridStayInsideIt) {
  struct Guarded {
    int16_t before[64];
    int16_t grid[kColourGridSize][kColourGridSize];
    int16_t after[64];
  };
  // The 3 x 2 sprite covers the opposite case: grid cells beyond a small frame keep their old
  // value.
  for (const auto& size : {std::pair{120, 100}, std::pair{3, 2}}) {
    SCOPED_TRACE(size.first);
    Sprite sprite{};
    ASSERT_TRUE(MakeFilledSprite(&sprite, size.first, size.second, 1));
    // Varied pixels expose swapped rows and columns or a wrong row stride, which a single colour
    // would hide.
    FillRandom(sprite.frames[0], 7);
    Guarded guarded;
    std::fill(std::begin(guarded.before), std::end(guarded.before), kGuard);
    std::fill(std::begin(guarded.after), std::end(guarded.after), kGuard);
    for (auto& row : guarded.grid) std::fill(std::begin(row), std::end(row), kGuard);
    EXPECT_EQ(CopySpriteToGrid(&sprite, guarded.grid), 1);
    for (int16_t word : guarded.before) ASSERT_EQ(word, kGuard);
    for (int16_t word : guarded.after) ASSERT_EQ(word, kGuard);
    for (int row = 0; row < kColourGridSize; ++row) {
      for (int column = 0; column < kColourGridSize; ++column) {
        const int copied = row < size.second && column < size.first;
        ASSERT_EQ(guarded.grid[row][column],
                  copied ? static_cast<int16_t>(PixelAt(sprite.frames[0], column, row)) : kGuard);
      }
    }
    ReleaseSprite(&sprite);
  }
  EXPECT_EQ(CopySpriteToGrid(nullptr, nullptr), 0);
}

// A frame built at the 1024 x 768 scale is wider and taller than the picture buffer.
TEST_F(SpriteDrawingTest, CopiesIntoThePictureBufferAreClippedToIt) {
  Sprite sprite{};
  ASSERT_TRUE(MakeFilledSprite(&sprite, 1024, 700, 1));
  FillRandom(sprite.frames[0], 11);
  const size_t size = static_cast<size_t>(kPictureBufferWidth) * kPictureBufferHeight;
  // The 64 extra words catch a copy that runs past the end of the picture buffer.
  std::vector<uint16_t> buffer(size + 64, 0xABCD);
  EXPECT_EQ(CopySpriteToPicture(&sprite, buffer.data()), 1);
  for (int row : {0, 1, 599})
    for (int column : {0, 1, 799})
      ASSERT_EQ(buffer[row * kPictureBufferWidth + column], PixelAt(sprite.frames[0], column, row));
  for (size_t i = size; i < buffer.size(); ++i) ASSERT_EQ(buffer[i], 0xABCD);
  ReleaseSprite(&sprite);

  ASSERT_TRUE(MakeFilledSprite(&sprite, 4, 2, 1));
  std::fill(buffer.begin(), buffer.end(), 0xABCD);
  EXPECT_EQ(CopySpriteToPicture(&sprite, buffer.data()), 1);
  // Rows advance by the buffer's width, not the sprite's. For a 4 x 2 sprite, column 3 of row 1 is
  // the last word written; column 4 and row 2 keep the filler.
  EXPECT_EQ(buffer[kPictureBufferWidth + 3], FixtureColour(0));
  EXPECT_EQ(buffer[kPictureBufferWidth + 4], 0xABCD);
  EXPECT_EQ(buffer[2 * kPictureBufferWidth], 0xABCD);
  ReleaseSprite(&sprite);
}
