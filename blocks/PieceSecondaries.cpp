// The secondary pieces: the type choice of a deal, the placement of each secondary piece, its
// fall, and the landing that locks or removes the pieces of a deal (Piece.h, PieceSecondaries.h).
//
// A secondary piece is a CPiece owned by the match with IsShadow set, so its fall never locks it by
// itself; its Seat holds its slot. The main piece is the seat's piece that owns it: its
// ColumnFlags say which columns a secondary piece may still take, one flag per column index of the
// search.
#include "PieceSecondaries.h"

#include <algorithm>
#include <iterator>

#include "ControlBindings.h"
#include "Piece.h"
#include "PieceGrid.h"
#include "PieceSearch.h"
#include "Playfield.h"
#include "Random.h"
#include "Wrap.h"

int32_t g_secondaryColumn = 0;
int32_t g_secondaryThreshold = kSecondaryThreshold;

namespace {

constexpr int kMaskSide = 4;
constexpr int kFirstSmallType = 7;
constexpr int kFullContacts = 4;
// The rows a secondary piece must complete to be kept when it lands without four resting cells.
constexpr int kKeepRows = 2;
// A candidate whose best placement leaves its top this many rows above the floor or lower, and
// makes two rows or more, is a low double clear.
constexpr int kLowClearRows = 4;
constexpr int kLowStackRows = 7;       // the stack is low when StackTop is Rows - 7 or more
constexpr int kLowStackMargin = 10;    // a stack lower than h + 10 rows counts as low too
constexpr int kOthersDropCells = 20;   // another seat's piece this far above its landing is no bar
constexpr int kLandingLift = 5;        // a piece placed above its landing starts 5 rows above it
constexpr int kNarrowReach = 2;        // a narrow placement keeps within 2 columns of the main piece
constexpr int kShallowClearance = 2;   // the top row a candidate of equal rows must reach...
constexpr int kDeepClearance = 8;      // ... in the 38- and 48-row wells
constexpr int kDeepWellRowsA = 38;
constexpr int kDeepWellRowsB = 48;
// The paired variant's first type is drawn from 8 and its second from 9; the extra values give
// the long bar, so it comes up twice, or three times, as often.
constexpr int kPairedFirstSpread = 8;
constexpr int kPairedSecondSpread = 9;

int ClampedCount(int count) { return std::clamp(count, 0, kSecondarySlots); }

// The column indexes that the search tables, the column flags and the well all have.
int SearchLimit(const CPlayfield* playfield) {
  return std::min(SearchColumnCount(playfield), kColumnFlagCount);
}

// The column flags of the well's columns, all set.
void SetColumnFlags(CPiece& main) {
  const int columns = std::min(WellColumns(main.Playfield), kColumnFlagCount);
  for (int column = 0; column < columns; ++column) main.ColumnFlags[column] = 1;
}

// The column index a piece standing in box column `column` was placed under: the way back from
// SearchIndexColumn (box column -1 is the last index of a well without wrap), -1 for none.
int IndexOfBoxColumn(int column, const CPlayfield* playfield) {
  const int columns = WellColumns(playfield);
  if (SettingsOf(playfield).ColumnWrap) return PositiveModulo(column, columns);
  if (column == -1) {
    const int last = SearchColumnCount(playfield) - 1;
    return last >= 0 && SearchIndexColumn(playfield, last) == -1 ? last : -1;
  }
  return column;
}

// The slot of `piece` among the main piece's secondary pieces; its Seat when it is none of them,
// and -1 when that is no slot either.
int SlotOf(const CPiece& main, const CPiece* piece) {
  for (int slot = 0; slot < kSecondarySlots; ++slot)
    if (main.Secondaries[slot] == piece) return slot;
  return piece->Seat >= 0 && piece->Seat < kSecondarySlots ? piece->Seat : -1;
}

// The computer player's block, from SteerState to TargetMaskBottom: what a search leaves behind.
void CopySearchBlock(const CPiece& from, CPiece* to) {
  to->SteerState = from.SteerState;
  to->SteerFlags = from.SteerFlags;
  to->TargetChosen = from.TargetChosen;
  to->TargetColumn = from.TargetColumn;
  to->TargetRotation = from.TargetRotation;
  std::copy(std::begin(from.BestScore), std::end(from.BestScore), to->BestScore);
  std::copy(std::begin(from.BestRotation), std::end(from.BestRotation), to->BestRotation);
  std::copy(std::begin(from.BestTopRow), std::end(from.BestTopRow), to->BestTopRow);
  std::copy(std::begin(from.BestFloorContacts), std::end(from.BestFloorContacts),
            to->BestFloorContacts);
  for (int rotation = 0; rotation < 4; ++rotation)
    std::copy(std::begin(from.CandidateScore[rotation]), std::end(from.CandidateScore[rotation]),
              to->CandidateScore[rotation]);
  std::copy(std::begin(from.BestRows), std::end(from.BestRows), to->BestRows);
  to->SearchColumn = from.SearchColumn;
  to->SearchRotation = from.SearchRotation;
  to->CpuDropBonus = from.CpuDropBonus;
  to->DropDelayRows = from.DropDelayRows;
  std::copy(std::begin(from.TargetMaskBottom), std::end(from.TargetMaskBottom),
            to->TargetMaskBottom);
}

// The main piece's position block: the four position words and the six kept with them.
void CopyPositionBlock(const CPiece& from, CPiece* to) {
  to->Column = from.Column;
  to->Row = from.Row;
  to->SubX = from.SubX;
  to->SubY = from.SubY;
  std::copy(std::begin(from.PositionWords), std::end(from.PositionWords), to->PositionWords);
}

// The full rows the piece would complete where it stands. The cells it covers get their old
// values back afterwards, so a piece that overlaps the stack does not wipe the stack's cells.
int RowsIfWritten(CPiece& piece) {
  CPlayfield* playfield = piece.Playfield;
  const int columns = WellColumns(playfield);
  if (columns < 1) return 0;
  int index[kPieceMaskCells];
  int32_t saved[kPieceMaskCells];
  int covered = 0;
  for (int i = 0; i < kMaskSide; ++i)
    for (int j = 0; j < kMaskSide; ++j) {
      if (piece.Mask[i * kMaskSide + j] == 0 || piece.Column + j < 0) continue;
      const int cell =
          WellCellIndex(playfield, piece.Row + i, PositiveModulo(piece.Column + j, columns));
      if (cell < 0) continue;
      index[covered] = cell;
      saved[covered] = playfield->Grid[cell];
      ++covered;
    }
  piece.WriteToBoard(0);
  const int rows = piece.CountFullRows(0);
  for (int k = covered - 1; k >= 0; --k) playfield->Grid[index[k]] = saved[k];
  return rows;
}

// A landed secondary piece locks like any piece: into the grid with its lock sound, and its rows
// go into its record's statistics. The full rows themselves are removed once every piece of the
// deal has locked, so that the later pieces still lock where they landed.
void LockSecondary(CPiece& piece) {
  piece.Lock(0);
  if (piece.Active) return;  // it could still fall: nothing was locked
  const int rows = piece.CountFullRows(0);
  const int autoplay = piece.AutoplayWord && *piece.AutoplayWord;
  if (!autoplay && piece.Controls) piece.RecordClearStats(rows);
}

// With a seat's piece that can pass: every other seat's active piece either falls clear of this
// piece placed at the box column, or stands far above its own landing.
int OthersCanPass(CPiece& piece, const CPiece& main, int boxColumn) {
  const int savedColumn = piece.Column, savedSubX = piece.SubX;
  piece.Column = boxColumn;
  piece.SubX = 0;
  int pass = 1;
  for (int seat = 0; seat < kSeatCount && pass; ++seat) {
    CPiece* other = main.Pieces[seat];
    if (!other || other == &main || seat == main.Seat || !other->Active) continue;
    if (!piece.CanFallUntilTouch(other) && other->DropDistance(kMoveDown) < kOthersDropCells)
      pass = 0;
  }
  piece.Column = savedColumn;
  piece.SubX = savedSubX;
  return pass;
}

// Spawns slot 0 with the first type and then slot 1 with the second; when slot 0 fails and
// `retry` is set, slot 0 tries the second type instead. The slots placed.
int DealSecondaries(CPiece& main, int first, int second, int retry) {
  CPiece* slot0 = main.Secondaries[0];
  CPiece* slot1 = main.Secondaries[1];
  if (!slot0) return 0;
  if (slot0->SpawnSecondary(&main, first, 0, 0, 0)) {
    main.SecondaryCount = 1;
    if (slot1 && slot1->SpawnSecondary(&main, second, 0, 0, 0)) main.SecondaryCount = 2;
  } else if (retry && slot0->SpawnSecondary(&main, second, 0, 0, 0)) {
    main.SecondaryCount = 1;
  }
  return main.SecondaryCount;
}

int PairedType(int spread) {
  const int type = GameRandom() % spread;
  return type >= kFirstSmallType ? 0 : type;
}

}  // namespace

