// The computer player's placement search (CPiece::SearchPlacement) and the column rules it shares
// with the target choice and the steering (PieceSearch.h).
//
// The search drops a copy of the piece in every allowed column index and rotation from the piece's
// current row, writes it into the grid, scores the landed place and takes it out again, so the
// grid is as it was when the search returns. Each column index keeps its best candidate.
#include "PieceSearch.h"

#include <algorithm>

#include "ControlBindings.h"
#include "DebugSwitch.h"
#include "Piece.h"
#include "PieceGrid.h"
#include "Wrap.h"

namespace {

constexpr int kMaskSide = 4;
constexpr int kShapeCount = 7;
constexpr int kSquareType = 1;
constexpr int kFullContacts = 4;

// The placement value's parts.
constexpr int kFourContactsBase = 300;
constexpr int kThreeContactsBase = 80;
constexpr int kOtherContactsBase = 20;
constexpr int kTopRowWeight = 5;
constexpr int kFourRowsBonus = 300;
constexpr int kManyRowsBonus = 200;  // two or three rows, on top of 5 per row
constexpr int kRowWeight = 5;
constexpr int kFullSideBonus = 10;  // a side with four contacts counts this much
constexpr int kHolePenalty = 30;

// What one landed candidate is scored by.
struct CandidateCounts {
  int topRow = 0;
  int floorContacts = 0;
  int leftContacts = 0;
  int rightContacts = 0;
  int supported = 1;
  int fullRows = 0;
};

// The grid value at (row, column); rows above and below the well, and columns outside it, hold
// nothing.
int32_t GridAt(const CPlayfield* playfield, int row, int column) {
  const int index = WellCellIndex(playfield, row, column);
  return index < 0 ? 0 : playfield->Grid[index];
}

// Counts the contacts of the copy written into the grid at its landed place; its own cells count
// as neighbours and as support.
void CountContacts(const CPiece& copy, int wrap, CandidateCounts* counts) {
  const CPlayfield* playfield = copy.Playfield;
  const int rows = WellRows(playfield);
  const int columns = WellColumns(playfield);
  int first = 1;
  for (int i = 0; i < kMaskSide; ++i) {
    for (int j = 0; j < kMaskSide; ++j) {
      if (copy.Mask[i * kMaskSide + j] == 0) continue;
      const int row = copy.Row + i;
      const int c = PositiveModulo(copy.Column + j, columns);
      if (first) {
        counts->topRow = row;
        first = 0;
      }
      if (row == rows - 1 || GridAt(playfield, row + 1, c) != 0) ++counts->floorContacts;
      int left = 0, right = 0;
      if (c == 0)
        left = wrap ? GridAt(playfield, row, columns - 1) != 0 : 1;  // the wall counts
      else
        left = GridAt(playfield, row, c - 1) != 0;
      if (c == columns - 1)
        right = wrap ? GridAt(playfield, row, 0) != 0 : 1;
      else
        right = GridAt(playfield, row, c + 1) != 0;
      counts->leftContacts += left;
      counts->rightContacts += right;
    }
  }
}

// A hole test: for mask rows 3 to 0, the leftmost mask column of the row that holds a cell and was
// not looked at yet must be solid from that cell down to the floor. One column per mask row.
int IsSupported(const CPiece& copy) {
  const int columns = WellColumns(copy.Playfield);
  int examined[kMaskSide] = {0, 0, 0, 0};
  int supported = 1;
  for (int i = kMaskSide - 1; i >= 0; --i) {
    for (int j = 0; j < kMaskSide; ++j) {
      if (copy.Mask[i * kMaskSide + j] == 0 || examined[j]) continue;
      examined[j] = 1;
      if (!copy.IsColumnSolid(copy.Row + i, PositiveModulo(copy.Column + j, columns)))
        supported = 0;
      break;
    }
  }
  return supported;
}

// The placement value of the counts; the floor contacts as they are recorded (three that make
// two rows or more count as four).
int ScoreOf(const CandidateCounts& counts, int* recordedContacts) {
  int score = 0;
  *recordedContacts = counts.floorContacts;
  if (counts.floorContacts == kFullContacts) {
    score = kFourContactsBase;
  } else if (counts.floorContacts == kFullContacts - 1 && counts.fullRows >= 2) {
    score = kFourContactsBase;
    *recordedContacts = kFullContacts;
  } else if (counts.floorContacts == kFullContacts - 1) {
    score = kThreeContactsBase;
  } else {
    score = kOtherContactsBase;
  }
  score += kTopRowWeight * counts.topRow;
  if (counts.fullRows == 4)
    score += kFourRowsBonus;
  else if (counts.fullRows == 2 || counts.fullRows == 3)
    score += kRowWeight * counts.fullRows + kManyRowsBonus;
  else
    score += kRowWeight * counts.fullRows;
  score += counts.rightContacts == kFullContacts ? kFullSideBonus : counts.rightContacts;
  score += counts.leftContacts == kFullContacts ? kFullSideBonus : counts.leftContacts;
  if (!counts.supported) score -= kHolePenalty;
  return score;
}

// The column indexes a search with `window` tries: all for a negative window, otherwise those
// within `window` columns of the piece's column, around the well; without wrap also the last
// index (box column -1).
void AllowedIndexes(const CPiece& piece, int window, int count, int allowed[kSearchColumns]) {
  const int columns = WellColumns(piece.Playfield);
  for (int n = 0; n < kSearchColumns; ++n) allowed[n] = window < 0 && n < count;
  if (window < 0) return;
  const int column = PositiveModulo(piece.Column, columns);
  const int reach = std::min(window, columns);
  for (int k = 0; k <= reach; ++k) {
    for (const int n : {PositiveModulo(column + k, columns), PositiveModulo(column - k, columns)})
      if (n < count) allowed[n] = 1;
  }
  if (!SettingsOf(piece.Playfield).ColumnWrap && columns == count && count > 0)
    allowed[count - 1] = 1;
}

}  // namespace

