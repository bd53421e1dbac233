#include "GameFlow.h"
#include "Program.h"

// Screen codes and their routines. Codes the design leaves to the game flow are listed here with
// the routine chosen for them as the subsystems that serve them arrive.
namespace {

const ScreenEntry kScreens[] = {
    {1, kScreenPage, MatchScreenFrame, 1},  // the falling-block match
    {kEndOfGameScreen, kScreenPage, EndOfGameFrame, kEndOfGameScreen},  // after a top-out: the tables
    {kMainTableScreen, kScreenPage, MainTableFrame, kMainTableScreen},
    {kTrialTableScreen, kScreenPage, TrialTableFrame, kTrialTableScreen},
    {kMiniTableScreen, kScreenPage, MiniTableFrame, kMiniTableScreen},
    {kResultScreen, kScreenPage, ResultFrame, kResultScreen},
    // Checkers; until the main menu is served it is left for the match screen, the program's first.
    {kCheckersScreen, kScreenCheckers, CheckersScreenFrame, 1},
    {20, kScreenCard, KlondikeScreenFrame, kMatchScreenCode},  // Klondike
    {kCustomTableScreen, kScreenCardTable, CustomTableScreenFrame, kMatchScreenCode},
    {kGinRummyScreen, kScreenCardTable, GinRummyScreenFrame, kMatchScreenCode},
    {kOptionsPageScreen, kScreenPage, OptionsPageFrame, kMatchScreenCode},  // the match's options page
};

}  // namespace

void InstallScreenTable() { SetScreenTable(kScreens, sizeof(kScreens) / sizeof(kScreens[0])); }
