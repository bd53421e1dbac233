// Patterns: rectangles of up to 100 x 100 tile values that are stamped onto the well's grid in one
// of four orientations, mask it, are captured from it and previewed. A pattern file holds one
// PatternRecord, read and written whole; every layer of a level file is one too (LevelFile.h).
// The 200 x 200 form holds a pattern loaded at double size and lives only in memory.
//
// Stamping, masking, capture and the preview are CPlayfield's (PatternStamp.cpp):
//   PlacePattern (pattern, row, column, value, type, occupiedOnly, orientation) draws one random
//     number on every call; a type below 1 becomes that draw % 111 (0 taken as 1), a type above 111
//     is taken as 111. Cells outside the well are skipped, and so are cells that are occupied (with
//     occupiedOnly 0) or empty (with occupiedOnly 1). Fill mode 0 writes the pattern's own tile
//     value and its tile, fill mode 1 writes the type into the grid with the tile of the value one
//     past it and the tile variant of its place; other fill modes stamp nothing. The stamped cell
//     records get cellState 6, the value as layerValue and, with the layer flag 1, bit 0 of
//     cellFlags. The result is the type.
//   PlaceLargePattern is the same for the 200 x 200 form.
//   MaskWithPattern draws and returns the type the same way and empties the grid cells under the
//     pattern's empty cells (fill modes 0 and 1 only), never in the last 20 columns of the well.
//   CapturePattern copies a rectangle of the grid (at most 100 x 100; cells outside the grid read
//     as empty) into a pattern with the given header words.
//   DrawPatternPreview draws the occupied cells with the tile sprites, colour-keyed, into the back
//     buffer, cell (y, x) at (x + column x CellSize, y + row x CellSize).
// Orientations: 0 as stored, 1 upside down, 2 mirrored, 3 both; the grid cells are visited row by
// row from the top and from the left. The routines keep to the rows, columns and tile values a
// record can hold, whatever a record in memory says.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

static_assert(std::endian::native == std::endian::little, "pattern files are little-endian");

constexpr int kPatternSide = 100;
constexpr int kLargePatternSide = 200;
constexpr int kPatternFileSize = 40020;
constexpr int kPatternMaxTileValue = 112;  // tile values 1..112, one per tile sprite
// Fill modes 0 (own values) and 1 (one type); a level gives the layers of each further mode, up to
// 19, one shared type, so a pattern's fill mode lies in 0..kPatternFillModes - 1.
constexpr int kPatternOwnValues = 0;
constexpr int kPatternOneType = 1;
constexpr int kPatternFillModes = 20;
constexpr int kPatternTypeDraw = 111;  // a drawn type is draw % 111, so 1..110
constexpr int kPatternMaxType = 111;   // the tile one past it is the last tile sprite

struct PatternRecord {
  int32_t cells[kPatternSide * kPatternSide];  // cell (y, x) at y * 100 + x; 0 empty
  int32_t rows;                                // rows in use, 1..100
  int32_t columns;                             // columns in use, 1..100
  int32_t fillMode;
  int32_t layerFlag;  // 1: the stamped cells get bit 0 of cellFlags
  int32_t extra;      // set by the capture, kept, not read
};
static_assert(sizeof(PatternRecord) == kPatternFileSize);
static_assert(offsetof(PatternRecord, rows) == 40000);
static_assert(offsetof(PatternRecord, columns) == 40004);
static_assert(offsetof(PatternRecord, fillMode) == 40008);
static_assert(offsetof(PatternRecord, layerFlag) == 40012);
static_assert(offsetof(PatternRecord, extra) == 40016);

struct LargePatternRecord {
  int32_t cells[kLargePatternSide * kLargePatternSide];  // cell (y, x) at y * 200 + x
  int32_t rows, columns, fillMode, layerFlag, extra;
};
static_assert(sizeof(LargePatternRecord) == 160020);

// 1 when the record can be used as a pattern: rows and columns 1..100, a fill mode 0..19 and tile
// values 0..112 in the cells in use. Otherwise 0, with the reason logged under `what`.
int ValidatePattern(const PatternRecord* pattern, const char* what);

// Writes the 40,020 bytes through a temporary file renamed over `path`. 1, or 0 (logged) when it
// fails, the old file then left whole.
int SavePatternFile(const PatternRecord* pattern, const char* path);

// Reads a pattern file, which must exist and hold exactly 40,020 bytes of a valid pattern; nothing
// is created. trim 1 clears an occupied cell of the first row whose cell below is empty and one of
// the last row whose cell above is empty (a cell outside the rows in use counts as empty, so a
// one-row pattern is trimmed away). doubleRows 1 repeats every row (row r becomes rows 2r and
// 2r + 1), for patterns of at most 50 rows. 1, or 0 (logged) with the record left as it was.
int LoadPatternFile(PatternRecord* pattern, const char* path, int trim, int doubleRows);

// Reads a pattern file as LoadPatternFile does (with its trim) into the large form with fill mode
// 1: scale 1 doubles the rows, scale 2 the rows and the columns; any other scale sets the header
// only. 1, or 0 (logged) with the record left as it was.
int LoadPatternFileScaled(LargePatternRecord* large, const char* path, int trim, int scale);

// Where the pattern cell (y, x) of a rows x columns pattern lies from the pattern's corner in the
// orientation (see above).
int OrientedRow(int y, int rows, int orientation);
int OrientedColumn(int x, int columns, int orientation);
