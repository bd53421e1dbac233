#include "TileSetCatalogue.h"

#include <cstdio>

// The upright sets come first, because the front end reads the packs of sets 0 to 2 in the
// 36-frame layout; the sets whose figures turn with their pieces follow.
const TileSetEntry g_builtInTileSets[kBuiltInTileSetCount] = {
    {"meadow", 0, 1},    // animals of the fields
    {"castle", 0, 0},    // folk of a castle
    {"workshop", 0, 1},  // little robots
    {"reef", 1, 1},      // sea creatures
    {"orbit", 2, 0},     // space travellers; frames turned by the loader, so black see-through
    {"spooks", 1, 0},    // friendly night creatures
};

int32_t g_tileSetCount = 0;
std::string g_tileSetNames[kMaxTileSets];
int32_t g_tileSetSheetTypes[kMaxTileSets];
int32_t g_tileSetKeyFlags[kMaxTileSets];

namespace {

std::string FormatNumbered(const char* format, int number) {
  char text[64];
  const int length = std::snprintf(text, sizeof(text), format, number);
  return length > 0 && length < static_cast<int>(sizeof(text)) ? std::string(text) : std::string();
}

// Fills the catalogue during static initialisation, so it is in place before anything runs.
[[maybe_unused]] const int g_catalogueFilled = FillTileSetCatalogue();

}  // namespace

int FillTileSetCatalogue() {
  for (int i = 0; i < kBuiltInTileSetCount; ++i) {
    g_tileSetNames[i] = g_builtInTileSets[i].name;
    g_tileSetSheetTypes[i] = g_builtInTileSets[i].sheetType;
    g_tileSetKeyFlags[i] = g_builtInTileSets[i].keyFlag;
  }
  g_tileSetCount = kBuiltInTileSetCount;
  return 1;
}

std::string TileSetPicturePath(const std::string& name, int type, int sheetType) {
  const std::string suffix = FormatNumbered(kTileSetNameSuffix, type);
  if (sheetType == 2) return kTileSetFolder + suffix;
  return kTileSetFolder + name.substr(0, kTileSetNameLength) + suffix;
}

std::string TileSetPackPath(int tileSet) { return FormatNumbered(kTileSetPackName, tileSet); }

int TileSetPackSheetType(int tileSet) { return tileSet >= 0 && tileSet <= 2 ? 0 : 1; }
