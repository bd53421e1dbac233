// The time trials: a trial chosen on the time-trial chooser (request 66 with the trial's number)
// is a one-player game on the classic well whose goal is a number of rows; its clock runs in game
// time while the match plays, and the run that reaches the goal ends the game with its time, which
// the trial's table ranks. A run that tops out first has no time.
#include <cstdio>

#include "Choosers.h"
#include "FlowWords.h"
#include "Game.h"
#include "GameFlow.h"
#include "Log.h"
#include "Match.h"
#include "MatchVariants.h"
#include "Program.h"
#include "RequestTable.h"
#include "ScoreTables.h"

namespace {

constexpr int kTimeTrialRequest = 66;
constexpr int kTrialMatchVariant = 6;  // one player, whole-cell steps on the ten-column well

struct TrialRun {
  int chosen = -1;  // the trial the next match start plays; -1 none
  int active = 0;   // the clock runs
  int finished = 0; // the goal was reached: `seconds` is the run's time
  int goalRows = 0;
  float seconds = 0.0f;
  char name[32] = {};
};
TrialRun g_trial;

}  // namespace

int ChooseTimeTrial(int code, int variant, MatchGameStart* start) {
  if (code != kTimeTrialRequest || variant < 0 || variant >= kTimeTrialGames) {
    g_trial.chosen = -1;
    return 0;
  }
  g_trial.chosen = variant;
  std::snprintf(g_trial.name, sizeof g_trial.name, "%s", TrialTableTitle(variant) ? TrialTableTitle(variant) : "");
  // The chooser shows the best times of the trial chosen.
  if (CGame* game = MainGame()) game->trialTable = variant;
  if (start) *start = MatchGameStart{kTrialMatchVariant, 1, 1, 0, g_trial.name};
  return 1;
}

int TimeTrialChosen() { return g_trial.chosen >= 0; }

void BeginTimeTrial() {
  g_trial.active = g_trial.chosen >= 0;
  g_trial.finished = 0;
  g_trial.seconds = 0.0f;
  if (!g_trial.active) return;
  g_trial.goalRows = TrialGoalRows(g_trial.chosen, g_difficulty);
  NoteTrialGameTable(g_trial.chosen);
  WriteLog("time trial: %s, %d rows to clear (difficulty %d)", g_trial.name, g_trial.goalRows, g_difficulty);
}

void RunTimeTrialClock(const CBlockMatch& match) {
  if (!g_trial.active || !match.Started || !match.Players[0]) return;
  g_trial.seconds += 1.0f / g_frameRate;
  if (match.Players[0]->stats.rowsCleared < g_trial.goalRows) return;
  g_trial.active = 0;
  g_trial.finished = 1;
  WriteLog("time trial: %s finished, %d rows in %.2f s", g_trial.name, g_trial.goalRows, g_trial.seconds);
  *g_screenMode = kEndOfGameScreen;
}

const char* TimeTrialHudLine(const CBlockMatch& match) {
  if (!g_trial.active || !match.Players[0]) return nullptr;
  static char line[64];
  std::snprintf(line, sizeof line, "%d of %d rows, %.1f s", match.Players[0]->stats.rowsCleared, g_trial.goalRows,
                g_trial.seconds);
  return line;
}

int TakeTimeTrialTime(float* seconds) {
  const int finished = g_trial.finished;
  g_trial.active = 0;
  g_trial.finished = 0;
  if (finished && seconds) *seconds = g_trial.seconds;
  return finished;
}
