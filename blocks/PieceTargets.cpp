// The computer player's target: the choice among the search's columns (CPiece::ChooseCpuTarget),
// whether the piece can still reach a column (CPiece::TryPush), and the withdrawal of the targets
// of other computer seats that a piece lies across (CPiece::LookAhead).
//
// The seats share one well, so a computer seat keeps out of the columns that another computer
// seat's target takes and of those a human seat's piece stands in, and gives up a target when
// another seat's piece lies below it in the columns it means to fill.
#include <algorithm>

#include "ControlBindings.h"
#include "Piece.h"
#include "PieceGrid.h"
#include "PieceSearch.h"
#include "Random.h"
#include "Wrap.h"

namespace {

constexpr int kMaskSide = 4;
constexpr int kSteerChooseDirection = 6;
constexpr int kFreshTarget = 8;
constexpr int kBigClearRows = 2;  // a candidate clearing more rows than this ignores human pieces
constexpr int kDropDelaySpread = 8;
constexpr int kDropDelayLeast = 3;

// The lowest mask row of mask column m, -1 when the column is empty.
int MaskColumnBottom(const int32_t* mask, int m) {
  int bottom = -1;
  for (int i = 0; i < kMaskSide; ++i)
    if (mask[i * kMaskSide + m] != 0) bottom = i;
  return bottom;
}

// Up to four well columns with, for each, the lowest mask row there.
struct ColumnSet {
  int count = 0;
  int column[kMaskSide];
  int bottom[kMaskSide];
  void Add(int c, int b) {
    column[count] = c;
    bottom[count] = b;
    ++count;
  }
  int Holds(int c) const {
    for (int k = 0; k < count; ++k)
      if (column[k] == c) return 1;
    return 0;
  }
};

// The columns a piece at `column` with `mask` covers.
ColumnSet MaskColumns(const int32_t* mask, int column, int columns) {
  ColumnSet set;
  for (int m = 0; m < kMaskSide; ++m) {
    const int bottom = MaskColumnBottom(mask, m);
    if (bottom >= 0) set.Add(PositiveModulo(column + m, columns), bottom);
  }
  return set;
}

// The columns a computer piece's target takes: its target index with its target mask.
ColumnSet TargetColumns(const CPiece& piece, int columns) {
  ColumnSet set;
  for (int m = 0; m < kMaskSide; ++m)
    if (piece.TargetMaskBottom[m] >= 0)
      set.Add(PositiveModulo(piece.TargetColumn + m, columns), piece.TargetMaskBottom[m]);
  return set;
}

int IsEnabled(const CPiece* piece) { return piece->Controls && piece->Controls->enabled; }
int IsComputer(const CPiece* piece) {
  return piece->Controls && piece->Controls->computerControlled;
}

// The other seats' pieces in seat order: every seat below Seats but the piece's own.
template <typename Visit>
void ForOtherSeats(CPiece& piece, Visit visit) {
  const int seats = SeatsInPlay(piece.Playfield);
  for (int k = 0; k < seats; ++k) {
    CPiece* other = piece.Pieces[k];
    if (!other || other == &piece || k == piece.Seat) continue;
    if (!visit(other)) return;
  }
}

}  // namespace

int CPiece::ChooseCpuTarget(int first, int end) {
  if (!Active) return 0;
  CPiece copy(*this);  // holds the trial masks
  LookAhead();
  const int count = SearchColumnCount(Playfield);
  const int columns = WellColumns(Playfield);
  const int from = std::clamp(first < 0 ? 0 : first, 0, count);
  const int to = std::clamp(end < 0 ? count : end, 0, count);

  int best = 0, bestIndex = 0;
  for (int i = from; i < to; ++i) {
    if (!(BestScore[i] > best) || TryPush(i, BestRotation[i]) != 1) continue;
    const int bigClear = BestRows[i] > kBigClearRows;
    TargetColumn = i;
    TargetRotation = BestRotation[i];
    copy.CopyRotationMask(TargetRotation, copy.Mask, 0);
    const ColumnSet occupied = MaskColumns(copy.Mask, i, columns);

    int conflict = 0;
    ForOtherSeats(*this, [&](CPiece* other) {
      if (!other->Active || !IsEnabled(other)) return 1;
      const ColumnSet taken = IsComputer(other) ? TargetColumns(*other, columns)
                              : bigClear        ? ColumnSet{}
                                                : MaskColumns(other->Mask, other->Column, columns);
      for (int k = 0; k < taken.count && !conflict; ++k) conflict = occupied.Holds(taken.column[k]);
      return conflict ? 0 : 1;
    });
    if (!conflict) {
      best = BestScore[i];
      bestIndex = i;
    }
  }

  TargetColumn = bestIndex;
  TargetRotation = BestRotation[bestIndex];
  copy.CopyRotationMask(TargetRotation, copy.Mask, 0);
  for (int m = 0; m < kMaskSide; ++m) TargetMaskBottom[m] = MaskColumnBottom(copy.Mask, m);
  TargetChosen = 1;
  SteerState = kSteerChooseDirection;
  SteerFlags = kFreshTarget;
  ReverseOnce = 1;
  DropDelayRows = BestRows[bestIndex] > 0 ? 0 : GameRandom() % kDropDelaySpread + kDropDelayLeast;
  return 1;
}

int CPiece::TryPush(int column, int rotation) {
  if (!Playfield) return 0;
  const int cell = Playfield->CellSize;
  int distance = 0;
  const int way = WayToColumn(Playfield, Column, SearchIndexColumn(Playfield, column), &distance);

  CPiece copy(*this);
  // The trial moves test nothing; the overlap tests between them decide. A turn costs three rows
  // of fall and each column one sideways step and two rows.
  if (copy.CanMove(kCanMoveGrid, 0) == 0) return 0;
  if (rotation != Rotation) {
    copy.CopyRotationMask(rotation, copy.Mask, 0);
    for (int k = 0; k < 3; ++k) copy.Move(kMoveDown, cell, 1);
    if (copy.CanMove(kCanMoveGrid, 0) == 0) return 0;
  }
  for (int step = 0; step < distance; ++step) {
    if (copy.CanMove(kCanMoveGrid, 0) == 0) return 0;
    copy.Move(way, cell, 1);
    copy.Move(kMoveDown, cell, 1);
    copy.Move(kMoveDown, cell, 1);
  }
  return 1;
}

int CPiece::LookAhead() {
  if (!Playfield) return 1;
  const int columns = WellColumns(Playfield);
  // This piece's columns: a human piece's where it stands, a computer piece's with its target
  // mask at its present column.
  ColumnSet mine;
  if (IsEnabled(this) && IsComputer(this)) {
    for (int m = 0; m < kMaskSide; ++m)
      if (TargetMaskBottom[m] >= 0)
        mine.Add(PositiveModulo(Column + m, columns), TargetMaskBottom[m]);
  } else if (IsEnabled(this)) {
    mine = MaskColumns(Mask, Column, columns);
  }

  ForOtherSeats(*this, [&](CPiece* other) {
    if (!other->Active || !IsEnabled(other) || !IsComputer(other)) return 1;
    for (int m = 0; m < kMaskSide; ++m) {
      if (other->TargetMaskBottom[m] < 0) continue;
      const int target = PositiveModulo(other->TargetColumn + m, columns);
      for (int k = 0; k < mine.count; ++k)
        if (mine.column[k] == target &&
            Row + mine.bottom[k] > other->Row + other->TargetMaskBottom[m])
          other->TargetChosen = 0;
    }
    return 1;
  });
  return 1;
}

int CPiece::AlwaysTrue(int, int) { return 1; }
