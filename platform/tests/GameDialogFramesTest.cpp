/*
 * Checks the line layouts that frame dialogs and card lists, for several styles and display sizes.
 * A Layout call places a panel's lines, and repeated Draw calls grow them piece by piece, each
 * line's done field telling whether its successors may start. Each test builds a fresh
 * CPanelScene, and results are read from the line records or from ink on the back buffer. Layout
 * has to come before drawing, since the draw calls work on the lines it placed.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "Display.h"
#include "Game.h"
#include "GameFlow.h"
#include "LineLayout.h"
#include "PanelTestSupport.h"

namespace {

struct DisplaySize {
  int width, height;
};
constexpr DisplaySize kSizes[] = {{640, 480}, {800, 600}, {1024, 768}};

// The stroke of every line the layout holds lies on the screen (the pieces' 20-pixel boxes may
// reach past it: only their 4-pixel stroke along the top or left edge is drawn).
void ExpectLinesOnScreen(const CLineLayout& layout) {
  for (int k = 0; k < layout.lineCount; ++k) {
    HostRect extent;
    ASSERT_TRUE(LineExtent(layout.lines[k], &extent)) << "line " << k;
    // Orientation 0 is a horizontal line, so its box is cut to the 4 rows below its top; other
    // lines are cut to the 4 columns right of their left edge.
    if (layout.lines[k]->orientation == 0)
      extent.bottom = extent.top + 4;
    else
      extent.right = extent.left + 4;
    EXPECT_GE(extent.left, 0) << "line " << k;
    EXPECT_GE(extent.top, 0) << "line " << k;
    // Right and bottom are exclusive, so they may equal the display's size.
    EXPECT_LE(extent.right, g_backBuffer->width) << "line " << k;
    EXPECT_LE(extent.bottom, g_backBuffer->height) << "line " << k;
  }
}

// The lines a draw touched: every line shows no piece before it, and DrawLine shows them all.
std::set<int> LinesDrawnBy(CLineLayout& layout, const std::function<void()>& draw) {
  // Zeroing the piece counts first means that a count above zero afterwards can only come from
  // this draw. All slots are visited, not just the first lineCount, and empty ones are skipped.
  for (LayoutLine* line : layout.lines)
    if (line) line->piecesH = line->piecesV = 0;
  draw();
  std::set<int> drawn;
  for (int k = 0; k < kLayoutLineCount; ++k)
    if (layout.lines[k] && (layout.lines[k]->piecesH > 0 || layout.lines[k]->piecesV > 0)) drawn.insert(k);
  return drawn;
}

TEST(DialogFrame, TheLayoutStandsWholeOnEveryDisplay) {
  for (const DisplaySize& size : kSizes) {
    for (int style : {1, 2, 3}) {
      SCOPED_TRACE(testing::Message() << size.width << " style " << style);
      CPanelScene scene(size.width, size.height);
      ASSERT_TRUE(scene.ok());
      CGame& game = scene.game();
      CLineLayout& frame = scene.panel(kPanelDialogFrame);
      EXPECT_EQ(game.LayoutDialogFrame(style), 1);
      EXPECT_EQ(frame.lineCount, 18);
      const float u = LineUnitPixels();
      const LayoutLine& line0 = *frame.lines[0];
      EXPECT_EQ(line0.x, static_cast<int>(u));
      EXPECT_EQ(line0.y, static_cast<int>(u));
      EXPECT_EQ(frame.lines[1]->x, line0.x);
      EXPECT_EQ(frame.lines[1]->y, line0.y);
      EXPECT_EQ(frame.lines[3]->x, static_cast<int>(line0.x + 38 * u));
      EXPECT_EQ(frame.lines[3]->y, line0.y);
      for (int k = 0; k < 18; ++k) {
        EXPECT_EQ(frame.lines[k]->done, 1) << "line " << k;
        EXPECT_EQ(frame.lines[k]->direction, 1) << "line " << k;
      }
      // The bottom band of the tall style is deeper, and its two dividers one unit longer.
      EXPECT_EQ(frame.lines[8]->vLength, style == 3 ? 5 : 4);
      EXPECT_EQ(frame.lines[11]->vLength, style == 3 ? 5 : 4);
      EXPECT_EQ(frame.lines[7]->y + LineUnitsToPixels(frame.lines[8]->vLength),
                static_cast<int>(line0.y + 28 * u));
      ExpectLinesOnScreen(frame);
    }
  }
}

TEST(DialogFrame, StylesFourAndFiveKeepTheLinesButCountEighteen) {
  CPanelScene scene;
  ASSERT_TRUE(scene.ok());
  CLineLayout& frame = scene.panel(kPanelDialogFrame);
  scene.game().LayoutDialogFrame(2);
  frame.lines[4]->y = 123;  // a card screen moves its line 4
  for (int style : {4, 5, 9}) {
    frame.lineCount = 0;
    scene.game().LayoutDialogFrame(style);
    EXPECT_EQ(frame.lineCount, 18) << "style " << style;
    EXPECT_EQ(frame.lines[4]->y, 123) << "style " << style;
  }
}

TEST(DialogFrame, EachStyleDrawsItsChain) {
  struct Case {
    int style;
    std::set<int> whole;  // drawn when every line is done
  };
  const Case cases[] = {
      {1, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
      {2, {0, 1, 2, 3, 4, 7, 9, 10, 11}},
      {3, {0, 1, 2, 3, 4, 7, 8, 11}},
      {4, {0, 1, 2, 3, 4}},
      {5, {0, 1, 2, 3}},
      {0, {}},
      {6, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "style " << c.style);
    CPanelScene scene;
    ASSERT_TRUE(scene.ok());
    CGame& game = scene.game();
    CLineLayout& frame = scene.panel(kPanelDialogFrame);
    // Style 1 is laid out for every case because layout leaves its lines done, so the draw shows a
    // style's full chain at once. The style under test is passed to the draw alone.
    game.LayoutDialogFrame(1);
    EXPECT_EQ(LinesDrawnBy(frame, [&] { EXPECT_EQ(game.DrawDialogFrame(c.style), 1); }), c.whole);
    // Styles without a chain still return 1, so the blank screen is what tells them apart.
    if (c.whole.empty()) {
      EXPECT_EQ(InkIn(0, 0, 800, 600), 0);
    }
    // Growing from nothing, each chain starts with line 0 alone.
    for (LayoutLine* line : frame.lines) line->done = 0;
    const std::set<int> first = LinesDrawnBy(frame, [&] { game.DrawDialogFrame(c.style); });
    EXPECT_EQ(first, c.whole.empty() ? std::set<int>{} : std::set<int>{0});
  }
}

TEST(ListFrame, TheCardListFrameGrowsAndMarksItsLastLine) {
  for (const DisplaySize& size : kSizes) {
    for (int style : {-1, 2}) {
      SCOPED_TRACE(testing::Message() << size.width << " style " << style);
      CPanelScene scene(size.width, size.height);
      ASSERT_TRUE(scene.ok());
      CGame& game = scene.game();
      CLineLayout& list = scene.panel(kPanelListFrame);
      EXPECT_EQ(game.LayoutListFrame(style), 1);
      EXPECT_EQ(list.lineCount, 12);
      ExpectLinesOnScreen(list);
      // The row backgrounds wait for lines 4 and 5.
      game.DrawListFrame(style);
      const int x = list.lines[0]->x, y = list.lines[0]->y;
      EXPECT_EQ(InkIn(x + 6, y + 6, x + 20, y + 20), 0);
      ASSERT_TRUE(RunUntilDone([&] { game.DrawListFrame(style); }, list, 5));
      game.DrawListFrame(style);
      EXPECT_GT(InkIn(x + 6, y + 6, x + 20, y + 20), 0);
      // Here done goes past the plain 1 of a finished line: the last line ends at 2 for style -1
      // and at 3 for style 2.
      EXPECT_EQ(list.lines[11]->done, style == -1 ? 2 : 3);
    }
  }
}

TEST(ListFrame, TheShortListDrawsFourRows) {
  CPanelScene scene;
  ASSERT_TRUE(scene.ok());
  CGame& game = scene.game();
  CLineLayout& list = scene.panel(kPanelListFrame);
  game.LayoutListFrame(1);
  EXPECT_EQ(list.lineCount, 7);
  ExpectLinesOnScreen(list);
  ASSERT_TRUE(RunUntilDone([&] { game.DrawListFrame(1); }, list, 5));
  // Wiping what the growing frames left behind makes the samples below prove that one draw of the
  // finished list paints the four rows.
  scene.Clear();
  game.DrawListFrame(1);
  const int x = list.lines[1]->x + 10;
  // Each sample is a 4 x 4 patch starting 8 pixels below its line, clear of the stroke, so it
  // tests the row and not the line above it.
  for (int row : {1, 4, 5, 6}) {
    EXPECT_GT(InkIn(x, list.lines[row]->y + 8, x + 4, list.lines[row]->y + 12), 0) << row;
  }
  // Another style changes nothing.
  list.lines[0]->x = 5;
  game.LayoutListFrame(0);
  EXPECT_EQ(list.lines[0]->x, 5);
}

}  // namespace
