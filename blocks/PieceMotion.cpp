// Moving the falling piece by pixels and cells, turning it, and every test of it against the grid
// and the other seats' pieces.
//
// Offsets follow the position convention of Piece.h: a positive offset counts from the previous
// cell, a negative one towards the next, so the same place has two spellings. The moves keep the
// spelling they are given unless a cell boundary is crossed, and the tests restore the spelling
// they found with zero moves.
#include <cstdlib>

#include "ControlBindings.h"
#include "Piece.h"
#include "PieceGrid.h"
#include "ShapeTable.h"
#include "Wrap.h"

namespace {

constexpr int kMaskSide = 4;
constexpr int kMaxRowDistance = 5;      // pieces further apart in rows never touch
constexpr int kMaxSideDistance = 30;    // DropDistance counts at most this many cells sideways
constexpr int kMaxOutsideSpread = 4;    // a piece whose columns spread wider is split by the wrap

// The motions of the grid test that have a tolerance.
constexpr int kMotionTurn = 7;

int OppositeDirection(int direction) {
  switch (direction) {
    case kMoveDown: return kMoveUp;
    case kMoveUp: return kMoveDown;
    case kMoveLeft: return kMoveRight;
    case kMoveRight: return kMoveLeft;
    default: return 0;
  }
}

// The neighbour cell a between position also touches: the next one for a negative offset, the
// previous one for a positive offset.
int NeighbourOf(int cell, int offset) {
  return offset < 0 ? cell + 1 : offset > 0 ? cell - 1 : cell;
}

// The pixel position of `cell` along one axis by the position convention.
int PixelAlong(int cell, int offset, int size) {
  if (offset > 0) return (cell - 1) * size + offset;
  if (offset < 0) return (cell + 1) * size + offset;
  return cell * size;
}

// A sideways move that reaches a cell boundary stops there: a piece that may drop in (SlideState
// 1) or that the computer player steers (2), or a trial of the steering (3).
int SnapsAtTheBoundary(int slideState, int trial) {
  return ((slideState == 1 || slideState == 2) && trial == 0) || (slideState == 3 && trial == 1);
}

// The words a trial leaves as it found them: the place in both spellings, the aligned flags and
// the draw offsets. The zero moves of the tests restore the spelling; this restores the rest (a
// snap during a trial, SlideState 3, would otherwise leave the piece elsewhere).
struct SavedPlace {
  int32_t column, row, subX, subY, alignedX, alignedY, drawOffsetX, drawOffsetY;
};
SavedPlace SavePlace(const CPiece& piece) {
  return {piece.Column,   piece.Row,      piece.SubX,        piece.SubY,
          piece.AlignedX, piece.AlignedY, piece.DrawOffsetX, piece.DrawOffsetY};
}
void RestorePlace(CPiece* piece, const SavedPlace& place) {
  piece->Column = place.column;
  piece->Row = place.row;
  piece->SubX = place.subX;
  piece->SubY = place.subY;
  piece->AlignedX = place.alignedX;
  piece->AlignedY = place.alignedY;
  piece->DrawOffsetX = place.drawOffsetX;
  piece->DrawOffsetY = place.drawOffsetY;
}

// The mask cell (i, j) has no mask cell to its right (or below) and the piece gives such cells
// half a cell of tolerance.
int IsRightEdgeCell(const CPiece& piece, int i, int j) {
  return piece.EdgeRight && (j == kMaskSide - 1 || piece.Mask[i * kMaskSide + j + 1] == 0);
}
int IsBottomEdgeCell(const CPiece& piece, int i, int j) {
  return piece.EdgeBottom && (i == kMaskSide - 1 || piece.Mask[(i + 1) * kMaskSide + j] == 0);
}

// The grid test of the current place for `motion`: each mask cell's two columns and two rows.
int GridTest(CPiece* piece, int motion) {
  const CPlayfield* field = piece->Playfield;
  if (!field) return 0;
  const GameSettings& settings = SettingsOf(field);
  const int half = field->CellSize / 2;
  const int subX = piece->SubX;
  const int subY = piece->SubY;
  int neighbourColumn = NeighbourOf(piece->Column, subX);
  if (settings.ColumnWrap) neighbourColumn = PositiveModulo(neighbourColumn, field->Columns);
  const int neighbourRow = NeighbourOf(piece->Row, subY);

  for (int i = 0; i < kMaskSide; ++i) {
    for (int j = 0; j < kMaskSide; ++j) {
      if (piece->Mask[i * kMaskSide + j] == 0) continue;
      int c1 = piece->Column, r1 = piece->Row, c2 = neighbourColumn, r2 = neighbourRow;
      int rightEdge = IsRightEdgeCell(*piece, i, j);
      int bottomEdge = IsBottomEdgeCell(*piece, i, j);

      if (motion == kMoveDown || motion == kMoveUp) {
        if (rightEdge && subX > 0) {
          if (subX > half)
            rightEdge = 0;
          else
            c1 -= 1;
        }
        if (rightEdge && subX <= -half) c2 -= 1;
        if (motion == kMoveDown && bottomEdge && subY <= half) r1 -= 1;
        if (motion == kMoveUp && bottomEdge && subY <= -half) r2 = neighbourRow - 1;
      } else if (motion == kMoveRight || motion == kMoveLeft) {
        if (motion == kMoveRight && rightEdge && subX <= half) c1 -= 1;
        if (motion == kMoveLeft && rightEdge && subX <= -half) c2 -= 1;
        if (bottomEdge && subY > 0) {
          if (subY > half)
            bottomEdge = 0;
          else
            r1 -= 1;
        }
        if (bottomEdge && subY <= -half) r2 = neighbourRow - 1;
      }

      const int tests[4][2] = {
          {r1 + i, c1 + j}, {r1 + i, c2 + j}, {r2 + i, c1 + j}, {r2 + i, c2 + j}};
      for (const auto& cell : tests) {
        if (!piece->IsCellFree(cell[0], cell[1])) {
          piece->BlockRow = cell[0];
          piece->BlockColumn = cell[1];
          return 0;
        }
      }
    }
  }
  return 1;
}

}  // namespace

