// The match's game menu: Escape stands the match still and opens the modal menu's game menu (mode
// 4, with its shortcut keys); from it the options page and the quit question. What every answer
// does is one table, kMenuResults.
#include <cstdint>

#include "FrontEnd.h"
#include "Game.h"
#include "GameFlow.h"
#include "Input.h"
#include "Log.h"
#include "PanelKit.h"
#include "Program.h"

namespace {

// Where a result comes from.
enum MenuSource {
  kFromGameMenu,     // CGame::RunModalMenu(4)
  kFromOptionsPage,  // CGame::DrawOptionsPanel, on the options page
  kFromQuestion,     // CGame::RunYesNoDialog
};

constexpr int kEscape = 1;
constexpr int kF1 = 59;
constexpr int kLeftCtrl = 29, kRightCtrl = 157;
constexpr int kMenuMode = 4;  // the game menu with its shortcut column
constexpr int kMenuLayout = 4;

// The match stands still from the moment the game menu, the options page or the quit question
// opens until the last of them has closed (drawn out).
struct MatchPause {
  int paused = 0;
  int question = 0;  // 1 the quit question is open, -1 it draws out
};
MatchPause g_pause;

CGame& Game() { return *MainGame(); }

void OpenGameMenu();
void NewGame();
void ShowOptionsPage();
void ShowControlsPage();
void ToMainMenu();
void AskQuit();
void ShowHelp();
void BackToGame();
void Quit();

// What each answer does. A row without an action is an entry whose screen is not built yet: the
// menu shows it greyed and it cannot be chosen. A row with a key takes that key as its shortcut
// (with Ctrl held where it says so), while its menu, page or question is up; the game menu's
// shortcuts also work while the match plays.
struct MenuResult {
  MenuSource source;
  int code;
  int key, ctrl;
  void (*act)();
  const char* what;
};
const MenuResult kMenuResults[] = {
    {kFromGameMenu, 2, 60, 0, NewGame, "New game (F2): the same game starts again"},
    {kFromGameMenu, 3, 61, 0, nullptr, "Statistics (F3): the statistics pages"},
    {kFromGameMenu, 4, 66, 0, ShowOptionsPage, "Options (F8): the options page"},
    {kFromGameMenu, 5, 65, 0, ShowControlsPage, "Controls & keys (F7): the controls page"},
    {kFromGameMenu, 6, 64, 0, nullptr, "High scores (F6): the high-score tables"},
    {kFromGameMenu, 7, 63, 0, ShowHelp, "Help & manual (F5): the help box, with the way to the manual"},
    {kFromGameMenu, 8, 67, 0, ToMainMenu, "Main menu (F9): the main menu"},
    {kFromGameMenu, 9, 16, 1, AskQuit, "Quit (Ctrl+Q): the quit question"},
    {kFromGameMenu, 0, kEscape, 0, BackToGame, "Back to game (Esc): the match goes on"},
    {kFromOptionsPage, 2, 0, 0, OpenGameMenu, "Game menu: back to the game menu"},
    {kFromOptionsPage, 3, 0, 0, AskQuit, "Quit: the quit question, over the match"},
    {kFromOptionsPage, 4, kEscape, 0, BackToGame, "Back to game (Esc): the match goes on"},
    {kFromQuestion, 0, 0, 0, Quit, "Yes: the program ends"},
    {kFromQuestion, 2, kEscape, 0, BackToGame, "No (Esc): the match goes on"},
};

const MenuResult* FindResult(MenuSource source, int code) {
  for (const MenuResult& row : kMenuResults)
    if (row.source == source && row.code == code) return &row;
  return nullptr;
}

// A key pressed this frame (one press, one action: the latch is taken).
int TakeKey(int key, int ctrl) {
  if (!g_keyWentDown[key] || !g_newKeyLatch) return 0;
  if (ctrl && !g_keyState[kLeftCtrl] && !g_keyState[kRightCtrl]) return 0;
  g_newKeyLatch = 0;
  return 1;
}

// The code of the first offered row of the source whose shortcut was pressed; 1 when none was.
int ShortcutResult(MenuSource source, int playing) {
  for (const MenuResult& row : kMenuResults) {
    if (row.source != source || !row.key || !row.act) continue;
    if (playing && row.key == kEscape) continue;  // Escape opens the menu while the match plays
    if (TakeKey(row.key, row.ctrl)) return row.code;
  }
  return 1;
}

void Act(MenuSource source, int code) {
  const MenuResult* row = FindResult(source, code);
  if (!row || !row->act) return;
  WriteLog("menu: %s", row->what);
  row->act();
}

uint32_t WithheldResults() {
  uint32_t withheld = 0;
  for (const MenuResult& row : kMenuResults)
    if (row.source == kFromGameMenu && !row.act) withheld |= 1u << row.code;
  return withheld;
}

void StandStill() {
  if (!g_pause.paused) StopMatchSounds();
  g_pause.paused = 1;
}

// The pause ends once nothing of it is up any more: the menu, the question, the help screen (the
// screen code is another) and the manual.
void EndPauseWhenClosed() {
  const CGame& game = Game();
  if (!g_pause.paused || game.inGameMenuOpen != 0 || g_pause.question != 0 || game.manualOpen != 0 ||
      *g_screenMode != kMatchScreenCode)
    return;
  g_pause.paused = 0;
  WriteLog("menu: the match plays on");
}

void OpenGameMenu() {
  StandStill();
  *g_screenMode = kMatchScreenCode;
  CGame& game = Game();
  game.inGameMenuOpen = 1;
  game.SetMenuLayout(kMenuLayout);
  game.withheldMenuResults = WithheldResults();
}

// The menu's lines all done, so that it stands whole at once.
void StandMenuWhole() {
  CLineLayout& menu = Game().panels[kPanelModalMenu];
  for (int k = 0; k < menu.lineCount && k < kLayoutLineCount; ++k)
    if (menu.lines[k]) menu.lines[k]->done = 1;
}

// The general help's short pages over the game menu, from which its Manual button opens the
// manual. From play (the F5 key) the menu opens whole first, so that it stands under the help as
// when it was chosen there; the help's close takes the menu away and the match plays on.
void ShowHelp() {
  CGame& game = Game();
  if (game.inGameMenuOpen != 1) {
    OpenGameMenu();
    StandMenuWhole();
  }
  g_helpTopic = -1;
  *g_screenMode = kHelpScreen;
}

void NewGame() {
  Game().inGameMenuOpen = 0;
  g_pause = MatchPause{};
  AskMatchRestart();
}

void ShowOptionsPage() {
  StandStill();
  Game().inGameMenuOpen = 0;
  OpenOptionsPage();
  *g_screenMode = kOptionsPageScreen;
}

// The controls page of player 1 over the standing match; its way back (the settings page's back
// button) leads to the match, which then plays on.
void ShowControlsPage() {
  StandStill();
  Game().inGameMenuOpen = 0;
  if (CFrontEnd* frontEnd = MainFrontEnd()) {
    frontEnd->ControlsPlayer = 0;
    frontEnd->SettingsReturnMode = kMatchScreenCode;
  }
  *g_screenMode = kControlsScreenCode;
}

// The match is left where it stands; the next game chosen on the main menu starts afresh.
void ToMainMenu() {
  Game().inGameMenuOpen = 0;
  g_pause = MatchPause{};
  StopMatchSounds();
  *g_screenMode = kMainMenuScreen;
}

void AskQuit() {
  StandStill();
  CGame& game = Game();
  game.inGameMenuOpen = 0;
  *g_screenMode = kMatchScreenCode;
  game.SetYesNoLayout();
  g_pause.question = 1;
}

// Whatever is up draws out; the match goes on once it has.
void BackToGame() {
  CGame& game = Game();
  if (game.inGameMenuOpen == 1) game.inGameMenuOpen = -1;
  if (g_pause.question == 1) g_pause.question = -1;
  if (*g_screenMode == kOptionsPageScreen) LogOptions();
  *g_screenMode = kMatchScreenCode;
  EndPauseWhenClosed();
}

// The question stays up in the last frame: the match never plays on.
void Quit() { RequestQuit(); }

}  // namespace

