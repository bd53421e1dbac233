#include "GameFlow.h"
#include "Program.h"

// Screen codes and their routines. Codes the design leaves to the game flow are listed here with
// the routine chosen for them as the subsystems that serve them arrive.
namespace {

const ScreenEntry kScreens[] = {
    {1, kScreenPage, MatchScreenFrame, 1},  // the falling-block match
    {8, kScreenPage, TopOutScreenFrame, 8},  // after a top-out: the final scores, then play again
    // Checkers; until the main menu is served it is left for the match screen, the program's first.
    {kCheckersScreen, kScreenCheckers, CheckersScreenFrame, 1},
    {kOptionsPageScreen, kScreenPage, OptionsPageFrame, kMatchScreenCode},  // the match's options page
};

}  // namespace

void InstallScreenTable() { SetScreenTable(kScreens, sizeof(kScreens) / sizeof(kScreens[0])); }