int CPiece::Move(int direction, int pixels, int trial) {
  if (!Playfield) return 1;
  const int cell = Playfield->CellSize;
  if (cell < 1) return 1;
  const GameSettings& settings = SettingsOf(Playfield);
  const int columns = Playfield->Columns;
  const int wrap = settings.ColumnWrap;
  if (pixels > cell) pixels = cell;

  auto stepRight = [&] { Column = wrap ? PositiveModulo(Column + 1, columns) : Column + 1; };
  auto stepLeft = [&] { Column = wrap ? PositiveModulo(Column - 1, columns) : Column - 1; };

  switch (direction) {
    case kMoveDown: {
      if (SubY == 0 && AlignedY == 0) AlignedY = 1;
      if (SubY < 0) {
        SubY += cell;
        ++Row;
        AlignedY = 0;
      }
      SubY += pixels;
      if (SubY >= cell) {
        const int rest = SubY - cell;
        int caught = 0;
        if (trial == 0 && Controls) {
          // The gap catch: a side output that could not move the piece before may reach a gap
          // level with the cell just reached; the piece stops there.
          int side = 0;
          if (Controls->right && CanMove(kMoveRight, SideStep) == 0)
            side = kMoveRight;
          else if (Controls->left && CanMove(kMoveLeft, SideStep) == 0)
            side = kMoveLeft;
          if (side) {
            caught = 1;
            SubY = 0;
            if (CanMove(side, SideStep) == 0) SubY = rest;
          }
        }
        if (!caught) SubY %= cell;
        AlignedY = 1;
      }
      if ((SubY >= 1 && AlignedY) || pixels == cell) {
        ++Row;
        AlignedY = 0;
      }
      break;
    }
    case kMoveUp: {
      if (SubY > 0) {
        SubY -= cell;
        --Row;
        AlignedY = 0;
      }
      SubY -= pixels;
      if (SubY <= -cell) {
        SubY %= cell;
        AlignedY = 1;
      }
      if ((SubY <= -1 && AlignedY) || pixels == cell) {
        --Row;
        AlignedY = 0;
      }
      break;
    }
    case kMoveRight: {
      if (SubX == 0 && AlignedX == 0) AlignedX = 1;
      if (SubX < 0) {
        SubX += cell;
        stepRight();
        AlignedX = 0;
      }
      if (Sliding && trial == 0 && SubX + pixels > cell) {
        // Sliding along the stack: stop at the boundary if the piece could drop in there.
        const int saved = SubX;
        SubX = 0;
        if (CanMove(kMoveDown, FallStep) != 0) SlideState = 1;
        SubX = saved;
      }
      SubX += pixels;
      if (trial == 0) Overshoot = pixels;
      if (SubX >= cell) {
        if (SnapsAtTheBoundary(SlideState, trial)) {
          Overshoot += cell - SubX;
          SubX = 0;
        } else {
          SubX %= cell;
        }
        AlignedX = 1;
      }
      if ((SubX >= 1 && AlignedX) || pixels == cell) {
        stepRight();
        AlignedX = 0;
      }
      break;
    }
    case kMoveLeft: {
      if (SubX == 0 && AlignedX == 0) AlignedX = 1;
      if (SubX > 0) {
        SubX -= cell;
        stepLeft();
        AlignedX = 0;
      }
      if (Sliding && trial == 0 && SubX - pixels < -cell) {
        const int saved = SubX;
        SubX = 0;
        if (CanMove(kMoveDown, FallStep) != 0 || FallStep == 0) SlideState = 1;
        SubX = saved;
      }
      SubX -= pixels;
      if (trial == 0) Overshoot = -pixels;
      if (SubX <= -cell) {
        if (SnapsAtTheBoundary(SlideState, trial)) {
          Overshoot -= SubX + cell;
          SubX = 0;
        } else {
          SubX %= cell;
        }
        AlignedX = 1;
      }
      if ((SubX <= -1 && AlignedX) || pixels == cell) {
        stepLeft();
        AlignedX = 0;
      }
      break;
    }
    default:
      break;
  }
  return 1;
}

