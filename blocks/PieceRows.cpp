// Locking a falling piece into the well, the full rows and their removal with the cascade of loose
// cells, and the statistics and score of each lock (CPiece::Lock, IsRowFull, RemoveRow,
// CountFullRows, RemoveFullRows, IsColumnSolid, RecordClearStats).
//
// Rows above the well (a piece spawns two or three rows above it) hold nothing: every test here
// reads them as empty, and nothing is written there.
#include <algorithm>
#include <climits>
#include <cmath>

#include "ControlBindings.h"
#include "DebugSwitch.h"
#include "GameFlow.h"
#include "GameSettings.h"
#include "Input.h"
#include "Piece.h"
#include "PieceGrid.h"
#include "PieceTuning.h"
#include "Playfield.h"
#include "Random.h"
#include "ScoreRecords.h"
#include "SpriteInstance.h"
#include "Timing.h"
#include "Wrap.h"

namespace {

constexpr int kPlacedCellState = 6;  // a cell record showing its tile's own animation
constexpr int kMaskSide = 4;
constexpr int kScreenWithLockBonus = 28;

float FrameRate() { return std::isfinite(g_frameRate) && g_frameRate > 0.0f ? g_frameRate : 60.0f; }

// The integer part of a value, held inside the int range (a broken value counts as 0).
int TruncToInt(double value) {
  if (!std::isfinite(value)) return 0;
  value = std::trunc(value);
  if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(value);
}

// The grid value at (row, column), 0 for any cell outside the well.
int GridValue(const CPlayfield* playfield, int row, int column) {
  const int index = WellCellIndex(playfield, row, column);
  return index < 0 ? 0 : playfield->Grid[index];
}

void RaiseSound(CPlayfield* playfield, int word) {
  if (playfield && playfield->Settings) playfield->Settings->SoundRequest[word] = kRequestStart;
}

// The column of mask column j for a piece at `column`: taken modulo the well's columns, or -1 for
// a column left of the well (the board writes skip those).
int MaskColumn(const CPlayfield* playfield, int column, int j) {
  const int raw = column + j;
  if (raw < 0) return -1;
  return PositiveModulo(raw, WellColumns(playfield));
}

// The landing-preview marks go back to their tiles' own animation.
void RestoreLandingMarks(CPiece& piece) {
  for (LandingMark& mark : piece.LandingMarks) {
    if (mark.row < 0) continue;
    const int index = WellCellIndex(piece.Playfield, mark.row, mark.column);
    if (index >= 0) g_cellSprites[index].cellState = kPlacedCellState;
  }
}

void ClearCellFallOffsets(CPlayfield* playfield, int lastRow) {
  const int rows = std::min(lastRow, kCellEffectSide - 1);
  for (int row = 0; row <= rows; ++row)
    for (int column = 0; column < kCellEffectSide; ++column)
      playfield->CellFallOffset[row * kCellEffectSide + column] = 0.0f;
}

enum LockPostponement { kLockNow, kLockPostponed, kPieceRemoved };

// Under the free-move rule a landed piece may still slide along the stack before it locks.
LockPostponement PostponeLock(CPiece& piece) {
  const int cell = piece.Playfield->CellSize;
  const int right = piece.Controls && piece.Controls->right;
  const int left = piece.Controls && piece.Controls->left;
  piece.SubY = 0;
  const int step = cell > 0 ? piece.SideStep % cell : piece.SideStep;
  int goOn = 0;
  if (right && piece.CanMove(kMoveRight, step) != 0)
    goOn = 1;
  else if (left && piece.CanMove(kMoveLeft, step) != 0)
    goOn = 1;
  if (piece.LockDelay > kLockDelayLimit) goOn = 0;
  if (!goOn) {
    const int savedSubX = piece.SubX;
    piece.SubX = 0;
    const int canFall = piece.CanMove(kMoveDown, std::max(piece.FallStep, 1)) != 0;
    piece.SubX = savedSubX;
    if (!canFall) return kLockNow;
  }

  // Overlapping the stack: back into a column that is free, or out of play.
  if (piece.CanMove(kCanMoveGrid, kMoveDown) == 0) {
    if (piece.SubX == 0) return kPieceRemoved;
    const int savedSubX = piece.SubX;
    piece.SubX = 0;
    if (piece.CanMove(kCanMoveGrid, kMoveDown) != 0) return kLockNow;
    piece.SubX = savedSubX;
    piece.Move(savedSubX > 0 ? kMoveLeft : kMoveRight, 0, 1);
    piece.SubX = 0;
    if (piece.CanMove(kCanMoveGrid, kMoveDown) != 0) return kLockNow;
    return kPieceRemoved;
  }

  if ((right && !piece.OverlapsAnyPiece(kMoveRight, step)) ||
      (left && !piece.OverlapsAnyPiece(kMoveLeft, step)))
    return kLockNow;

  ++piece.SlideCount;
  piece.SubY = 0;
  piece.Sliding = 1;
  piece.FallStep = 0;
  piece.LockDelay += kLockDelayStep / FrameRate();
  if (piece.LandingSoundArmed) {
    RaiseSound(piece.Playfield, kSoundLanding);
    piece.LandingSoundArmed = 0;
  }
  return kLockPostponed;
}

// Loose cells fall after rows were removed: from `fromRow` up to the top, a cell with nothing
// positive above or below it drops onto what lies under it. A row it completes scores at once and
// stays in the well.
void RunCascade(CPiece& piece, int fromRow) {
  CPlayfield* playfield = piece.Playfield;
  const int rows = WellRows(playfield);
  const int columns = WellColumns(playfield);
  for (int row = std::min(fromRow, rows - 1); row >= 1; --row) {
    if (row >= rows - 1) continue;
    for (int column = 0; column < columns; ++column) {
      const int index = row * kGridColumns + column;
      const int value = playfield->Grid[index];
      if (value == 0) continue;
      if (playfield->Grid[index - kGridColumns] > 0 || playfield->Grid[index + kGridColumns] > 0)
        continue;
      int landing = row;
      while (landing + 1 < rows && playfield->Grid[(landing + 1) * kGridColumns + column] == 0)
        ++landing;
      if (landing == row) continue;
      const int target = landing * kGridColumns + column;
      playfield->Grid[target] = value;
      CopySpriteInstance(&g_cellSprites[index], &g_cellSprites[target]);
      playfield->Grid[index] = 0;
      if (float* fall = playfield->CellFallOffsetAt(landing, column))
        *fall = static_cast<float>((landing - row) * playfield->CellSize);
      if (piece.IsRowFull(landing) && piece.Controls) {
        piece.Controls->stats.rowsCleared += 1;
        piece.Controls->stats.score += kCascadeRowBonus;
      }
    }
  }
}

}  // namespace

