// Pieces against pieces: the pushes that part the seats' pieces after the match's move passes
// (CPiece::PushOthers, CPiece::PushHelper), and two tests the computer player and the secondary
// pieces use (CPiece::IsWellSupported, CPiece::CanFallUntilTouch).
//
// Every loop that moves a piece until it is clear of another, or back into the well, ends after
// Columns x CellSize pixels (one pixel a step, or Columns whole cells): in a narrow well with
// column wrap two pieces can stay overlapped whichever way one of them is moved, and a piece wider
// than the well never lies inside it.
#include <algorithm>

#include "ControlBindings.h"
#include "Piece.h"
#include "PieceGrid.h"
#include "Wrap.h"

namespace {

constexpr int kMaskSide = 4;
constexpr int kFullSupport = 4;
constexpr int kPushAfterFall = 1;
constexpr int kPushAfterSideA = 3;
constexpr int kPushAfterSideB = 4;
constexpr int kPushAfterWellChange = 11;

// The most pixel steps a push loop takes; a loop of whole cells takes StepLimit / CellSize.
int StepLimit(const CPlayfield* playfield) {
  const int columns = std::max(WellColumns(playfield), 1);
  const int cell = playfield ? std::max(playfield->CellSize, 1) : 1;
  return columns * cell;
}

// The first seat's active piece, in seat order and not `piece` itself, for which `touches` holds.
template <typename Test>
CPiece* FirstOtherPiece(CPiece& piece, Test touches) {
  for (int k = 0; k < kSeatCount; ++k) {
    CPiece* other = piece.Pieces[k];
    if (!other || other == &piece || k == piece.Seat || !other->Active) continue;
    if (touches(other)) return other;
  }
  return nullptr;
}

// Moves `mover` left a cell at a time until `still` and it no longer overlap (at most `cells`
// moves). 1 when it had to move.
int MoveLeftUntilApart(CPiece& still, CPiece& mover, int cells) {
  const int cell = still.Playfield->CellSize;
  int moved = 0;
  for (int step = 0; step < cells && still.OverlapsPiece(&mover, 0) == 0; ++step) {
    mover.Move(kMoveLeft, cell, 0);
    moved = 1;
  }
  return moved;
}

// Parts two pieces that overlap after a sideways pass, a pixel at a time, by how each moved.
void PartSideways(CPiece& piece, CPiece& other, int limit) {
  const int a = piece.Overshoot, b = other.Overshoot;
  for (int step = 0; step < limit && piece.OverlapsPiece(&other, 0) == 0; ++step) {
    if (a > 0 && b >= 0) {
      (a > b ? piece : other).Move(kMoveLeft, 1, 1);
    } else if (a > 0) {
      piece.Move(kMoveLeft, 1, 1);
      if (piece.OverlapsPiece(&other, 0) == 0) other.Move(kMoveRight, 1, 1);
    } else if (a < 0 && b <= 0) {
      (a < b ? piece : other).Move(kMoveRight, 1, 1);
    } else if (a < 0) {
      piece.Move(kMoveRight, 1, 1);
      if (piece.OverlapsPiece(&other, 0) == 0) other.Move(kMoveLeft, 1, 1);
    } else if (b > 0) {
      other.Move(kMoveLeft, 1, 1);
    } else if (b < 0) {
      other.Move(kMoveRight, 1, 1);
    } else {
      // Neither moved sideways: the other piece goes the way the overlap test found it lies.
      other.Move(piece.PushDirection == kMoveRight ? kMoveRight : kMoveLeft, 1, 1);
    }
  }
}

// After the well narrowed or stopped wrapping: the piece back inside the well, and every piece
// moved left off the ones it overlaps.
void SettleAfterWellChange(CPiece& piece, int limit) {
  CPlayfield* playfield = piece.Playfield;
  const GameSettings& settings = SettingsOf(playfield);
  const int columns = WellColumns(playfield);
  const int cell = playfield->CellSize;
  const int cells = limit / std::max(cell, 1);
  if (settings.ColumnWrap && piece.Column < 0) piece.Column += columns;

  if (!settings.ColumnWrap && piece.Active && piece.IsOutsideBoard()) {
    piece.SlideState = 1;
    for (int step = 0; step < cells && piece.IsOutsideBoard(); ++step)
      piece.Move(kMoveLeft, cell, 0);
    CPiece* first =
        FirstOtherPiece(piece, [&](CPiece* other) { return piece.OverlapsPiece(other, 0) == 0; });
    if (first) {
      MoveLeftUntilApart(piece, *first, cells);
      int rounds = 0;
      for (int j = 0; j < kSeatCount && rounds < limit; ++rounds) {
        CPiece* anchor = piece.Pieces[j];
        int moved = 0;
        for (int k = 0; k < kSeatCount && anchor && anchor->Active; ++k) {
          CPiece* other = piece.Pieces[k];
          if (!other || k == piece.Seat || k == j || other == anchor || !other->Active) continue;
          moved |= MoveLeftUntilApart(*anchor, *other, cells);
        }
        if (!moved) ++j;
      }
    }
  }

  if (!settings.ColumnWrap && piece.Active) {
    for (int i = 0; i < kMaskSide; ++i) {
      for (int j = 0; j < kMaskSide; ++j) {
        if (piece.Mask[i * kMaskSide + j] == 0) continue;
        if (PositiveModulo(piece.Column + j, columns) < piece.Column) {
          piece.Column -= columns;
          break;
        }
      }
    }
  }
}

}  // namespace

