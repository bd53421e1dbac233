// The turn logic of the checkers screen: picking a piece, building and committing its path, the
// computer's moves after their delay, applying a move with its captures and crowning, and the
// buttons of Update's panel.
#include "CheckersGame.h"

#include "CheckersDraw.h"
#include "CheckersLayout.h"
#include "Display.h"
#include "GameFlow.h"
#include "Input.h"
#include "Playfield.h"

namespace {

// The delay before a side's move goes on: the timer grows by the side's rate a second up to the
// threshold. A computer waits the whole delay before it commits; a player who put a piece back on
// its square waits it before the next commit.
constexpr float kTurnThreshold = 1.0f;
constexpr float kRateBothComputers = 2.5f;
constexpr float kRateSide1 = 1.5f;
constexpr float kRateSide2 = 1.25f;

// The keys: B with Right Shift asks the computer for a hint; Escape and F2 leave.
constexpr int kKeyHintB = 0x30;
constexpr int kKeyRightShift = 0x36;
constexpr int kKeyEscape = 0x01;
constexpr int kKeyF2 = 0x3C;

int LeftClick() { return g_mouseState.buttons[0] && g_clickLatch; }
int RightClick() { return g_mouseState.buttons[1] && g_clickLatch; }

}  // namespace

int CCheckersGame::Update(int panel, HostSurface* surface) {
  if (!Field()) return 1;
  HostSurface* target = surface ? surface : g_backBuffer;
  if (g_keyState[kKeyHintB] && g_keyState[kKeyRightShift] && sideToMove > 0 && !gameOver &&
      selection != kSelectionCommitted)
    ComputerMove();
  DrawBoard(target);
  DrawPieces(target);
  if (panel) DrawCheckersTurnPanel(*this);
  if (!gameOver && sideToMove > 0) RunTurn();

  int leave = 0;
  if (panel) leave = !PanelClick();
  if (g_keyState[kKeyEscape] || (g_keyState[kKeyF2] && g_newKeyLatch) || leave) {
    g_newKeyLatch = 0;
    return 0;
  }
  return 1;
}

void CCheckersGame::RunTurn() {
  if (selection == kSelectionCommitted) {
    ApplyMove();
    return;
  }
  const int side = sideToMove;
  const int human = !ComputerPlays(side);
  if (turnTimer < kTurnThreshold && !timerPaused) {
    const float rate = computerPlayers >= 2 ? kRateBothComputers : side == 1 ? kRateSide1 : kRateSide2;
    turnTimer += rate / g_frameRate;
  }
  if (human && selection == 0) HoverAndPick(side);

  // A picked piece, or the computer's move made ready when the turn passed to it.
  const int ready = human ? selection == side : selection == 0 && pathMarks[0] >= 0 && movingPiece;
  if (!ready || turnTimer < kTurnThreshold) return;
  if (human && RightClick()) {
    selection = 0;
    ClearPath(0);
    g_clickLatch = 0;
  } else if (human && LeftClick() && PointerInSquare(steps[0].x, steps[0].y, squareSize)) {
    selection = 0;
    ClearPath(0);
    turnTimer = 0.0f;
    g_clickLatch = 0;
  } else if (!human || LeftClick()) {
    // A computer's move waits for no click; a player's a click anywhere else. A path without a
    // step after the start is no move: the piece goes back.
    if (PathEnd() >= 1) {
      selection = kSelectionCommitted;
    } else {
      selection = 0;
      ClearPath(0);
    }
    if (human) g_clickLatch = 0;
  }
  if (human && selection == side) TestStep(0, 0, kStepByPointer);
}

void CCheckersGame::HoverAndPick(int side) {
  // Nothing is picked: the path is only the square under the pointer, if it holds a piece of the
  // side (the first one the pointer's box touches, row by row).
  ClearPath(0);
  int hovered = -1;
  for (int row = 0; row < Rows() && hovered < 0; ++row)
    for (int column = 0; column < Columns(); ++column) {
      const int x = boardX + squareSize * column, y = boardY + squareSize * row;
      if (Square(column, row) != side || !PointerOnRect(HostRect{x, y, x + squareSize, y + squareSize})) continue;
      hovered = row * Columns() + column;
      steps[0] = CheckersStep{column, row, x, y};
      break;
    }
  pathMarks[0] = hovered;
  if (hovered < 0 || !LeftClick()) return;
  selection = side;
  movingPiece = &Cell(steps[0].column, steps[0].row);
  pathMarks[0] = 0;
  g_clickLatch = 0;
}

void CCheckersGame::ApplyMove() {
  const int mover = sideToMove, opponent = 3 - mover;
  const int end = PathEnd(), taken = CaptureCount();
  selection = 0;
  if (end == 0 || !movingPiece) {
    ClearPath(0);
    return;
  }
  const CheckersStep from = steps[0], to = steps[end];
  SpriteInstance& landing = Cell(to.column, to.row);
  CopySpriteInstance(movingPiece, &landing);
  Square(to.column, to.row) = mover;
  Square(from.column, from.row) = 0;
  int32_t* last = lastMoves[mover - 1];
  last[0] = from.column;
  last[1] = from.row;
  last[2] = to.column;
  last[3] = to.row;
  const int opponentIndex = opponent == 2 ? 0 : 1;
  for (int i = 0; i < taken; ++i) {
    Square(captures[i].column, captures[i].row) = 0;
    ++captured[opponentIndex];
  }
  ClearPath(0);
  movingPiece = nullptr;

  // Crowning comes at the move's end, on the far row; a king reaching its own back row turns its
  // heading round.
  const int lastRow = Rows() - 1;
  const int farRow = mover == 1 ? 0 : lastRow, backRow = mover == 1 ? lastRow : 0;
  if (to.row == farRow) {
    landing.ownerA = 1;
    landing.ownerB = CheckersManHeading(mover);
  } else if (to.row == backRow && landing.ownerA) {
    landing.ownerB = CheckersManHeading(opponent);
  }

  sideToMove = opponent;
  if (captured[opponentIndex] >= pieceCounts[opponentIndex]) {
    gameOver = mover;
  } else {
    // The search tells whether the opponent can move at all; a computer opponent keeps the move it
    // found ready for its commit.
    if (!ComputerMove()) sideToMove = -mover;
    if (ComputerPlays(opponent)) {
      turnTimer = 0.0f;
    } else {
      ClearPath(0);
      movingPiece = nullptr;
    }
  }
  if (gameOver || sideToMove < 0) CreditWin(mover);
  if (++halfMove == 2) {
    halfMove = 0;
    ++fullMoves;
  }
}

void CCheckersGame::CreditWin(int winner) { ++wins[winner == humanSide ? 0 : 1]; }

int CCheckersGame::PanelClick() {
  const int button = HoveredCheckersButton();
  if (button < 0 || !LeftClick()) return 1;
  g_clickLatch = 0;
  if (button == kPanelLeave) return 0;
  if (button == kPanelSwapSides) humanSide = humanSide == 1 ? 2 : 1;
  NewGame(1);
  return 1;
}
