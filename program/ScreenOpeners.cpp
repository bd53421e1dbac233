#include <string>

#include "FrameStep.h"
#include "Game.h"
#include "GameFlow.h"
#include "Program.h"
#include "RequestTable.h"

// What opens each screen when --screen names it: the same steps the page that normally opens it
// takes first (its request, its layout), then its screen code. One row per screen; a screen joins
// the table when it is built.
namespace {

struct ScreenOpener {
  int code;
  void (*open)();  // the opener's own steps before the screen code is written; may be null
};

// The game a main-menu item asks for, chosen at once (a request made in the start-up would wait
// for the first frame, whose match screen must already know its game).
void ChooseGame(int code, int variant) {
  ApplyGameRequest(code, variant);
  NoteGameTables(code, variant);
  ServeMatchRequest(code, variant);
}

const ScreenOpener kOpeners[] = {
    {kMatchScreenCode, nullptr},  // the falling-block match of --variant; without it, the main menu
    {kMainMenuScreen, nullptr},  // the main menu
    {kSettingsScreenCode, OpenMenuSettings},  // the settings page, as the main menu's "Options" opens it
    // Player 1's controls page, as the settings page's keys button opens it.
    {kControlsScreenCode, OpenControlsPage},
    {7, OpenMenuSettings},  // the piece weights, as the settings page's button opens them
    {35, nullptr},          // "Sound and look", the options page
    {40, nullptr},          // "About the game", the information pages
    {kDominoesSetupScreen, nullptr},  // the dominoes set-up page, as the main menu's "Dominoes" opens it
    // The profile's game, as the popup's start asks for it.
    {kProfileGameScreenCode, [] { ChooseGame(kProfileStartRequest, 0); }},
    {27, [] { ChooseGame(34, 9); }},  // the showcase, as the small panel's button asks for it
    {30, nullptr},  // the main menu with its small panel ("Learn to play")
    {31, nullptr},  // the settings page by way of the main menu's item
    {32, [] {        // the mini game, as the main menu's item asks for it
       if (CGame* game = MainGame()) game->currentMiniTable = 0;
       ChooseGame(kMiniGameRequest, 0);
     }},
    // Versus the computer, as the main menu's item asks for it.
    {33, [] { ChooseGame(kVersusComputerRequest, 0); }},
    {kBrowserScreen, OpenBrowser},              // "High scores" from the main menu
    {kCardChooserScreen, OpenCardChooser},      // "Card games" from the main menu's sub-menu
    {kTrialChooserScreen, OpenTrialChooser},    // "Time trials" from the main menu
    {kTableChooserScreen, OpenTableChooser},    // "Choose a game" from the main menu
    // The table screens open fresh on the --variant game's table (the time-trial and mini tables
    // on their first), and lead where a finished game's screens lead.
    {kMainTableScreen, [] { OpenTableScreenDirectly(kMainScoreTable); }},
    {kTrialTableScreen, [] { OpenTableScreenDirectly(kTrialScoreTable); }},
    {kMiniTableScreen, [] { OpenTableScreenDirectly(kMiniScoreTable); }},
    {kResultScreen, OpenResultScreenDirectly},
    {kCheckersScreen, OpenCheckers},  // checkers against the computer, the classic game
    {20, OpenKlondike},               // Klondike, as the card-game chooser opens it
    {kDominoesScreen, OpenDominoes},  // dominoes, as the set-up page's start button opens it
    {16, OpenFourPileGame},           // and the other classic card games likewise
    {17, OpenGolf},
    {21, OpenCalculation},
    {22, OpenBlackHole},
    {23, OpenPyramid},
    {15, OpenTrickGame},              // the trick-taking game, likewise
    {19, OpenBlackjack},              // blackjack, likewise
    {24, nullptr},                    // the falling-card poker game, which has no frame to lay out
    {kCustomTableScreen, OpenCustomTable},  // a stored custom table, as the chooser's layout list opens it
    {kGinRummyScreen, nullptr},             // Gin Rummy reads its own table
    {kTableDesignerScreen, OpenTableDesigner},  // the table designer with an empty design
    {kOptionsPageScreen, OpenOptionsPage},  // the match's options page, as its game menu opens it
    {kHelpScreen, OpenHelpScreen},  // the general help, as the main menu's help item opens it
    {kBackdropEditorScreen, OpenBackdropEditorScreen},  // the backdrop editor, as the settings page opens it
};

}  // namespace

void NoteRequestMainTable(int code, int variant) {
  GameRequestTarget target;
  CGame* game = MainGame();
  if (game && LookUpGameRequest(code, variant, &target) && target.mainTable >= 0)
    game->currentMainTable = target.mainTable;
}

int OpenScreenDirectly(int code) {
  for (const ScreenOpener& opener : kOpeners) {
    if (opener.code != code) continue;
    if (opener.open) opener.open();
    *g_screenMode = code;
    return 1;
  }
  return 0;
}

const char* DirectScreenCodes() {
  static std::string codes;
  codes.clear();
  for (const ScreenOpener& opener : kOpeners) {
    if (!codes.empty()) codes += ", ";
    codes += std::to_string(opener.code);
  }
  return codes.c_str();
}