int CPiece::PushOthers(int kind) {
  if (!Playfield || SettingsOf(Playfield).NoRotationBlock || !Active) return 1;
  const int cell = Playfield->CellSize;
  const int limit = StepLimit(Playfield);

  if (kind == kPushAfterFall) {
    CPiece* other = FirstOtherPiece(*this, [&](CPiece* p) { return OverlapsPiece(p, 1) == 0; });
    if (!other) return 1;
    const int s = SubY, p = other->SubY;
    if (s == p) return 1;
    if (s < p) {
      FallStep += p - cell - s;
      Move(kMoveUp, cell - p + s, 0);
    } else {
      FallStep += p - s;
      Move(kMoveUp, s - p, 0);
    }
    Move(kMoveDown, 0, 0);
    return 0;
  }

  if (kind == kPushAfterSideA || kind == kPushAfterSideB) {
    CPiece* other = FirstOtherPiece(*this, [&](CPiece* p) { return OverlapsPiece(p, 0) == 0; });
    if (!other) return 1;
    PartSideways(*this, *other, limit);
    Overshoot = 0;
    other->Overshoot = 0;
    return 0;
  }

  if (kind == kPushAfterWellChange) SettleAfterWellChange(*this, limit);
  return 1;
}

int CPiece::PushHelper(int direction, CPiece* other) {
  if (!other || !Playfield) return 1;
  const int limit = StepLimit(Playfield);
  for (int step = 0;
       step < limit && OverlapsPiece(other, 0) == 0 && other->CanMove(direction, 1) != 0; ++step)
    other->Move(direction, 1, 1);
  return 1;
}

int CPiece::IsWellSupported() {
  if (!Playfield) return 0;
  const int rows = WellRows(Playfield);
  const int columns = WellColumns(Playfield);
  int resting = 0;
  for (int i = 0; i < kMaskSide; ++i) {
    for (int j = 0; j < kMaskSide; ++j) {
      if (Mask[i * kMaskSide + j] == 0) continue;
      const int row = Row + i;
      const int below = WellCellIndex(Playfield, row + 1, PositiveModulo(Column + j, columns));
      if ((i + 1 < kMaskSide && Mask[(i + 1) * kMaskSide + j] != 0) || row == rows - 1 ||
          (below >= 0 && Playfield->Grid[below] != 0))
        ++resting;
    }
  }
  return resting >= kFullSupport ? 1 : 0;
}

int CPiece::CanFallUntilTouch(CPiece* other) {
  if (!Playfield) return 1;
  const int cell = Playfield->CellSize;
  CPiece copy(*this);
  copy.SubY = 0;
  copy.Active = 1;
  const int limit = WellRows(Playfield) + kMaskSide + 1;
  for (int step = 0; step < limit && copy.CanMove(kMoveDown, cell) != 0; ++step) {
    copy.Move(kMoveDown, cell, 1);
    if (copy.OverlapsPiece(other, 0) == 0) return 0;
  }
  return 1;
}