int TakeMatchKeys() {
  if (!MainGame() || g_pause.paused) return g_pause.paused;
  if (TakeKey(kEscape, 0)) {
    WriteLog("menu: the game menu opens");
    OpenGameMenu();
  } else if (TakeKey(kF1, 0)) {
    WriteLog("menu: the game's help opens");
    StandStill();
    OpenMatchHelp();
  } else {
    const int code = ShortcutResult(kFromGameMenu, 1);
    if (code != 1) Act(kFromGameMenu, code);
  }
  return g_pause.paused;
}

void RunMatchPause() {
  CGame& game = Game();
  if (game.inGameMenuOpen == 1) {
    int code = game.RunModalMenu(kMenuMode);
    if (code == 1) code = ShortcutResult(kFromGameMenu, 0);
    if (code != 1) Act(kFromGameMenu, code);
  } else if (game.inGameMenuOpen == -1) {
    game.CloseMenuLayout();
    if (!LineDone(game.panels[kPanelModalMenu], 0)) game.inGameMenuOpen = 0;
  }
  if (g_pause.question == 1) {
    int code = game.RunYesNoDialog();
    if (code == 1) code = ShortcutResult(kFromQuestion, 0);
    if (code != 1) Act(kFromQuestion, code);
  } else if (g_pause.question == -1) {
    game.CloseYesNoLayout();
    if (!LineDone(game.panels[kPanelYesNo], 0)) g_pause.question = 0;
  }
  EndPauseWhenClosed();
}

void ActOnOptionsPage(int code) {
  if (code == 1) code = ShortcutResult(kFromOptionsPage, 0);
  if (code != 1) Act(kFromOptionsPage, code);
}

void EnterOptionsPagePause() { StandStill(); }