int CPiece::ChooseNextTypes() {
  const GameSettings& settings = SettingsOf(Playfield);
  SecondaryCount = 0;
  int first = Type, second = Type;
  if (settings.SecondaryPieces == 2 || settings.SecondaryPieces == 3) {
    SetColumnFlags(*this);
    SecondaryMode = 2;
    if (settings.SecondaryPieces == 2) {
      first = GameRandom() % kPieceTypes;
      second = GameRandom() % kPieceTypes;
    }
  } else {
    SecondaryMode = 1;
  }
  DealSecondaries(*this, first, second, settings.SecondaryPieces == 2);
  SecondaryActive = SecondaryCount > 0 ? 1 : 0;
  return 1;
}

int CPiece::ChooseNextTypesPaired() {
  const GameSettings& settings = SettingsOf(Playfield);
  PairedState = 0;
  SecondaryCount = 0;
  int first = Type, second = Type;
  if (settings.PairedTypes == 1 || settings.PairedTypes == 2) SetColumnFlags(*this);
  if (settings.PairedTypes == 1) {
    first = PairedType(kPairedFirstSpread);
    second = PairedType(kPairedSecondSpread);
  }
  DealSecondaries(*this, first, second, settings.SecondaryPieces == 1);
  SecondaryActive = SecondaryCount > 0 ? 1 : 0;
  PairedState = SecondaryCount > 0 ? 1 : 2;
  return 1;
}

