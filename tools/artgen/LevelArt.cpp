#include "LevelArt.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

#include "HostFiles.h"
#include "LevelFile.h"
#include "Random.h"
#include "ShapeTable.h"

namespace {

constexpr int kNoLayer = -1;
constexpr int kBandRows = 4;  // foundation rows per colour band (and layer)
constexpr int kMaxFoundation = 15;
constexpr int kLevelsPerTier = 10;
constexpr uint32_t kSeedBase = 0x1E7E1;
constexpr uint32_t kSeedStep = 7919;

int Draw(int count) { return count > 0 ? GameRandom() % count : 0; }

// A level as it is designed: the cells of the well with the layer each belongs to.
class CLevelCanvas {
 public:
  CLevelCanvas() {
    for (auto& row : layer_) std::fill(std::begin(row), std::end(row), kNoLayer);
  }

  // A new layer of the fill mode, or kNoLayer when the level has all its layers.
  int NewLayer(int fillMode) {
    if (layers_ == kLevelPlacements) return kNoLayer;
    fillModes_[layers_] = fillMode;
    return layers_++;
  }

  // Puts a cell of the layer unless it is outside the design area or taken.
  void Put(int row, int column, int layer, int32_t value) {
    if (layer == kNoLayer || row < kDesignTopRow || row >= kDesignRows || column < 0 ||
        column >= kDesignColumns || layer_[row][column] != kNoLayer)
      return;
    layer_[row][column] = layer;
    value_[row][column] = value;
  }

  void Clear(int row, int column) {
    if (!Taken(row, column)) return;
    layer_[row][column] = kNoLayer;
    value_[row][column] = 0;
  }

  int Taken(int row, int column) const {
    return row >= 0 && row < kDesignRows && column >= 0 && column < kDesignColumns &&
           layer_[row][column] != kNoLayer;
  }

  // The highest taken row under the columns from..to, or the bottom row + 1 when all are empty: a
  // shape stands on the highest cell below it and so roofs any gap under its feet.
  int Surface(int from, int to) const {
    for (int row = 0; row < kDesignRows; ++row)
      for (int column = std::max(from, 0); column <= std::min(to, kDesignColumns - 1); ++column)
        if (layer_[row][column] != kNoLayer) return row;
    return kDesignRows;
  }

  // A full row would vanish at the first lock: each keeps a gap.
  void KeepGapInEveryRow() {
    for (int row = 0; row < kDesignRows; ++row) {
      int full = 1;
      for (int column = 0; column < kDesignColumns; ++column) full &= Taken(row, column);
      if (full) Clear(row, Draw(kDesignColumns));
    }
  }

  // Each layer becomes the pattern of its bounding box, placed at the box's corner.
  void Export(LevelFile* image) const {
    image->layerCount = 0;
    for (int id = 0; id < layers_; ++id) {
      int top = kDesignRows, bottom = -1, left = kDesignColumns, right = -1;
      for (int row = 0; row < kDesignRows; ++row)
        for (int column = 0; column < kDesignColumns; ++column)
          if (layer_[row][column] == id) {
            top = std::min(top, row);
            bottom = std::max(bottom, row);
            left = std::min(left, column);
            right = std::max(right, column);
          }
      if (bottom < 0) continue;
      const int slot = image->layerCount++;
      PatternRecord& pattern = image->patterns[slot];
      pattern.rows = bottom - top + 1;
      pattern.columns = right - left + 1;
      pattern.fillMode = fillModes_[id];
      pattern.layerFlag = 1;
      for (int row = top; row <= bottom; ++row)
        for (int column = left; column <= right; ++column)
          if (layer_[row][column] == id)
            pattern.cells[(row - top) * kPatternSide + column - left] = value_[row][column];
      image->placements[slot].row = top;
      image->placements[slot].column = left;
      image->layerValues[slot] = slot + 1;
    }
  }

