// The pieces of the game program that wire the subsystems together.
#pragma once

#include <cstdint>
#include <string>

#include "CommandLine.h"

class CBackdrop;
class CBlockMatch;
class CCardTable;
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
CCardTable* MainCardTable();
CCheckersGame* MainCheckers();
CBackdrop* MainBackdrop();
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
// The requested game's main table becomes the game's current one (nothing when the request names
// no main table), as the choosers show it.
void NoteRequestMainTable(int code, int variant);

// The stage the well stands on: the backdrop's scenery, which follows the main playfield's scrolled
// view; with no scenery built, a dark background and the well's floor, cell lines and rim. The
// match screen draws it before the pieces (on the tall wells the match's scenery step draws it,
// after the camera has moved the view).
void DrawStage();
// After a match start: the scenery is built again when the well it was laid out for has another
// place or size now (a narrower or wider well, another board height).
void FitBackdropToWell();
// The scene built again from what it is built from (its mode, theme, settings, layout file).
void RebuildBackdrop(CBackdrop* backdrop);
// The screen shown at screen code 1 while there is no match: the empty stage.
int StartScreenFrame(int argument);
// The stage's background alone, behind the high-score screens.
void DrawPlainStage();
// A well's floor, cell lines and rim: columns x rows cells of cellSize from (left, top), clipped to
// the drawing rectangle.
void DrawWellFloor(int left, int top, int columns, int rows, int cellSize);

// The front end's screens (FrontEndScreens.cpp): the main menu (2), the options screens (3, 5,
// 7), and the front end's codes that lead on to another screen: the sub-menu's transition (26),
// the two button panels over the main menu, the settings page as the main menu opens it, and the
// main menu again.
int MainMenuScreenFrame(int argument);
int OptionsScreenFrame(int argument);
int MenuTransitionFrame(int argument);
int SmallPanelFrame(int argument);
int MenuSettingsFrame(int argument);
int MenuAgainFrame(int argument);
// The options page ("Sound and look", 35), the information pages (40) and the dominoes set-up
// page (kDominoesSetupScreen), as the main menu's items open them.
constexpr int kDominoesSetupScreen = 133;
int SoundAndLookFrame(int argument);
int InfoPagesFrame(int argument);
int DominoesSetupFrame(int argument);
int ScreenNotBuilt(int argument);
// The settings page's commands (ScreenCommands.cpp): the tile set one step on (+1) or back (-1),
// with the figures copied from it made again; and the page left for the main menu or for a game.
void StepSettingsTileSet(int step);
void LeaveSettingsFor(int screen);
// The steps of the pages that open these screens, for --screen: the controls page of player 1
// (as the settings page's keys button opens it), the settings page (as the main menu's item), the
// game of a main-menu request (its request, then its screen code).
void OpenControlsPage();
void OpenMenuSettings();
void OpenSmallPanel();
void OpenLargePanel();

// The match screen (MatchScreen.cpp).
//
// Screen code 1 plays the match: on its first frame after a start was asked for (a screen
// request, or --variant) it starts that game (StartMatch), then it runs the update the variant
// chose once a frame. The other codes that play a game (13, 18, 27, 32, 33) run it too and become
// code 1 once the game has started; with no game asked for and none started, the frame is the
// main menu's.
int MatchScreenFrame(int argument);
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
// 1 while a chosen game waits for the match screen's next frame.
int MatchGameWaiting();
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
// The options page's answer (2, 3, 4, or 1 for none) and its shortcut keys.
void ActOnOptionsPage(int code);
// The options page stands the match still while it is up.
void EnterOptionsPagePause();

// The options page (OptionsPage.cpp): screen kOptionsPageScreen, the options panel with the
// players' keys in its table frame. OpenOptionsPage is its opener's step (the frame for the number
// of players); the page logs the options when the player goes back to the game.
constexpr int kMatchScreenCode = 1;
constexpr int kOptionsPageScreen = 41;
// The settings page, player 1's controls page and the profile's game; the main menu's requests for
// the mini game, the profile's game and the game against the computer.
constexpr int kSettingsScreenCode = 3, kControlsScreenCode = 5, kProfileGameScreenCode = 18;
constexpr int kMiniGameRequest = 65, kProfileStartRequest = 67, kVersusComputerRequest = 68;
void OpenOptionsPage();
int OptionsPageFrame(int argument);
void LogOptions();

