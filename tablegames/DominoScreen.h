// The dominoes screen (screen code 131): CCardTable::RunDominoes runs one frame of it on the card
// table's board. It takes the set-up page's choice when it is new, deals, and runs the turns: the
// human (player 0) picks a tile of the hand at the bottom with the mouse, turns it with the right
// button and drops it on the drop zone of an open end; the computer players think a moment, then
// play, draw or pass. The pass or draw button (P, D) stands at the end of the hand. A round ends
// when a hand is empty, when nobody can play or draw any more, or on W; then, after a pause (held
// while A is down), the next round is dealt. R starts a new game (scores 0), Escape and F2 leave,
// F1 leaves for the help box.
//
// The screen's words live in CDominoesScreen; RunDominoes keeps one for the whole run.
#pragma once

#include <cstdint>

class CCardTable;
class CDominoBoard;

// The request word.
enum DominoRequest { kRequestNone = -1, kRequestPass = 1, kRequestDraw = 2, kRequestPipCount = 5 };

// Results of a frame: stay, leave, leave for the help box.
constexpr int kDominoesStay = 1, kDominoesLeave = 0, kDominoesHelp = -1;
// The computer players' thinking time and the pause after a round, in seconds.
constexpr float kDominoThinkSeconds = 0.6f;
constexpr float kRoundOverSeconds = 4.0f;
// The round-over row of every hand wraps after this many tiles, so all of them show.
constexpr int kRoundOverRowTiles = 12;
constexpr int kRoundOverRowStep = 45;

class CDominoesScreen {
 public:
  CDominoesScreen();
  // One frame: 1 stay, 0 leave, -1 leave and open the help box.
  int Frame(CCardTable& table);

  int32_t request;      // DominoRequest
  int32_t pickedPlace;  // the hand place of the tile the human holds, -1 none
  int32_t savedX, savedY;  // where it stood in the hand
  int32_t extraTurn;    // rule set 2: 1 while the player who played a double moves again
  int32_t byPipCount;   // 1 when the round that is over ended by pip count

 private:
  void TakeSetup(CCardTable& table);
  void NewRound(CDominoBoard& board);
  void LogRoundEnd(const CDominoBoard& board) const;
  void PassTurn(CDominoBoard& board);
  void ReturnPickedTile(CDominoBoard& board);
  int HumanMayAct(const CDominoBoard& board) const;
  int Play(CCardTable& table);
  void TakeButtonPress(CDominoBoard& board);
  void PickTile(CDominoBoard& board);
  void MovePickedTile(CDominoBoard& board);
  void ComputerTurn(CDominoBoard& board);
  void FinishGlide(CDominoBoard& board);
  void ShowRoundOver(CCardTable& table);
  void DrawScores(CCardTable& table);
  void DrawDropZones(CDominoBoard& board);
};
