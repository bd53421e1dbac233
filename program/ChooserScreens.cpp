// The choosers in the game flow: the card-game chooser, the time-trial chooser, the table chooser
// and the high-score browser, what the game flow does with their results, and the screens they
// lead to (the time trial's start, the chosen game's table).
#include "Choosers.h"
#include "FrontEnd.h"
#include "Game.h"
#include "GameFlow.h"
#include "Input.h"
#include "Log.h"
#include "Program.h"
#include "ScreenRequests.h"
#include "StoredLayouts.h"

namespace {

constexpr int kTrialBack = -2;
constexpr int kCardStarted = -3;
// The browser says where it stands each time it comes up, so a visit to a table can be followed.
int g_browserShown = 0;
int g_tableChooserShown = 0;

// The start and back buttons act while the button is held; the loop latches that press as a click
// after the frame, so the screen that follows would take it as its own. It is held back until the
// button is let go.
int g_pressHeldBack = 0;

// Runs a chooser's frame: a press that left the last chooser is not this one's click, and a press
// that leaves this one is not the next screen's.
template <typename Frame>
void RunChooser(int code, Frame frame) {
  HoldBackLeavingPress();
  frame();
  if (*g_screenMode != code && g_mouseState.buttons[0]) g_pressHeldBack = 1;
}

}  // namespace

void HoldBackLeavingPress() {
  if (!g_pressHeldBack) return;
  if (g_mouseState.buttons[0])
    g_clickLatch = 0;
  else
    g_pressHeldBack = 0;
}

int CardChooserFrame(int) {
  CFrontEnd* frontEnd = MainFrontEnd();
  if (!frontEnd) return StartScreenFrame(0);
  RunChooser(kCardChooserScreen, [&] {
    if (frontEnd->CardGameChooser() == kCardStarted)
      WriteLog("card games: screen %d opened from the chooser", *g_screenMode);
  });
  return 1;
}

int TrialChooserFrame(int) {
  CFrontEnd* frontEnd = MainFrontEnd();
  if (!frontEnd) return StartScreenFrame(0);
  int result = -1;
  RunChooser(kTrialChooserScreen, [&] { result = frontEnd->TimeTrialChooser(); });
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
  // The chooser opens on the game of the current table (the time-trial chooser leaves its own
  // positions in TableListPosition).
  if (!g_tableChooserShown) frontEnd->TableToListPosition();
  RunChooser(kTableChooserScreen, [&] { frontEnd->TableChooser(); });
  g_tableChooserShown = *g_screenMode == kTableChooserScreen;
  // Start plays the game chosen last: when no new choice waits, the last game starts again.
  if (*g_screenMode == kMatchScreenCode && !MatchGameWaiting() && !ScreenRequestPending()) AskMatchRestart();
  return 1;
}

int TableScoresFrame(int) {
  OpenChosenGameTable(kTableChooserScreen);
  return MainTableFrame(0);
}

int BrowserFrame(int) {
  CFrontEnd* frontEnd = MainFrontEnd();
  if (!frontEnd) return StartScreenFrame(0);
  RunChooser(kBrowserScreen, [&] { frontEnd->HighScoreBrowser(); });
  if (!g_browserShown) {
    const BrowserState& browser = BrowserStatics();
    WriteLog("high scores: the browser on table %d, its list at %d", browser.selected, browser.list.top);
  }
  g_browserShown = *g_screenMode == kBrowserScreen;
  return 1;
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
  // Its table, as the request will make it, so that the first frame shows that game already.
  NoteRequestMainTable(34, 0);
}

void OpenBrowser() {
  if (CGame* game = MainGame()) game->savedMainScoreSet = game->MainScoreSet;
}
