// The move rule: one diagonal square more for the move under construction, by the pointer or for
// the search, and taking squares back off the path.
#include "CheckersGame.h"

#include "CheckersLayout.h"
#include "Input.h"
#include "Playfield.h"

namespace {

// The direction from the path's end square towards the pointer: up or down first (the pointer
// above the square's top or below its bottom), then left or right of its sides. 0 when the
// pointer points along no diagonal.
int PointerDirection(const CheckersStep& end, int size, int* type, int* kind) {
  int x, y;
  PointerPoint(&x, &y);
  if (y < end.y)
    *type = kStepUp;
  else if (y > end.y + size)
    *type = kStepDown;
  else
    return 0;
  if (x < end.x)
    *kind = kStepLeft;
  else if (x > end.x + size)
    *kind = kStepRight;
  else
    return 0;
  return 1;
}

}  // namespace

int CCheckersGame::TestStep(int type, int kind, int mode) {
  if (!Field() || !movingPiece || pathMarks[0] < 0) return kStepNone;
  if (mode == kStepByPointer && selection != 1 && selection != 2) return kStepNone;
  const int end = PathEnd();
  const CheckersStep& at = steps[end];
  if (!OnBoard(steps[0].column, steps[0].row) || !OnBoard(at.column, at.row)) return kStepNone;
  const int mover = Square(steps[0].column, steps[0].row);
  if (mover != 1 && mover != 2) return kStepNone;

  int result = kStepNone;
  if (mode != kStepByPointer || PointerDirection(at, squareSize, &type, &kind)) {
    const int crowned = movingPiece->ownerA != 0;
    const int down = type == kStepDown, up = type == kStepUp;
    const int right = kind == kStepRight, left = kind == kStepLeft;
    // Men go forward only: side 2's down the board, side 1's up it.
    const int allowed = (down && (mover == 2 || crowned)) || (up && (mover == 1 || crowned));
    const int dc = right ? 1 : -1, dr = down ? 1 : -1;
    const int column = at.column + dc, row = at.row + dr;
    if (allowed && (right || left) && OnBoard(column, row)) {
      const int target = Square(column, row);
      const int taken = CaptureCount();
      if (target == 0 && end == 0) {
        // On the small board a side may not simply step back along the step it just made.
        const int32_t* last = lastMoves[mover - 1];
        const int reverses = board == kBoardSixByFive && at.column == last[2] && at.row == last[3] &&
                             column == last[0] && row == last[1];
        if (!reverses) {
          steps[1] = CheckersStep{column, row, boardX + squareSize * column, boardY + squareSize * row};
          pathMarks[1] = 1;
          result = kStepPlain;
        }
      } else if (target == 3 - mover && taken == end && end + 1 < kCheckersPathSquares) {
        // A capture: the path so far holds only captures, the square beyond is free and on the
        // board, and this piece has not been jumped yet in this move.
        const int landColumn = column + dc, landRow = row + dr;
        int jumped = 0;
        for (int i = 0; i < taken; ++i) jumped |= captures[i].column == column && captures[i].row == row;
        if (!jumped && OnBoard(landColumn, landRow) && Square(landColumn, landRow) == 0) {
          steps[end + 1] = CheckersStep{landColumn, landRow, boardX + squareSize * landColumn,
                                        boardY + squareSize * landRow};
          pathMarks[end + 1] = end + 1;
          captures[taken] = CheckersCapture{column, row};
          captureMarks[taken] = taken;
          result = kStepCapture;
        }
      }
    }
  }
  if (result != kStepNone || mode != kStepByPointer || end == 0) return result;

  // Taking back: the pointer on the square before the end takes the last square (and its capture)
  // off; on the start square, or with the right button held, the whole path after the start goes.
  if (PointerInSquare(steps[end - 1].x, steps[end - 1].y, squareSize)) {
    if (CaptureCount() == end) captureMarks[end - 1] = -1;
    pathMarks[end] = -1;
  } else if (PointerInSquare(steps[0].x, steps[0].y, squareSize) || g_mouseState.buttons[1]) {
    ClearPath(1);
  }
  return kStepNone;
}
