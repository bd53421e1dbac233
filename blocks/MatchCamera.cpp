// CBlockMatch::UpdateCamera: on the tall wells the view shows 28 rows and follows the play. It
// rises when the followed piece is above the view, sinks with a falling piece towards the stack,
// and chooses the row where new pieces appear. Every scroll of the well goes to the scenery behind
// it too, with the same direction and amount.
#include <algorithm>

#include "FrameStep.h"
#include "Match.h"
#include "Playfield.h"
#include "SpriteSteppers.h"

namespace {

constexpr int kViewRows = 28;   // rows the view shows
constexpr int kScrollDown = 1;  // the view moves down the well
constexpr int kScrollUp = 2;
constexpr int kFollowAlwaysTop = 31;  // DeepestTop above this: mode 1, else mode 3
constexpr int kFixedModeTop = 30;     // mode 2 follows always while DeepestTop is above this
constexpr int kLandingRowLimit = 30;  // mode 3 follows a piece that lands below this row
constexpr int kRiseNearRows = 3;  // within this many rows above the view it rises with the piece
constexpr int kSpawnAboveViewRows = 4;
constexpr int kSettleRows = 4;  // the view settles with the piece this many rows below its top

// Scrolls the view and the backdrop by `pixels` in `direction`, in steps of less than a cell (the
// well's scroll moves at most one row a call).
void ScrollView(CPlayfield& field, int direction, int pixels) {
  const int step = std::max(field.CellSize - 1, 1);
  while (pixels > 0) {
    const int n = std::min(pixels, step);
    field.ScrollBy(direction, n);
    ScrollBackdrop(direction, n);
    pixels -= n;
  }
}

// The row new pieces appear in, from seat 0's stack top t.
int CameraSpawnRow(int rows, int t, int cameraMode) {
  if (t >= rows - 8) return cameraMode == 2 ? 0 : (rows == 48 ? 16 : 7);
  if (cameraMode == 2 || rows == 38) return 0;
  return std::max(0, t - rows + 18);
}

// The view never goes below row Rows - 28 or above row 0: a remainder past either end is cut back
// and handed to the backdrop.
void ClampView(CPlayfield& field) {
  const int cell = std::max(field.CellSize, 1);
  const int lowest = std::max(field.Rows - kViewRows, 0);
  const long long offset = static_cast<long long>(field.ScrollRow) * cell + field.ScrollSubY;
  const long long limit = static_cast<long long>(lowest) * cell;
  if (offset > limit) {
    ScrollBackdrop(kScrollUp, static_cast<int>(offset - limit));
    field.SetScroll(lowest, 0, 0, 0);
  } else if (offset < 0) {
    ScrollBackdrop(kScrollDown, static_cast<int>(-offset));
    field.SetScroll(0, 0, 0, 0);
  }
}

}  // namespace

void CBlockMatch::UpdateCamera(int followLowest) {
  if (!Playfield || !Playfield->Settings || !Pieces[0] || !Players[0]) return;
  CPlayfield& field = *Playfield;
  const GameSettings& options = *field.Settings;
  CameraLatches& latches = g_cameraLatches[std::clamp(CameraLatchSet, 0, kCameraLatchSets - 1)];
  const int rows = field.Rows;
  const int seats = std::clamp(options.Seats, 0, kMatchSeats);
  const CPiece& p0 = *Pieces[0];

  // The followed seat: seat 0's record's, or the lowest active enabled piece (human seats only
  // while there are any); ties keep the earlier seat.
  int f = std::clamp(Players[0]->seatIndex, 0, kMatchSeats - 1);
  if (followLowest) {
    for (int c = 0; c < seats; ++c) {
      const CPiece& piece = *Pieces[c];
      const CControlBindings* record = piece.Controls;
      if (c == f || !piece.Active || !record || !record->enabled) continue;
      if (options.HumanSeats != 0 && record->computerControlled) continue;
      if (piece.Row > Pieces[f]->Row) f = c;
    }
  }
  const CPiece& followed = *Pieces[f];
  const int r = followed.Row;

  if (CameraMode != 2) CameraMode = p0.DeepestTop > kFollowAlwaysTop ? 1 : 3;

  const int spawnRow = CameraSpawnRow(rows, p0.StackTop, CameraMode);
  for (int s = 0; s < seats; ++s) Pieces[s]->SpawnRow = spawnRow;

  if (followed.Rotating == 0) latches.follow = 0;

  int v = field.ScrollRow;
  if (r < v && v > 0 && v > followed.SpawnRow + kSpawnAboveViewRows) {
    if (r > v - kRiseNearRows)
      ScrollView(field, kScrollUp, followed.FallStep);
    else
      ScrollView(field, kScrollUp, StepAccumulate(field.CellSize / 2, &CameraAccumulator));
  } else {
    const int fixedFollows = CameraMode == 2 && p0.DeepestTop > kFixedModeTop;
    if (CameraMode == 1 || fixedFollows) latches.follow = 1;
    if (CameraMode == 3 || (CameraMode == 2 && !fixedFollows))
      if (followed.DropDistance(kMoveDown) + r > kLandingRowLimit) latches.follow = 1;
  }

  if (latches.follow) {
    v = field.ScrollRow;
    if (v >= rows - kViewRows || r <= v + 1) {
      latches.catchUp = 0;
    } else {
      if (r > v + 2) latches.catchUp = 1;
      if (r > v + 2 || latches.catchUp) {
        ScrollView(field, kScrollDown, followed.FallStep);
        if (CameraMode == 2 || CameraMode == 3) {
          v = field.ScrollRow;
          if (followed.Row > v + kSettleRows && latches.settle != 2) {
            ScrollView(field, kScrollDown, StepAccumulate(field.CellSize, &CameraAccumulator));
            latches.settle = 1;
          }
          v = field.ScrollRow;
          if ((followed.Row == v + kSettleRows && latches.settle == 1) || latches.settle == 2) {
            latches.settle = 2;
            ScrollView(field, kScrollDown, followed.FallStep);
            if (followed.Row < field.ScrollRow + kSettleRows) latches.settle = 0;
          }
        }
      }
    }
  }
  ClampView(field);
}
