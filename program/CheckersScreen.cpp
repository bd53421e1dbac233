// The checkers screen: its opener and its frame in the game flow.
#include "CheckersGame.h"
#include "GameFlow.h"
#include "Program.h"

void OpenCheckers() {
  CCheckersGame* checkers = MainCheckers();
  if (!checkers) return;
  checkers->computerPlayers = 1;
  checkers->setup = kSetupClassic;
  checkers->board = kBoardEightByEight;
  checkers->NewGame(0);
}

int CheckersScreenFrame(int) {
  CCheckersGame* checkers = MainCheckers();
  if (!checkers) return kCheckersLeave;
  const int result = checkers->Frame();
  // The help box opens from the next dispatch; a program without one offers no help.
  if (result == kCheckersHelp && FindScreen(kHelpScreen)) g_helpRequest = 1;
  // Checkers reshaped the well's grid: the falling-block game the player comes back to starts anew.
  if (result != kCheckersStay) AskMatchRestart();
  return result;
}
