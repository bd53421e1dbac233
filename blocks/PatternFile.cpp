/*
 * Reads, checks, reshapes and writes pattern records, and turns cell positions for the four
 * orientations. Both loaders read into a temporary record of their own and validate it before any
 * reshaping, so the trimming and doubling helpers index cells without checks of their own. The
 * caller's record is written only after the last way to fail has passed. Trimming has to come
 * before doubling: in a doubled pattern each edge cell has its own copy as neighbour and would
 * never count as lonely.
 */
#include "PatternFile.h"

#include <memory>

#include "ExactFile.h"
#include "HostFiles.h"
#include "Log.h"

namespace {

// Doubling 50 rows fills the record exactly; a 51st would land in rows 100 and 101, past the end
// of the cells.
constexpr int kMaxDoubledRows = kPatternSide / 2;

int32_t& Cell(PatternRecord* pattern, int y, int x) { return pattern->cells[y * kPatternSide + x]; }

// A cell of the rows in use, or empty outside them.
int32_t CellOrEmpty(const PatternRecord* pattern, int y, int x) {
  // Only the row is checked, because trimming asks for rows -1 and `rows` but never leaves the
  // columns in use.
  return y >= 0 && y < pattern->rows ? pattern->cells[y * kPatternSide + x] : 0;
}

// Lonely cells of the first and the last row go: they would stick out of the stamped shape.
void TrimPattern(PatternRecord* pattern) {
  const int last = pattern->rows - 1;
  for (int x = 0; x < pattern->columns; ++x) {
    if (Cell(pattern, 0, x) != 0 && CellOrEmpty(pattern, 1, x) == 0) Cell(pattern, 0, x) = 0;
    // In a two-row pattern the pass over the first row cannot affect this test: it clears a cell
    // only where the last row is empty anyway.
    if (Cell(pattern, last, x) != 0 && CellOrEmpty(pattern, last - 1, x) == 0)
      Cell(pattern, last, x) = 0;
  }
}

// Bottom up, so that no row is overwritten before it is copied.
void DoubleRows(PatternRecord* pattern) {
  for (int y = pattern->rows - 1; y >= 0; --y)
    for (int x = 0; x < kPatternSide; ++x) {
      // With 3 rows, row 2 goes to 4 and 5, row 1 to 2 and 3, row 0 to 0 and 1. All 100 columns
      // are copied, used or not.
      const int32_t value = Cell(pattern, y, x);
      Cell(pattern, 2 * y, x) = value;
      Cell(pattern, 2 * y + 1, x) = value;
    }
  pattern->rows *= 2;
}

}  // namespace

int ValidatePattern(const PatternRecord* pattern, const char* what) {
  if (!pattern) return 0;
  // The counts are checked first because the cell loops below index with them.
  if (pattern->rows < 1 || pattern->rows > kPatternSide || pattern->columns < 1 ||
      pattern->columns > kPatternSide) {
    WriteLog("%s: %d x %d cells, not 1..100 each", what, pattern->rows, pattern->columns);
    return 0;
  }
  if (pattern->fillMode < 0 || pattern->fillMode >= kPatternFillModes) {
    WriteLog("%s: fill mode %d", what, pattern->fillMode);
    return 0;
  }
  // Cells outside the rows and columns in use are not examined, so leftovers there do not refuse a
  // pattern.
  for (int y = 0; y < pattern->rows; ++y)
    for (int x = 0; x < pattern->columns; ++x) {
      const int32_t value = pattern->cells[y * kPatternSide + x];
      if (value < 0 || value > kPatternMaxTileValue) {
        WriteLog("%s: tile value %d at %d, %d", what, value, y, x);
        return 0;
      }
    }
  return 1;
}

int SavePatternFile(const PatternRecord* pattern, const char* path) {
  if (!pattern || !path) {
    WriteLog("pattern file: saved without a pattern or a path");
    return 0;
  }
  if (!HostWriteFileReplacing(path, pattern, kPatternFileSize)) {
    WriteLog("pattern file %s: cannot be written", path);
    return 0;
  }
  return 1;
}

int LoadPatternFile(PatternRecord* pattern, const char* path, int trim, int doubleRows) {
  if (!pattern) return 0;
  auto loaded = std::make_unique<PatternRecord>();
  if (!ReadExactFile(path, loaded.get(), kPatternFileSize, "pattern file") ||
      !ValidatePattern(loaded.get(), "pattern file"))
    return 0;
  // Tested while the caller's record is still untouched; trimming would not change the row count.
  if (doubleRows == 1 && loaded->rows > kMaxDoubledRows) {
    WriteLog("pattern file %s: %d rows cannot be doubled", path, loaded->rows);
    return 0;
  }
  if (trim == 1) TrimPattern(loaded.get());
  if (doubleRows == 1) DoubleRows(loaded.get());
  *pattern = *loaded;
  return 1;
}

int LoadPatternFileScaled(LargePatternRecord* large, const char* path, int trim, int scale) {
  if (!large) return 0;
  auto source = std::make_unique<PatternRecord>();
  if (!ReadExactFile(path, source.get(), kPatternFileSize, "pattern file") ||
      !ValidatePattern(source.get(), "pattern file"))
    return 0;
  if (trim == 1) TrimPattern(source.get());
  large->rows = source->rows;
  large->columns = source->columns;
  // Whatever mode the file holds is replaced, so the cells then matter only as empty or occupied.
  large->fillMode = kPatternOneType;
  large->layerFlag = source->layerFlag;
  large->extra = source->extra;
  if (scale != 1 && scale != 2) return 1;

  // Cell (3, 5) fills rows 6 and 7 of column 5 at scale 1, and of columns 10 and 11 at scale 2.
  // The highest index reached is 2 x 99 + 1 = 199, the last of the large form.
  const int across = scale == 2 ? 2 : 1;
  for (int y = 0; y < source->rows; ++y)
    for (int x = 0; x < source->columns; ++x) {
      const int32_t value = Cell(source.get(), y, x);
      for (int dy = 0; dy < 2; ++dy)
        for (int dx = 0; dx < across; ++dx)
          large->cells[(2 * y + dy) * kLargePatternSide + across * x + dx] = value;
    }
  large->rows *= 2;
  large->columns *= across;
  return 1;
}

// A flip is its own inverse, so the same call also finds the pattern row for a grid offset: of 5
// rows, 1 gives 3 and 3 gives 1.
int OrientedRow(int y, int rows, int orientation) {
  return orientation == 1 || orientation == 3 ? rows - 1 - y : y;
}

int OrientedColumn(int x, int columns, int orientation) {
  return orientation == 2 || orientation == 3 ? columns - 1 - x : x;
}
