// The computer's checkers player: every piece of the side to move tried in its four directions
// with the game's own move rule, capture chains taken greedily, each candidate scored with a base,
// random terms, an advance term, a look-ahead over the opponent's replies and the computer's
// counter-replies, and a term for opponents ahead; the best fills the game's path.
//
// The search works in place on the board: a candidate is applied to the grid for its evaluation
// and taken back at once, every square value and cell record as it was. Every record is made once,
// at the first new game, and used again by every search.
#include <algorithm>
#include <cstring>

#include "CheckersGame.h"
#include "Playfield.h"

namespace {

// The four directions in the order a piece is expanded (up-right, up-left, down-left,
// down-right), with their slots and TestStep's type and kind.
struct Direction {
  int slot, type, kind;
};
constexpr Direction kExpandOrder[kCheckersSlots] = {
    {kSlotUpRight, kStepUp, kStepRight},
    {kSlotUpLeft, kStepUp, kStepLeft},
    {kSlotDownLeft, kStepDown, kStepLeft},
    {kSlotDownRight, kStepDown, kStepRight},
};
// The order a capture chain tries its next jump in.
constexpr Direction kChainOrder[kCheckersSlots] = {
    {kSlotUpRight, kStepUp, kStepRight},
    {kSlotUpLeft, kStepUp, kStepLeft},
    {kSlotDownRight, kStepDown, kStepRight},
    {kSlotDownLeft, kStepDown, kStepLeft},
};
// The order candidates are compared in: ties keep the earlier.
constexpr int kChoiceOrder[kCheckersSlots] = {kSlotUpLeft, kSlotUpRight, kSlotDownRight, kSlotDownLeft};

constexpr int kCounterTermCap = 40;

// The path of the game, kept aside while a look-ahead builds its own on the same records.
struct SavedPath {
  int32_t pathMarks[kCheckersPathSquares];
  int32_t captureMarks[kCheckersPathSquares];
  CheckersStep steps[kCheckersPathSquares];
  CheckersCapture captures[kCheckersPathSquares];
  SpriteInstance* movingPiece;
  int32_t sideToMove;
};

void CopyPath(const int32_t* pathMarks, const int32_t* captureMarks, const CheckersStep* steps,
              const CheckersCapture* captures, int32_t* toPathMarks, int32_t* toCaptureMarks, CheckersStep* toSteps,
              CheckersCapture* toCaptures) {
  std::copy(pathMarks, pathMarks + kCheckersPathSquares, toPathMarks);
  std::copy(captureMarks, captureMarks + kCheckersPathSquares, toCaptureMarks);
  std::copy(steps, steps + kCheckersPathSquares, toSteps);
  std::copy(captures, captures + kCheckersPathSquares, toCaptures);
}

void CopyRecord(const CheckersMove& from, CheckersMove* to) {
  CopyPath(from.pathMarks, from.captureMarks, from.steps, from.captures, to->pathMarks, to->captureMarks, to->steps,
           to->captures);
  to->score = from.score;
  to->kind = from.kind;
  to->counterValue = from.counterValue;
}

// What applying a candidate changed, to take it back: the squares it emptied and filled and the
// landing square's cell record.
struct AppliedMove {
  int fromColumn, fromRow, toColumn, toRow;
  int mover;
  int jumped;
  CheckersCapture jumpedSquares[kCheckersPathSquares];
  int32_t jumpedValues[kCheckersPathSquares];
  SpriteInstance landingRecord;
};

}  // namespace

int CheckersAdvanceTerm(int rows, int d) {
  if (d <= 0) return 0;
  const int term = rows - d + 4;
  return term >= rows / 2 ? term : rows / 2 - term + 5;
}

void CCheckersGame::InitMoveRecord(CheckersMove* record) {
  record->steps = new CheckersStep[kCheckersPathSquares]();
  record->captures = new CheckersCapture[kCheckersPathSquares]();
  record->pathMarks = new int32_t[kCheckersPathSquares];
  record->captureMarks = new int32_t[kCheckersPathSquares];
  std::fill(record->pathMarks, record->pathMarks + kCheckersPathSquares, -1);
  std::fill(record->captureMarks, record->captureMarks + kCheckersPathSquares, -1);
  record->score = 0;
  record->kind = 0;
  record->counterValue = 0;
}

void CCheckersGame::FreeMoveRecord(CheckersMove* record) {
  if (!record) return;
  delete[] record->steps;
  delete[] record->captures;
  delete[] record->pathMarks;
  delete[] record->captureMarks;
  *record = CheckersMove{};
}

