/*
 * Tests the timing of walking and idling figures and the dragging of an on-screen number. The
 * phase tests pass the clock value in by hand, so no real time goes by, and a fixed seed makes the
 * random lengths repeatable. The dragging test draws into a panel scene and steers it through the
 * global pointer and button state.
 */
#include <gtest/gtest.h>

#include "CharacterSprite.h"
#include "Display.h"
#include "Game.h"
#include "GameFlow.h"
#include "Input.h"
#include "PanelTestSupport.h"
#include "Random.h"

namespace {

constexpr int64_t kSecond = 1000000;  // counter ticks: the counter runs at 1 MHz

TEST(CharacterPhases, FiguresWalkOneToEightSecondsAndIdleOneToSix) {
  SeedGameRandom(11);
  CharacterSprite figure;
  int64_t now = 5 * kSecond;
  StepCharacterPhase(&figure, now);
  EXPECT_EQ(figure.sprite.finished, kWalkPose);
  EXPECT_EQ(figure.newPhase, 0);
  EXPECT_EQ(figure.phaseStart, now);
  int walks = 0, idles = 0;
  // 4000 steps of a tenth of a second make 400 seconds. A walk and an idle spell together last
  // under about 14.3 seconds even with step rounding, so well over ten of each must occur.
  for (int step = 0; step < 4000; ++step) {
    const int wasIdling = figure.idling;
    now += kSecond / 10;
    StepCharacterPhase(&figure, now);
    EXPECT_EQ(figure.phaseNow, now);
    EXPECT_GE(figure.walkTime, kSecond);
    EXPECT_LT(figure.walkTime, 8 * kSecond);
    if (figure.idling) {
      EXPECT_EQ(figure.sprite.finished, kIdlePose);
    }
    if (!wasIdling && figure.idling) {
      // The call that ends a walk starts the idle spell and draws its length too.
      ++walks;
      EXPECT_EQ(figure.newPhase, 0);
      EXPECT_EQ(figure.phaseStart, now);
      EXPECT_GE(figure.idleTime, kSecond);
      EXPECT_LT(figure.idleTime, 6 * kSecond);
    }
    if (wasIdling && !figure.idling) ++idles;
  }
  EXPECT_GT(walks, 10);
  EXPECT_GT(idles, 10);
}

TEST(CharacterPhases, APhaseEndsOnlyOnceItHasRunLongerThanItsLength) {
  SeedGameRandom(3);
  CharacterSprite figure;
  StepCharacterPhase(&figure, 0);
  const int64_t walk = figure.walkTime;
  // At exactly the drawn length the figure still walks; one tick more ends the phase.
  StepCharacterPhase(&figure, walk);
  EXPECT_EQ(figure.idling, 0);
  StepCharacterPhase(&figure, walk + 1);
  EXPECT_EQ(figure.idling, 1);
  const int64_t idle = figure.idleTime;
  // The idle spell began at walk + 1, so this is idle + 1 ticks into it. Unlike the end of a walk,
  // the end of an idle spell only raises newPhase, and the walking pose takes one more call.
  StepCharacterPhase(&figure, walk + 1 + idle + 1);
  EXPECT_EQ(figure.idling, 0);
  EXPECT_EQ(figure.newPhase, 1);
  EXPECT_EQ(figure.sprite.finished, kIdlePose);  // the next step starts the walk
  StepCharacterPhase(&figure, walk + idle + 3);
  EXPECT_EQ(figure.sprite.finished, kWalkPose);
}

TEST(DraggableNumber, RestsWhileOffAndFollowsTheHeldPointerWhileOn) {
  CPanelScene scene;
  ASSERT_TRUE(scene.ok());
  CGame& game = scene.game();
  game.labelEnabled = 0;
  // Any position other than (400, 300) would do: it shows that drawing while disabled puts the
  // label back at its resting place.
  game.labelX = game.labelY = 17;
  game.DrawDraggableNumber();
  EXPECT_EQ(game.labelX, 400);
  EXPECT_EQ(game.labelY, 300);
  EXPECT_EQ(InkIn(0, 0, 800, 600), 0);
  game.labelEnabled = 1;
  game.DrawDraggableNumber();
  EXPECT_GT(InkIn(400, 300, 460, 330), 0);
  // Held inside its box it jumps to the pointer; released, it stays.
  PlacePointer(405, 305);
  // Only these two variables move after the pointer was placed inside the box. The label still has
  // to jump, so the grab test cannot go by them alone, while the new position comes from them.
  g_pointerX = 520;
  g_pointerY = 210;
  HoldLeft();
  game.DrawDraggableNumber();
  EXPECT_EQ(game.labelX, 520);
  EXPECT_EQ(game.labelY, 210);
  ReleaseLeft();
  g_pointerX = 100;
  game.DrawDraggableNumber();
  EXPECT_EQ(game.labelX, 520);
  // Outside its box the held button does nothing.
  PlacePointer(10, 10);
  HoldLeft();
  game.DrawDraggableNumber();
  EXPECT_EQ(game.labelX, 520);
  ReleaseLeft();
}

}  // namespace