// The help screen (HelpScreen.cpp): screen code 11, the help box over the last frame of the screen
// that opened it, which it returns to. The card screens, dominoes and checkers get the topic of
// their game; the match the topic of its variant's kind of game with the variant's own lines.
void OpenHelpScreen();  // --screen 11: the general help, going back to the match
int HelpScreenFrame(int argument);
// FrameServices::helpOpened: keeps the opener's frame and, for a help request, chooses its topic.
void HelpOpened(int opener, int byRequest);
// F1 in the match: the help of the game being played.
void OpenMatchHelp();
// FrameServices::overlay: the manual over whatever screen is up, while it is open.
void DrawManualOverScreen();
void ReleaseHelpScreen();
// The drawer behind PageTextHook (ManualPicture.cpp): for the value 1 the picture of the manual's
// page about rows; other values draw nothing.
void DrawPageHookPicture(int value);

// The checkers screen (CheckersScreen.cpp). The game flow gives checkers screen code 132. Its
// opener sets the game up (one computer player, the classic set-up on the 8 x 8 board) and starts
// it; the frame runs CCheckersGame::Frame. Menu entry 4 asks for the help box (while the help box
// is served), entries 4 and 6 leave to the main menu; the next falling-block game starts afresh on
// its own well.
constexpr int kCheckersScreen = 132;
void OpenCheckers();
int CheckersScreenFrame(int argument);

// The match's part of a top-out: a demo recording closed, the looped sounds stopped, the game-over
// music asked for and the game's end logged.
void FinishMatchAtTopOut();
// 1 for a seat that plays in the match (one of its Seats seats, its record enabled).
int MatchSeatPlays(const CBlockMatch& match, int seat);

// The end of a falling-block game and the high-score screens (EndOfGame.cpp).
//
// Screen code 8 follows a top-out. Its first frame hands the game over: each seat's record is
// kept, and each human seat in seat order has its record qualified in the game's table (after the
// records of all four seats are staged in slots 0 to 3); a seat that earns a row enters its name on
// the family's table screen, which comes back to code 8 when it closes. Computer seats do not enter
// the tables. A game that enters nothing shows its table, which the player leaves by its back
// button or Enter; a game without a table shows the seats' results. Then the main menu (the same
// game again in a --variant session: LeaveFinishedGame). After a mini or time-trial entry the seat's result follows (their
// screens have no details view); a main entry shows its details on the main table screen.
//
// The table screens' codes: 10 the main tables (as the high-score browser opens them), 37 the
// time-trial tables, 38 the mini tables, 39 the result screen.
constexpr int kEndOfGameScreen = 8;
constexpr int kMainTableScreen = 10;
constexpr int kTrialTableScreen = 37;
constexpr int kMiniTableScreen = 38;
constexpr int kResultScreen = 39;
// The screen a finished game's screens lead to: the main menu, or the match in a --variant
// session.
int ScreenAfterGame();

enum ScoreFamily { kNoScoreTable, kMainScoreTable, kMiniScoreTable, kTrialScoreTable };
// The tables of the game about to be played: from the screen request that starts it (a main or a
// time-trial table, or none), from the request that starts a match variant (none when no request
// does; then also the current main table), or a mini table.
void NoteGameTables(int code, int variant);
void NoteMatchVariantTables(int variant);
void NoteMiniGameTable(int table);
void NoteTrialGameTable(int table);
// The hand-over of the top-out's first frame (screen code 8 runs it).
void HandOverMatchResults();
int EndOfGameFrame(int argument);
int MainTableFrame(int argument);
int TrialTableFrame(int argument);
int MiniTableFrame(int argument);
int ResultFrame(int argument);
// The openers of --screen: the family's table screen fresh on its current table, leading to a new
// game; the result screen of the seats' records.
void OpenTableScreenDirectly(ScoreFamily family);
void OpenResultScreenDirectly();
// The time-trial table screen on the trial shown, editing the name in row `row` (0..9), back to
// screen `returnTo` when it closes; nothing for a row outside the table.
void OpenTrialRowEdit(int row, int returnTo);
// The main table screen on the main table of the game chosen last, back to `returnTo`.
void OpenChosenGameTable(int returnTo);

// The time trials (TimeTrials.cpp). A screen request for a time trial (66, trial 0..32) makes it
// the match screen's next game, a one-player game whose goal is TrialGoalRows rows; any other
// request drops the trial. The match start begins its clock, which the match frame runs; the run
// that reaches its goal ends the game at screen 8, and the end of the game ranks its time.
struct MatchGameStart;
// 1 when (code, variant) names a time trial: *start is its match game. Otherwise 0 (the trial
// chosen before is dropped).
int ChooseTimeTrial(int code, int variant, MatchGameStart* start);
// 1 while a trial is chosen.
int TimeTrialChosen();
// At a match start: the chosen trial's clock starts and its table becomes the game's.
void BeginTimeTrial();
// Once a frame of play: the clock, and the end of the run at its goal.
void RunTimeTrialClock(const CBlockMatch& match);
// The trial's line under the scores while its clock runs; null otherwise.
const char* TimeTrialHudLine(const CBlockMatch& match);
// At the end of a game: 1 and the run's time when the trial reached its goal; the trial's run ends.
int TakeTimeTrialTime(float* seconds);