int CPiece::CanMove(int kind, int amount, int) {
  if (!Playfield) return 0;
  const GameSettings& settings = SettingsOf(Playfield);
  const int seats = SeatsInPlay(Playfield);

  if (kind == kCanMoveGrid) return GridTest(this, amount);

  if (kind == kCanMoveTurn) {
    const int savedTrialX = TrialSubX, savedTrialY = TrialSubY, savedSliding = Sliding;
    const SavedPlace place = SavePlace(*this);
    TrialSubX = SubX;
    TrialSubY = SubY;
    Sliding = 0;
    RotateMask(kRotateNext);
    int result = 1;
    if (!IsShadow && !settings.NoRotationBlock && seats > 0) {
      for (int seat = 0; seat < seats; ++seat) {
        CPiece* other = Pieces[seat];
        if (seat == Seat || !other || other == this) continue;
        if (OverlapsPiece(other, 0) == 0) {
          result = 0;
          break;
        }
      }
    }
    if (result != 0) result = GridTest(this, kMotionTurn);
    RotateMask(kRotatePrevious);
    if (TrialSubX > 0 && SubX < 0) Move(kMoveRight, 0, 1);
    if (TrialSubX < 0 && SubX > 0) Move(kMoveLeft, 0, 1);
    if (TrialSubY > 0 && SubY < 0) Move(kMoveDown, 0, 1);
    RestorePlace(this, place);
    TrialSubX = savedTrialX;
    TrialSubY = savedTrialY;
    Sliding = savedSliding;
    return result;
  }

  if (kind < kMoveDown || kind > kMoveRight) return 0;

  const int horizontal = kind == kMoveLeft || kind == kMoveRight;
  const SavedPlace place = SavePlace(*this);
  const int saved = horizontal ? SubX : SubY;
  (horizontal ? TrialSubX : TrialSubY) = saved;
  Move(kind, amount, 1);

  int result = 1;
  if (kind != kMoveUp) {
    if (!settings.FreeMove && seats > 1) {
      for (int seat = 0; seat < seats; ++seat) {
        CPiece* other = Pieces[seat];
        if (seat == Seat || !other || other == this) continue;
        if (OverlapsPiece(other, 0) == 0) result = 2;
      }
    }
    if (GridTest(this, kind) == 0) result = 0;
  } else {
    if (!settings.FreeMove && seats > 0) {
      for (int seat = 0; seat < seats; ++seat) {
        CPiece* other = Pieces[seat];
        if (seat == Seat || !other || other == this) continue;
        if (OverlapsPiece(other, 0) == 0) {
          result = 0;
          break;
        }
      }
    }
    if (result != 0 && GridTest(this, kind) == 0) result = 0;
  }

  Move(OppositeDirection(kind), amount, 1);
  const int positiveKind = kind == kMoveDown || kind == kMoveRight;
  if ((positiveKind && saved > 0) || (!positiveKind && saved < 0)) Move(kind, 0, 1);
  (horizontal ? SubX : SubY) = horizontal ? TrialSubX : TrialSubY;
  RestorePlace(this, place);
  return result;
}

