// The time trials in the game flow: a trial chosen on the time-trial chooser (request 66 with the
// trial's number) is a one-player game on the classic well whose goal is a number of rows
// (TimeTrialRun); the run that reaches it ends the game with its time, which the trial's table
// ranks. A run that tops out first has no time.
#include <cstdio>

#include "FlowWords.h"
#include "Game.h"
#include "GameFlow.h"
#include "Log.h"
#include "Match.h"
#include "MatchVariants.h"
#include "Program.h"
#include "ScoreTables.h"
#include "TimeTrialRun.h"

namespace {

constexpr int kTrialMatchVariant = 6;  // one player, whole-cell steps on the ten-column well

TimeTrialRun g_trial;
char g_trialName[32];

}  // namespace

int ChooseTimeTrial(int code, int variant, MatchGameStart* start) {
  if (!g_trial.Choose(code, variant)) return 0;
  const char* title = TrialTableTitle(variant);
  std::snprintf(g_trialName, sizeof g_trialName, "%s", title ? title : "");
  // The chooser shows the best times of the trial chosen.
  if (CGame* game = MainGame()) game->trialTable = variant;
  if (start) *start = MatchGameStart{kTrialMatchVariant, 1, 1, 0, g_trialName};
  return 1;
}

int TimeTrialChosen() { return g_trial.chosen != kNoTrial; }

void BeginTimeTrial() {
  if (!g_trial.Begin(g_difficulty)) return;
  NoteTrialGameTable(g_trial.chosen);
  WriteLog("time trial: %s, %d rows to clear (difficulty %d)", g_trialName, g_trial.goalRows, g_difficulty);
}

void RunTimeTrialClock(const CBlockMatch& match) {
  if (!match.Started || !match.Players[0]) return;
  if (!g_trial.Tick(match.Players[0]->stats.rowsCleared, g_frameRate)) return;
  WriteLog("time trial: %s finished, %d rows in %.2f s", g_trialName, g_trial.goalRows, g_trial.seconds);
  *g_screenMode = kEndOfGameScreen;
}

const char* TimeTrialHudLine(const CBlockMatch& match) {
  if (!g_trial.active || !match.Players[0]) return nullptr;
  static char line[64];
  std::snprintf(line, sizeof line, "%d of %d rows, %.1f s", match.Players[0]->stats.rowsCleared, g_trial.goalRows,
                g_trial.seconds);
  return line;
}

int TakeTimeTrialTime(float* seconds) { return g_trial.TakeTime(seconds); }
