// The game's levels: the numbered level files 0 to kShippedLevelCount - 1, designed here and
// written through the game's own SaveLevelFile, so the format has one writer.
//
// A level is drawn for the standard well of 28 rows by 14 columns: a foundation of rows to clear
// at the bottom, every row with at least one gap, and from the later levels on shapes above it
// (mounds, towers, stairs, floating bridges that roof caves). The levels rise in difficulty: the
// foundation grows from 3 to 15 rows, its gaps go from one aligned shaft to two or three scattered
// gaps a row, and the shapes come in tier by tier. Nothing reaches above row 10, so the spawn rows
// stay free. The foundation is stamped with its own tile values (fill mode 0) in bands of colour;
// the shapes take one type each, drawn afresh at every load (fill mode 1). Every stamped cell
// carries the layer flag, which tells a level's blocks from the ones the player drops.
//
// The score tables and blobs of a new level file are empty. A level file that already exists is
// the player's (its score tables hold the player's results) and is never written again, not even
// when the designs change: delete a level file to have the next build make it afresh.
#pragma once

#include <string>

struct LevelFile;

constexpr int kDesignRows = 28;
constexpr int kDesignColumns = 14;
constexpr int kDesignTopRow = 10;  // no level cell lies above this row

// Fills the whole image with level n's design (name, layers, places, values and number); the
// score tables and blobs are zero. The same n always gives the same bytes.
void DesignLevel(int level, LevelFile* image);

// Writes every numbered level file the game folder does not hold yet. 1 on success; `written` and
// `kept` (either may be null) count the files written and the existing files left alone.
int WriteLevelFiles(const std::string& gameFolder, int* written, int* kept);