 private:
  int layer_[kDesignRows][kDesignColumns];
  int32_t value_[kDesignRows][kDesignColumns] = {};
  int fillModes_[kLevelPlacements] = {};
  int layers_ = 0;
};

// A tile of the piece type: one of its sixteen tiles, so a band shows some variety.
int32_t TileOfType(int type) { return kTilesPerType * type + 1 + Draw(kTilesPerType); }

// How a foundation row's gaps are chosen.
enum class GapStyle {
  kShaft,    // one column open all the way down: a long bar clears four rows at once
  kStagger,  // one gap a row, wandering a little from the row below
  kOne,      // one gap a row anywhere
  kTwo,      // two gaps a row
  kThree,    // two or three gaps a row
};

struct FoundationPlan {
  int height;
  GapStyle style;
  int extraGaps;  // further single gaps scattered over the rows
};

void BuildFoundation(CLevelCanvas* canvas, const FoundationPlan& plan, int firstType) {
  const int height = std::clamp(plan.height, 1, kMaxFoundation);
  int bandLayer = kNoLayer;
  int gap = Draw(kDesignColumns);
  for (int k = 0; k < height; ++k) {
    const int row = kDesignRows - 1 - k;
    if (k % kBandRows == 0) bandLayer = canvas->NewLayer(kPatternOwnValues);
    const int type = (firstType + k / kBandRows) % kShapeTypes;
    int open[kDesignColumns] = {};
    switch (plan.style) {
      case GapStyle::kShaft:
        open[gap] = 1;
        break;
      case GapStyle::kStagger:
        gap = std::clamp(gap + Draw(7) - 3, 0, kDesignColumns - 1);
        open[gap] = 1;
        break;
      case GapStyle::kOne:
        open[Draw(kDesignColumns)] = 1;
        break;
      case GapStyle::kTwo:
        open[Draw(kDesignColumns)] = 1;
        open[Draw(kDesignColumns)] = 1;
        break;
      case GapStyle::kThree:
        for (int g = 2 + Draw(2); g > 0; --g) open[Draw(kDesignColumns)] = 1;
        break;
    }
    for (int column = 0; column < kDesignColumns; ++column)
      if (!open[column]) canvas->Put(row, column, bandLayer, TileOfType(type));
  }
  // The scattered gaps are holes bitten out of the rows after the fact.
  for (int e = 0; e < plan.extraGaps; ++e) {
    const int row = kDesignRows - 1 - Draw(height);
    const int column = Draw(kDesignColumns);
    canvas->Clear(row, column);
  }
}

void BuildMound(CLevelCanvas* canvas, int centre, int width) {
  const int layer = canvas->NewLayer(kPatternOneType);
  const int half = width / 2;
  const int base = canvas->Surface(centre - half, centre + half);
  for (int step = 0; step <= half; ++step)
    for (int column = centre - half + step; column <= centre + half - step; ++column)
      canvas->Put(base - 1 - step, column, layer, 1);
}

void BuildTower(CLevelCanvas* canvas, int column, int width, int height) {
  const int layer = canvas->NewLayer(kPatternOneType);
  const int base = canvas->Surface(column, column + width - 1);
  for (int c = column; c < column + width; ++c)
    for (int h = 1; h <= height; ++h) canvas->Put(base - h, c, layer, 1);
}

// Steps rising towards one side, a cell higher every `tread` columns.
void BuildStairs(CLevelCanvas* canvas, int fromColumn, int length, int tread, int rising) {
  const int layer = canvas->NewLayer(kPatternOneType);
  const int last = rising > 0 ? fromColumn + length - 1 : fromColumn - length + 1;
  const int base = canvas->Surface(std::min(fromColumn, last), std::max(fromColumn, last));
  for (int i = 0; i < length; ++i) {
    const int column = rising > 0 ? fromColumn + i : fromColumn - i;
    for (int h = 1; h <= 1 + i / std::max(tread, 1); ++h) canvas->Put(base - h, column, layer, 1);
  }
}

// A floating bar `lift` rows above the surface below it: the cave under it must be dug out from
// the side.
void BuildBridge(CLevelCanvas* canvas, int fromColumn, int length, int lift) {
  const int layer = canvas->NewLayer(kPatternOneType);
  const int base = canvas->Surface(fromColumn, fromColumn + length - 1);
  for (int column = fromColumn; column < fromColumn + length; ++column)
    canvas->Put(base - 1 - lift, column, layer, 1);
}

// The level's plan by tier: what the foundation is and which shapes stand on it.
void ComposeLevel(int level, CLevelCanvas* canvas) {
  const int tier = level / kLevelsPerTier;
  const int step = level % kLevelsPerTier;
  const int firstType = level % kShapeTypes;
  FoundationPlan plan{3 + level / 6, GapStyle::kShaft, 0};
  switch (tier) {
    case 0:
      plan = {3 + step / 2, GapStyle::kShaft, step / 3};
      break;
    case 1:
      plan = {5 + step / 3, GapStyle::kStagger, step / 4};
      break;
    case 2:
      plan = {5 + step / 3, GapStyle::kOne, 0};
      break;
    case 3:
      plan = {6 + step / 3, GapStyle::kTwo, 0};
      break;
    case 4:
      plan = {6 + step / 4, GapStyle::kOne, step / 3};
      break;
    case 5:
      plan = {7 + step / 4, GapStyle::kStagger, 1 + step / 3};
      break;
    case 6:
      plan = {8 + step / 4, GapStyle::kTwo, step / 3};
      break;
    case 7:
      plan = {9 + step / 4, GapStyle::kThree, step / 3};
      break;
    default:
      plan = {10 + step * 2, GapStyle::kTwo, 2};
      break;
  }
  BuildFoundation(canvas, plan, firstType);

  switch (tier) {
    case 0:
    case 1:
      break;
    case 2:
      BuildMound(canvas, 3 + Draw(8), 3 + 2 * (step / 4));
      break;
    case 3:
      if (step >= 5) BuildMound(canvas, 2 + Draw(10), 3);
      break;
    case 4:
      BuildTower(canvas, 1 + Draw(4), 1 + step / 5, 2 + step / 3);
      if (step >= 4) BuildTower(canvas, 8 + Draw(4), 1, 3 + step / 4);
      break;
    case 5:
      BuildBridge(canvas, Draw(6), 4 + step / 3, 1 + step / 5);
      if (step >= 6) BuildBridge(canvas, 7 + Draw(3), 4, 2);
      break;
    case 6:
      BuildStairs(canvas, step % 2 ? 0 : kDesignColumns - 1, 6 + step / 3, 2, step % 2 ? 1 : -1);
      BuildBridge(canvas, 4 + Draw(4), 4, 2);
      break;
    case 7:
      BuildTower(canvas, Draw(3), 2, 3 + step / 3);
      BuildBridge(canvas, 4 + Draw(3), 5, 1 + step / 4);
      BuildTower(canvas, 11 + Draw(2), 1, 2 + step / 2);
      break;
    default:
      if (step == 0) {
        // The fortress: two walls under one roof, a cave between them.
        BuildTower(canvas, 2, 1, 6);
        BuildTower(canvas, 11, 1, 6);
        BuildBridge(canvas, 2, 10, 0);
      } else {
        // The summit: towers, stairs and a bridge over the highest foundation.
        BuildStairs(canvas, 0, 5, 1, 1);
        BuildTower(canvas, 7, 2, 3);
        BuildBridge(canvas, 9, 5, 2);
      }
      break;
  }
  canvas->KeepGapInEveryRow();
}

}  // namespace

