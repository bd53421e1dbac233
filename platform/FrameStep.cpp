/*
 * Holds the scenery hooks and calls each only when it is set, so the frame runs without a backdrop
 * too.
 */
#include "FrameStep.h"

namespace {

SceneryHooks g_sceneryHooks = {};

constexpr int kScrollDown = 1;
constexpr int kScrollUp = 2;

}  // namespace

void SetSceneryHooks(const SceneryHooks& hooks) { g_sceneryHooks = hooks; }

void RunFrameStep() {
  if (g_sceneryHooks.drawBehindWell) g_sceneryHooks.drawBehindWell();
}

int RunFrameStepInMatch(int cameraMode, int autoplay, int screenMode) {
  // Returning before the step means a skipped match frame leaves the scenery undrawn by this call.
  if (cameraMode == 0 || autoplay != 0 || screenMode == kBackdropEditorScreen) return 0;
  RunFrameStep();
  return 1;
}

void ScrollBackdrop(int direction, int pixels) {
  if (direction != kScrollDown && direction != kScrollUp) return;
  if (g_sceneryHooks.scroll) g_sceneryHooks.scroll(direction, pixels);
}
