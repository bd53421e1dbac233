#include "FrameStep.h"
#include "GameFlow.h"
#include "Program.h"

// The screen codes and their routines: one table for every code the program writes or a page may
// write, each with the screen a player expects there. A code whose screen is not built yet is
// served by ScreenNotBuilt (back to the main menu), and the main menu greys the items that lead to
// it. The match screen plays the game the last screen request chose (MatchScreen.cpp), so every
// code that plays a falling-block game is a row of MatchScreenFrame.
namespace {

// clang-format off
const ScreenEntry kScreens[] = {
    // The match: the game chosen last; with none chosen (the start without --variant), the main menu.
    {1, kScreenPage, MatchScreenFrame, 1},
    {kMainMenuScreen, kScreenPage, MainMenuScreenFrame, kMainMenuScreen},  // the main menu
    // The options screens: the settings page (3), the controls page (5), the piece weights (7).
    {3, kScreenPage, OptionsScreenFrame, 3},
    {5, kScreenPage, OptionsScreenFrame, 5},
    {7, kScreenPage, OptionsScreenFrame, 7},
    // After a top-out: the game's table takes the names, then the main menu.
    {kEndOfGameScreen, kScreenPage, EndOfGameFrame, kEndOfGameScreen},
    {kMainTableScreen, kScreenPage, MainTableFrame, kMainTableScreen},  // the main tables
    {kTrialTableScreen, kScreenPage, TrialTableFrame, kTrialTableScreen},  // the time-trial tables
    {kMiniTableScreen, kScreenPage, MiniTableFrame, kMiniTableScreen},  // the mini tables
    {kResultScreen, kScreenPage, ResultFrame, kResultScreen},  // a game's results
    // The help box over the screen that opened it, which its close returns to.
    {kHelpScreen, kScreenPage, HelpScreenFrame, kMainMenuScreen},
    {kBackdropEditorScreen, kScreenPage, BackdropEditorFrame, kBackdropEditorScreen},  // the backdrop editor
    {13, kScreenPage, TimeTrialStartFrame, 1},  // the time-trial chooser's start: the trial chosen
    // The card screens, by the card-game chooser's categories.
    {15, kScreenCard, TrickGameScreenFrame, kMainMenuScreen},    // the trick-taking game
    {16, kScreenCard, FourPileScreenFrame, kMainMenuScreen},     // the four-pile game
    {17, kScreenCard, GolfScreenFrame, kMainMenuScreen},         // Golf
    {19, kScreenCard, BlackjackScreenFrame, kMainMenuScreen},    // blackjack
    {20, kScreenCard, KlondikeScreenFrame, kMainMenuScreen},     // Klondike
    {21, kScreenCard, CalculationScreenFrame, kMainMenuScreen},  // Calculation
    {22, kScreenCard, BlackHoleScreenFrame, kMainMenuScreen},    // Black Hole
    {23, kScreenCard, PyramidScreenFrame, kMainMenuScreen},      // Pyramid
    {24, kScreenCard, PokerDropScreenFrame, kMainMenuScreen},    // the falling-card poker game
    {kGinRummyScreen, kScreenCardTable, GinRummyScreenFrame, kMainMenuScreen},      // Gin Rummy
    {kCustomTableScreen, kScreenCardTable, CustomTableScreenFrame, kMainMenuScreen},  // a custom table
    // The table designer; it leaves by itself (back where it came from, or to play a saved table).
    {kTableDesignerScreen, kScreenPage, TableDesignerScreenFrame, kTableDesignerScreen},
    // The profile's game: the popup's start and "Surprise me" ask for it with request 67.
    {18, kScreenPage, MatchScreenFrame, 1},
    {25, kScreenPage, TableScoresFrame, kMainTableScreen},  // the table chooser's way to the game's table
    {26, kScreenPage, MenuTransitionFrame, 26}, // the sub-menu's choice (g_menuSubChoice, below)
    {27, kScreenPage, MatchScreenFrame, 1},     // the showcase the small panel starts (request 34, 9)
    {kTableChooserScreen, kScreenPage, TableChooserFrame, kTableChooserScreen},  // "Choose a game"
    {kTrialChooserScreen, kScreenPage, TrialChooserFrame, kTrialChooserScreen},  // "Time trials"
    {30, kScreenPage, SmallPanelFrame, 2},      // "Learn to play": the main menu's small panel
    {31, kScreenPage, MenuSettingsFrame, 3},    // "Options": the settings page, back to the menu
    {32, kScreenPage, MatchScreenFrame, 1},     // "Mini game": the mini game (request 65)
    {33, kScreenPage, MatchScreenFrame, 1},     // "Versus the computer" (request 68)
    {35, kScreenPage, SoundAndLookFrame, 35},   // "Sound and look": the options page
    {kBrowserScreen, kScreenPage, BrowserFrame, kBrowserScreen},  // "High scores": the high-score browser
    {kCardChooserScreen, kScreenPage, CardChooserFrame, kCardChooserScreen},  // "Card games"
    {40, kScreenPage, InfoPagesFrame, 40},      // "About the game": the information pages
    {kOptionsPageScreen, kScreenPage, OptionsPageFrame, kMatchScreenCode},  // the match's options panel
    // "More games" shows again after a sub-menu choice: the main menu, its sub-menu open.
    {130, kScreenPage, MenuAgainFrame, 2},
    {kDominoesScreen, kScreenDominoes, DominoesScreenFrame, kMainMenuScreen},  // dominoes
    {kCheckersScreen, kScreenCheckers, CheckersScreenFrame, kMainMenuScreen},  // checkers, back to the menu
    {kDominoesSetupScreen, kScreenPage, DominoesSetupFrame, kDominoesSetupScreen},  // the dominoes set-up page
};

// The targets of code 26: the sub-menu's items and the custom table's edit entry. Each opens its
// screen as the page would (open may be null) and writes its code; `needs` is the screen the
// target plays on, which must be built for the item to be offered.
struct TransitionRow {
  int choice;
  int screen;
  void (*open)();
  int needs;
};
const TransitionRow kTransitions[] = {
    {0, 18, nullptr, 18},                        // "Surprise me": the profile's game, a fresh look
    {1, kCardChooserScreen, OpenCardChooser, kCardChooserScreen},  // "Card games": the card-game chooser
    // "Dominoes": the dominoes set-up page, whose start opens dominoes.
    {2, kDominoesSetupScreen, nullptr, kDominoesSetupScreen},
    {3, kCheckersScreen, OpenCheckers, kCheckersScreen},  // "Checkers": against the computer
    {4, kMainMenuScreen, OpenLargePanel, 13},    // "Quick trials": the large panel's ten time trials
    // The custom table's edit entry: the table designer with that table's layout.
    {5, kTableDesignerScreen, OpenTableDesignerFromTable, kTableDesignerScreen},
};
// clang-format on

const TransitionRow* FindTransition(int choice) {
  for (const TransitionRow& row : kTransitions)
    if (row.choice == choice) return &row;
  return nullptr;
}

int Built(int code) {
  const ScreenEntry* entry = FindScreen(code);
  return entry && entry->routine && entry->routine != ScreenNotBuilt;
}

}  // namespace

void InstallScreenTable() { SetScreenTable(kScreens, sizeof(kScreens) / sizeof(kScreens[0])); }

int ScreenIsOffered(int code, int subChoice) {
  if (code != 26) return Built(code);
  const TransitionRow* row = FindTransition(subChoice);
  return row && row->screen >= 0 && Built(row->needs);
}

int OpenMenuTransition(int choice) {
  const TransitionRow* row = FindTransition(choice);
  if (!row || row->screen < 0 || !Built(row->needs)) return 0;
  if (row->open) row->open();
  *g_screenMode = row->screen;
  return 1;
}
