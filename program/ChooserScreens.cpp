// The choosers in the game flow: the card-game chooser, the time-trial chooser, the table chooser
// and the high-score browser, what the game flow does with their results, and the screens they
// lead to (the time trial's start, the chosen game's table).
#include "FrontEnd.h"
#include "Game.h"
#include "GameFlow.h"
#include "Log.h"
#include "Program.h"
#include "ScreenRequests.h"
#include "StoredLayouts.h"

namespace {

constexpr int kTrialBack = -2;
constexpr int kMatchScreen = 1;

}  // namespace

int CardChooserFrame(int) {
  CFrontEnd* frontEnd = MainFrontEnd();
  if (!frontEnd) return StartScreenFrame(0);
  frontEnd->CardGameChooser();
  return 1;
}

int TrialChooserFrame(int) {
  CFrontEnd* frontEnd = MainFrontEnd();
  if (!frontEnd) return StartScreenFrame(0);
  const int result = frontEnd->TimeTrialChooser();
  if (result == kTrialBack) {
    *g_screenMode = kMainMenuScreen;
  } else if (result >= 0 && result < kTableRows) {
    // A clicked best time: its name is edited on the trial's table, which comes back here.
    OpenTrialRowEdit(result, kTrialChooserScreen);
  }
  return 1;
}

int TimeTrialStartFrame(int) {
  // The trial the chooser chose last starts afresh; without one there is nothing to play.
  if (!TimeTrialChosen()) {
    WriteLog("time trial: none chosen; back to the main menu");
    *g_screenMode = kMainMenuScreen;
    return MainMenuScreenFrame(0);
  }
  AskMatchRestart();
  return MatchScreenFrame(0);
}

int TableChooserFrame(int) {
  CFrontEnd* frontEnd = MainFrontEnd();
  if (!frontEnd) return StartScreenFrame(0);
  frontEnd->TableChooser();
  // Start plays the game chosen last: when no new choice waits, the last game starts again.
  if (*g_screenMode == kMatchScreen && !MatchGameWaiting() && !ScreenRequestPending()) AskMatchRestart();
  return 1;
}

int TableScoresFrame(int) {
  OpenChosenGameTable(kTableChooserScreen);
  return MainTableFrame(0);
}

int BrowserFrame(int) {
  CFrontEnd* frontEnd = MainFrontEnd();
  if (!frontEnd) return StartScreenFrame(0);
  return frontEnd->HighScoreBrowser();
}

void OpenCardChooser() { FindStoredLayouts(); }

void OpenTrialChooser() {
  // As the main menu's "Time trials": the first trial of the first list chosen.
  CFrontEnd* frontEnd = MainFrontEnd();
  if (!frontEnd) return;
  frontEnd->SelectGame(6, 0, 1, 0);
  frontEnd->TableListPosition = 0;
}

void OpenTableChooser() {
  // As the main menu's "Choose a game": the chooser on the variants, the first one asked for.
  CFrontEnd* frontEnd = MainFrontEnd();
  if (!frontEnd) return;
  frontEnd->TableChooserView = 1;
  RequestScreen(34, 0);
}

void OpenBrowser() {
  if (CGame* game = MainGame()) game->savedMainScoreSet = game->MainScoreSet;
}
