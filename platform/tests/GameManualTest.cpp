/*
 * Drives the manual from opening to closing and measures its texts at three display sizes.
 * OpenManual starts the frame's lines drawing; while they grow, ManualFrame shows no page and
 * takes no input, and once they stand it shows the page asked for. manualPage is the page wanted
 * and manualShownPage the one shown, with 0 for none. Buttons and Escape act on a fresh press, the
 * index on a held button, and closing draws the lines out before manualOpen falls to 0.
 */
#include <gtest/gtest.h>

#include <string>

#include "Display.h"
#include "FrontEndNotices.h"
#include "Game.h"
#include "GameFlow.h"
#include "GameTestSupport.h"
#include "HelpDesign.h"
#include "Input.h"
#include "ManualTexts.h"
#include "PanelKit.h"
#include "PanelTestSupport.h"

namespace {

using namespace manual_design;

constexpr int kDisplayWidths[] = {640, 800, 1024};
// The Escape key's index in g_keyState, its keyboard scan code.
constexpr int kEscape = 1;

enum Button { kNone, kNext, kPrevious, kClose };

class ManualTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(scene_.ok()); }
  CGame& game() { return scene_.game(); }
  CLineLayout& frame() { return scene_.panel(kPanelManual); }
  // The manual open and standing, showing `page`.
  void Stand(int page) {
    // The order matters: the lines must be finished before ManualFrame will show a page, and the
    // page must be set before that call, since the frame shows whatever manualPage holds then.
    game().OpenManual();
    FinishLines(frame());
    game().manualPage = page;
    game().ManualFrame(-1);
    ASSERT_EQ(game().manualShownPage, page);
  }
  // The hit-test box in the middle of a button (none: far from every button).
  void PointAt(Button button) {
    // Positions are read from the live button sprites, so the manual must have been opened and
    // laid out before this is called.
    const SpriteInstance* instance = button == kNext       ? &game().buttons[kButtonC]
                                     : button == kPrevious ? &game().buttons[kButtonD]
                                     : button == kClose    ? &game().buttons[kArrowButtonA]
                                                           : nullptr;
    if (!instance) {
      PlacePointer(Scaled(400), Scaled(300));
      return;
    }
    PlacePointer(instance->x + instance->width / 2 - 5, instance->y + instance->height / 2 - 5);
  }

  CPanelScene scene_;
};