void CCheckersGame::InitMoveNode(CheckersMoveNode* node) {
  for (CheckersMove*& move : node->moves) {
    move = new CheckersMove;
    InitMoveRecord(move);
  }
  node->inUse = 0;
}

void CCheckersGame::FreeMoveNode(CheckersMoveNode* node) {
  for (CheckersMove*& move : node->moves) {
    if (!move) continue;
    FreeMoveRecord(move);
    delete move;
    move = nullptr;
  }
  node->inUse = 0;
}

int CCheckersGame::CountOpponents(int type, int column, int row) {
  int count = 0;
  if (type == kStepUp && sideToMove == 1) count = 1;
  if (type == kStepDown && sideToMove == 2) count = 1;
  for (int r = 0; r < Rows(); ++r)
    for (int c = 0; c < Columns(); ++c) {
      const int inPart = (type == kStepRight && c > column) || (type == kStepLeft && c < column) ||
                         (type == kStepUp && r < row) || (type == kStepDown && r > row);
      const int value = Square(c, r);
      if (inPart && value > 0 && value != sideToMove) ++count;
    }
  return count;
}

int CCheckersGame::CanCaptureAgain() {
  for (const Direction& direction : kChainOrder)
    if (TestStep(direction.type, direction.kind, kStepForSearch) == kStepCapture) return 1;
  return 0;
}

namespace {

// Applies the game's path to the board: the mover's piece (value and cell record) on the last
// square, the start and the jumped squares empty.
void ApplyPath(CCheckersGame& game, AppliedMove* applied) {
  const CheckersStep& from = game.steps[0];
  const CheckersStep& to = game.steps[game.PathEnd()];
  applied->fromColumn = from.column;
  applied->fromRow = from.row;
  applied->toColumn = to.column;
  applied->toRow = to.row;
  applied->mover = game.Square(from.column, from.row);
  applied->jumped = game.CaptureCount();
  SpriteInstance& landing = game.Cell(to.column, to.row);
  applied->landingRecord = landing;
  CopySpriteInstance(game.movingPiece, &landing);
  game.Square(to.column, to.row) = applied->mover;
  game.Square(from.column, from.row) = 0;
  for (int i = 0; i < applied->jumped; ++i) {
    const CheckersCapture& square = game.captures[i];
    applied->jumpedSquares[i] = square;
    applied->jumpedValues[i] = game.Square(square.column, square.row);
    game.Square(square.column, square.row) = 0;
  }
}

void TakeBack(CCheckersGame& game, const AppliedMove& applied) {
  for (int i = applied.jumped - 1; i >= 0; --i)
    game.Square(applied.jumpedSquares[i].column, applied.jumpedSquares[i].row) = applied.jumpedValues[i];
  game.Square(applied.toColumn, applied.toRow) = 0;
  game.Square(applied.fromColumn, applied.fromRow) = applied.mover;
  game.Cell(applied.toColumn, applied.toRow) = applied.landingRecord;
}

}  // namespace

void CCheckersGame::ExpandPiece(int column, int row, CheckersMoveNode* node, int depth) {
  if (!node || !OnBoard(column, row)) return;
  ClearPath(0);
  steps[0] = CheckersStep{column, row, boardX + squareSize * column, boardY + squareSize * row};
  pathMarks[0] = 0;
  movingPiece = &Cell(column, row);
  node->inUse = 1;
  for (const Direction& direction : kExpandOrder) {
    CheckersMove& move = *node->moves[direction.slot];
    ClearPath(1);
    const int result = TestStep(direction.type, direction.kind, kStepForSearch);
    if (result == kStepNone) {
      move.score = 0;
      continue;
    }
    if (result == kStepPlain) {
      move.score = 1;
    } else {
      move.score = 2;
      for (int again = 0; again < kCheckersPathSquares && CanCaptureAgain(); ++again) ++move.score;
    }
    move.kind = 1;
    CopyPath(pathMarks, captureMarks, steps, captures, move.pathMarks, move.captureMarks, move.steps, move.captures);
    if (depth == 0) {
      move.score = EvaluateOwnMove(move, direction.slot);
    } else if (depth == 1) {
      AppliedMove applied;
      ApplyPath(*this, &applied);
      move.counterValue = LookAheadCounter();
      TakeBack(*this, applied);
    }
  }
}

