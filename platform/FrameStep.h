// The scenery steps of the falling-block frame: RunFrameStep draws what lies behind the well before
// the frame draws anything else, and ScrollBackdrop keeps that scenery in step with a scrolling
// well. The scenery itself (the backdrop) lives above the platform; the program plugs it in with
// SetSceneryHooks, and without hooks both steps do nothing.
#pragma once

struct SceneryHooks {
  void (*drawBehindWell)();                   // the scenery of this frame, before the well
  void (*scroll)(int direction, int pixels);  // 1 the well's view moved down, 2 up
};

void SetSceneryHooks(const SceneryHooks& hooks);

// The step itself, as the computer player's search view and the falling-card poker preview call it.
void RunFrameStep();

// The match updates' call, after the pieces have moved and the view has scrolled: the step runs
// only while the camera is on (cameraMode not 0), the match is not playing itself (autoplay 0) and
// the backdrop editor is not open (screenMode not 12). 1 when the step ran.
constexpr int kBackdropEditorScreen = 12;
int RunFrameStepInMatch(int cameraMode, int autoplay, int screenMode);

// The well's view scrolled by `pixels` in `direction` (1 down, 2 up, as CPlayfield::ScrollBy counts
// them); any other direction is ignored.
void ScrollBackdrop(int direction, int pixels);