int CPiece::RotateMask(int op, int) {
  if (op != kRotateNext && op != kRotatePrevious) return 1;
  const int oldSubX = SubX, oldSubY = SubY;
  Rotation = PositiveModulo(Rotation + (op == kRotateNext ? 1 : -1), kShapeRotations);
  CopyRotationMask(Rotation, Mask, 0);

  const int half = Playfield ? Playfield->CellSize / 2 : 0;
  const int odd = Rotation & 1;
  // The square turns about a cell corner: its rotations stand on whole cells and draw unshifted.
  if (Type != kUnshiftedShapeType) {
    if (SettingsOf(Playfield).FreeMove) {
      if (odd) {
        Move(kMoveRight, half, 1);
        Move(kMoveDown, half, 1);
      } else {
        Move(kMoveLeft, half, 1);
        Move(kMoveUp, half, 1);
      }
    }
    DrawOffsetX = DrawOffsetY = odd ? -half : 0;
  }
  if (SubX > 0 && oldSubX < 0) Move(kMoveLeft, 0, 1);
  if (SubX < 0 && oldSubX > 0) Move(kMoveRight, 0, 1);
  if (SubY < 0 && oldSubY > 0) Move(kMoveDown, 0, 1);
  return 1;
}

int CPiece::OverlapsPiece(CPiece* other, int mode) {
  if (!other || !other->Active || std::abs(other->Row - Row) > kMaxRowDistance) return 1;
  if (IsShadow) return 0;
  if (!Playfield) return 1;
  const int cell = Playfield->CellSize;
  const int width = Playfield->Columns * cell;
  const int half = cell / 2;
  const int wholeBox = mode == 8;

  for (int i = 0; i < kMaskSide; ++i) {
    for (int j = 0; j < kMaskSide; ++j) {
      if (!wholeBox && Mask[i * kMaskSide + j] == 0) continue;
      int x1 = PixelAlong(Column + j, SubX, cell);
      int y1 = PixelAlong(Row + i, SubY, cell);
      if (IsRightEdgeCell(*this, i, j)) x1 -= half;
      if (IsBottomEdgeCell(*this, i, j)) y1 -= half;
      if (x1 < 0) x1 += width;
      for (int k = 0; k < kMaskSide; ++k) {
        for (int l = 0; l < kMaskSide; ++l) {
          if (!wholeBox && other->Mask[k * kMaskSide + l] == 0) continue;
          int x2 = PixelAlong(other->Column + l, other->SubX, cell);
          int y2 = PixelAlong(other->Row + k, other->SubY, cell);
          if (IsRightEdgeCell(*other, k, l)) x2 -= half;
          if (IsBottomEdgeCell(*other, k, l)) y2 -= half;
          if (mode == 1 && y2 <= y1) continue;
          if (x2 < 0) x2 += width;
          if (IsApart(x1, y1, x2, y2, cell) == 0) {
            OverlapCells[0] = k;
            OverlapCells[1] = l;
            OverlapCells[2] = i;
            OverlapCells[3] = j;
            PushDirection = x1 < x2 ? kMoveRight : kMoveLeft;
            return 0;
          }
        }
      }
    }
  }
  return 1;
}

int CPiece::IsApart(int x1, int y1, int x2, int y2, int size) const {
  const int closeRows = std::abs(y1 - y2) < size;
  if (std::abs(x1 - x2) < size && closeRows) return 0;
  if (closeRows && SettingsOf(Playfield).ColumnWrap && Playfield) {
    const int width = Playfield->Columns * size;
    if (width > 0) {
      if (x1 + size > width && (x1 + size) % width > x2) return 0;
      if (x2 + size > width && (x2 + size) % width > x1) return 0;
    }
  }
  return 1;
}

