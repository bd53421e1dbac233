#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <vector>

#include "Display.h"
#include "GameFlow.h"
#include "HostBlit.h"
#include "LineLayout.h"
#include "TestFixtures.h"
#include "Sprite.h"

namespace {

constexpr uint16_t kKey = 0xF81F;
constexpr uint16_t kStrokeH = 0xFFE0;
constexpr uint16_t kStrokeV = 0x07FF;
constexpr uint16_t kMarker = 0xF800;
constexpr int kStroke = 4;  // rows (horizontal piece) or columns (vertical piece) of ink

// A 20 x 20 piece: kStroke rows or columns of ink along its top or left edge, the first two pixels
// along the line in `marker` so that every drawn piece shows where it starts; the rest keyed.
void MakePiece(Sprite* sprite, int horizontal, uint16_t stroke, uint16_t marker) {
  ASSERT_TRUE(CreateSprite(sprite, 0, 0, 20, 20, 1, kSpriteVisible, kMemorySystem, kKey, 16));
  HostSurface* frame = sprite->frames[0];
  int pitch = 0;
  uint16_t* pixels = HostLockSurface(frame, &pitch);
  ASSERT_NE(pixels, nullptr);
  for (int y = 0; y < frame->height; ++y) {
    for (int x = 0; x < frame->width; ++x) {
      const int along = horizontal ? x : y, across = horizontal ? y : x;
      pixels[y * (pitch / 2) + x] = across >= kStroke ? kKey : (along < 2 ? marker : stroke);
    }
  }
  HostUnlockSurface(frame);
}

void ClearBackBuffer() { HostBlit(g_backBuffer, nullptr, nullptr, nullptr, kBlitFill, 0); }

uint16_t Pixel(int x, int y) { return PixelAt(g_backBuffer, x, y); }

// A headless display at the scale, the two piece sprites and a layout with its records.
class CLayoutScene {
 public:
  CLayoutScene(int width, int height, float scale, int markers = 1) : display_(width, height) {
    g_uiScale = scale;
    g_frameRate = 60.0f;
    MakePiece(&g_horizontalPieceSprite, 1, kStrokeH, markers ? kMarker : kStrokeH);
    MakePiece(&g_verticalPieceSprite, 0, kStrokeV, markers ? kMarker : kStrokeV);
    layout.AllocLines();
    layout.SetPieceSprites();
  }
  ~CLayoutScene() {
    layout.FreeLines();
    ReleaseSprite(&g_horizontalPieceSprite);
    ReleaseSprite(&g_verticalPieceSprite);
    g_uiScale = 1.0f;
    g_frameRate = 60.0f;
  }
  int ok() const { return display_.ok(); }
  LayoutLine* Line(int slot) { return layout.lines[slot]; }

