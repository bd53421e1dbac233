// Level files: reading one onto the grid, stamping an image over a map, clearing a region, the
// level names and saving.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

#include "ExactFile.h"
#include "HostFiles.h"
#include "LevelFile.h"
#include "Log.h"
#include "Playfield.h"
#include "Random.h"

int32_t g_levelFileCount = kShippedLevelCount;
int32_t g_extraLevelCount = 0;
char g_extraLevelNames[kMaxExtraLevels][kExtraLevelNameBytes] = {};

namespace {

// The loader's shared types are draw % 110 + 1, so 1..110.
constexpr int kTypeDraw = 110;

// A layer's pattern reaches the grid only from a place less than a pattern's side before it; any
// place further out is a damaged file (and would overflow the stamp's arithmetic).
int PlacementInRange(const LayerPlacement& place) {
  // Both ends are exclusive: a pattern placed at row -kPatternSide would have its last row at -1,
  // just short of the grid.
  return place.row > -kPatternSide && place.row < kGridRows && place.column > -kPatternSide &&
         place.column < kGridColumns;
}

// Overwrites the last byte of the level name and of every score name, so that a later string read
// stops inside its own field. A name that filled all 256 bytes loses its final character.
void BoundLevelNames(LevelFile* image) {
  image->name[kLevelNameBytes - 1] = 0;
  for (LevelScoreRecord& entry : image->tableA) entry.name[kLevelNameBytes - 1] = 0;
  for (LevelScoreRecord& entry : image->tableB) entry.name[kLevelNameBytes - 1] = 0;
}

int ExtraNameUsable(const char* name) {
  const size_t length = strnlen(name, kExtraLevelNameBytes);
  // A length equal to the limit means no terminator was found. This has to be ruled out first,
  // since the searches below would run on past the entry.
  if (length == 0 || length == kExtraLevelNameBytes) return 0;
  return std::strchr(name, '/') == nullptr && std::strchr(name, '\\') == nullptr &&
         std::strstr(name, "..") == nullptr;
}

}  // namespace

int LevelFileName(int level, char* name, int size) {
  if (!name || size <= 0) return 0;
  name[0] = 0;
  const int numbered = std::max(g_levelFileCount, 0);
  const int extra = std::clamp(g_extraLevelCount, 0, kMaxExtraLevels);
  // Subtracting, after the negative levels are ruled out, cannot overflow as a sum of level and
  // counts might. With 82 numbered levels and 2 extra, level 83 gives 1 and passes, while level 84
  // gives 2 and is refused.
  if (level < 0 || level - numbered >= extra) {
    WriteLog("level %d: no such level (%d numbered, %d more)", level, numbered, extra);
    return 0;
  }
  if (level < numbered) {
    std::snprintf(name, static_cast<size_t>(size), kLevelFileFormat, level);
    return 1;
  }
  const char* entry = g_extraLevelNames[level - numbered];
  if (!ExtraNameUsable(entry)) {
    WriteLog("level %d: its name is not a file of the game folder", level);
    return 0;
  }
  std::snprintf(name, static_cast<size_t>(size), "%.*s", kExtraLevelNameBytes - 1, entry);
  return 1;
}

int ValidateLevelImage(const LevelFile* image, const char* what) {
  if (!image) return 0;
  // The limit is the ten placements, not the twenty patterns, and it is checked first because the
  // count bounds the loop's indexing.
  if (image->layerCount < 0 || image->layerCount > kLevelPlacements) {
    WriteLog("%s: %d layers, not 0..%d", what, image->layerCount, kLevelPlacements);
    return 0;
  }
  for (int layer = 0; layer < image->layerCount; ++layer) {
    if (!ValidatePattern(&image->patterns[layer], what)) {
      WriteLog("%s: layer %d refused", what, layer);
      return 0;
    }
    const LayerPlacement& place = image->placements[layer];
    if (!PlacementInRange(place)) {
      WriteLog("%s: layer %d placed at %d, %d", what, layer, place.row, place.column);
      return 0;
    }
  }
  return 1;
}