int CPiece::SpawnSecondary(CPiece* main, int type, int placeAboveLanding, int checkOthers,
                           int narrow) {
  Active = 0;
  if (!main || !Playfield) return 0;
  // Only the seven shapes deal as secondary pieces; the small shapes' numbers give the long bar.
  if (type < 0 || type >= kFirstSmallType) type = 0;
  // A spawn that is held back, or that only starts the clock, places nothing.
  Spawn(type, 1);
  if (!Active) return 0;

  // The search, or the results of an earlier slot that holds a piece of the same type: the grid
  // has not changed since, so they are the same.
  const int slot = SlotOf(*main, this);
  const CPiece* earlier = nullptr;
  for (int k = 0; k < slot && !earlier; ++k) {
    const CPiece* piece = main->Secondaries[k];
    if (piece && piece != this && piece->Type == type) earlier = piece;
  }
  if (earlier)
    CopySearchBlock(*earlier, this);
  else
    SearchPlacement(0, -1);

  const int rows = WellRows(Playfield);
  const int clearance =
      Playfield->Rows == kDeepWellRowsA || Playfield->Rows == kDeepWellRowsB ? kDeepClearance
                                                                             : kShallowClearance;
  if (!placeAboveLanding) CopyPositionBlock(*main, this);

  const int limit = SearchLimit(Playfield);
  int first = 0, end = limit;
  if (narrow == 1) {
    first = std::max(main->Column - kNarrowReach, 0);
    end = std::min(main->Column + kNarrowReach, limit);
  }
  const int guided = main->SecondaryMode == 1;
  int bestRows = 0;
  for (int n = first; n < end; ++n) {
    const int r = BestRows[n], t = BestTopRow[n], s = BestScore[n];
    if (r < bestRows) continue;
    const int lowClear = t >= rows - kLowClearRows && r >= kKeepRows;
    if (lowClear && main->StackTop >= rows - kLowStackRows) continue;
    int take = 0;
    if (r > bestRows) {
      take = main->ColumnFlags[n] && TryPush(n, BestRotation[n]) == 1;
    } else {
      take = s >= g_secondaryThreshold && main->ColumnFlags[n] && (t >= clearance || guided) &&
             !(lowClear && main->StackTop >= clearance + kLowStackMargin && !guided) &&
             TryPush(n, BestRotation[n]) == 1 &&
             (!checkOthers || OthersCanPass(*this, *main, SearchIndexColumn(Playfield, n)));
    }
    if (take) {
      g_secondaryColumn = n;
      g_secondaryThreshold = s;
      bestRows = r;
    }
  }

  // No better column: the column of the last placement, if this well still has it.
  const int n = g_secondaryColumn;
  if (n < 0 || n >= limit || (BestFloorContacts[n] < kFullContacts && BestRows[n] == 0)) {
    Active = 0;
    return 0;
  }
  main->ColumnFlags[n] = 0;
  g_secondaryThreshold = kSecondaryThreshold;
  TargetColumn = n;
  TargetRotation = BestRotation[n];

  // The turn goes straight to the mask; a turn the well does not allow gives the piece up.
  for (int turns = 0; Rotation != TargetRotation; ++turns) {
    if (turns == kSecondaryMaxTurns || CanMove(kCanMoveTurn, 0) == 0) {
      Active = 0;
      return 0;
    }
    if (Controls) Controls->up = 1;
    RotateMask(kRotateNext);
  }

  // Placed where the search tried it: the box column of the index, on a whole column.
  Column = SearchIndexColumn(Playfield, n);
  SubX = 0;
  if (placeAboveLanding == 1) Row = BestTopRow[n] - kLandingLift;
  main->SecondaryActive = 1;
  return 1;
}