void DesignLevel(int level, LevelFile* image) {
  std::memset(image, 0, sizeof(LevelFile));
  std::snprintf(image->name, sizeof image->name, kLevelFileFormat, level);
  image->levelNumber = level;
  SeedGameRandom(kSeedBase + kSeedStep * static_cast<uint32_t>(level));
  auto canvas = std::make_unique<CLevelCanvas>();
  ComposeLevel(level, canvas.get());
  canvas->Export(image);
}

int WriteLevelFiles(const std::string& gameFolder, int* written, int* kept) {
  int made = 0, left = 0;
  auto image = std::make_unique<LevelFile>();
  int ok = 1;
  for (int level = 0; level < kShippedLevelCount; ++level) {
    char name[kLevelNameBytes];
    std::snprintf(name, sizeof name, kLevelFileFormat, level);
    const std::string path = gameFolder + "/" + name;
    if (HostFileExists(path.c_str())) {
      ++left;
      continue;
    }
    DesignLevel(level, image.get());
    if (!ValidateLevelImage(image.get(), name) || !SaveLevelFile(image.get(), path.c_str())) {
      std::fprintf(stderr, "artgen: level %d could not be written\n", level);
      ok = 0;
      continue;
    }
    ++made;
  }
  if (written) *written = made;
  if (kept) *kept = left;
  return ok;
}
