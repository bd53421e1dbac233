// The tile sets the game knows and the names of their files.
//
// A tile set gives every piece type a carrying character and so every tile of the well its picture.
// Per set the catalogue holds a name (shown by the front end as a theme), the sheet type of its
// pictures (0, 1 or 2, below) and a colour-key flag: 1 means the pictures' see-through colour is
// kTileSetKeyColour (white in a 24-bit picture), 0 means it is black.
//
// Files, all in gfx/ under the game folder:
//   - sheet types 0 and 1: per type i the picture gfx/<name>figures<i>.bmp;
//     sheet type 0 holds the 36 frames as 4 columns by 9 rows of 120 x 100 cells, sheet type 1
//     the frames of rotations 0 and 1 as 6 columns by 3 rows (one row per variant);
//   - sheet type 2: per type i the picture gfx/figures<i>.bmp, whose row i holds the rest frames of
//     rotations 0 and 1 of the three variants (6 cells); its rows above belong to the lower types;
//   - per set s the image pack gfx/figurepack<s>.pak: the seven characters in sheet type 0's layout
//     for sets 0 to 2 and in sheet type 1's for the others, 16-bit pixels with black see-through.
// Every cell has a one-pixel border.
#pragma once

#include <cstdint>
#include <string>

constexpr int kMaxTileSets = 32;
constexpr int kTileSetNameLength = 63;  // the name field holds 64 bytes with its end
constexpr uint16_t kTileSetKeyColour = 0xFFDF;

constexpr const char* kTileSetFolder = "gfx/";
constexpr const char* kTileSetNameSuffix = "figures%d.bmp";       // formatted with the piece type
constexpr const char* kTileSetPackName = "gfx/figurepack%d.pak";  // formatted with the set

struct TileSetEntry {
  const char* name;
  int32_t sheetType;
  int32_t keyFlag;
};

constexpr int kBuiltInTileSetCount = 6;
extern const TileSetEntry g_builtInTileSets[kBuiltInTileSetCount];

// The catalogue in force; filled with the built-in sets before the program starts and again by
// FillTileSetCatalogue.
extern int32_t g_tileSetCount;
extern std::string g_tileSetNames[kMaxTileSets];
extern int32_t g_tileSetSheetTypes[kMaxTileSets];
extern int32_t g_tileSetKeyFlags[kMaxTileSets];

// Puts the built-in sets into the catalogue. 1.
int FillTileSetCatalogue();

// The path of type i's picture of the set named `name` with the sheet type (see above).
std::string TileSetPicturePath(const std::string& name, int type, int sheetType);
// The path of the image pack of a set, and the sheet type of its pictures' layout.
std::string TileSetPackPath(int tileSet);
int TileSetPackSheetType(int tileSet);