int CPiece::StepSecondary(int showLanding, int draw) {
  if (!Active || !IsShadow || !Playfield || !Controls) return 0;
  int falling = 1;
  const int cell = Playfield->CellSize;

  Controls->ClearOutputs();
  SteerCpu(1);
  UpdateTimers();
  if (Controls->down) FallStep = cell;
  SideStep = cell;

  Act(kActTurn);
  if (Active && Controls->right) Act(kActRight);
  if (Active && Controls->left) Act(kActLeft);
  if (Active) Act(kActFall);

  if (CanMove(kMoveDown, 1) == 0) {
    falling = 0;
    if (!IsWellSupported() && RowsIfWritten(*this) < kKeepRows) Active = 0;
  }

  if (draw) Draw(nullptr);
  if (showLanding) {
    CPiece landing(*this);
    const int steps = WellRows(Playfield) + kMaskSide;
    for (int step = 0; step < steps && landing.CanMove(kMoveDown, cell) != 0; ++step)
      landing.Move(kMoveDown, cell, 1);
    landing.Draw(nullptr);
  }
  return falling;
}

int CPiece::StepSecondaries() {
  const int mode = SettingsOf(Playfield).SecondaryPieces;
  if (mode == 2 || mode == 3) {
    UpdateSecondaries(0, 0);
    return 1;
  }
  const int count = ClampedCount(SecondaryCount);
  for (int slot = 0; slot < count; ++slot)
    if (Secondaries[slot]) Secondaries[slot]->StepSecondary(0, 1);
  return 1;
}

int CPiece::UpdateSecondaries(int checkOthers, int showLanding) {
  if (!SecondaryActive) return 0;
  // Taken once: the landing below may clear this piece's count while the slots are still walked.
  const int count = ClampedCount(SecondaryCount);
  int falling = 0;
  for (int slot = 0; slot < count; ++slot)
    if (Secondaries[slot]) falling += Secondaries[slot]->StepSecondary(showLanding, 1);
  if (falling) return 1;

  const GameSettings& settings = SettingsOf(Playfield);
  for (int slot = 0; slot < count; ++slot) {
    CPiece* piece = Secondaries[slot];
    if (!piece) continue;
    if (checkOthers && piece->Active) {
      for (CPiece* seatPiece : Pieces)
        if (seatPiece && seatPiece->Active && seatPiece->OverlapsPiece(piece, 0) == 0)
          piece->Active = 0;
    }
    if (!piece->Active) continue;
    if (settings.SecondaryPieces == 1) {
      for (CPiece* seatPiece : Pieces) {
        if (!seatPiece || seatPiece->SecondaryMode != 1) continue;
        seatPiece->SecondaryCount = 0;
        seatPiece->SecondaryActive = 0;
        seatPiece->SecondaryMode = 0;
      }
    }
    if (PairedState == 1) PairedState = 2;
    LockSecondary(*piece);
  }
  RemoveFullRows();
  SecondaryActive = 0;

  // The well changed: the computer seats plan again.
  const int autoplay = AutoplayWord && *AutoplayWord;
  for (CPiece* seatPiece : Pieces) {
    if (!seatPiece || !seatPiece->Active) continue;
    const int computer = seatPiece->Controls && seatPiece->Controls->computerControlled;
    if (!computer && !autoplay) continue;
    seatPiece->SearchPlacement(0, -1);
    seatPiece->ChooseCpuTarget(-1, -1);
  }
  return 1;
}

int CPiece::DrawSecondaries(HostSurface* target) {
  if (!SecondaryActive) return 1;
  for (CPiece* piece : Secondaries)
    if (piece && piece->Active) piece->Draw(target);
  return 1;
}

int CPiece::ClearSecondaries() {
  const int count = ClampedCount(SecondaryCount);
  const int columns = std::min(WellColumns(Playfield), kColumnFlagCount);
  for (int slot = 0; slot < count; ++slot) {
    const CPiece* piece = Secondaries[slot];
    if (!piece) continue;
    const int index = IndexOfBoxColumn(piece->Column, Playfield);
    if (index >= 0 && index < columns) ColumnFlags[index] = 1;
  }
  SecondaryCount = 0;
  SecondaryActive = 0;
  return 1;
}