  CHeadlessDisplay display_;
  CLineLayout layout;
};

// Where drawn pieces start along a row (horizontal) or a column (vertical) inside the stroke.
std::vector<int> PieceStarts(int horizontal, int fixed, int from, int to) {
  std::vector<int> starts;
  to = std::min(to, horizontal ? g_backBuffer->width : g_backBuffer->height);
  uint16_t previous = 0;
  for (int i = from; i < to; ++i) {
    const uint16_t value = horizontal ? Pixel(i, fixed) : Pixel(fixed, i);
    if (value == kMarker && previous != kMarker) starts.push_back(i);
    previous = value;
  }
  return starts;
}

std::vector<int> Steps(int first, int step, int count) {
  std::vector<int> values;
  for (int i = 0; i < count; ++i) values.push_back(first + i * step);
  return values;
}

TEST(LineLayoutUnits, PiecesPerUnitNeverDropsToZero) {
  const struct {
    int pieceSize, pieces;
  } cases[] = {{20, 1}, {11, 1}, {10, 2}, {7, 2}, {6, 3}, {21, 1}, {25, 1}, {0, 0}};
  for (const auto& c : cases) EXPECT_EQ(PiecesPerUnit(c.pieceSize), c.pieces) << c.pieceSize;

  const struct {
    float scale;
    int pieceSize;
  } scales[] = {{0.8f, 16}, {1.0f, 20}, {1.28f, 25}};
  for (const auto& s : scales) {
    g_uiScale = s.scale;
    EXPECT_EQ(LinePieceSize(), s.pieceSize) << s.scale;
  }
  g_uiScale = 1.0f;
}

TEST(LineLayoutRecords, AllocLinesZeroFillsAndBadSlotsWriteNothing) {
  CLineLayout layout;
  EXPECT_EQ(layout.lineCount, 0);
  EXPECT_EQ(layout.drawOutPieceSize, 20);
  EXPECT_EQ(layout.drawOutSpeed, 1.0f);
  // Before the records exist nothing is written and nothing is drawn.
  EXPECT_EQ(layout.SetLine(0, 0, 1, 2, 3, 4, 1, 0), 0);
  layout.lineCount = 30;
  layout.DrawAllOut();
  EXPECT_EQ(layout.DrawLine(nullptr, 1), 0);

  const LayoutLine zero{};
  // The allocator's fresh memory is not zero under the address sanitizer, so this catches a
  // missing fill.
  layout.AllocLines();
  for (const LayoutLine* line : layout.lines) {
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(std::memcmp(line, &zero, sizeof(zero)), 0);
  }
  EXPECT_EQ(layout.SetLine(5, 1, 7, 8, 9, 10, -1, 1), 1);
  EXPECT_EQ(layout.SetLine(-1, 0, 1, 2, 3, 4, 1, 0), 0);
  EXPECT_EQ(layout.SetLine(30, 0, 1, 2, 3, 4, 1, 0), 0);
  EXPECT_EQ(layout.lines[5]->x, 7);
  layout.AllocLines();  // again: the same records, cleared
  for (const LayoutLine* line : layout.lines) EXPECT_EQ(std::memcmp(line, &zero, sizeof(zero)), 0);
  layout.FreeLines();
  for (const LayoutLine* line : layout.lines) EXPECT_EQ(line, nullptr);
}

TEST(LineLayoutRecords, ZeroRecordsDrawNothingAndStayNotDone) {
  CLayoutScene scene(200, 150, 1.0f);
  ASSERT_TRUE(scene.ok());
  ClearBackBuffer();
  scene.layout.lineCount = 1000;  // clamped to the 30 records
  for (int frame = 0; frame < 5; ++frame) {
    scene.layout.DrawAllOut();
    for (LayoutLine* line : scene.layout.lines) scene.layout.DrawLine(line, 1);
  }
  for (const uint16_t value : PixelsOf(g_backBuffer)) ASSERT_EQ(value, 0);
  // A line without length is done at once, so a chain waiting on it goes on.
  EXPECT_EQ(scene.Line(0)->done, 1);
}

// Frames until a 12-unit line laid out not done is done, checking every frame on the way.
int FramesToDone(CLayoutScene& scene, int limit) {
  scene.layout.SetLine(0, 0, 10, 10, 12, 0, 1, 0);
  LayoutLine* line = scene.Line(0);
  int previous = 0;
  for (int frame = 1; frame <= limit; ++frame) {
    scene.layout.DrawLine(line, 1);
    EXPECT_GE(line->piecesH, previous);
    EXPECT_LE(line->piecesH, 12);
    previous = line->piecesH;
    if (line->done) return frame;
  }
  return -1;
}

TEST(LineLayoutGrowth, TakesTheSameTimeAtAnyFrameRate) {
  CLayoutScene scene(200, 150, 1.0f);
  ASSERT_TRUE(scene.ok());
  const float seconds = 12.0f / kLineGrowthRate;
  for (const float rate : {30.0f, 60.0f, 144.0f, 1000.0f}) {
    g_frameRate = rate;
    const int frames = FramesToDone(scene, 100000);
    ASSERT_GT(frames, 0) << rate;
    EXPECT_NEAR(frames / rate, seconds, 1.0f / rate + 0.001f) << rate;
    // Done stays done, drawn whole, and never grows again.
    for (int frame = 0; frame < 100; ++frame) scene.layout.DrawLine(scene.Line(0), 1);
    EXPECT_EQ(scene.Line(0)->done, 1);
    EXPECT_EQ(scene.Line(0)->piecesH, 12);
    EXPECT_EQ(scene.Line(0)->accumulator, 0.0f);
  }
}

TEST(LineLayoutGrowth, FinishesAtRatesPastTheFloorAndAfterAStall) {
  CLayoutScene scene(200, 150, 1.0f);
  ASSERT_TRUE(scene.ok());
  g_frameRate = 1.0e6f;  // the rate's step is below the floor
  EXPECT_NEAR(FramesToDone(scene, 100000), 12.0f / kLineGrowthFloor, 2.0f);
  // One long frame finishes the line at its length, never past it.
  for (const float rate : {1.0f, 0.0f, std::numeric_limits<float>::quiet_NaN()}) {
    g_frameRate = rate;
    EXPECT_EQ(FramesToDone(scene, 10), 1) << rate;
    EXPECT_EQ(scene.Line(0)->piecesH, 12) << rate;
  }
}

TEST(LineLayoutGrowth, AnyNonZeroDoneDrawsTheWholeLineEveryFrame) {
  for (const int done : {1, 2, 3}) {
    CLayoutScene scene(300, 100, 1.0f);
    ASSERT_TRUE(scene.ok());
    scene.layout.SetLine(0, 0, 10, 10, 12, 0, 1, done);
    for (int frame = 0; frame < 100; ++frame) {
      ClearBackBuffer();
      scene.layout.DrawLine(scene.Line(0), 1);
      ASSERT_EQ(PieceStarts(1, 12, 0, 300), Steps(10, 20, 12)) << done << " frame " << frame;
    }
    EXPECT_EQ(scene.Line(0)->done, done);
    EXPECT_EQ(scene.Line(0)->piecesH, 12);
    EXPECT_EQ(Pixel(10 + 239, 12), kStrokeH);
    EXPECT_EQ(Pixel(10 + 240, 12), 0);
  }
}

TEST(LineLayoutGrowth, ChainedLinesFinishOneAfterAnother) {
  for (const float rate : {30.0f, 60.0f, 1000.0f}) {
    CLayoutScene scene(400, 300, 1.0f);
    ASSERT_TRUE(scene.ok());
    g_frameRate = rate;
    // The top, then the right side down from its end, then the bottom back leftwards.
    scene.layout.SetLine(0, 0, 20, 20, 10, 0, 1, 0);
    scene.layout.SetLine(1, 1, 220, 20, 0, 8, 1, 0);
    scene.layout.SetLine(2, 0, 220, 180, 10, 0, -1, 0);
    int doneAt[3] = {0, 0, 0};
    for (int frame = 1; frame <= 10000 && !doneAt[2]; ++frame) {
      scene.layout.DrawLine(scene.Line(0), 1);
      if (scene.Line(0)->done == 1) scene.layout.DrawLine(scene.Line(1), 1);
      if (scene.Line(1)->done == 1) scene.layout.DrawLine(scene.Line(2), 1);
      for (int i = 0; i < 3; ++i)
        if (!doneAt[i] && scene.Line(i)->done) doneAt[i] = frame;
      if (!doneAt[0]) {
        ASSERT_EQ(scene.Line(1)->piecesV, 0) << rate;
      }
    }
    ASSERT_GT(doneAt[2], 0) << rate;
    EXPECT_LT(doneAt[0], doneAt[1]);
    EXPECT_LT(doneAt[1], doneAt[2]);
    EXPECT_LE(doneAt[2] / rate, 28.0f / kLineGrowthRate + 3.0f / rate + 0.001f) << rate;
  }
}

TEST(LineLayoutPlacement, PiecesStepByThePieceSizeFromTheStartPoint) {
  // At half scale a piece is 10 pixels and a unit holds two of them.
  CLayoutScene scene(400, 300, 0.5f);
  ASSERT_TRUE(scene.ok());
  const struct {
    const char* name;
    int orientation, x, y, length, direction;
    std::vector<int> starts;  // along the line
    int lastInk, firstBlank;  // along the line, inside the stroke
  } cases[] = {
      {"right", 0, 100, 20, 3, 1, Steps(100, 10, 6), 159, 160},
      {"left", 0, 300, 60, 3, -1, Steps(243, 10, 6), 302, 303},
      {"down", 1, 20, 100, 2, 1, Steps(100, 10, 4), 139, 140},
      {"up", 1, 60, 200, 2, -1, Steps(163, 10, 4), 202, 203},
  };
  for (const auto& c : cases) {
    ClearBackBuffer();
    const int horizontal = c.orientation == 0;
    scene.layout.SetLine(0, c.orientation, c.x, c.y, horizontal ? c.length : 0, horizontal ? 0 : c.length,
                         c.direction, 1);
    scene.layout.DrawLine(scene.Line(0), 1);
    const int across = (horizontal ? c.y : c.x) + 2;
    EXPECT_EQ(PieceStarts(horizontal, across, 0, 400), c.starts) << c.name;
    const int along[2] = {c.lastInk, c.firstBlank};
    EXPECT_NE(horizontal ? Pixel(along[0], across) : Pixel(across, along[0]), 0) << c.name;
    EXPECT_EQ(horizontal ? Pixel(along[1], across) : Pixel(across, along[1]), 0) << c.name;
  }
}

TEST(LineLayoutPlacement, LastPieceReachesTheExactEndAtTheLargeScale) {
  CLayoutScene scene(1024, 768, 1.28f);
  ASSERT_TRUE(scene.ok());
  ASSERT_EQ(LinePieceSize(), 25);
  ASSERT_EQ(LineUnitsToPixels(38), 972);  // 38 x 25.6, where 38 pieces of 25 would stop at 950
  ASSERT_EQ(LineUnitsToPixels(28), 716);
  const struct {
    const char* name;
    int orientation, x, y, length, direction;
    int firstInk, lastInk;  // along the line
  } cases[] = {
      {"right", 0, 10, 20, 38, 1, 10, 981},
      {"left", 0, 1000, 100, 38, -1, 31, 1002},
      {"down", 1, 1000, 20, 28, 1, 20, 735},
  };
  for (const auto& c : cases) {
    ClearBackBuffer();
    const int horizontal = c.orientation == 0;
    scene.layout.SetLine(0, c.orientation, c.x, c.y, horizontal ? c.length : 0, horizontal ? 0 : c.length,
                         c.direction, 1);
    scene.layout.DrawLine(scene.Line(0), 1);
    const int across = (horizontal ? c.y : c.x) + 2;
    auto at = [&](int along) { return horizontal ? Pixel(along, across) : Pixel(across, along); };
    EXPECT_EQ(at(c.firstInk - 1), 0) << c.name;
    EXPECT_NE(at(c.firstInk), 0) << c.name;
    EXPECT_NE(at(c.lastInk), 0) << c.name;
    EXPECT_EQ(at(c.lastInk + 1), 0) << c.name;
    // Every piece shown, each 25 or 26 pixels long.
    const std::vector<int> starts = PieceStarts(horizontal, across, 0, horizontal ? 1024 : 768);
    ASSERT_EQ(static_cast<int>(starts.size()), c.length) << c.name;
    EXPECT_EQ(starts.front(), c.firstInk) << c.name;
    for (size_t i = 1; i < starts.size(); ++i) {
      EXPECT_GE(starts[i] - starts[i - 1], 25) << c.name;
      EXPECT_LE(starts[i] - starts[i - 1], 26) << c.name;
    }
    HostRect extent;
    ASSERT_EQ(LineExtent(scene.Line(0), &extent), 1);
    EXPECT_EQ(horizontal ? extent.left : extent.top, c.firstInk) << c.name;
    EXPECT_EQ(horizontal ? extent.right : extent.bottom, c.lastInk + 1) << c.name;
  }
}

TEST(LineLayoutDrawOut, RemovesTenPiecesPerStepThenClearsDone) {
  CLayoutScene scene(900, 100, 1.0f);
  ASSERT_TRUE(scene.ok());
  // Laid out done, never drawn: it shrinks from its whole length, not from nothing.
  scene.layout.SetLine(0, 0, 10, 10, 38, 0, 1, 1);
  scene.layout.lineCount = 1;
  LayoutLine* line = scene.Line(0);
  ClearBackBuffer();
  scene.layout.DrawAllOut();
  EXPECT_EQ(scene.layout.drawOutPieceSize, 18);
  EXPECT_EQ(PieceStarts(1, 12, 0, 900), Steps(10, 18, 38));

  std::vector<int> removalFrames;
  int shown = line->piecesH, vanishedAt = 0;
  for (int frame = 2; frame < 200 && line->done; ++frame) {
    if (shown == 0) vanishedAt = frame;  // the first frame that finds no piece left
    ClearBackBuffer();
    scene.layout.DrawAllOut();
    EXPECT_EQ(static_cast<int>(PieceStarts(1, 12, 0, 900).size()), shown) << frame;
    if (line->piecesH != shown) {
      EXPECT_EQ(line->piecesH, std::max(0, shown - 10)) << frame;
      removalFrames.push_back(frame);
    }
    if (line->piecesH > 0 || shown > 0) {
      EXPECT_EQ(line->done, 1) << frame;
    }
    shown = line->piecesH;
  }
  EXPECT_EQ(line->done, 0);
  ASSERT_EQ(removalFrames.size(), 4u);  // 38, 28, 18, 8, gone
  for (size_t i = 1; i < removalFrames.size(); ++i)
    EXPECT_NEAR(removalFrames[i] - removalFrames[i - 1], kLineDrawOutStep * 60.0f, 1.0f);
  EXPECT_GT(vanishedAt, removalFrames.back());

  // Drawn again, the vanished line grows from nothing.
  scene.layout.DrawLine(line, 1);
  EXPECT_EQ(line->done, 0);
  EXPECT_EQ(line->drawingOut, 0);
  EXPECT_GT(line->piecesH, 0);
  EXPECT_LT(line->piecesH, 38);
}

TEST(LineLayoutDrawOut, AGrowingLineShrinksFromWhatItShows) {
  CLayoutScene scene(900, 100, 1.0f);
  ASSERT_TRUE(scene.ok());
  scene.layout.SetLine(0, 0, 10, 10, 38, 0, 1, 0);
  scene.layout.lineCount = 1;
  for (int frame = 0; frame < 8; ++frame) scene.layout.DrawLine(scene.Line(0), 1);
  const int grown = scene.Line(0)->piecesH;
  ASSERT_GT(grown, 0);
  ASSERT_LT(grown, 38);
  ClearBackBuffer();
  scene.layout.DrawAllOut();
  EXPECT_EQ(static_cast<int>(PieceStarts(1, 12, 0, 900).size()), grown);
}

TEST(LineLayoutBoxes, DrawBoxPlacesItsFourSides) {
  CLayoutScene scene(400, 300, 1.0f, 0);
  ASSERT_TRUE(scene.ok());
  ClearBackBuffer();
  scene.layout.DrawBox(100, 50, 10, 5);  // sides of 200 and 100 pixels
  const struct {
    int x, y;
    uint16_t value;
  } probes[] = {
      {200, 150, kStrokeH}, {200, 149, 0},      {99, 152, 0},         {299, 152, kStrokeH},  // bottom
      {200, 52, kStrokeH},  {303, 52, kStrokeH}, {304, 52, 0},                                // top
      {102, 100, kStrokeV}, {102, 149, kStrokeV}, {102, 150, kStrokeH}, {99, 100, 0},         // left
      {302, 53, kStrokeH},  {302, 54, kStrokeV}, {302, 153, kStrokeV}, {302, 154, 0},         // right
      {306, 100, 0},
  };
  for (const auto& p : probes) EXPECT_EQ(Pixel(p.x, p.y), p.value) << p.x << ", " << p.y;
}

TEST(LineLayoutBoxes, BackgroundStretchesToTheBox) {
  CLayoutScene scene(400, 300, 1.0f, 0);
  ASSERT_TRUE(scene.ok());
  Sprite background;
  ASSERT_TRUE(CreateSprite(&background, 0, 0, 4, 4, 1, kSpriteVisible, kMemorySystem, kKey, 16));
  FillPixels(background.frames[0], 0x001F);
  ClearBackBuffer();
  scene.layout.DrawBoxWithBackground(100, 50, 10, 5, &background, 0);
  EXPECT_EQ(Pixel(250, 100), 0x001F);
  EXPECT_EQ(Pixel(299, 149), 0x001F);
  EXPECT_EQ(Pixel(250, 160), 0);  // below the box, under the bottom side's keyed rows
  EXPECT_EQ(Pixel(200, 150), kStrokeH);
  EXPECT_EQ(background.x, 0);  // the sprite's position is left alone

  ClearBackBuffer();
  scene.layout.DrawBoxWithBackground(100, 50, 10, 5, &background, 7);
  EXPECT_EQ(Pixel(250, 100), 0);
  EXPECT_EQ(Pixel(200, 150), kStrokeH);
  ReleaseSprite(&background);
}

// A dialog-like frame laid out from design units at the current scale: the outer box, a title
// band, a footer row of four cells, two short separators and a mark. Lines grow as a screen chains
// them.
void LayOutDialogFrame(CLineLayout& layout) {
  const int x0 = static_cast<int>(LineUnitPixels()), y0 = x0;
  auto at = [](int units) { return LineUnitsToPixels(units); };
  layout.SetLine(0, 1, x0, y0, 0, 28, 1, 0);
  layout.SetLine(1, 0, x0, y0, 38, 0, 1, 0);
  layout.SetLine(2, 0, x0, y0 + at(28) - 4, 38, 0, 1, 0);  // flush with the sides' ends
  layout.SetLine(3, 1, x0 + at(38), y0, 0, 28, 1, 0);
  layout.SetLine(4, 0, x0, y0 + at(4), 38, 0, 1, 0);
  layout.SetLine(5, 1, x0 + at(30), y0, 0, 4, 1, 0);
  layout.SetLine(6, 1, x0 + at(34), y0, 0, 4, 1, 0);
  layout.SetLine(7, 0, x0, y0 + at(24), 38, 0, 1, 0);
  for (int k = 0; k < 4; ++k) layout.SetLine(8 + k, 1, x0 + at(8 * (k + 1)), y0 + at(24), 0, 4, 1, 0);
  layout.SetLine(12, 0, x0 + at(2), y0 + at(2), 1, 0, 1, 0);
  layout.lineCount = 13;
}

void DrawDialogFrameFrame(CLineLayout& layout) {
  LayoutLine** l = layout.lines;
  if (l[4]->done == 1)
    for (int i : {5, 6, 8, 9, 10, 11}) layout.DrawLine(l[i], 1);
  layout.DrawLine(l[0], 1);
  if (l[0]->done == 1) {
    layout.DrawLine(l[1], 1);
    layout.DrawLine(l[2], 1);
  }
  if (l[2]->done == 1)
    for (int i : {3, 4, 7}) layout.DrawLine(l[i], 1);
  if (l[4]->done == 1) layout.DrawLine(l[12], 1);
}

TEST(LineLayoutScales, FramesGrowFinishAndFitAtEveryDisplayScale) {
  const struct {
    float scale;
    int width, height;
  } screens[] = {{0.8f, 640, 480}, {1.0f, 800, 600}, {1.28f, 1024, 768}};
  for (const auto& screen : screens) {
    // A back buffer larger than every screen shows what would run past the screen's edges.
    CLayoutScene scene(1152, 864, screen.scale);
    ASSERT_TRUE(scene.ok());
    LayOutDialogFrame(scene.layout);
    int frames = 0;
    auto allDone = [&] {
      for (int i = 0; i < 13; ++i)
        if (scene.Line(i)->done != 1) return 0;
      return 1;
    };
    while (!allDone() && frames < 2000) {
      DrawDialogFrameFrame(scene.layout);
      ++frames;
    }
    ASSERT_TRUE(allDone()) << screen.scale;

    ClearBackBuffer();
    DrawDialogFrameFrame(scene.layout);
    for (int y = 0; y < 864; ++y) {
      for (int x = 0; x < 1152; ++x) {
        if (x >= screen.width || y >= screen.height) {
          ASSERT_EQ(Pixel(x, y), 0) << screen.scale << " at " << x << ", " << y;
        }
      }
    }
    // Every line shows its ink from its start to its end.
    for (int i = 0; i < 13; ++i) {
      HostRect extent;
      ASSERT_EQ(LineExtent(scene.Line(i), &extent), 1);
      if (scene.Line(i)->orientation == 0) {
        EXPECT_NE(Pixel(extent.left, extent.top + 2), 0) << screen.scale << " line " << i;
        EXPECT_NE(Pixel(extent.right - 1, extent.top + 2), 0) << screen.scale << " line " << i;
      } else {
        EXPECT_NE(Pixel(extent.left + 2, extent.top), 0) << screen.scale << " line " << i;
        EXPECT_NE(Pixel(extent.left + 2, extent.bottom - 1), 0) << screen.scale << " line " << i;
      }
    }
    // The right side meets the ends of the top and bottom lines.
    HostRect top, right;
    LineExtent(scene.Line(1), &top);
    LineExtent(scene.Line(3), &right);
    EXPECT_EQ(top.right, right.left) << screen.scale;
  }
}

}  // namespace
