// The computer player's steering (CPiece::SteerCpu): once a frame it sets the outputs of the
// seat's record that move and turn the piece towards its target, drops the piece once it is
// aligned, and, when another seat's piece is in the way, reverses, waits, drops or chooses again.
// The simple steering of the secondary pieces and the one-seat matches only heads for the target.
//
// Steering flags: 1 move right, 2 move left, 4 dropping, 8 a fresh target.
#include "ControlBindings.h"
#include "Piece.h"
#include "PieceGrid.h"
#include "PieceSearch.h"
#include "Wrap.h"

namespace {

constexpr int kFlagRight = 1;
constexpr int kFlagLeft = 2;
constexpr int kFlagDropping = 4;
constexpr int kFlagFresh = 8;
constexpr int kSteerChooseDirection = 6;
constexpr int kSteerGoingLeft = 3;
constexpr int kSteerGoingRight = 4;
constexpr int kSlideSteered = 2;  // SlideState while the steering moves the piece into its column
constexpr int kGuideMode = 1;     // SecondaryMode of secondary pieces that only guide

// The piece's column as the target's box column is compared with it: around the well with wrap.
int ColumnForCompare(const CPiece& piece) {
  if (!SettingsOf(piece.Playfield).ColumnWrap) return piece.Column;
  return PositiveModulo(piece.Column, WellColumns(piece.Playfield));
}

int TargetBoxColumn(const CPiece& piece) {
  const int column = SearchIndexColumn(piece.Playfield, piece.TargetColumn);
  if (!SettingsOf(piece.Playfield).ColumnWrap) return column;
  return PositiveModulo(column, WellColumns(piece.Playfield));
}

int IsAligned(const CPiece& piece) {
  return ColumnForCompare(piece) == TargetBoxColumn(piece) &&
         piece.Rotation == piece.TargetRotation;
}

// The secondary pieces of the seat hold its drop back while they are out (unless they only
// guide).
int SecondariesHoldTheDrop(const CPiece& piece) {
  return piece.SecondaryActive && piece.HoldDrop && piece.SecondaryMode != kGuideMode;
}

// The steering's answer to another seat's piece blocking the sideways move in `output`: reverse
// (once without choosing again), wait, or drop here. `reverseFlag` is the flag of the other way.
void AnswerSideBlock(CPiece& piece, int32_t* output, int ownFlag, int reverseFlag) {
  CControlBindings& controls = *piece.Controls;
  const int half = piece.Playfield->CellSize / 2;
  CPiece* blocker = piece.Blocker;
  const int blockerEnabled = blocker && blocker->Controls && blocker->Controls->enabled;
  const int blockerHuman = blocker && blocker->Controls && !blocker->Controls->computerControlled;
  const int blockerStill = blocker && !(blocker->SteerFlags & (kFlagRight | kFlagLeft));
  if (blockerEnabled && (blockerHuman || blockerStill)) {
    piece.SteerFlags &= ~ownFlag;
    piece.SteerFlags |= reverseFlag;
    if (piece.ReverseOnce == 1)
      piece.ReverseOnce = 0;
    else
      piece.ChooseCpuTarget(-1, -1);
    *output = 0;
    return;
  }
  const int blockerDropping = blocker && (blocker->SteerFlags & kFlagDropping);
  if (blockerDropping || piece.OverlapsAnyPiece(kMoveDown, half) == 0) {
    // The piece recorded last: the blocker, or the one found below.
    CPiece* last = piece.Blocker;
    if (last && last->Controls && last->Controls->enabled) {
      piece.SteerFlags &= ~kFlagDropping;  // wait for it
      *output = 0;
      return;
    }
  }
  controls.down = 1;  // drop here
  piece.SteerFlags |= kFlagDropping;
  *output = 0;
}

void SteerSimply(CPiece& piece) {
  CControlBindings& controls = *piece.Controls;
  int distance = 0;
  const int way =
      WayToColumn(piece.Playfield, ColumnForCompare(piece), TargetBoxColumn(piece), &distance);
  if (way == kMoveRight) {
    controls.right = 1;
    if (distance <= 1) piece.SlideState = kSlideSteered;
  } else if (way == kMoveLeft) {
    controls.left = 1;
    if (distance <= 1) piece.SlideState = kSlideSteered;
  }
  if (piece.Rotation != piece.TargetRotation) controls.up = 1;
  if (IsAligned(piece)) {
    if (piece.IsShadow || !piece.SecondaryActive || !piece.HoldDrop ||
        piece.SecondaryMode == kGuideMode)
      controls.down = 1;
    controls.left = controls.right = 0;
  }
}

}  // namespace

int CPiece::SteerCpu(int simple) {
  if (!Playfield || !Controls) return 1;
  if (simple == 1 || SettingsOf(Playfield).NoRotationBlock) {
    SteerSimply(*this);
    return 1;
  }
  CControlBindings& controls = *Controls;
  const int cell = Playfield->CellSize;

  if (!TargetChosen) ChooseCpuTarget(-1, -1);

  if (SteerState == kSteerChooseDirection) {
    const int way =
        WayToColumn(Playfield, ColumnForCompare(*this), TargetBoxColumn(*this), nullptr);
    if (way == kMoveRight) SteerState = kSteerGoingRight;
    if (way == kMoveLeft) SteerState = kSteerGoingLeft;
  }
  if (SteerState == kSteerGoingRight) SteerFlags |= kFlagRight;
  if (SteerState == kSteerGoingLeft) SteerFlags |= kFlagLeft;

  if (SteerFlags & kFlagRight)
    controls.right = 1;
  else if (SteerFlags & kFlagLeft)
    controls.left = 1;
  if (Rotation != TargetRotation) controls.up = 1;

  if (Rotation == TargetRotation && (SteerFlags & kFlagFresh)) {
    SteerFlags &= ~(kFlagRight | kFlagLeft | kFlagFresh);
    SteerState = kSteerChooseDirection;
  }

  if (IsAligned(*this)) {
    SteerFlags &= ~(kFlagRight | kFlagLeft);
    controls.left = controls.right = 0;
    if (!SecondariesHoldTheDrop(*this) && (Row > SpawnRow + DropDelayRows || IsShadow)) {
      controls.down = 1;
      SteerFlags |= kFlagDropping;
    }
    if (OverlapsAnyPiece(kMoveDown, cell / 2) == 0) {
      controls.down = 0;
      ChooseCpuTarget(-1, -1);
      SteerFlags &= ~kFlagDropping;
    }
  }

  if (controls.left) {
    if (OverlapsAnyPiece(kMoveLeft, cell) == 0)
      AnswerSideBlock(*this, &controls.left, kFlagLeft, kFlagRight);
    else
      SteerFlags &= ~kFlagDropping;
  }
  if (controls.right) {
    if (OverlapsAnyPiece(kMoveRight, cell) == 0)
      AnswerSideBlock(*this, &controls.right, kFlagRight, kFlagLeft);
    else
      SteerFlags &= ~kFlagDropping;
  }

  if (controls.up && ColumnForCompare(*this) == TargetBoxColumn(*this) &&
      Rotation != TargetRotation && CanMove(kCanMoveTurn, 0) == 0) {
    controls.up = 0;
    ChooseCpuTarget(-1, -1);
  }
  return 1;
}