LevelFile* CPlayfield::LoadLevel(const char* path, int fixedTypes) {
  // Read into a heap copy of about a megabyte, so a refused file leaves LevelImage as it was.
  auto loaded = std::make_unique<LevelFile>();
  if (!ReadExactFile(path, loaded.get(), kLevelFileSize, "level file") ||
      !ValidateLevelImage(loaded.get(), "level file"))
    return nullptr;
  BoundLevelNames(loaded.get());
  LevelImage = *loaded;

  int32_t sharedTypes[kPatternFillModes];
  // One type is drawn for every fill mode, used or not and even with fixedTypes, so this step
  // takes the same number of draws for every level. A draw of 109 gives type 110, and 110 gives 1.
  for (int32_t& type : sharedTypes) type = GameRandom() % kTypeDraw + 1;
  for (int layer = 0; layer < LevelImage.layerCount; ++layer) {
    const PatternRecord& pattern = LevelImage.patterns[layer];
    const int mode = pattern.fillMode;  // 0..19, checked above
    // Without fixedTypes, two layers of mode 5 both take sharedTypes[5], while a layer of mode 0
    // or 1 passes 0, which leaves PlacePattern to draw its type. With fixedTypes, layer 3 takes
    // type 4.
    const int type = fixedTypes ? layer + 1 : mode > 1 ? sharedTypes[mode] : 0;
    const LayerPlacement& place = LevelImage.placements[layer];
    LayerTypes[layer] =
        PlacePattern(&pattern, place.row, place.column, LevelImage.layerValues[layer], type, 0, 0);
  }
  return &LevelImage;
}

int CPlayfield::PlaceLevelFromImage(const LevelFile* image) {
  if (!image) return 1;
  // The image does not go through ValidateLevelImage here, so the count is clamped to keep the
  // index within the placements.
  const int layers = std::clamp(image->layerCount, 0, kLevelPlacements);
  for (int layer = 0; layer < layers; ++layer) {
    const LayerPlacement& place = image->placements[layer];
    LayerTypes[layer] = PlacePattern(&image->patterns[layer], place.row, place.column,
                                     image->layerValues[layer], 0, 1, 0);
  }
  return 1;
}

int CPlayfield::ClearRegion(int row, int column, int rows, int columns) {
  // The top and bottom rows and the last 20 columns are never cleared.
  constexpr int kKeptColumns = 20;
  const int64_t wellRows = std::clamp(Rows, 0, kGridRows);
  const int64_t wellColumns = std::clamp(Columns, 0, kGridColumns);
  const int64_t rowFrom = std::max<int64_t>(row, 1);
  // The start is clamped but the end still counts from the requested row: row -3 with 5 rows ends
  // before row 2 and clears row 1 alone. The 64-bit sums keep large arguments from overflowing. In
  // a 28-row well the end is at most 27, so row 26 is the last one cleared.
  const int64_t rowTo = std::min<int64_t>(int64_t{row} + std::max(rows, 0), wellRows - 1);
  const int64_t columnFrom = std::max<int64_t>(column, 0);
  const int64_t columnTo =
      std::min<int64_t>(int64_t{column} + std::max(columns, 0), wellColumns - kKeptColumns);
  for (int64_t r = rowFrom; r < rowTo; ++r)
    for (int64_t c = columnFrom; c < columnTo; ++c) Grid[r * kGridColumns + c] = 0;
  return 1;
}

// The untyped pointer carries no size, so the caller must supply a full kLevelFileSize bytes. They
// are written as given, without validation.
int SaveLevelFile(const void* image, const char* path) {
  if (!image || !path) {
    WriteLog("level file: saved without an image or a path");
    return 0;
  }
  if (!HostWriteFileReplacing(path, image, kLevelFileSize)) {
    WriteLog("level file %s: cannot be written", path);
    return 0;
  }
  return 1;
}
