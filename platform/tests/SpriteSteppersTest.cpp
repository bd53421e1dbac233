#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "GameFlow.h"
#include "TestFixtures.h"
#include "SpriteFixtureSupport.h"
#include "SpriteSteppers.h"

namespace {

class SpriteSteppersTest : public ::testing::Test {
 protected:
  void SetUp() override { saved_ = g_frameRate; }
  void TearDown() override { g_frameRate = saved_; }
  float saved_ = 60.0f;
};

}  // namespace

// The carry never loses a remainder: a second of frames moves the speed's worth of units at any
// frame rate, also where the step per frame is not exact in a float.
TEST_F(SpriteSteppersTest, ASecondOfFramesMovesTheSpeedAtAnyFrameRate) {
  struct Case {
    int speed;
    float frameRate;
    int frames;
    int total;
  };
  const Case cases[] = {
      {30, 30.0f, 30, 30},     {30, 60.0f, 60, 30},       {30, 144.0f, 144, 30},
      {30, 1000.0f, 1000, 30}, {6, 60.0f, 600, 60},       {1, 75.0f, 750, 10},
      {-30, 60.0f, 60, -30},   {-30, 1000.0f, 1000, -30}, {0, 60.0f, 60, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.speed << " per second at " << c.frameRate);
    g_frameRate = c.frameRate;
    float carry = 0.0f;
    int total = 0;
    for (int i = 0; i < c.frames; ++i) total += StepAccumulate(c.speed, &carry);
    EXPECT_EQ(total, c.total);
    EXPECT_LT(std::fabs(carry), 1.0f);
  }
}

// Over long runs the float carry's rounding stays far below a unit: moved plus carried is the
// distance to within a hundredth.
TEST_F(SpriteSteppersTest, LongRunsKeepTheDistance) {
  for (float frameRate : {59.94f, 144.0f, 1000.0f}) {
    SCOPED_TRACE(frameRate);
    g_frameRate = frameRate;
    float carry = 0.0f;
    long total = 0;
    const int frames = static_cast<int>(frameRate * 200);
    for (int i = 0; i < frames; ++i) total += StepAccumulateF(7.5f, &carry);
    EXPECT_NEAR(total + carry, 7.5 * frames / frameRate, 0.01);
  }
}

TEST_F(SpriteSteppersTest, ThirtyAtSixtyAlternatesAndTheFloatFormMatches) {
  g_frameRate = 60.0f;
  float carry = 0.0f;
  std::vector<int> steps;
  for (int i = 0; i < 6; ++i) steps.push_back(StepAccumulate(30, &carry));
  EXPECT_EQ(steps, (std::vector<int>{0, 1, 0, 1, 0, 1}));

  float halfCarry = 0.0f;
  int total = 0;
  for (int i = 0; i < 600; ++i) total += StepAccumulateF(0.5f, &halfCarry);
  EXPECT_EQ(total, 5);
}

// Frame rates that change from frame to frame: the total follows the time that passed.
TEST_F(SpriteSteppersTest, MixedFrameRatesFollowTheElapsedTime) {
  const float rates[] = {30.0f, 60.0f, 120.0f, 60.0f, 1000.0f, 30.0f, 144.0f};
  float carry = 0.0f;
  double seconds = 0.0;
  int total = 0;
  for (int i = 0; i < 2000; ++i) {
    g_frameRate = rates[i % 7];
    seconds += 1.0 / g_frameRate;
    total += StepAccumulate(30, &carry);
  }
  EXPECT_NEAR(total, 30.0 * seconds, 1.0);
}

TEST_F(SpriteSteppersTest, BadInputsMoveNothing) {
  g_frameRate = 60.0f;
  EXPECT_EQ(StepAccumulate(30, nullptr), 0);
  float carry = 0.25f;
  EXPECT_EQ(StepAccumulateF(std::numeric_limits<float>::quiet_NaN(), &carry), 0);
  EXPECT_EQ(StepAccumulateF(std::numeric_limits<float>::infinity(), &carry), 0);
  EXPECT_EQ(carry, 0.25f);
  g_frameRate = 0.0f;
  EXPECT_EQ(StepAccumulate(30, &carry), 0);
  g_frameRate = 60.0f;
  carry = std::numeric_limits<float>::quiet_NaN();
  EXPECT_EQ(StepAccumulate(60, &carry), 1);  // a spoilt carry starts again from 0
  EXPECT_EQ(StepAccumulateF(1e30f, &carry), kStepLimit);
  EXPECT_EQ(carry, 0.0f);
}

// The sprite's rate is frames per second: three frame changes a second at any frame rate.
TEST_F(SpriteSteppersTest, AdvanceSpriteAnimationRunsAtTheRatePerSecond) {
  CHeadlessDisplay display(16, 16);
  Sprite sprite{};
  ASSERT_TRUE(MakeFilledSprite(&sprite, 2, 2, 7));
  for (float frameRate : {30.0f, 60.0f, 1000.0f}) {
    SCOPED_TRACE(frameRate);
    g_frameRate = frameRate;
    sprite.frame = 0;
    sprite.animationCarry = 0.0f;
    SetSpriteRate(&sprite, 3);
    for (int i = 0; i < static_cast<int>(frameRate); ++i) AdvanceSpriteAnimation(&sprite, 0);
    EXPECT_EQ(sprite.frame, 3);
  }
  // A rate from a file can be anything: one frame makes at most kAnimationStepLimit steps, and a
  // negative rate stands still.
  g_frameRate = 10.0f;
  sprite.frame = 0;
  SetSpriteRate(&sprite, 1000000000);
  AdvanceSpriteAnimation(&sprite, 0);
  EXPECT_EQ(sprite.frame, kAnimationStepLimit % 7);
  sprite.frame = 2;
  SetSpriteRate(&sprite, -50);
  AdvanceSpriteAnimation(&sprite, 0);
  EXPECT_EQ(sprite.frame, 2);
  EXPECT_EQ(AdvanceSpriteAnimation(nullptr, 0), 0);
  ReleaseSprite(&sprite);
}
