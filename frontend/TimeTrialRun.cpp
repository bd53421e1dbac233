/*
 * A run passes through Choose, Begin, Tick and TakeTime in that order; none of them leaves
 * `active` and `finished` both set, so a run is being timed, holds a time or is idle.
 */
#include "TimeTrialRun.h"

#include "Choosers.h"
#include "RequestTable.h"

int TimeTrialRun::Choose(int code, int variant) {
  GameRequestTarget target;
  const int trial = LookUpGameRequest(code, variant, &target) && target.kind == kRequestTimeTrial;
  chosen = trial ? target.game : kNoTrial;
  return trial;
}

int TimeTrialRun::Begin(int difficulty) {
  active = chosen != kNoTrial;
  finished = 0;
  seconds = 0.0f;
  goalRows = active ? TrialGoalRows(chosen, difficulty) : 0;
  return active;
}

int TimeTrialRun::Tick(int rowsCleared, float frameRate) {
  if (!active) return 0;
  // The frame loop never hands a frame rate below 10 to a screen; a bad one adds nothing.
  if (frameRate >= 1.0f) seconds += 1.0f / frameRate;
  if (rowsCleared < goalRows) return 0;
  active = 0;
  finished = 1;
  return 1;
}

int TimeTrialRun::TakeTime(float* time) {
  const int reached = finished;
  // Clearing both flags makes a second call return 0, so a time is handed over once.
  active = finished = 0;
  if (reached && time) *time = seconds;
  return reached;
}
