/*
 * Draws the score panel frame by frame on a scene and checks the score it returns, the label for
 * the hand that last changed, the score list and the label's timing. The panel remembers the
 * counters of the previous draw, so the order of the draws in a test decides what counts as a
 * change. Key presses and the frame rate reach it through globals, which the tests set just before
 * drawing.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "Display.h"
#include "Game.h"
#include "GameFlow.h"
#include "Input.h"
#include "PanelTestSupport.h"

namespace {

using Counters = int32_t[kScoreCounters];

TEST(ScorePanel, TheScoreWeighsEachHand) {
  struct Case {
    Counters counters;
    int32_t score;
  };
  // 135 is odd, so 135 x (2^31 - 1) leaves 2^31 - 135 = 2147483513 in the low 32 bits: the wrapped
  // score is still positive.
  const int32_t big = std::numeric_limits<int32_t>::max();
  // 135 x big overflows 32 bits: the 64-bit score wrapped.
  const int32_t wrapped = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(int64_t{135} * big)));
  // Rows with a single 1 pin one weight each; the mixed row is 2 x 135 + 70 + 3 x 5 = 355.
  const Case cases[] = {
      {{1, 0, 0, 0, 0, 0, 0, 0, 0}, 135}, {{0, 1, 0, 0, 0, 0, 0, 0, 0}, 110}, {{0, 0, 1, 0, 0, 0, 0, 0, 0}, 90},
      {{0, 0, 0, 1, 0, 0, 0, 0, 0}, 70},  {{0, 0, 0, 0, 1, 0, 0, 0, 0}, 55},  {{0, 0, 0, 0, 0, 1, 0, 0, 0}, 45},
      {{0, 0, 0, 0, 0, 0, 1, 0, 0}, 30},  {{0, 0, 0, 0, 0, 0, 0, 1, 0}, 20},  {{0, 0, 0, 0, 0, 0, 0, 0, 1}, 5},
      {{1, 1, 1, 1, 1, 1, 1, 1, 1}, 560}, {{2, 0, 0, 1, 0, 0, 0, 0, 3}, 355}, {{big, 0, 0, 0, 0, 0, 0, 0, 0}, wrapped},
  };
  for (const Case& c : cases) {
    CPanelScene scene;
    ASSERT_TRUE(scene.ok());
    EXPECT_EQ(scene.game().DrawScorePanel(c.counters), c.score) << c.counters[0] << " " << c.counters[8];
  }
}

TEST(ScorePanel, TheHighestChangedHandRisesAndANewGameForgetsIt) {
  CPanelScene scene;
  ASSERT_TRUE(scene.ok());
  CGame& game = scene.game();
  game.scoreBreakdown = 0;
  const Counters start = {0, 0, 0, 0, 0, 0, 0, 1, 0};
  game.DrawScorePanel(start);
  EXPECT_EQ(game.scorePanel.changedIndex, 7);
  EXPECT_EQ(game.scorePanel.labelActive, 1);
  // Hands 3 and 6 in one frame: the label is hand 6's.
  const Counters both = {0, 0, 0, 1, 0, 0, 1, 1, 0};
  game.DrawScorePanel(both);
  EXPECT_EQ(game.scorePanel.changedIndex, 6);
  // Nothing changed: the same label goes on.
  game.DrawScorePanel(both);
  EXPECT_EQ(game.scorePanel.changedIndex, 6);
  // Hand 3 got no label, yet its counter was stored too; otherwise it would count as changed again
  // in the next draw.
  EXPECT_EQ(game.scorePanel.previous[3], 1);
  // All zero: a new game.
  const Counters none = {};
  scene.Clear();
  game.DrawScorePanel(none);
  EXPECT_EQ(game.scorePanel.changedIndex, -1);
  EXPECT_EQ(game.scorePanel.labelActive, 0);
  for (int32_t previous : game.scorePanel.previous) EXPECT_EQ(previous, 0);
  EXPECT_EQ(InkIn(0, 300, 800, 600), 0);  // no label
}

TEST(ScorePanel, ThePressOfF3StepsTheListOnceAndItShowsFromTheNextFrame) {
  CPanelScene scene;
  ASSERT_TRUE(scene.ok());
  CGame& game = scene.game();
  game.scoreBreakdown = 0;
  const Counters counters = {1, 2, 3, 4, 5, 6, 7, 8, 0};
  game.DrawScorePanel(counters);
  auto listInk = [&] {
    scene.Clear();
    game.DrawScorePanel(counters);
    return InkIn(550, 225, 800, 560);
  };
  EXPECT_EQ(listInk(), 0);
  PressKey(61);
  EXPECT_EQ(listInk(), 0);  // the frame of the press still draws as before
  EXPECT_EQ(game.scoreBreakdown, 1);
  // The panel takes the latch. The key state stays down after PressKey, so only the spent latch
  // keeps the held key from stepping again.
  EXPECT_EQ(g_newKeyLatch, 0);
  for (int frame = 0; frame < 30; ++frame) EXPECT_GT(listInk(), 0);  // held: no further step
  EXPECT_EQ(game.scoreBreakdown, 1);
  PressKey(61);
  listInk();
  EXPECT_EQ(game.scoreBreakdown, 0);
  EXPECT_EQ(listInk(), 0);
}

TEST(ScorePanel, TheLabelLandsAndEndsInTheSameTimeAtAnyFrameRate) {
  struct Timing {
    float landed = 0.0f, ended = 0.0f;
  };
  auto measure = [](float rate) {
    CPanelScene scene;
    g_frameRate = rate;
    CGame& game = scene.game();
    const Counters none = {};
    const Counters flush = {0, 0, 0, 0, 1, 0, 0, 0, 0};
    game.DrawScorePanel(none);
    Timing timing;
    // Adding (frame == 1) lets the loop start before the label exists; from frame 2 on it runs
    // while the label is active, with 10000 as a stop.
    for (int frame = 1; frame < 10000 && game.scorePanel.labelActive + (frame == 1); ++frame) {
      game.DrawScorePanel(flush);
      const float seconds = static_cast<float>(frame) / rate;
      if (timing.landed == 0.0f && game.popGrow == 0 && game.popRise == 0 && game.popOffset == 0)
        timing.landed = seconds;
      if (!game.scorePanel.labelActive) timing.ended = seconds;
    }
    g_frameRate = 60.0f;
    return timing;
  };
  const Timing slow = measure(30.0f), fast = measure(240.0f);
  // A label that never landed would leave 0 in both timings and pass the comparison below.
  EXPECT_GT(slow.landed, 0.0f);
  // Times are whole frames, so the two rates may differ by up to one slow frame.
  EXPECT_NEAR(slow.landed, fast.landed, 1.0f / 30.0f);
  EXPECT_NEAR(slow.ended, fast.ended, 1.0f / 30.0f);
  EXPECT_GT(slow.ended, slow.landed);
}

}  // namespace