int CPiece::Lock(int count) {
  if (!Playfield) return 1;
  const GameSettings& settings = SettingsOf(Playfield);
  const int cell = Playfield->CellSize;

  if (settings.FreeMove && count == 1) {
    const LockPostponement postponement = PostponeLock(*this);
    if (postponement == kLockPostponed) return 1;
    if (postponement == kPieceRemoved) {
      RestoreLandingMarks(*this);
      Active = 0;
      return 1;
    }
  }

  SubX = 0;
  const int test = FallStep > cell / 2 ? FallStep : cell / 2;
  if (CanMove(kMoveDown, test) != 0) return 1;

  RestoreLandingMarks(*this);
  RaiseSound(Playfield, kSoundLock);
  ClearCellFallOffsets(Playfield, kCellEffectSide - 1);
  for (int i = 0; i < kMaskSide; ++i) {
    for (int j = 0; j < kMaskSide; ++j) {
      const int value = Mask[i * kMaskSide + j];
      if (value == 0) continue;
      const int index = WellCellIndex(Playfield, Row + i, MaskColumn(Playfield, Column, j));
      if (index < 0) continue;
      SpriteInstance* record = &g_cellSprites[index];
      InitSpriteInstance(TileSpriteOf(Playfield, value), record);
      record->cellState = kPlacedCellState;
      record->frameCounter = 0;
      SetSpriteInstanceFrame(record, 0);
    }
  }
  Active = 0;
  WriteToBoard(0);

  const int rows = CountFullRows(0);
  if (rows > 0) LastRows = rows;
  const int autoplay = AutoplayWord && *AutoplayWord;
  if (!autoplay && count == 1 && Controls) RecordClearStats(rows);
  CountFullRows(count);

  if (rows == 0 && settings.LockExplosions && Row >= 0) {
    const int density = Controls ? std::clamp(TruncToInt(Controls->stats.fallRate), 0, INT_MAX) : 0;
    for (int i = 0; i < kMaskSide; ++i) {
      for (int j = 0; j < kMaskSide; ++j) {
        if (Mask[i * kMaskSide + j] == 0) continue;
        const int column = MaskColumn(Playfield, Column, j);
        const int index = WellCellIndex(Playfield, Row + i, column);
        CParticleEffect* effect = Playfield->CellEffect(Row + i, column);
        if (index < 0 || !effect) continue;
        effect->Explode(g_cellSprites[index].templateSprite, kLockBurstKind, density,
                        kCellBurstGrid, 0, 0, 0, 0);
      }
    }
  }

  if (count == 0) return 1;
  if (Playfield->ScreenMode == kScreenWithLockBonus && Controls)
    Controls->stats.scoreSum += kScreen28LockBonus;
  if (settings.SecondaryPieces) {
    SecondaryMode = 0;
    ClearSecondaries();
    SecondaryCount = 0;
  }
  LookAhead();
  const int stepDisplay = g_debugKeys && g_keyState[kStepDisplayKey];
  for (int i = 0; i < kSeatCount; ++i) {
    CPiece* other = Pieces[i];
    if (!other || other == this || i == Seat || !other->Active) continue;
    if (settings.SecondaryPieces) {
      other->SecondaryMode = 0;
      other->ClearSecondaries();
    }
    other->LookAhead();
    if (stepDisplay)
      other->SearchPlacement(1, 3);
    else
      other->SearchPlacement(0, -1);
  }

  const int wellRows = WellRows(Playfield);
  const int wellColumns = WellColumns(Playfield);
  StackTop = wellRows - 1;
  for (int row = 0; row < wellRows && StackTop == wellRows - 1; ++row)
    for (int column = 0; column < wellColumns; ++column)
      if (Playfield->Grid[row * kGridColumns + column] > 0) {
        StackTop = row;
        break;
      }
  DeepestTop = wellColumns > 0 ? 0 : wellRows - 1;
  for (int column = 0; column < wellColumns; ++column) {
    int top = wellRows - 1;
    for (int row = 0; row < wellRows; ++row)
      if (Playfield->Grid[row * kGridColumns + column] > 0) {
        top = row;
        break;
      }
    DeepestTop = std::max(DeepestTop, top);
  }
  return 1;
}