int SearchColumnCount(const CPlayfield* playfield) {
  return std::min(WellColumns(playfield), kSearchColumns);
}

int SearchIndexColumn(const CPlayfield* playfield, int index) {
  const int columns = WellColumns(playfield);
  // The stand-in for column -1 exists only where the tables reach the well's last column.
  if (!SettingsOf(playfield).ColumnWrap && columns > 0 && columns <= kSearchColumns &&
      index == columns - 1)
    return -1;
  return index;
}

// The rotations that give different placements: one for the square, two for the shapes that look
// the same after half a turn (the long bar, the s and the z of the shape table), four for the tee
// and the two hooks.
int SearchRotationCount(int type) {
  if (type == kSquareType) return 1;
  if (type == 0 || type == 3 || type == 4) return 2;
  return 4;
}

int WayToColumn(const CPlayfield* playfield, int from, int to, int* distance) {
  const int columns = WellColumns(playfield);
  int way = 0, steps = 0;
  if (SettingsOf(playfield).ColumnWrap && columns > 0) {
    const int left = PositiveModulo(from - to, columns);
    const int right = PositiveModulo(to - from, columns);
    if (right < left && right != 0) {
      way = kMoveRight;
      steps = right;
    } else if (left != 0) {
      way = kMoveLeft;
      steps = left;
    }
  } else if (to > from) {
    way = kMoveRight;
    steps = to - from;
  } else if (to < from) {
    way = kMoveLeft;
    steps = from - to;
  }
  if (distance) *distance = steps;
  return way;
}

int CPiece::SearchPlacement(int stepDisplay, int window) {
  if (!Active) return 0;
  StrictCells = 1;
  ResetSearchTables();
  const int count = SearchColumnCount(Playfield);
  if (count > 0 && Playfield->CellSize > 0) {
    const int wrap = SettingsOf(Playfield).ColumnWrap != 0;
    const int cell = Playfield->CellSize;
    const int rotations = Type >= 0 && Type < kShapeCount ? SearchRotationCount(Type) : 4;
    // A drop ends at the floor; the bound only guards a broken well.
    const int dropLimit = WellRows(Playfield) + kMaskSide + 1;
    int allowed[kSearchColumns];
    AllowedIndexes(*this, window, count, allowed);
    int showing = stepDisplay == 1 && g_debugKeys != 0;

    CPiece copy(*this);
    int best = 0;
    for (int n = 0; n < count; ++n) {
      if (!allowed[n]) continue;
      for (int r = 0; r < rotations; ++r) {
        copy.SetCell(Row, SearchIndexColumn(Playfield, n), 0, 0);
        copy.Rotation = r;
        copy.CopyRotationMask(r, copy.Mask, 0);
        if (copy.CanMove(kCanMoveGrid, 0) == 0) continue;
        // A result of 2 (free of the grid, touching another seat's piece) ends the drop there.
        for (int step = 0; step < dropLimit && copy.CanMove(kMoveDown, cell) == 1; ++step)
          copy.Move(kMoveDown, cell, 1);

        copy.WriteToBoard(0);
        CandidateCounts counts;
        CountContacts(copy, wrap, &counts);
        counts.supported = IsSupported(copy);
        counts.fullRows = copy.CountFullRows(0);
        copy.EraseFromBoard();

        int contacts = 0;
        const int score = ScoreOf(counts, &contacts);
        CandidateScore[r][n] = score;
        if (score > BestScore[n]) {
          BestScore[n] = score;
          BestRotation[n] = r;
          BestTopRow[n] = counts.topRow;
          BestFloorContacts[n] = contacts;
          BestRows[n] = counts.fullRows;
        }
        if (score > best) {
          best = score;
          TargetColumn = n;
          TargetRotation = r;
        }
        if (showing && !ShowSearchStep(this, &copy)) showing = 0;
      }
    }
  }

  SearchColumn = TargetColumn;
  SearchRotation = TargetRotation;
  StrictCells = 0;
  TargetChosen = 0;
  if (Controls && Controls->enabled && Controls->computerControlled) ChooseCpuTarget(-1, -1);
  return 1;
}

int CPiece::ResetSearchTables() {
  for (int column = 0; column < kSearchColumns; ++column) {
    BestScore[column] = 0;
    BestRotation[column] = 0;
    BestTopRow[column] = 0;
    BestRows[column] = 0;
    for (int rotation = 0; rotation < 4; ++rotation) CandidateScore[rotation][column] = 0;
  }
  for (int32_t& bottom : TargetMaskBottom) bottom = -1;
  return 1;
}
