#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <vector>

#include "Display.h"
#include "TestFixtures.h"
#include "ScrollLayer.h"
#include "SpriteFixtureSupport.h"

namespace {

constexpr uint16_t kBackground = 0x0861;
constexpr int kTileW = 16, kTileH = 12;

ScrollLayer NumberedLayer() {
  ScrollLayer layer{};
  for (int i = 0; i < kLayerTableSize * kLayerTableSize; ++i) layer.tiles[i] = i;
  return layer;
}

// After a move by (dx, dy) the picture is the one before moved by (dx, dy): every pixel whose
// source lies on the screen matches it.
void ExpectShifted(const std::vector<uint16_t>& before, const std::vector<uint16_t>& after, int width,
                   int height, int dx, int dy, const HostRect& area) {
  int compared = 0;
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) {
      const int fromX = x - dx, fromY = y - dy;
      if (fromX < area.left || fromX >= area.right || fromY < area.top || fromY >= area.bottom) continue;
      ASSERT_EQ(after[y * width + x], before[fromY * width + fromX]) << x << "," << y;
      ++compared;
    }
  }
  EXPECT_GT(compared, 0);
  (void)height;
}

class ScrollLayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(display_.ok());
    // Tile kind k: one record covering its whole tile in its own colour.
    for (int kind = 0; kind < kLayerTileKinds; ++kind) {
      Sprite& record = tiles_[kind * kLayerTileRow];
      ASSERT_TRUE(MakeFilledSprite(&record, kTileW, kTileH, 1));
      FillPixels(record.frames[0], FixtureColour(kind + 1));
    }
  }
  void TearDown() override {
    for (Sprite& record : tiles_) ReleaseSprite(&record);
  }
  std::vector<uint16_t> DrawTable(const ScrollLayer& layer, int x, int y) {
    FillPixels(g_backBuffer, kBackground);
    DrawLayerTileTable(&layer, &x, &y, tiles_, kTileW, kTileH, 0);
    return PixelsOf(g_backBuffer);
  }

  CHeadlessDisplay display_{64, 48};
  Sprite tiles_[kLayerTileKinds * kLayerTileRow]{};
};

}  // namespace

