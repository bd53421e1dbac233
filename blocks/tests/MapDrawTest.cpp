/*
 * Checks the playfield's map drawing and scrolling against values worked out independently here.
 * The fixture gives the playfield a 4 x 5 well and seven painted tiles; tests put cells in it,
 * call DrawMap, and compare either the surface, pixel by pixel, with Expected, or the cell records
 * and fall offsets with hand-worked numbers. The cell records, back buffer, drawing rectangle,
 * frame rate and drawing switch are globals, so setup and teardown have to bring them back between
 * tests. The scroll tests at the end need no display and run on fresh playfields.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "BlocksTestSupport.h"
#include "Display.h"
#include "GameFlow.h"
#include "Pixels.h"
#include "Playfield.h"
#include "SpriteInstance.h"

namespace {

constexpr int kDisplayWidth = 160;
constexpr int kDisplayHeight = 120;
constexpr int kTile = 10;  // the fixture tiles' size
// No painted tile pixel equals this value, because TileColour sets the top bit.
constexpr uint16_t kKey = 0x00FF;

// A tile pixel names its tile value and its place in the tile.
uint16_t TileColour(int value, int x, int y) {
  // The two coordinates must stay below 16 to keep to their own four bits. Value 3 at x 4, y 2
  // gives 0x8324. The result is never 0, so a drawn pixel always differs from the cleared
  // background.
  return static_cast<uint16_t>(0x8000 | (value << 8) | (y << 4) | x);
}

// A small well of 10-pixel tiles on a 160 x 120 headless display; the cells it fills are cleared
// again at the end, since the cell records are one global array.
class MapDrawTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(display_.ok());
    playfield_ = std::make_unique<CPlayfield>();
    CPlayfield& p = *playfield_;
    p.Rows = 4;
    p.Columns = 5;
    p.CellSize = kTile;
    // With this origin the 4 x 5 well covers x 20 to 69 and y 10 to 49.
    p.OriginX = 20;
    p.OriginY = 10;
    // Grid value 0 means an empty cell, so value 1 uses the first sprite and the index is one less
    // than the value.
    for (int value = 1; value <= 7; ++value)
      ASSERT_TRUE(MakeSpriteFixture(&p.TileSprites[value - 1], kTile, kTile, kKey,
                                    [value](int x, int y) { return TileColour(value, x, y); }));
    FillPixels(g_backBuffer, 0);
    g_drawEnabled = 1;
  }

  // Only the indices in placed_ are zeroed, so a test that fills a cell record without Place has
  // to push the index itself.
  void TearDown() override {
    for (Sprite& sprite : playfield_->TileSprites) ReleaseSprite(&sprite);
    for (int index : placed_) std::memset(&g_cellSprites[index], 0, sizeof(SpriteInstance));
    g_drawRect = HostRect{0, 0, kDisplayWidth, kDisplayHeight};
    g_frameRate = 60.0f;
  }

  // The value must be 1 to 7, as it picks the tile sprite. The index steps by kGridColumns and not
  // by the well's Columns, so a test may change the well's width without moving the cells.
  void Place(int row, int column, int value, int state = 6) {
    const int index = row * kGridColumns + column;
    playfield_->Grid[index] = value;
    InitSpriteInstance(&playfield_->TileSprites[value - 1], &g_cellSprites[index]);
    // Written after InitSpriteInstance, so that this state is the one that stays.
    g_cellSprites[index].cellState = state;
    placed_.push_back(index);
  }

  // A checker of values 1 to 7 with a few holes.
  void FillTestWell() {
    // The condition leaves one hole in each of the four rows, at columns 4, 1, 3 and 0 from the
    // top down. The values wrap after 7: row 1, column 2 gives 1 + 7 % 7 = 1.
    for (int row = 0; row < playfield_->Rows; ++row)
      for (int column = 0; column < playfield_->Columns; ++column)
        if ((row + 2 * column) % 5 != 3) Place(row, column, 1 + (row * 5 + column) % 7);
  }

  // What the well must look like: each placed cell's tile at its scrolled place, scaled to the cell
  // size, raised by `lift` for its row, inside `clip` and inside a surface of width x height. Only
  // the columns from ScrollColumn - 1 on are drawn (the display's columns and 14 more).
  std::vector<uint16_t> Expected(int width, int height, const HostRect& clip,
                                 const std::vector<int>& lift = {}) const {
    const CPlayfield& p = *playfield_;
    std::vector<uint16_t> pixels(static_cast<size_t>(width) * height, 0);
    const int c = p.CellSize;
    for (int row = 0; row < p.Rows; ++row) {
      for (int column = 0; column < p.Columns; ++column) {
        const int value = p.Grid[row * kGridColumns + column];
        // The left limit can drop a cell that would still show. With ScrollColumn 2 and ScrollSubX
        // 3, column 0 would cover x -3 to 6, yet it is not expected on the surface.
        if (value <= 0 || column <= p.ScrollColumn - 2 || column >= p.ScrollColumn + kDisplayWidth / c + 15)
          continue;
        // A positive sub-offset moves the tiles left and up. With scroll row 1, column 2 and
        // sub-offsets 3 and -4, the cell at row 2, column 4 starts at x (4 - 2) * 10 - 3 + 20 = 37
        // and y (2 - 1) * 10 + 4 + 10 = 24.
        const int x0 = (column - p.ScrollColumn) * c - p.ScrollSubX + p.OriginX;
        // Rows past the end of `lift` are not raised, so the default empty list means an unraised
        // well.
        const int y0 = (row - p.ScrollRow) * c - p.ScrollSubY + p.OriginY -
                       (row < static_cast<int>(lift.size()) ? lift[row] : 0);
        for (int j = 0; j < c; ++j)
          for (int i = 0; i < c; ++i) {
            const int x = x0 + i, y = y0 + j;
            if (x < clip.left || x >= clip.right || y < clip.top || y >= clip.bottom) continue;
            // Checked apart from the clip, which may be larger than the surface; without this the
            // index below could leave the vector.
            if (x < 0 || x >= width || y < 0 || y >= height) continue;
            // Scaling repeats the nearest tile pixel. In a 20-pixel cell, offset 13 reads tile
            // pixel 13 * 10 / 20 = 6, so a tile pixel fills a 2 x 2 block.
            pixels[static_cast<size_t>(y) * width + x] = TileColour(value, i * kTile / c, j * kTile / c);
          }
      }
    }
    return pixels;
  }

  // The first pixel that differs, as text; empty when the surface matches.
  static std::string Compare(const HostSurface* surface, const std::vector<uint16_t>& expected) {
    // `expected` must have been built for this surface's own width and height, since it is indexed
    // by them.
    for (int y = 0; y < surface->height; ++y)
      for (int x = 0; x < surface->width; ++x) {
        const uint16_t want = expected[static_cast<size_t>(y) * surface->width + x];
        const uint16_t got = PixelAt(surface, x, y);
        if (got != want) {
          char text[96];
          std::snprintf(text, sizeof(text), "pixel (%d, %d) is %04X, not %04X", x, y, got, want);
          return text;
        }
      }
    return "";
  }

  // Declared before the playfield, so it is built first and destroyed last.
  CHeadlessDisplay display_{kDisplayWidth, kDisplayHeight};
  std::unique_ptr<CPlayfield> playfield_;
  std::vector<int> placed_;
};

TEST_F(MapDrawTest, DrawsEveryCellAtItsScrolledPlaceInsideTheDrawingRectangle) {
  FillTestWell();
  struct Case {
    const char* name;
    int row, column, subX, subY, cellSize;
    HostRect clip;
  } cases[] = {
      {"unscrolled", 0, 0, 0, 0, kTile, {0, 0, kDisplayWidth, kDisplayHeight}},
      {"scrolled", 1, 2, 3, -4, kTile, {0, 0, kDisplayWidth, kDisplayHeight}},
      {"scrolled back", -1, -3, -5, 7, kTile, {0, 0, kDisplayWidth, kDisplayHeight}},
      {"clipped", 0, 0, 0, 0, kTile, {25, 15, 61, 42}},
      {"scaled", 0, 0, 0, 0, 2 * kTile, {0, 0, kDisplayWidth, kDisplayHeight}},
      {"scaled, scrolled and clipped", 1, 1, 6, 9, 2 * kTile, {30, 5, 150, 70}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The draw leaves uncovered pixels as they were, so the previous case's picture has to go
    // first.
    FillPixels(g_backBuffer, 0);
    playfield_->SetScroll(c.row, c.column, c.subX, c.subY);
    // The fixture tiles stay 10 pixels wide, so a larger cell size makes the drawer scale them.
    playfield_->CellSize = c.cellSize;
    g_drawRect = c.clip;
    EXPECT_EQ(playfield_->DrawMap(nullptr, 0, 0, 1), 1);
    EXPECT_EQ(Compare(g_backBuffer, Expected(kDisplayWidth, kDisplayHeight, c.clip)), "");
  }
}

TEST_F(MapDrawTest, KeepsInsideATargetSmallerThanTheDisplay) {
  FillTestWell();
  CFramedTarget target(30, 20);
  // Column 1 now starts at x 27 and row 1 at y 18, so both cross the edges of the 30 x 20 target,
  // while g_drawRect is not narrowed to it.
  playfield_->SetScroll(0, 0, 3, 2);
  playfield_->DrawMap(target.surface(), 1, 0, 1);
  EXPECT_TRUE(target.CanariesIntact());
  EXPECT_EQ(Compare(target.surface(), Expected(30, 20, g_drawRect)), "");
  // The back buffer is not the target.
  EXPECT_EQ(Compare(g_backBuffer, std::vector<uint16_t>(kDisplayWidth * kDisplayHeight, 0)), "");
}

TEST_F(MapDrawTest, DrawsNothingWhileDrawingIsOff) {
  FillTestWell();
  g_drawEnabled = 0;
  // The call returns 1 here too, so its result does not tell whether anything was drawn.
  EXPECT_EQ(playfield_->DrawMap(nullptr, 1, 0, 1), 1);
  // TearDown does not restore this switch, so the test turns it back on itself.
  g_drawEnabled = 1;
  EXPECT_EQ(Compare(g_backBuffer, std::vector<uint16_t>(kDisplayWidth * kDisplayHeight, 0)), "");
}

// A landing mark shows the record's forced frame instead of its animation.
TEST_F(MapDrawTest, LandingMarkShowsTheForcedFrame) {
  Sprite two{};
  ASSERT_TRUE(CreateSprite(&two, 0, 0, kTile, kTile, 2, kSpriteVisible | kSpriteStill, kMemorySystem, kKey, 16));
  FillSurface(two.frames[0], 0x1111, nullptr);
  FillSurface(two.frames[1], 0x2222, nullptr);
  for (int column = 0; column < 2; ++column) {
    const int index = column;
    // The value only has to mark the cell as filled; the picture comes from the sprite in the cell
    // record, here `two`.
    playfield_->Grid[index] = 1;
    InitSpriteInstance(&two, &g_cellSprites[index]);
    // Both records carry the same forced frame and differ only in state: state 6 ignores it and
    // shows frame 0, state 1 shows frame 1.
    g_cellSprites[index].cellState = column == 0 ? 6 : 1;
    g_cellSprites[index].frameOverride = 1;
    placed_.push_back(index);
  }
  playfield_->DrawMap(nullptr, 0, 0, 1);
  // The two probes, (25, 15) and (35, 15), lie in the middle of the first and second cell.
  EXPECT_EQ(PixelAt(g_backBuffer, 20 + 5, 10 + 5), 0x1111);
  EXPECT_EQ(PixelAt(g_backBuffer, 30 + 5, 10 + 5), 0x2222);
  ReleaseSprite(&two);
}

TEST_F(MapDrawTest, CellRecordsTakeTheirPlaceAndTheTileSpeed) {
  Place(2, 3, 4);
  SpriteInstance& record = g_cellSprites[2 * kGridColumns + 3];
  playfield_->SetScroll(1, 1, 2, -3);
  playfield_->Settings->TileAnimationSpeed = 3.5f;
  playfield_->Settings->RestartCellAnimation = 0;
  // Starts away from 0, so the check below can tell a reset from a counter left alone.
  record.frameCounter = 5;
  playfield_->DrawMap(nullptr, 0, 1, 1);
  // The expected place is x 38 and y 23.
  EXPECT_EQ(record.x, (3 - 1) * kTile - 2 + 20);
  EXPECT_EQ(record.y, (2 - 1) * kTile + 3 + 10);
  EXPECT_EQ(record.frameCounter, 0);  // held at its first frame while cell animation is off
  EXPECT_EQ(record.animationSpeed, 3.5f);
}

// allColumns 0 walks only the columns near the view; 1 walks them all; other values none.
TEST_F(MapDrawTest, ColumnWindow) {
  playfield_->Columns = 200;
  playfield_->ScrollColumn = 5;  // visible columns: 160 / 10 = 16, so 3..35 are near the view
  // The pairs 2, 3 and 35, 36 straddle the two ends of the window, and 120 lies far outside it.
  const int columns[] = {2, 3, 35, 36, 120};
  for (int column : columns) Place(0, column, 1);
  // The cells are in row 0, so the column alone is the record's index.
  auto x = [&](int column) { return g_cellSprites[column].x; };
  auto mark = [&] {
    // A marker that no placement here can produce: the places run from -10 for column 2 to 1170
    // for column 120. A record still holding it was not visited.
    for (int column : columns) g_cellSprites[column].x = -12345;
  };

  mark();
  playfield_->DrawMap(nullptr, 0, 0, 0);
  EXPECT_EQ(x(2), -12345);
  EXPECT_EQ(x(3), (3 - 5) * kTile + 20);
  EXPECT_EQ(x(35), (35 - 5) * kTile + 20);
  EXPECT_EQ(x(36), -12345);
  EXPECT_EQ(x(120), -12345);

  mark();
  playfield_->DrawMap(nullptr, 0, 0, 1);
  for (int column : columns) EXPECT_EQ(x(column), (column - 5) * kTile + 20) << "column " << column;

  mark();
  playfield_->DrawMap(nullptr, 0, 0, 2);
  for (int column : columns) EXPECT_EQ(x(column), -12345) << "column " << column;
}

TEST_F(MapDrawTest, RemovedRowsGlideAsOneAndRaiseEverythingAbove) {
  FillTestWell();
  // Adjacent falling rows are merged into the lower one: 10 + 10 gathers in row 2 and row 1 drops
  // to 0. The draw's second argument is 0, and the sum stays at 20 instead of starting to shrink.
  playfield_->RowFallOffset[2] = 10.0f;
  playfield_->RowFallOffset[1] = 10.0f;
  playfield_->DrawMap(nullptr, 0, 0, 1);
  EXPECT_EQ(playfield_->RowFallOffset[2], 20.0f);
  EXPECT_EQ(playfield_->RowFallOffset[1], 0.0f);
  // Rows 0 to 2 are drawn 20 pixels higher (the top row above the display's edge), row 3 in place.
  EXPECT_EQ(Compare(g_backBuffer, Expected(kDisplayWidth, kDisplayHeight, g_drawRect, {20, 20, 20, 0})), "");
}

TEST_F(MapDrawTest, FallingCellIsDrawnAboveItsPlace) {
  Place(3, 1, 2);
  *playfield_->CellFallOffsetAt(3, 1) = 4.0f;
  // The cell's own place is x 30, y 40, and the offset of 4 lifts it to y 36, where the tile's
  // first pixel must appear.
  playfield_->DrawMap(nullptr, 0, 0, 1);
  EXPECT_EQ(g_cellSprites[3 * kGridColumns + 1].y, 3 * kTile + 10 - 4);
  EXPECT_EQ(PixelAt(g_backBuffer, 30, 36), TileColour(2, 0, 0));
}

// A fall of a cell, or of four rows, settles in finite time at every frame rate, never growing.
TEST_F(MapDrawTest, GlidesEndAtEveryFrameRate) {
  Place(3, 2, 1);
  const float rates[] = {10.0f, 20.0f, 60.0f, 144.0f, 1000.0f};
  const float falls[] = {static_cast<float>(kTile), 4.0f * kTile};
  for (float rate : rates) {
    for (float fall : falls) {
      SCOPED_TRACE(testing::Message() << rate << " fps, fall " << fall);
      g_frameRate = rate;
      playfield_->RowFallOffset[3] = fall;
      *playfield_->CellFallOffsetAt(3, 2) = fall;
      float lastRow = fall, lastCell = fall;
      int frames = 0;
      // The cap is two seconds of frames, 20 at 10 fps and 2000 at 1000 fps. A glide that never
      // ends leaves the loop here and fails the checks for 0 below.
      while ((playfield_->RowFallOffset[3] > 0.0f || *playfield_->CellFallOffsetAt(3, 2) > 0.0f) &&
             frames < 2 * static_cast<int>(rate)) {
        playfield_->DrawMap(nullptr, 1, 0, 1);
        // Equality is allowed, so an offset may pause for a frame but may not grow.
        EXPECT_LE(playfield_->RowFallOffset[3], lastRow);
        EXPECT_LE(*playfield_->CellFallOffsetAt(3, 2), lastCell);
        lastRow = playfield_->RowFallOffset[3];
        lastCell = *playfield_->CellFallOffsetAt(3, 2);
        ++frames;
      }
      EXPECT_EQ(playfield_->RowFallOffset[3], 0.0f) << "after " << frames << " frames";
      EXPECT_EQ(*playfield_->CellFallOffsetAt(3, 2), 0.0f);
      EXPECT_GT(frames, 0);
    }
  }
}

// A running cell effect sits at its cell's unshifted place, is counted and reports its mark.
TEST_F(MapDrawTest, CellEffectsRunAtTheirCellAndAreCounted) {
  playfield_->SetScroll(0, 1, 2, 3);
  playfield_->RowFallOffset[1] = 10.0f;
  Sprite cellTile{};
  // The tile is 20 pixels wide, so the coordinates wrap at 10; a plain x of 19 would spill into
  // the bits that hold y.
  ASSERT_TRUE(MakeSpriteFixture(&cellTile, 20, 20, kKey, [](int x, int y) { return TileColour(1, x % 10, y % 10); }));
  CParticleEffect* effect = playfield_->CellEffect(1, 2);
  ASSERT_EQ(effect->Explode(&cellTile, 6, 0, 20, 0, 0, 0, 0), 1);
  // Released before the first draw, so the running effect must not need the tile once Explode has
  // returned.
  ReleaseSprite(&cellTile);
  playfield_->DrawMap(nullptr, 1, 0, 1);
  EXPECT_EQ(playfield_->ActiveCellEffects, 1);
  // The origin is x 28 and y 17. The row's fall offset of 10 is left out; with it y would be 7.
  EXPECT_EQ(effect->OriginX, (2 - 1) * kTile - 2 + 20);
  EXPECT_EQ(effect->OriginY, 1 * kTile - 3 + 10);
  // With a single effect running, the lowest mark is that effect's own; 9999 stands when none is
  // running.
  EXPECT_EQ(playfield_->LowestEffectCount, effect->DrawMark);
  EXPECT_LT(playfield_->LowestEffectCount, 9999);

  EXPECT_EQ(playfield_->FinishCellEffects(10), 1);
  EXPECT_EQ(effect->Active, 0);
  // The count and lowest mark come from the draw, so another one is needed before they show that
  // the effect has ended.
  playfield_->DrawMap(nullptr, 1, 0, 1);
  EXPECT_EQ(playfield_->ActiveCellEffects, 0);
  EXPECT_EQ(playfield_->LowestEffectCount, 9999);
}

// The dust of a removed bottom row bursts downwards and sideways: it shows between the walls and
// above the floor only (the well reaches x 20..70, and its floor lies at y 50), and the map drawer
// leaves g_drawRect as it found it.
TEST_F(MapDrawTest, RowDustStaysBetweenTheWallsAndAboveTheFloor) {
  Sprite cellTile{};
  ASSERT_TRUE(MakeSpriteFixture(&cellTile, 20, 20, kKey, [](int x, int y) { return TileColour(1, x % 10, y % 10); }));
  // No grid cell is placed in this test, so any pixel that is not 0 must be dust.
  for (int column = 0; column < playfield_->Columns; ++column)
    ASSERT_EQ(playfield_->CellEffect(3, column)->Explode(&cellTile, 6, 0, 20, 0, 0, 0, 0), 1);
  ReleaseSprite(&cellTile);
  int inside = 0;
  for (int frame = 0; frame < 30; ++frame) {
    // Without this, dust from earlier frames would be counted again.
    FillPixels(g_backBuffer, 0);
    playfield_->DrawMap(nullptr, 1, 0, 0);
    ASSERT_EQ(g_drawRect.right, kDisplayWidth);
    ASSERT_EQ(g_drawRect.bottom, kDisplayHeight);
    for (int y = 0; y < kDisplayHeight; ++y)
      for (int x = 0; x < kDisplayWidth; ++x) {
        if (PixelAt(g_backBuffer, x, y) == 0) continue;
        ASSERT_TRUE(x >= 20 && x < 70 && y < 50) << "frame " << frame << ": dust at (" << x << ", " << y << ")";
        ++inside;
      }
  }
  // Guards against passing with nothing drawn, since the position check above only looks at pixels
  // that are set.
  EXPECT_GT(inside, 200);
  playfield_->FinishCellEffects(20);
}

// Wells beyond the effects' 50 x 50 corner and beyond the grid's capacity draw without touching
// memory outside the arrays (the sanitizer watches).
TEST_F(MapDrawTest, LargeWellsStayInsideTheirArrays) {
  playfield_->CellSize = 1;
  playfield_->OriginX = 0;
  playfield_->OriginY = 0;
  playfield_->Rows = 60;
  playfield_->Columns = 60;
  Place(55, 57, 3);
  // Row and column 49 are the last inside the effects' corner, while the cell placed above lies
  // outside it.
  Place(49, 49, 3);
  playfield_->DrawMap(nullptr, 1, 0, 1);
  EXPECT_EQ(g_cellSprites[55 * kGridColumns + 57].x, 57);
  EXPECT_EQ(g_cellSprites[55 * kGridColumns + 57].y, 55);

  playfield_->Rows = 1000;
  playfield_->Columns = 100000;
  playfield_->DrawMap(nullptr, 1, 0, 1);
  // Both column modes are run, since they bound their loops differently.
  playfield_->DrawMap(nullptr, 1, 0, 0);
  playfield_->Rows = -5;
  playfield_->Columns = -5;
  // The column window divides the display width by the cell size, so 0 has to be caught before
  // that division.
  playfield_->CellSize = 0;
  EXPECT_EQ(playfield_->DrawMap(nullptr, 1, 0, 1), 1);
}

struct ScrollState {
  int row, column, subX, subY, cellSize;
};

bool operator==(const ScrollState& a, const ScrollState& b) {
  return a.row == b.row && a.column == b.column && a.subX == b.subX && a.subY == b.subY &&
         a.cellSize == b.cellSize;
}

// Lets a failed comparison print readable fields. It has to stay in the namespace of ScrollState
// for the test library to find it.
std::ostream& operator<<(std::ostream& out, const ScrollState& s) {
  return out << "row " << s.row << " column " << s.column << " sub " << s.subX << ", " << s.subY
             << " cell " << s.cellSize;
}

TEST(ScrollTest, ScrollByMovesByPixelsAndCarriesIntoRowsAndColumns) {
  // Directions 1 to 4 are down, up, left and right; 5 zooms, and `pixels` is then the change in
  // cell size. A sub-offset may be negative and carries only when it reaches a whole cell: 17 + 5
  // = 22 becomes one row and 2, while -10 + 3 stays -7. Zooming adds half the applied change to
  // both sub-offsets before carrying. The last case stops at size 1, a change of -19, whose half,
  // -9, becomes nine rows and columns.
  struct Case {
    const char* name;
    int direction, pixels;
    ScrollState from, to;
  } cases[] = {
      {"down", 1, 5, {0, 0, 0, 0, 20}, {0, 0, 0, 5, 20}},
      {"down into the next row", 1, 5, {0, 0, 0, 17, 20}, {1, 0, 0, 2, 20}},
      {"down a whole cell", 1, 20, {0, 0, 0, 0, 20}, {1, 0, 0, 0, 20}},
      {"down from above", 1, 3, {0, 0, 0, -10, 20}, {0, 0, 0, -7, 20}},
      {"up", 2, 5, {0, 0, 0, 0, 20}, {0, 0, 0, -5, 20}},
      {"up into the previous row", 2, 5, {3, 0, 0, -17, 20}, {2, 0, 0, -2, 20}},
      {"up from below", 2, 5, {0, 0, 0, 3, 20}, {0, 0, 0, -2, 20}},
      {"left into the previous column", 3, 8, {0, 0, -15, 0, 20}, {0, -1, -3, 0, 20}},
      {"right into the next column", 4, 8, {0, 4, 15, 0, 20}, {0, 5, 3, 0, 20}},
      {"right and back", 3, 2, {0, 0, 1, 0, 20}, {0, 0, -1, 0, 20}},
      {"zoom in", 5, 4, {0, 0, 0, 0, 20}, {0, 0, 2, 2, 24}},
      {"zoom out", 5, -4, {0, 0, 0, 0, 20}, {0, 0, -2, -2, 16}},
      {"zoom out keeps the offsets inside a cell", 5, -10, {2, 3, -8, 7, 20}, {2, 2, -3, 2, 10}},
      {"zoom never shrinks a cell below a pixel", 5, -50, {0, 0, 0, 0, 20}, {-9, -9, 0, 0, 1}},
  };
  for (const Case& c : cases) {
    auto playfield = std::make_unique<CPlayfield>();
    playfield->SetScroll(c.from.row, c.from.column, c.from.subX, c.from.subY);
    playfield->CellSize = c.from.cellSize;
    EXPECT_EQ(playfield->ScrollBy(c.direction, c.pixels), 1) << c.name;
    const ScrollState got{playfield->ScrollRow, playfield->ScrollColumn, playfield->ScrollSubX,
                          playfield->ScrollSubY, playfield->CellSize};
    EXPECT_EQ(got, c.to) << c.name;
  }

  auto playfield = std::make_unique<CPlayfield>();
  playfield->SetScroll(1, 2, 3, 4);
  // Directions just outside 1 to 5 return 0 and must leave the state alone; the four values are
  // packed into one number, 1234, to check them together.
  EXPECT_EQ(playfield->ScrollBy(0, 5), 0);
  EXPECT_EQ(playfield->ScrollBy(6, 5), 0);
  EXPECT_EQ(playfield->ScrollRow * 1000 + playfield->ScrollColumn * 100 + playfield->ScrollSubX * 10 +
                playfield->ScrollSubY,
            1234);
}

TEST(ScrollTest, SaveAndRestoreTheTenScrollWords) {
  auto playfield = std::make_unique<CPlayfield>();
  playfield->SetScroll(7, -3, 5, -6);
  // These six words and the four set by SetScroll make up the ten. In the calls below, op 2 saves
  // and op 1 restores, with the slot as second argument.
  for (int i = 0; i < 6; ++i) playfield->ScrollExtra[i] = 100 + i;
  EXPECT_EQ(playfield->SaveOrRestoreScroll(2, 1), 1);
  // Overwritten with other values, so that the restore has something to bring back.
  playfield->SetScroll(0, 0, 0, 0);
  for (int32_t& word : playfield->ScrollExtra) word = -1;
  playfield->SaveOrRestoreScroll(3, 1);  // no such op: nothing changes
  playfield->SaveOrRestoreScroll(2, 5);  // no such slot
  // Had either call been taken for a restore of slot 1, this would be 7.
  EXPECT_EQ(playfield->ScrollRow, 0);

  playfield->SaveOrRestoreScroll(1, 1);
  EXPECT_EQ(playfield->ScrollRow, 7);
  EXPECT_EQ(playfield->ScrollColumn, -3);
  EXPECT_EQ(playfield->ScrollSubX, 5);
  EXPECT_EQ(playfield->ScrollSubY, -6);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(playfield->ScrollExtra[i], 100 + i);

  // Slot 0 was never saved: restoring it gives the zero state.
  playfield->SaveOrRestoreScroll(1, 0);
  // The OR is 0 only if the four values are, negative ones included.
  EXPECT_EQ(playfield->ScrollRow | playfield->ScrollColumn | playfield->ScrollSubX | playfield->ScrollSubY, 0);
  for (int32_t word : playfield->ScrollExtra) EXPECT_EQ(word, 0);
}

}  // namespace