int CPiece::OverlapsAnyPiece(int kind, int amount) {
  const int seats = SeatsInPlay(Playfield);
  int result = 1;
  for (int seat = 0; seat < seats; ++seat) {
    CPiece* other = Pieces[seat];
    if (seat == Seat || !other || other == this) continue;
    const int apart = kind == -1 ? OverlapsPiece(other, 0) : ResolveOverlap(other, kind, amount);
    if (apart == 0) {
      Blocker = other;
      result = 0;
    }
  }
  return result;
}

int CPiece::ResolveOverlap(CPiece* other, int kind, int amount) {
  if (kind < kMoveDown || kind > kMoveRight || !Playfield) return 0;
  const int cell = Playfield->CellSize > 0 ? Playfield->CellSize : 1;
  const SavedPlace place = SavePlace(*this);
  const int saved = kind == kMoveLeft || kind == kMoveRight ? SubX : SubY;
  // A down move longer than a cell goes in steps of at most a cell (Move takes at most one).
  auto moveBy = [&](int direction) {
    if (kind != kMoveDown) {
      Move(direction, amount, 1);
      return;
    }
    for (int left = amount; left > 0; left -= cell) Move(direction, left < cell ? left : cell, 1);
  };
  moveBy(kind);
  const int apart = OverlapsPiece(other, 0);
  moveBy(OppositeDirection(kind));
  const int positiveKind = kind == kMoveDown || kind == kMoveRight;
  if ((positiveKind && saved > 0) || (!positiveKind && saved < 0)) Move(kind, 0, 1);
  RestorePlace(this, place);
  return apart;
}

int CPiece::IsCellFree(int row, int column) const {
  if (row < 0) return 1;
  if (!Playfield) return 0;
  const int columns = Playfield->Columns;
  if (SettingsOf(Playfield).ColumnWrap)
    column = PositiveModulo(column, columns);
  else if (column < 0 || column >= columns)
    return 0;
  // The floor, and anything the grid cannot hold, blocks.
  const int index = WellCellIndex(Playfield, row, column);
  if (index < 0) return 0;
  const int32_t value = Playfield->Grid[index];
  if (value > 0 || (StrictCells && value != 0)) return 0;
  return 1;
}

int CPiece::IsOutsideBoard() const {
  if (!Active || !Playfield) return 0;
  const int cell = Playfield->CellSize;
  const int columns = Playfield->Columns;
  if (columns < 1) return 1;
  int lowest = 0, highest = 0, any = 0;
  for (int i = 0; i < kMaskSide; ++i) {
    for (int j = 0; j < kMaskSide; ++j) {
      if (Mask[i * kMaskSide + j] == 0) continue;
      const int column = PositiveModulo(Column + j, columns);
      const int x = PixelAlong(column, SubX, cell);
      if (x < 0 || x + cell > columns * cell) return 1;
      if (!any || column < lowest) lowest = column;
      if (!any || column > highest) highest = column;
      any = 1;
    }
  }
  return highest - lowest > kMaxOutsideSpread ? 1 : 0;
}

int CPiece::DropDistance(int direction) const {
  if (!Playfield) return 0;
  const int cell = Playfield->CellSize;
  CPiece copy(*this);
  if (direction == kMoveDown) {
    copy.SubX = 0;
    int distance = 0;
    for (int i = 0; i < kMaskSide; ++i)
      for (int j = 0; j < kMaskSide; ++j)
        if (copy.Mask[i * kMaskSide + j] > 0) distance = i;
    // The floor ends the fall within the well's height; the bound only guards a broken well.
    for (int steps = 0; steps <= kGridRows + kMaskSide && copy.CanMove(kMoveDown, cell) != 0;
         ++steps) {
      copy.Move(kMoveDown, cell, 0);
      ++distance;
    }
    return distance;
  }
  if (direction == kMoveRight || direction == kMoveLeft) {
    int distance = 0;
    while (distance < kMaxSideDistance && copy.CanMove(direction, cell) != 0) {
      copy.Move(direction, cell, 0);
      ++distance;
    }
    return distance;
  }
  return 1;
}
