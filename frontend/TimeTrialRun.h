// One run of a time trial: the trial chosen, its goal of rows, and its clock in game time. The game
// flow chooses the trial when the chooser's request arrives, begins the run when the match starts,
// ticks it once a frame of play and takes the time when the game ends; a run that tops out before
// its goal has no time. Plain data; main thread only.
#pragma once

constexpr int kNoTrial = -1;

struct TimeTrialRun {
  int chosen = kNoTrial;  // the trial (0..32) the next match start plays
  int active = 0;         // the clock runs
  int finished = 0;       // the goal was reached: `seconds` is the run's time
  int goalRows = 0;
  float seconds = 0.0f;

  // The trial a request names, or none (any other request: the trial chosen before is dropped).
  // 1 when the request names a time trial.
  int Choose(int code, int variant);
  // The match starts: the chosen trial's run begins at difficulty 0..3 (nothing without one). 1 when
  // a run began.
  int Begin(int difficulty);
  // A frame of play with the seat's rows so far: the clock moves on by a frame; 1 in the frame the
  // goal is reached, which ends the run with its time.
  int Tick(int rowsCleared, float frameRate);
  // The end of the game: 1 and the run's time when it reached its goal; the run is over either way.
  int TakeTime(float* time);
};