TEST(ScrollLayerWrapTest, PositionsWrapIntoTheAreaInBothDirections) {
  struct Case {
    const char* name;
    int direction, pixels;
    int x, y;
    int turnedColumns, turnedRows;
  };
  const Case cases[] = {
      {"right 330", 4, 330, 10, 0, 1, 0},
      {"left 5", 3, 5, 315, 0, -1, 0},
      {"down 250", 1, 250, 0, 10, 0, 1},
      {"up 1", 2, 1, 0, 239, 0, -1},
      {"right 3200", 4, 3200, 0, 0, 10, 0},
      {"left 3201", 3, 3201, 319, 0, -11, 0},
      {"left INT_MIN", 3, INT_MIN, 128, 0, 6710886, 0},
      {"direction 5", 5, 40, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScrollLayer layer = NumberedLayer();
    int x = 0, y = 0;
    ScrollLayerWrapped(&layer, c.direction, c.pixels, &x, &y, 320, 240);
    EXPECT_EQ(x, c.x);
    EXPECT_EQ(y, c.y);
    // The table turned with the wraps: the cell now at (row, column) came from the turned place.
    for (int row = 0; row < kLayerTableSize; ++row) {
      for (int column = 0; column < kLayerTableSize; ++column) {
        const int fromRow = ((row - c.turnedRows) % 5 + 5) % 5,
                  fromColumn = ((column - c.turnedColumns) % 5 + 5) % 5;
        EXPECT_EQ(layer.tiles[row * 5 + column], fromRow * 5 + fromColumn);
      }
    }
  }
  // A wrap size that is not positive (a scene sprite that failed to build) moves nothing.
  int x = 7, y = 9;
  ScrollLayerWrapped(nullptr, 4, 30, &x, &y, 0, 240);
  ScrollLayerWrapped(nullptr, 1, 30, &x, &y, 320, -1);
  EXPECT_EQ(x, 7);
  EXPECT_EQ(y, 9);
  ScrollLayerWrapped(nullptr, 4, 330, &x, &y, 320, 240);  // no table: the position alone
  EXPECT_EQ(x, 17);
}

// The drawn table moves with the position across every wrap, either way on both axes: no jump.
TEST_F(ScrollLayerTest, TheDrawnTableMovesOnAcrossTheWrap) {
  ScrollLayer layer{};
  for (int i = 0; i < 25; ++i) layer.tiles[i] = (i * 7) % 5 == 4 ? (i % 2 ? 9 : -1) : (i * 7) % 5;
  struct Move {
    int direction, pixels, dx, dy;
    int x, y;
  };
  const Move moves[] = {
      {4, 1, 1, 0, 15, 3},  {3, 1, -1, 0, 0, 3},   {1, 1, 0, 1, 4, 11},  {2, 1, 0, -1, 4, 0},
      {4, 37, 37, 0, 6, 5}, {3, 21, -21, 0, 6, 5}, {1, 29, 0, 29, 2, 7}, {2, 25, 0, -25, 2, 7},
  };
  for (const Move& m : moves) {
    SCOPED_TRACE(testing::Message() << m.direction << " by " << m.pixels);
    int x = m.x, y = m.y;
    const std::vector<uint16_t> before = DrawTable(layer, x, y);
    ScrollLayerWrapped(&layer, m.direction, m.pixels, &x, &y, kTileW, kTileH);
    ASSERT_GE(x, 0);
    ASSERT_LT(x, kTileW);
    ASSERT_GE(y, 0);
    ASSERT_LT(y, kTileH);
    ExpectShifted(before, DrawTable(layer, x, y), 64, 48, m.dx, m.dy, HostRect{0, 0, 64, 48});
  }
}

TEST_F(ScrollLayerTest, TileNumbersSelectRecordsAndBadOnesShowNothing) {
  ScrollLayer layer{};
  for (int& number : layer.tiles) number = 2;
  layer.tiles[1 * 5 + 1] = 4;   // the tile at the position: out of range
  layer.tiles[1 * 5 + 2] = -3;  // the one right of it
  const std::vector<uint16_t> pixels = DrawTable(layer, 0, 0);
  EXPECT_EQ(pixels[0], kBackground);
  EXPECT_EQ(pixels[kTileW], kBackground);
  EXPECT_EQ(pixels[2 * kTileW], FixtureColour(3));
  EXPECT_EQ(pixels[kTileH * 64], FixtureColour(3));

  // Only the first kLayerTileRecords records of a row are tiles, and hidden ones are skipped.
  Sprite& extra = tiles_[2 * kLayerTileRow + kLayerTileRecords];
  ASSERT_TRUE(MakeFilledSprite(&extra, 4, 4, 1));
  Sprite& hidden = tiles_[2 * kLayerTileRow + 1];
  ASSERT_TRUE(MakeFilledSprite(&hidden, 4, 4, 1));
  hidden.flags &= ~kSpriteVisible;
  for (int& number : layer.tiles) number = 2;
  EXPECT_EQ(DrawTable(layer, 0, 0)[0], FixtureColour(3));
}

TEST(ScrollLayerPictureTest, PictureScrollsWrapAtTheLimitAndCountTheParity) {
  struct Case {
    const char* name;
    std::function<void(ScrollLayer*, int*)> scroll;
    int start, position, parity;
  };
  const Case cases[] = {
      {"up 5, wrap 100", [](ScrollLayer* l, int* p) { ScrollLayerBy(l, 2, 5, p, 3, 100); }, 0, 95, 1},
      {"down 250, wrap 100", [](ScrollLayer* l, int* p) { ScrollLayerBy(l, 1, 250, p, 3, 100); }, 0, 50, 0},
      {"down 130, wrap 128", [](ScrollLayer* l, int* p) { ScrollLayerStep(l, 1, 130, p, 7, 128); }, 0, 2, 1},
      {"up 3, mode 0", [](ScrollLayer* l, int* p) { ScrollLayerBy(l, 2, 3, p, 0, 128); }, 0, -3, 0},
      {"up 3, limit 0", [](ScrollLayer* l, int* p) { ScrollLayerBy(l, 2, 3, p, 3, 0); }, 1, -2, 0},
      {"down at the int limit", [](ScrollLayer* l, int* p) { ScrollLayerBy(l, 1, 10, p, 0, 0); }, INT_MAX - 2,
       INT_MAX, 0},
      {"right 30, wrap 20", [](ScrollLayer* l, int* p) { ScrollLayerAxis(l, 4, 30, p, 3, 20); }, 0, 10, 1},
      {"left 1, wrap 20", [](ScrollLayer* l, int* p) { ScrollLayerAxis(l, 3, 1, p, 3, 20); }, 0, 19, 1},
      {"Axis direction 1", [](ScrollLayer* l, int* p) { ScrollLayerAxis(l, 1, 1, p, 3, 20); }, 4, 4, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScrollLayer layer{};
    int position = c.start;
    c.scroll(&layer, &position);
    EXPECT_EQ(position, c.position);
    EXPECT_EQ(layer.tiles[0], c.parity);
  }
  ScrollLayerBy(nullptr, 1, 5, nullptr, 3, 100);  // nothing to move
}

// A rising picture: drawn through its layer every frame and moved up a pixel, it moves up a pixel
// inside the clip and never leaves it; the mirrored form alternates frames and stays continuous.
TEST_F(ScrollLayerTest, RisingPicturesMoveWithoutAGapAndKeepToTheirClip) {
  Sprite picture{};
  ASSERT_TRUE(MakeFilledSprite(&picture, 6, 10, 2));
  for (int frame = 0; frame < 2; ++frame)
    for (int row = 0; row < 10; ++row)
      for (int column = 0; column < 6; ++column)
        SetPixel(picture.frames[frame], column, row, FixtureColour(row + 10 * frame));
  picture.x = 20;
  picture.y = 5;
  const HostRect clip{0, 8, 64, 40};
  // 0: a still picture; 1: frames with their mirrors one on (the To form); 2: a still picture on a
  // layer whose mirror flag shows its next frame in every other copy.
  for (int mirrored : {0, 1, 2}) {
    SCOPED_TRACE(mirrored);
    ScrollLayer layer{};
    SetPictureLayer(&layer, mirrored == 2);
    int position = 3;
    auto draw = [&]() {
      FillPixels(g_backBuffer, kBackground);
      if (mirrored == 1)
        DrawLayerSpriteTo(&layer, 3, &position, &picture, &clip, nullptr, 1, 1);
      else
        DrawLayerSprite(&layer, 3, &position, &picture, &clip, nullptr, 1);
      return PixelsOf(g_backBuffer);
    };
    for (int frame = 0; frame < 12; ++frame) {
      const std::vector<uint16_t> before = draw();
      ScrollLayerBy(&layer, 2, 1, &position, 3, 10);
      const std::vector<uint16_t> after = draw();
      ExpectShifted(before, after, 64, 48, 0, -1, clip);
      EXPECT_EQ(after[20 + 7 * 64], kBackground);   // above the clip
      EXPECT_EQ(after[19 + 20 * 64], kBackground);  // beside the picture
      EXPECT_NE(after[20 + 8 * 64], kBackground);   // the clip's top row is covered
      EXPECT_NE(after[25 + 39 * 64], kBackground);  // and its bottom row
    }
    // The copies below one another alternate between the frame and its mirror.
    const std::vector<uint16_t> now = draw();
    const int parity = layer.tiles[0] & 1;
    EXPECT_EQ(now[20 + (15 + position) * 64], FixtureColour(mirrored && !parity ? 10 : 0));
    EXPECT_EQ(now[20 + (25 + position) * 64], FixtureColour(mirrored && parity ? 10 : 0));
  }
  // Mode 7 repeats across as well; the Alt form repeats along x.
  int position = 0;
  FillPixels(g_backBuffer, kBackground);
  DrawLayerSprite(nullptr, 7, &position, &picture, nullptr, nullptr, 1);
  EXPECT_EQ(PixelAt(g_backBuffer, 2, 5), FixtureColour(0));
  FillPixels(g_backBuffer, kBackground);
  position = 2;
  DrawLayerSpriteAlt(nullptr, 3, &position, &picture, nullptr, nullptr, 1);
  EXPECT_EQ(PixelAt(g_backBuffer, 4, 5), FixtureColour(0));  // the copy at 22 - 3 x 6
  EXPECT_EQ(PixelAt(g_backBuffer, 4, 4), kBackground);
  ReleaseSprite(&picture);
}

TEST_F(ScrollLayerTest, ATiledSpriteCoversTheScreenFromTheScrollPosition) {
  Sprite sprite{};
  ASSERT_TRUE(MakeFilledSprite(&sprite, 5, 4, 1));
  SetPixel(sprite.frames[0], 0, 0, FixtureColour(7));
  FillPixels(g_backBuffer, kBackground);
  int x = 3, y = -2;
  DrawLayerTiledSprite(nullptr, &x, &y, &sprite, 0);
  for (int py = 0; py < 48; ++py) {
    for (int px = 0; px < 64; ++px) {
      const int corner = ((px - 3) % 5 + 5) % 5 == 0 && ((py + 2) % 4 + 4) % 4 == 0;
      ASSERT_EQ(PixelAt(g_backBuffer, px, py), FixtureColour(corner ? 7 : 0)) << px << "," << py;
    }
  }
  ReleaseSprite(&sprite);
}

TEST_F(ScrollLayerTest, MirrorVariantsTileAnyPictureWithoutASeam) {
  // Frames 0 to 3 are a 4 x 3 picture and its mirrors: left-right, both ways, top-down.
  Sprite picture{};
  ASSERT_TRUE(MakeFilledSprite(&picture, 4, 3, 4));
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 4; ++x) {
      const uint16_t c = FixtureColour(x + 4 * y);
      SetPixel(picture.frames[0], x, y, c);
      SetPixel(picture.frames[1], 3 - x, y, c);
      SetPixel(picture.frames[2], 3 - x, 2 - y, c);
      SetPixel(picture.frames[3], x, 2 - y, c);
    }
  HostSurface* target = MakeSurface(30, 20);
  int x = -5, y = 7;
  DrawLayerTiledVariants(&x, &y, &picture, target);
  for (int py = 0; py < 20; ++py) {
    for (int px = 0; px < 30; ++px) {
      // Copy (j, k) shows variant 0 1 / 3 2: across a copy's edge its neighbour mirrors it.
      const int k = (px - x) >= 0 ? (px - x) / 4 : -((x - px + 3) / 4);
      const int j = (py - y) >= 0 ? (py - y) / 3 : -((y - py + 2) / 3);
      int u = px - x - 4 * k, v = py - y - 3 * j;
      if (k & 1) u = 3 - u;
      if (j & 1) v = 2 - v;
      ASSERT_EQ(PixelAt(target, px, py), FixtureColour(u + 4 * v)) << px << "," << py;
    }
  }
  // A tile table drawn into a surface smaller than the display keeps inside it.
  HostSurface* small = MakeSurface(10, 10);
  ScrollLayer layer = NumberedLayer();
  for (int i = 0; i < 25; ++i) layer.tiles[i] %= kLayerTileKinds;
  int lx = 3, ly = 2;
  DrawLayerTileTableTo(&layer, &lx, &ly, tiles_, kTileW, kTileH, 0, small);
  EXPECT_EQ(PixelAt(small, 9, 9), FixtureColour(layer.tiles[1 * kLayerTableSize + 1] + 1));
  HostReleaseSurface(small);
  HostReleaseSurface(target);
  ReleaseSprite(&picture);
}
