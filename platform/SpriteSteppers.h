// Frame-rate-independent steps: the step counters that pace every scroll, tick and animation given
// per second, and the two per-frame sprite steppers.
#pragma once

#include "Sprite.h"

// A carry that comes this close to the next whole unit counts as reaching it, so the rounding of a
// float carry does not hold a step back: 30 units a second at 1000 frames a second give exactly 30
// units in 1000 frames. (What the rounding leaves over long runs stays in the carry, a small
// fraction of a unit after minutes.)
constexpr float kStepTolerance = 1e-3f;
// The most units one call returns either way; a larger step is cut there and its rest dropped.
constexpr int kStepLimit = 1 << 30;

// The whole units to move this frame for a speed per second: the carry gains speed / g_frameRate,
// its whole part (toward zero, so a negative speed steps back as a positive one steps on) is
// returned and removed, the fraction stays. The carry is a float even where an owner's record
// keeps it in a 4-byte integer word. 0, with the carry untouched, for a null carry, a speed that is
// not finite or a frame rate that is not positive; a carry that is not finite starts again at 0.
int StepAccumulate(int speed, float* accumulator);
int StepAccumulateF(float speed, float* accumulator);

// The most animation steps one frame makes; a larger step is cut there and its rest dropped.
constexpr int kAnimationStepLimit = 64;

// Moves the sprite by its velocity once (MoveSprite, with its bounce and wrap); 0 for null.
int AdvanceSpriteMotion(Sprite* sprite);
// Advances the sprite's animation at its rate in frames per second: the rate divided by
// g_frameRate goes into the sprite's animationCarry, and each whole step is one AnimateSprite
// (a negative rate stands still). The second argument is not read. 0 for null.
int AdvanceSpriteAnimation(Sprite* sprite, int unused);