int CPiece::IsRowFull(int row) const {
  const int columns = WellColumns(Playfield);
  if (row < 0 || row >= WellRows(Playfield) || columns < 1) return 0;
  for (int column = 0; column < columns; ++column)
    if (Playfield->Grid[row * kGridColumns + column] <= 0) return 0;
  return 1;
}

int CPiece::RemoveRow(int row) {
  if (!Playfield || row < 0 || row >= WellRows(Playfield)) return 1;
  const GameSettings& settings = SettingsOf(Playfield);
  RaiseSound(Playfield, kSoundRowRemoved);
  ++g_rowsRemoved;

  const int columns = WellColumns(Playfield);
  for (int column = 0; column < columns; ++column) {
    const int index = row * kGridColumns + column;
    if (Playfield->Grid[index] == 0) continue;
    if (settings.RowExplosions)
      if (CParticleEffect* effect = Playfield->CellEffect(row, column))
        effect->Explode(g_cellSprites[index].templateSprite, kRowBurstKind, 0, kCellBurstGrid, 0, 0,
                        0, 0);
    Playfield->Grid[index] = 0;
  }
  // Everything positive above moves down a row with its cell record; other values stay put.
  for (int above = row - 1; above >= 0; --above) {
    for (int column = 0; column < columns; ++column) {
      const int from = above * kGridColumns + column;
      if (Playfield->Grid[from] <= 0) continue;
      const int to = from + kGridColumns;
      Playfield->Grid[to] = Playfield->Grid[from];
      CopySpriteInstance(&g_cellSprites[from], &g_cellSprites[to]);
      Playfield->Grid[from] = 0;
    }
  }
  if (row < kCellEffectSide)
    Playfield->RowFallOffset[row] = static_cast<float>(Playfield->CellSize);
  // The cells that moved glide with their rows, so none keeps a fall of its own.
  ClearCellFallOffsets(Playfield, row);
  return 1;
}

