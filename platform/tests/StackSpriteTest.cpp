/*
 * Checks how a stack sprite draws a pile of card backs and where it records the top card. The
 * fixture supplies one-pixel pictures on a 64 x 48 back buffer, so a card is a single pixel and a
 * pile is a diagonal line that can be counted. A test sets the picture, velocity, place and count,
 * clears the buffer, draws, and then reads both the pixels and topCardX and topCardY.
 */
#include <gtest/gtest.h>

#include "Display.h"
#include "TestFixtures.h"
#include "SpriteFixtureSupport.h"
#include "StackSprite.h"

namespace {

constexpr uint16_t kBackground = 0x0861;

class StackSpriteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(display_.ok());
    ASSERT_TRUE(MakeFilledSprite(&back_, 1, 1, 1));
    ASSERT_TRUE(MakeFilledSprite(&empty_, 1, 1, 2));
    // Frame 1 is chosen so that the empty picture is recognised by FixtureColour(1), while a back
    // shows FixtureColour(0).
    empty_.frame = 1;
  }
  void TearDown() override {
    ReleaseSprite(&back_);
    ReleaseSprite(&empty_);
  }
  // Backs drawn along the diagonal from (x, y): a 1 x 1 back per place, velocity (1, 1).
  int CountBacks(int x, int y) {
    // The bounds are tested before the pixel is read, as PixelAt does no check. From (2, 2) the
    // count can reach 46, enough for the uncapped pile of 40.
    int count = 0;
    while (x + count < 64 && y + count < 48 &&
           PixelAt(g_backBuffer, x + count, y + count) == FixtureColour(0))
      ++count;
    return count;
  }

  CHeadlessDisplay display_{64, 48};
  Sprite back_{}, empty_{};
};

}  // namespace

TEST_F(StackSpriteTest, ANewStackShowsNoCard) {
  CStackSprite stack;
  EXPECT_EQ(stack.cardsShown, 0);
  EXPECT_EQ(stack.stackFlag, 1);
  EXPECT_EQ(stack.stackStep, 30);
  EXPECT_EQ(stack.emptyPicture, nullptr);
  EXPECT_EQ(stack.cardPicture, nullptr);
  EXPECT_EQ(stack.imageOffsetX + stack.imageOffsetY + stack.stackX + stack.stackY, 0);
  // Joined with OR, the words give 0 only if they are all 0.
  EXPECT_EQ(stack.drawWords[0] | stack.drawWords[1] | stack.drawWords[2], 0);
  EXPECT_EQ(stack.topCardX | stack.topCardY, 0);
  EXPECT_EQ(stack.frames[0], nullptr);
  EXPECT_EQ(stack.dx | stack.dy | stack.frameCount | static_cast<int>(stack.flags), 0);
  FillPixels(g_backBuffer, kBackground);
  stack.cardsShown = 5;
  stack.Draw();  // no picture given yet: nothing drawn
  EXPECT_EQ(PixelsOf(g_backBuffer), std::vector<uint16_t>(64 * 48, kBackground));
}

TEST_F(StackSpriteTest, DrawShowsTheCountAndStoresTheTopCard) {
  struct Case {
    const char* name;
    int count, flag, step, dealing;
    int backs;
  };
  const Case cases[] = {
      {"three", 3, 1, 30, 0, 3},       {"none", 0, 1, 30, 0, 0},
      {"negative", -5, 1, 30, 0, 0},   {"capped at the step", 40, 1, 30, 0, 30},
      {"no cap", 40, 0, 30, 0, 40},    {"dealing", 3, 1, 30, 1, 2},
      {"dealing one", 1, 0, 30, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CStackSprite stack;
    // The image offset (1, 2) and the stack place (1, 0) add up to the first card at (2, 2).
    stack.SetImage(1, 2, &back_);
    SetSpriteVelocity(&stack, 1, 1);
    stack.stackX = 1;
    stack.stackY = 0;
    stack.cardsShown = c.count;
    stack.stackFlag = c.flag;
    stack.stackStep = c.step;
    FillPixels(g_backBuffer, kBackground);
    if (c.dealing)
      stack.DrawDealing();
    else
      stack.Draw();
    EXPECT_EQ(CountBacks(2, 2), c.backs);
    // The top card's index after the cap: 40 cards with step 30 give 29, so the place is (31, 31).
    // Dealing draws one back fewer but still records the place of the full count: 3 cards show 2
    // backs, with the top at (4, 4).
    const int top = c.count <= 0 ? 0 : (c.flag == 1 && c.count > c.step ? c.step : c.count) - 1;
    EXPECT_EQ(stack.topCardX, 2 + top);
    EXPECT_EQ(stack.topCardY, 2 + top);
  }
}

// The card screens' deck: velocity (-1, 1), the top card two steps from the first.
TEST_F(StackSpriteTest, TheDeckRunsUpAndLeftAndAnEmptyPileShowsItsPicture) {
  CStackSprite stack;
  stack.SetImage(0, 0, &back_);
  SetSpriteVelocity(&stack, -1, 1);
  stack.stackX = 30;
  stack.stackY = 10;
  stack.cardsShown = 3;
  FillPixels(g_backBuffer, kBackground);
  stack.Draw();
  EXPECT_EQ(stack.topCardX, 28);
  EXPECT_EQ(stack.topCardY, 12);
  EXPECT_EQ(PixelAt(g_backBuffer, 29, 11), FixtureColour(0));
  // This would be the fourth card's place, so it must still be background.
  EXPECT_EQ(PixelAt(g_backBuffer, 27, 13), kBackground);

  stack.emptyPicture = &empty_;
  stack.cardsShown = 0;
  FillPixels(g_backBuffer, kBackground);
  stack.Draw();
  EXPECT_EQ(PixelAt(g_backBuffer, 30, 10), FixtureColour(1));
  // An empty pile records its own place as the top card's.
  EXPECT_EQ(stack.topCardX, 30);

  // Far off the screen: clipped, and the place does not overflow.
  stack.stackX = INT32_MAX;
  stack.cardsShown = 3;
  stack.Draw();
}
