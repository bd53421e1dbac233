/*
 * Turns per-second rates into whole steps per frame by banking the fraction in a float the caller
 * keeps, and paces sprite animation with the same counter.
 */
#include "SpriteSteppers.h"

#include <algorithm>
#include <cmath>

#include "GameFlow.h"

int StepAccumulateF(float speed, float* accumulator) {
  if (!accumulator || !std::isfinite(speed) || !std::isfinite(g_frameRate) || g_frameRate <= 0.0f) return 0;
  if (!std::isfinite(*accumulator)) *accumulator = 0.0f;
  const double carry = static_cast<double>(*accumulator) + static_cast<double>(speed) / g_frameRate;
  if (std::fabs(carry) >= kStepLimit) {
    *accumulator = 0.0f;
    return carry > 0 ? kStepLimit : -kStepLimit;
  }
  // Only the truncation sees the nudge; the true carry pays for the step. A carry of 0.9995
  // returns 1 and stores -0.0005, so no motion is gained.
  const double nudged = carry >= 0 ? carry + kStepTolerance : carry - kStepTolerance;
  const int whole = static_cast<int>(std::trunc(nudged));
  *accumulator = static_cast<float>(carry - whole);
  return whole;
}

int StepAccumulate(int speed, float* accumulator) {
  return StepAccumulateF(static_cast<float>(speed), accumulator);
}

int AdvanceSpriteMotion(Sprite* sprite) { return MoveSprite(sprite); }

int AdvanceSpriteAnimation(Sprite* sprite, int /*unused*/) {
  if (!sprite) return 0;
  const int steps = std::min(StepAccumulateF(sprite->rate, &sprite->animationCarry), kAnimationStepLimit);
  for (int i = 0; i < steps; ++i) AnimateSprite(sprite);
  return 1;
}