int CPiece::CountFullRows(int remove) {
  if (!Playfield) return 0;
  int full = 0;
  int lastRemoved = -1;
  for (int i = 0; i < kMaskSide; ++i) {
    int holdsCell = 0;
    for (int j = 0; j < kMaskSide; ++j) holdsCell |= Mask[i * kMaskSide + j] != 0;
    if (!holdsCell || !IsRowFull(Row + i)) continue;
    ++full;
    if (remove == 1) {
      RemoveRow(Row + i);
      lastRemoved = Row + i;
    }
  }
  if (lastRemoved >= 0 && SettingsOf(Playfield).Cascade) RunCascade(*this, lastRemoved);
  return full;
}

int CPiece::RemoveFullRows() {
  if (!Playfield) return 0;
  const int rows = WellRows(Playfield);
  const int columns = WellColumns(Playfield);
  int removed = 0;
  for (int row = 0; row < rows; ++row)
    for (int k = 0; k < columns && IsRowFull(row); ++k) {
      RemoveRow(row);
      ++removed;
    }
  return removed;
}

int CPiece::IsColumnSolid(int row, int column) const {
  const int rows = WellRows(Playfield);
  const int columns = WellColumns(Playfield);
  if (columns < 1 || row < 0) return 0;
  if (column < 0 || column >= columns) {
    if (!SettingsOf(Playfield).ColumnWrap) return 0;
    column = PositiveModulo(column, columns);
  }
  for (int r = row; r < rows; ++r)
    if (Playfield->Grid[r * kGridColumns + column] == 0) return 0;
  return 1;
}

