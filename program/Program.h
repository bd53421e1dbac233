// The pieces of the game program that wire the subsystems together.
#pragma once

#include "CommandLine.h"

class CBlockMatch;
class CCheckersGame;
class CFrontEnd;
class CGame;
class CPlayfield;

// Runs the start-up in its fixed order; 0 when the program cannot run (the reason is printed).
int StartupGame(const ProgramOptions& options);
// Pumps the window's events and runs frames until a quit or the frame limit.
void RunMessageLoop(long frameLimit);
// Releases everything in its fixed order.
void ShutdownGame();
// The main playfield, the game object and the match the start-up made; null before it and after
// the shutdown.
CPlayfield* MainPlayfield();
CGame* MainGame();
CBlockMatch* MainMatch();
CCheckersGame* MainCheckers();
CFrontEnd* MainFrontEnd();
// 1 when the command line named the match to play (--variant): it plays at once and again after
// each game; otherwise the program opens on the main menu and every game returns to it.
int VariantSession();

// The screen table of the program (ScreenTable.cpp): one row per screen code, and the targets of
// the front end's transition code 26 by g_menuSubChoice. A code whose screen is not built yet is
// served by ScreenNotBuilt, which puts the player back on the main menu; the main menu shows the
// items that lead there greyed.
void InstallScreenTable();
// 1 when code (with g_menuSubChoice subChoice for code 26) leads to a screen that is built.
int ScreenIsOffered(int code, int subChoice);
// Code 26's target for the sub-choice opened (its opener run, its screen code written): 1, or 0
// when the target is not built (nothing changed).
int OpenMenuTransition(int choice);
// Opens screen `code` as the page that normally opens it would (its request, its layout, its
// screen code), for --screen; 0 when no screen is served at that code (nothing changed).
int OpenScreenDirectly(int code);
// The codes OpenScreenDirectly serves, for the refusal's message.
const char* DirectScreenCodes();

// The stage the well stands on: the dark background and the well's floor, cell lines and rim where
// the main playfield's scrolled view puts them. The match screen draws it before the pieces (on
// the tall wells the match's scenery step draws it, after the camera has moved the view).
void DrawStage();
// The screen shown at screen code 1 while there is no match: the empty stage.
int StartScreenFrame(int argument);

// The front end's screens (FrontEndScreens.cpp): the main menu (2), the options screens (3, 5,
// 7), and the front end's codes that lead on to another screen: the sub-menu's transition (26),
// the two button panels over the main menu, the settings page as the main menu opens it, and the
// main menu again.
constexpr int kMainMenuScreen = 2;
int MainMenuScreenFrame(int argument);
int OptionsScreenFrame(int argument);
int MenuTransitionFrame(int argument);
int SmallPanelFrame(int argument);
int LargePanelFrame(int argument);
int MenuSettingsFrame(int argument);
int MenuAgainFrame(int argument);
int ScreenNotBuilt(int argument);
// The steps of the pages that open these screens, for --screen: the controls page of player 1
// (as the settings page's keys button opens it), the settings page (as the main menu's item), the
// game of a main-menu request (its request, then its screen code).
void OpenControlsPage();
void OpenMenuSettings();
void OpenSmallPanel();
void OpenLargePanel();

// The match screens (MatchScreen.cpp).
//
// Screen code 1 plays the match: on its first frame after a start was asked for it starts that
// game (StartMatch), then it runs the update the variant chose once a frame. Screen code 8 follows
// a top-out: until the high-score tables exist it shows the seats' final scores over the well, and
// a key press or a click starts the same game again.
int MatchScreenFrame(int argument);
int TopOutScreenFrame(int argument);
// The next frame of the match screen starts match variant `variant` as a new game (the reset
// block and a fresh start); the start-up asks for the --variant game so.
void AskMatchStart(int variant);
// The next game the match screen starts records its frames into the demo file `recordPath` or
// plays the demo file `playPath` back (an empty path: none), from its first frame until the next
// game starts; a recording is closed at the top-out already. The start-up asks so for
// --record-demo and --play-demo.
void AskMatchDemo(const std::string& recordPath, const std::string& playPath);
// The next frame of the match screen starts its last game again as a new game (the game menu's
// new game), on a well that another screen (checkers) may have reshaped.
void AskMatchRestart();
// Where a finished game leads: the same match again in a --variant session, else the main menu.
void LeaveFinishedGame();
// A screen request that names a falling-block game makes it the game the match screen starts on
// its next frame (the page that asked writes a screen code that plays it: 1, 13, 18, 27, 32 or
// 33): 1; 0 when the request names no match game (nothing changed).
int ServeMatchRequest(int code, int variant);
// The scenery step of the match frame: the stage behind the well (SetSceneryHooks).
void DrawMatchScenery();
// The match's looped sounds (a piece outside the well, a piece turning) stop: the match stands
// still or is over.
void StopMatchSounds();

// The match's game menu (GameMenu.cpp). Escape stands the match still and opens the modal menu's
// game menu (mode 4) over it; its entries lead to a new game, the options page, the quit question
// and back to the game, and the entries whose screens are not built yet are shown greyed. Its
// shortcut keys (F2, F8, Ctrl+Q) also work while the match plays. One table there says what each
// answer of the menu, the options page and the quit question does.
//
// Before the match's update, once a frame: takes Escape and the shortcuts; 1 when the match
// stands still this frame (the menu, the options page or the quit question is up or drawing out).
int TakeMatchKeys();
// While the match stands still, after it was drawn: one frame of the menu or the question.
void RunMatchPause();
int MatchIsPaused();
// The options page's answer (2, 3, 4, or 1 for none) and its shortcut keys.
void ActOnOptionsPage(int code);
// The options page stands the match still while it is up.
void EnterOptionsPagePause();

// The options page (OptionsPage.cpp): screen kOptionsPageScreen, the options panel with the
// players' keys in its table frame. OpenOptionsPage is its opener's step (the frame for the number
// of players); the page logs the options when the player goes back to the game.
constexpr int kMatchScreenCode = 1;
constexpr int kOptionsPageScreen = 41;
void OpenOptionsPage();
int OptionsPageFrame(int argument);
void LogOptions();

// The end of a falling-block game, once per top-out: the seats' statistics go to the high-score
// tables (StoreStatsRecord for slots 0 to 3, the qualification that fits the game: QualifyMain for
// the main table in g_currentMainTable, QualifyMini or QualifyTrial) and the table screen takes the
// names. The tables do not exist yet: nothing is handed over.
void HandOverMatchResults();

// The checkers screen (CheckersScreen.cpp). The game flow gives checkers screen code 132. Its
// opener sets the game up (one computer player, the classic set-up on the 8 x 8 board) and starts
// it; the frame runs CCheckersGame::Frame. Menu entry 4 asks for the help box (while the help box
// is served), entries 4 and 6 leave to the match screen, whose game starts afresh on its own well.
constexpr int kCheckersScreen = 132;
void OpenCheckers();
int CheckersScreenFrame(int argument);
