// The level file: up to ten tile patterns with their places in the well, and two ten-entry score
// tables with a results blob per entry, read and written whole. The playfield keeps one level image
// in memory (CPlayfield::LevelImage) and the tile type each layer was stamped with (LayerTypes).
//
// The front end reads the first score table and the second table's blobs, and the score merge tool
// reads, merges and rewrites the tables and blobs and checks the name and the level number; they
// rely on the offsets asserted below.
//
// Levels 0 to g_levelFileCount - 1 are the numbered files "bo_level%d.bol" in the game folder;
// levels from g_levelFileCount on are the files named in g_extraLevelNames, which must be plain
// names inside the game folder.
//
// CPlayfield's level routines (LevelFiles.cpp, LevelPreviews.cpp):
//   LoadLevel (path, fixedTypes) reads the file, which must exist and hold exactly
//     kLevelFileSize bytes of a valid level (see ValidateLevelImage); nothing is created. It draws
//     twenty tile types (draw % 110 + 1) and stamps each layer on the empty cells at its place with
//     its value: with fixedTypes layer i takes type i + 1, otherwise the layers of each fill mode
//     above 1 share one drawn type and the others draw their own. LayerTypes[i] := the type layer
//     i was stamped with. The result is the level image, or null when the file was refused: the
//     image, the grid, LayerTypes and the random draws are then left as they were.
//   PlaceLevelFromImage (image) stamps the image's layers over the occupied cells only (a map
//     recoloured, no tiles added), each with a type of its own. 1.
//   BuildLevelPreviews (previews, -, direction, position): direction 4 pages forward from the page
//     that starts at `position`, 3 back; the new page's first level is kept within
//     0..max(0, total - 3) (total = g_levelFileCount + g_extraLevelCount). The origin becomes 0, 0;
//     for each of the page's three levels that exists, the grid's first Columns cells of every row
//     are cleared, the level is loaded and the map drawn into the first three frames of its
//     preview (filled with colour 0 first); the preview of a level past the last is only filled.
//     Returns the page's first level (0 for any other direction, nothing drawn). The grid then
//     holds the last level previewed and the origin stays 0, 0: the caller restores them.
//   ClearRegion (row, column, rows, columns) empties the grid values of the rectangle's cells in
//     rows 1..Rows - 2 and columns 0..Columns - 21; the cell records are left alone. 1.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

#include "PatternFile.h"

static_assert(std::endian::native == std::endian::little, "level files are little-endian");

constexpr int kLevelFileSize = 1006508;
constexpr int kLevelNameBytes = 256;
constexpr int kLevelLayers = 20;      // patterns and layer values the file holds
constexpr int kLevelPlacements = 10;  // places, so a level stamps at most ten layers
constexpr int kLevelScoreRows = 10;
constexpr int kLevelBlobWords = 2501;
constexpr int kLevelPreviewCount = 3;
constexpr const char* kLevelFileFormat = "bo_level%d.bol";

// One result of a level's score table. A time below kLevelNoResult counts as no result.
struct LevelScoreRecord {
  int32_t used;                // non-zero: the entry holds a result
  char name[kLevelNameBytes];  // the player, NUL-terminated
  float seconds;               // lower is better
};
static_assert(sizeof(LevelScoreRecord) == 264);
static_assert(offsetof(LevelScoreRecord, name) == 4);
static_assert(offsetof(LevelScoreRecord, seconds) == 260);
constexpr float kLevelNoResult = 0.1f;

// Where a layer is stamped; the other words are not used by the game.
struct LayerPlacement {
  int32_t unused0;
  int32_t column;
  int32_t row;
  int32_t unused[7];
};
static_assert(sizeof(LayerPlacement) == 40);

// The results that travel with a score entry; the front end writes them (its progress display
// reads entry j's two floats at byte 4 + 200 j of a blob of the second table).
struct LevelScoreBlob {
  int32_t words[kLevelBlobWords];
};
static_assert(sizeof(LevelScoreBlob) == 10004);

struct LevelFile {
  char name[kLevelNameBytes];  // the file's own name, NUL-terminated
  int32_t layerCount;          // the layers the loader stamps, 0..kLevelPlacements
  PatternRecord patterns[kLevelLayers];
  int32_t layerValues[kLevelLayers];  // written into each stamped cell record's layerValue
  LayerPlacement placements[kLevelPlacements];
  int32_t unused;
  LevelScoreRecord tableA[kLevelScoreRows];
  LevelScoreRecord tableB[kLevelScoreRows];
  LevelScoreBlob blobsA[kLevelScoreRows];  // blob i belongs to entry i of table A
  LevelScoreBlob blobsB[kLevelScoreRows];
  int32_t levelNumber;
};
static_assert(sizeof(LevelFile) == kLevelFileSize);
static_assert(offsetof(LevelFile, layerCount) == 256);
static_assert(offsetof(LevelFile, patterns) == 260);
static_assert(offsetof(LevelFile, layerValues) == 800660);
static_assert(offsetof(LevelFile, placements) == 800740);
static_assert(offsetof(LevelFile, tableA) == 801144);
static_assert(offsetof(LevelFile, tableB) == 803784);
static_assert(offsetof(LevelFile, blobsA) == 806424);
static_assert(offsetof(LevelFile, blobsB) == 906464);
static_assert(offsetof(LevelFile, levelNumber) == 1006504);

// The numbered levels the game folder holds, and the further levels named in the list.
constexpr int kShippedLevelCount = 82;
constexpr int kMaxExtraLevels = 64;
constexpr int kExtraLevelNameBytes = 64;
extern int32_t g_levelFileCount;
extern int32_t g_extraLevelCount;
extern char g_extraLevelNames[kMaxExtraLevels][kExtraLevelNameBytes];

// The file name of a level into `name` (size bytes). 0 (logged) for a level below 0 or past the
// last, and for an extra name that is empty, not ended within its 64 bytes, or not a plain name in
// the game folder (a separator or "..").
int LevelFileName(int level, char* name, int size);

// 1 when the image can be stamped: a layer count of 0..10, and for each layer in use a valid
// pattern (PatternFile.h) and a place from which the pattern can still reach the grid. Otherwise
// 0 with the reason logged under `what`.
int ValidateLevelImage(const LevelFile* image, const char* what);

// Writes the 1,006,508 bytes of a level image through a temporary file renamed over `path`. 1, or
// 0 (logged) when it fails, the old file then left whole.
int SaveLevelFile(const void* image, const char* path);