int CPiece::RecordClearStats(int rows) {
  if (!Playfield || !Controls) return 1;
  StatsRecord& stats = Controls->stats;
  GameSettings* settings = Playfield->Settings;
  const int n = std::max(rows, 0);
  const int typed = Type >= 0 && Type < kPieceTypes;

  // The time since the previous lock, capped for a slow lock and floored so nothing divides by 0.
  // A seat's first lock (its record starts the game cleared) counts from the game's start, not
  // from counter 0, which would give it the capped time.
  stats.placementValue = 0;
  stats.scoreSum = 0.0f;
  stats.lockStamp = ReadTimeStampValue();
  const int64_t previous = stats.previousLockStamp != 0 ? stats.previousLockStamp : g_clockStartStamp;
  stats.lockTicks = stats.lockStamp - previous;
  const double frequency = g_counterFrequency > 0 ? static_cast<double>(g_counterFrequency) : 1.0e6;
  double t = static_cast<double>(stats.lockTicks) / frequency;
  if (t >= kLockTimeFirstLimit) t = kLongLockSeconds;
  if (t >= kLockTimeSecondLimit) t = kCappedLockSeconds;
  if (!(t >= kMinLockSeconds)) t = kMinLockSeconds;
  stats.lockSeconds = static_cast<float>(t);
  if (typed) stats.secondsByType[Type] += static_cast<float>(t);
  stats.secondsPlayed = TruncToInt(stats.secondsPlayed + t);

  double pace = kPaceConstant / t;
  if (pace >= kPaceLimit) pace = kPaceCap;
  stats.pacePart += static_cast<float>(pace);

  Scored = 1;
  if (n >= 1 && n <= 4) stats.clears[n - 1] += 1;
  stats.rowsCleared += n;
  if (typed) {
    *TypeLocks(&stats, Type) += 1;
    *TypeLockTicks(&stats, Type) += stats.lockTicks;
    *TypeLockRows(&stats, Type) += n;
    stats.piecesByType[Type] += 1;
    stats.rowsByType[Type] += n;
  }
  stats.piecesLocked += 1;

  // Contacts of the piece's cells (its own cells count: it is in the grid now).
  const int wellRows = WellRows(Playfield);
  const int wellColumns = WellColumns(Playfield);
  int below = 0, left = 0, right = 0;
  for (int i = 0; i < kMaskSide; ++i) {
    for (int j = 0; j < kMaskSide; ++j) {
      if (Mask[i * kMaskSide + j] == 0) continue;
      const int row = Row + i;
      const int column = PositiveModulo(Column + j, wellColumns);
      if (row == wellRows - 1 || GridValue(Playfield, row + 1, column) != 0) ++below;
      if (column == 0 || GridValue(Playfield, row, PositiveModulo(column - 1, wellColumns)) != 0)
        ++left;
      if (column == wellColumns - 1 ||
          GridValue(Playfield, row, PositiveModulo(column + 1, wellColumns)) != 0)
        ++right;
    }
  }

  int value = below == 4 ? 92 + GameRandom() % 30 : below == 3 ? 30 : 20;
  if (n == 4)
    value += 512;
  else if (n == 2 || n == 3)
    value += 100 * n + 10;
  else
    value += 103 * n;
  value += right == 4 ? 36 : right;
  value += left == 4 ? 28 : left;
  // The piece is judged where it was placed: Lock has already taken it out of play, and the
  // board test counts an inactive piece as inside.
  const int32_t wasActive = Active;
  Active = 1;
  if (IsOutsideBoard()) value += 42;
  Active = wasActive;
  stats.placementValue = value;

  if (value < kPoorPlacement) {
    stats.poorPlacements += 1;
    if (settings) settings->SoundRequest[kSoundPoorPlacement] = kRequestStart;
    if (typed) {
      stats.poorByType[Type] += 1;
      stats.poorByTypeAgain[Type] += 1;
    }
  }

  const double placement = value;
  const double rowsPart = placement + placement * n * kRowsFactor;
  stats.rowsPart += static_cast<float>(rowsPart);

  const double fallen = static_cast<double>(Row - SpawnRow) * Playfield->CellSize;
  double fallRate = fallen / (t * kFallRateDivisor);
  if (fallRate > kFallRateLimit) fallRate = kFallRateLimit;
  if (!(fallRate >= 0.0)) fallRate = 0.0;
  stats.fallRate = static_cast<float>(fallRate);
  const double height = fallRate * kHeightFactor - kHeightFactor;
  stats.heightPart += static_cast<float>(rowsPart * height);

  stats.scoreSum = stats.heightPart + stats.pacePart + stats.rowsPart;
  if (typed)
    stats.scoreByType[Type] =
        TruncToInt(stats.scoreByType[Type] + rowsPart + rowsPart * height + pace);
  stats.score = TruncToInt(stats.scoreSum);

  g_matchRows += n;

  if (settings) {
    const float step =
        kSpeedStepConstant / static_cast<float>(std::max(settings->SpeedStepRows, 1));
    if (Playfield->RowSpeedMode == 1)
      settings->FallSpeed += static_cast<float>(n) * step;
    else if (settings->FallSpeed / step <= static_cast<float>(g_matchRows))
      settings->FallSpeed += step;
    // An unset cap (0) would stop every piece; only a cap that was set holds the speed down.
    if (settings->MaxFallSpeed > 0 &&
        static_cast<float>(settings->MaxFallSpeed) <= settings->FallSpeed)
      settings->FallSpeed = static_cast<float>(settings->MaxFallSpeed);
  }

  stats.previousLockStamp = ReadTimeStampValue();
  stats.scoreSum = 0.0f;
  return 1;
}