// Next on page 13 leaves both the page and the click alone, while previous on page 1 keeps the
// page but still uses the click up. The two ends of the manual differ in this, and the latch shows
// it.
TEST_F(ManualTest, AClickOnAButtonTurnsThePageOrClosesTheManual) {
  struct Case {
    const char* name;
    int page;
    Button button;
    // latchAfter is 1 where the click stays for other code to take and 0 where the manual used it.
    int pageAfter, latchAfter, closing;
  };
  const Case cases[] = {
      {"next on the last page falls through to the others", 13, kNext, 13, 1, 0},
      {"previous on the first page stays and takes the click", 1, kPrevious, 1, 0, 0},
      {"next", 5, kNext, 6, 0, 0},
      {"previous", 5, kPrevious, 4, 0, 0},
      {"close", 5, kClose, 0, 0, 1},
      {"a click on nothing is left for others", 5, kNone, 5, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Stand(c.page);
    PointAt(c.button);
    ClickLeft();
    game().DrawManualFrame(-1);
    EXPECT_EQ(game().manualPage, c.pageAfter);
    EXPECT_EQ(g_clickLatch, c.latchAfter);
    EXPECT_EQ(game().manualClosing, c.closing);
    ReleaseLeft();
    // Undoes the close case, so that the next Stand does not start with a manual already closing.
    game().manualClosing = 0;
  }
}

TEST_F(ManualTest, ButtonsAndTheIndexTakeNothingBeforeTheFrameStands) {
  game().OpenManual();
  PointAt(kNext);
  ClickLeft();
  game().ManualFrame(-1);
  EXPECT_EQ(game().manualPage, 1);
  EXPECT_EQ(g_clickLatch, 1);
  // The last index entry, held.
  CLineLayout& layout = frame();
  PlacePointer(ScaledFrom(LineX(layout, 5), kIndexInset), ScaledFrom(LineY(layout, 5), kIndexLines[6][0]));
  game().ManualFrame(-1);
  EXPECT_EQ(game().manualPage, 1);
}

TEST_F(ManualTest, AHeldButtonOverAnIndexEntryTurnsToItsPageEveryFrame) {
  Stand(2);
  CLineLayout& layout = frame();
  // The page each index entry leads to: entry 2, for example, opens page 6. The entries skip
  // pages, so the number cannot be worked out from the position.
  const int targets[kManualIndexEntries] = {1, 4, 6, 8, 9, 10, 12};
  HoldLeft();
  g_clickLatch = 0;  // no click latch: holding is enough
  for (int k = 0; k < kManualIndexEntries; ++k) {
    // Each entry's hot spot, near its bottom for the two-line ones: moving on with the button held
    // switches page.
    const float drop = ManualIndex(k).lines[1] ? kEntryHeightTwo - 12.0f : 0.0f;
    PlacePointer(ScaledFrom(LineX(layout, 5), kIndexInset + 20.0f),
                 ScaledFrom(LineY(layout, 5), kIndexLines[k][0] + drop));
    // Called directly, without the frame's own step, so that only the index can change the page.
    game().DrawManualPage(-1);
    EXPECT_EQ(game().manualPage, targets[k]) << "entry " << k;
    EXPECT_EQ(ManualIndex(k).page, targets[k]);
  }
  // The pointer still rests on the last entry; with the button up, page 3 has to stay.
  ReleaseLeft();
  game().manualPage = 3;
  game().DrawManualPage(-1);
  EXPECT_EQ(game().manualPage, 3);
  // A click on an entry is the index's: it does not wait to step a page when the next button is
  // clicked afterwards.
  PlacePointer(ScaledFrom(LineX(layout, 5), kIndexInset + 20.0f), ScaledFrom(LineY(layout, 5), kIndexLines[2][0]));
  ClickLeft();
  game().DrawManualPage(-1);
  EXPECT_EQ(game().manualPage, 6);
  EXPECT_EQ(g_clickLatch, 0);
}

TEST_F(ManualTest, APageIsShownOnlyOnceTheFrameStandsAndThenTheNewestOne) {
  game().OpenManual();
  EXPECT_EQ(game().manualShownPage, 0);
  // Page 4 is asked for and then replaced by 7 while the lines still grow, so 4 must never be
  // shown.
  for (int page : {4, 7}) {
    game().manualPage = page;
    game().ManualFrame(-1);
    EXPECT_EQ(game().manualShownPage, 0);
  }
  // Page 7's picture is drawn only with its page.
  const int pictures = g_frontEndNotices.pageTextCalls;
  ASSERT_TRUE(RunUntilDone([&] { game().ManualFrame(-1); }, frame(), 3));
  EXPECT_EQ(g_frontEndNotices.pageTextCalls, pictures);
  // Finishing the lines shows nothing by itself; the page and its picture come with the following
  // frame.
  game().ManualFrame(-1);
  EXPECT_EQ(game().manualShownPage, 7);
  EXPECT_EQ(game().manualPageDrawn, 1);
  EXPECT_GT(g_frontEndNotices.pageTextCalls, pictures);
}

TEST_F(ManualTest, EscapeClosesOnlyAFreshPressAndTheManualEndsOnceItIsDrawnOut) {
  Stand(3);
  g_keyState[kEscape] = 0x80;  // held from before: no fresh press
  // A key that is down without the latch counts as held from earlier, and the manual ignores it.
  g_newKeyLatch = 0;
  game().ManualFrame(-1);
  EXPECT_EQ(game().manualClosing, 0);
  PressKey(kEscape);
  game().ManualFrame(-1);
  EXPECT_EQ(g_newKeyLatch, 0);
  EXPECT_EQ(game().manualClosing, 1);
  EXPECT_EQ(game().manualPage, 0);
  ClearInput();
  int frames = 0;
  while (game().manualOpen && frames < 2000) {
    EXPECT_TRUE(LineDone(frame(), 0)) << "still open after line 0 was gone, frame " << frames;
    game().ManualFrame(-1);
    ++frames;
  }
  EXPECT_EQ(game().manualOpen, 0);
  EXPECT_EQ(game().manualClosing, 0);
  EXPECT_FALSE(LineDone(frame(), 0));
}

TEST_F(ManualTest, TwoDigitPageNumbersStandFurtherLeft) {
  const int labelTop = Scaled(kLabelY), labelBottom = labelTop + Scaled(kLabelSize) + 4;
  for (int page : {9, 10}) {
    Stand(page);
    scene_.Clear();
    game().DrawManualFrame(-1);
    // The strip between the two starting places of the number: page 9 starts at kNumberX and
    // leaves it empty, page 10 starts at kNumberWideX and puts ink in it.
    const int between = InkIn(Scaled(kNumberWideX), labelTop, Scaled(kNumberX), labelBottom);
    if (page < 10)
      EXPECT_EQ(between, 0);
    else
      EXPECT_GT(between, 0);
    EXPECT_GT(InkIn(Scaled(kNumberX), labelTop, Scaled(kNumberX) + 30, labelBottom), 0) << page;
  }
}

// The right end of a text drawn from x at size.
int RightEnd(CTextLayer& text, const char* line, int x, int size) { return x + text.TextWidth(line, size); }

TEST(ManualTexts, EveryLineStaysInsideTheFrameAtEverySize) {
  for (int width : kDisplayWidths) {
    SCOPED_TRACE(width);
    CPanelScene scene(width, width * 3 / 4);
    CGame& game = scene.game();
    // Lays the lines and buttons out without opening the manual, which is all that the measuring
    // needs.
    game.SetManualLayout(-1);
    CLineLayout& frame = scene.panel(kPanelManual);
    CTextLayer& text = game.textLayers[kTextThird];
    const int x0 = LineX(frame, 0), y0 = LineY(frame, 0);
    const int right = LineX(frame, 2) - 2, bottom = LineY(frame, 3);
    const int lineSize = Scaled(kPageLineSize);
    for (int page = 1; page <= kManualPages; ++page) {
      const ManualPageText& words = *ManualPage(page);
      EXPECT_LE(RightEnd(text, words.title, ScaledFrom(x0, kTitleDX), Scaled(kTitleSize)), right) << page;
      EXPECT_LE(ScaledFrom(y0, kTitleDY) + text.TextHeight(Scaled(kTitleSize)), LineY(frame, 5) + 4) << page;
      for (int k = 0; k < words.lineCount; ++k) {
        // Page 7 keeps its first eleven lines left of its picture and its second column.
        const int limit = page == 7 && k <= 10 ? Scaled(kPictureX) - 4 : right;
        EXPECT_LE(RightEnd(text, words.lines[k], Scaled(kPageLineX), lineSize), limit)
            << "page " << page << ": \"" << words.lines[k] << "\"";
      }
      // The first line stands at kPageLineTop, so a page of n lines has its last one n - 1 steps
      // lower.
      EXPECT_LE(Scaled(kPageLineTop + kPageLineStep * (words.lineCount - 1)) + text.TextHeight(lineSize), bottom)
          << page;
    }
    for (int k = 0; k < 3; ++k) {
      EXPECT_LE(RightEnd(text, ManualSecondColumn(k), Scaled(kSecondColumnX), lineSize), right);
      const PictureLabel& label = kPictureLabels[k];
      const int labelRight = RightEnd(text, ManualPictureLabel(k), Scaled(label.textX), Scaled(kLabelSize));
      // Each label has to end before the next one begins; the third has no neighbour and may run
      // up to the frame.
      EXPECT_LE(labelRight, k < 2 ? Scaled(kPictureLabels[k + 1].textX) : right) << ManualPictureLabel(k);
      EXPECT_LE(Scaled(label.textY) + text.TextHeight(Scaled(kLabelSize)), Scaled(kSecondColumnY[0]));
    }
    // The index stays in its column, the header's texts and buttons in the header.
    const int indexRight = LineX(frame, 4) - 1;
    for (int k = 0; k < kManualIndexEntries; ++k) {
      const ManualIndexEntry& entry = ManualIndex(k);
      // The first and last entries start at the column's inset and the ones between them at the
      // indent, so each is measured from its own start.
      const float inset = k == 0 || k == kManualIndexEntries - 1 ? kIndexInset : kIndent;
      for (const char* line : entry.lines) {
        // One-line entries have a null second line.
        if (!line) continue;
        EXPECT_LE(RightEnd(text, line, ScaledFrom(x0, inset), Scaled(kIndexTextSize)), indexRight) << line;
      }
    }
    const int header = LineY(frame, 5);
    for (int index : {kButtonC, kButtonD, kArrowButtonA})
      EXPECT_LE(game.buttons[index].y + game.buttons[index].height, header) << index;
    EXPECT_LE(Scaled(kLabelY) + text.TextHeight(Scaled(kLabelSize)), game.buttons[kButtonC].y);
    // Measured against the two-digit number's place, the further left of the two, so the label
    // clears page 10 as well as page 9.
    EXPECT_LE(RightEnd(text, ManualPageLabel(), Scaled(kLabelX), Scaled(kLabelSize)), Scaled(kNumberWideX));
  }
}

}  // namespace