int CCheckersGame::EvaluateOwnMove(const CheckersMove& move, int slot) {
  const int plain = move.score == 1;
  int score = plain ? 100 + random() % 3 : move.score * 100 + 50 + random() % 20;
  AppliedMove applied;
  ApplyPath(*this, &applied);

  // The advance term: d counts the rows the piece has come from its own side (a king by its
  // heading, a king heading up counting none).
  const SpriteInstance& piece = Cell(applied.toColumn, applied.toRow);
  const int rows = Rows(), landing = applied.toRow;
  int d = 0;
  if (!piece.ownerA && applied.mover == 1)
    d = rows - landing - 1;
  else if (piece.ownerA && piece.ownerB == 2)
    d = rows - landing - 1;
  else if (!piece.ownerA && applied.mover == 2)
    d = landing;
  score += CheckersAdvanceTerm(rows, d);

  // The look-ahead: an opponent that can capture afterwards costs; otherwise a little luck.
  const int replies = LookAheadReplies();
  score += replies > 1 ? -10 * replies - 50 : 20 + random() % 20;
  if (searchFlag == 1) score += std::min(3 * bestReply.counterValue, kCounterTermCap);

  // Opponents still ahead of the piece, counted from its start with the move made.
  const int up = slot == kSlotUpRight || slot == kSlotUpLeft;
  const int right = slot == kSlotUpRight || slot == kSlotDownRight;
  if (CountOpponents(up ? kStepUp : kStepDown, applied.fromColumn, applied.fromRow) > 0) score += 10;
  if (CountOpponents(right ? kStepRight : kStepLeft, applied.fromColumn, applied.fromRow) > 0) score += 10;
  TakeBack(*this, applied);
  if (score <= 0) score = 2 + random() % 10;
  return score;
}

void CCheckersGame::ExpandSide(int side, CheckersMoveNode* list, int depth) {
  for (int i = 0; i < kCheckersNodes; ++i) list[i].inUse = 0;
  int next = 0;
  for (int row = 0; row < Rows(); ++row)
    for (int column = 0; column < Columns(); ++column)
      if (Square(column, row) == side && next < kCheckersNodes) ExpandPiece(column, row, &list[next++], depth);
}

void CCheckersGame::CollectMoves() { ExpandSide(sideToMove, nodes[0], 0); }

int CCheckersGame::LookAhead(CheckersMoveNode* list, int depth, CheckersMove* best, int* counterTotal) {
  SavedPath saved;
  CopyPath(pathMarks, captureMarks, steps, captures, saved.pathMarks, saved.captureMarks, saved.steps, saved.captures);
  saved.movingPiece = movingPiece;
  saved.sideToMove = sideToMove;
  sideToMove = 3 - sideToMove;
  ExpandSide(sideToMove, list, depth);
  CopyPath(saved.pathMarks, saved.captureMarks, saved.steps, saved.captures, pathMarks, captureMarks, steps, captures);
  movingPiece = saved.movingPiece;
  sideToMove = saved.sideToMove;

  int bestScore = -1, captureTotal = 0;
  if (counterTotal) *counterTotal = 0;
  for (int i = 0; i < kCheckersNodes && list[i].inUse; ++i)
    for (int slot : kChoiceOrder) {
      const CheckersMove& move = *list[i].moves[slot];
      if (move.kind != 1) continue;
      if (move.score > bestScore) {
        bestScore = move.score;
        CopyRecord(move, best);
      }
      if (move.score > 1) captureTotal += move.score;
      if (counterTotal && move.score >= 1 && move.counterValue > 1) *counterTotal += move.counterValue;
    }
  return captureTotal > 0 ? captureTotal : bestScore;
}

int CCheckersGame::LookAheadReplies() {
  int counterTotal = 0;
  const int result = LookAhead(nodes[1], 1, &bestReply, &counterTotal);
  bestReply.counterValue = counterTotal;
  return result;
}

int CCheckersGame::LookAheadCounter() { return LookAhead(nodes[2], 2, &bestCounter, nullptr); }

int CCheckersGame::ComputerMove() {
  if (!recordsMade || !Field() || (sideToMove != 1 && sideToMove != 2)) return 0;
  searchFlag = sideToMove == 2 ? 1 : 0;
  CollectMoves();
  searchFlag = 1;
  const CheckersMove* best = nullptr;
  int bestScore = 0;
  for (int i = 0; i < kCheckersNodes && nodes[0][i].inUse; ++i)
    for (int slot : kChoiceOrder) {
      const CheckersMove* move = nodes[0][i].moves[slot];
      if (move->kind == 1 && move->score > bestScore) {
        bestScore = move->score;
        best = move;
      }
    }
  if (!best) {
    ClearPath(0);
    movingPiece = nullptr;
    return 0;
  }
  CopyPath(best->pathMarks, best->captureMarks, best->steps, best->captures, pathMarks, captureMarks, steps, captures);
  movingPiece = &Cell(steps[0].column, steps[0].row);
  return 1;
}