// The choosers (ChooserScreens.cpp): the card-game chooser (its own code), the time-trial chooser
// (29), the table chooser (28) with its way to the chosen game's table (25), and the high-score
// browser (36).
constexpr int kCardChooserScreen = 42;
constexpr int kTableChooserScreen = 28;
constexpr int kTrialChooserScreen = 29;
constexpr int kBrowserScreen = 36;
int CardChooserFrame(int argument);
int TrialChooserFrame(int argument);
int TableChooserFrame(int argument);
int TableScoresFrame(int argument);
int BrowserFrame(int argument);
int TimeTrialStartFrame(int argument);
// While the press that left a chooser is held, no click is pending: the main menu and the
// choosers call it before their frame.
void HoldBackLeavingPress();
// The openers of --screen: as the main menu's items open the choosers.
void OpenCardChooser();
void OpenTrialChooser();
void OpenTableChooser();
void OpenBrowser();

// The card screens (CardScreens.cpp): each classic card game's routine on the card table, called
// with the reset flag. Until the backdrop draws the scenery behind them, the stage is a plain dark
// fill, so a table without a background picture leaves no old frame behind its cards. Leaving a
// card game goes to the match screen until the card-game chooser exists.
int KlondikeScreenFrame(int reset);
int CalculationScreenFrame(int reset);
int PyramidScreenFrame(int reset);
int BlackHoleScreenFrame(int reset);
int GolfScreenFrame(int reset);
int FourPileScreenFrame(int reset);

// The backdrop editor's screen (BackdropEditorScreen.cpp): screen code 12, the editor over the
// running backdrop and the well. Its opener takes the settings page's steps (OpenBackdropEditor);
// the frame also takes the slot panel's request, whose slot goes to the log.
void OpenBackdropEditorScreen();
int BackdropEditorFrame(int argument);

// The screen commands that screens leave in g_nextScreen, served after the screen's routine
// (ScreenCommands.cpp): 20 builds the backdrop again; 8 and 7 leave the backdrop editor for the
// screen it was opened from; 8 leaves the custom table for the main menu; 200 plays the table the
// designer saved. A command no screen that is served leaves is logged and dropped.
void ServeScreenCommand(int command);

// The dominoes screen (DominoesScreen.cpp): screen code 131, the card table's RunDominoes, which
// leaves to the main menu (F1 asks for the help box too). Its opener writes the set-up page's first
// preset into the front end's set-up words, as the page does when it is entered and left by its
// start button; the start-up hands those words to the card table.
constexpr int kDominoesScreen = 131;
int DominoesScreenFrame(int argument);
void OpenDominoes();
void OpenCalculation();
void OpenPyramid();
void OpenBlackHole();
void OpenGolf();
void OpenFourPileGame();
int BlackjackScreenFrame(int reset);
int TrickGameScreenFrame(int reset);
// The falling-card poker game, over the scenery the game flow draws behind it (CGame's scene style).
int PokerDropScreenFrame(int reset);
// The card-game chooser's steps before it opens each classic card game: the dialog frame laid out
// in the style it gives the game. The poker game has no frame and no step.
void OpenKlondike();
void OpenBlackjack();
void OpenTrickGame();
// The custom-table player (screen code 125) and Gin Rummy (124), called with their mode (0 a frame,
// 1 freshly loaded, 2 reset). The custom table's opener lists the stored layouts and chooses one
// as the chooser's click on it would (LoadCustomTableLayout): the one ChooseDirectLayout named
// (--layout), else the first.
constexpr int kCustomTableScreen = 125;
constexpr int kGinRummyScreen = 124;
int CustomTableScreenFrame(int mode);
int GinRummyScreenFrame(int mode);
void ChooseDirectLayout(const std::string& name);
void OpenCustomTable();

// The table designer (TableDesignerScreen.cpp): screen code 126. Its opener starts an empty
// design that Escape leaves for the main menu; the custom table's edit entry opens it with that
// table's layout (through code 26, sub-choice 5) and Escape goes back to the table. A save leaves
// command 200, which plays the saved table on the custom table.
constexpr int kTableDesignerScreen = 126;
void OpenTableDesigner();
void OpenTableDesignerFromTable();
int TableDesignerScreenFrame(int argument);
void PlaySavedDesign();

// The card-game chooser's picture of a card game (CardGamePreview.cpp): the game of screen code
// `mode` as its screen would open, drawn scaled into the back buffer's rectangle (x, y, width,
// height). The picture is made once for a mode and kept while that mode is shown, on two surfaces
// of the display's size that live until ReleaseCardGamePreview (shutdown); making it leaves the
// back buffer's drawing as it was.
void DrawCardGamePreview(int mode, int x, int y, int width, int height);
void ReleaseCardGamePreview();
