// The page of three level previews: each level loaded onto the grid and its map drawn into the
// frames of its preview sprite.
#include <algorithm>

#include "LevelFile.h"
#include "Pixels.h"
#include "Playfield.h"

namespace {

constexpr int kPageForward = 4;
constexpr int kPageBack = 3;
constexpr int kPreviewFrames = 3;

void FillPreview(Sprite* preview) {
  if (!preview) return;
  const int frames = std::min(preview->frameCount, kPreviewFrames);
  for (int frame = 0; frame < frames; ++frame)
    if (preview->frames[frame]) FillSurface(preview->frames[frame], 0, nullptr);
}

}  // namespace

int CPlayfield::BuildLevelPreviews(Sprite* previews[kLevelPreviewCount], int, int direction,
                                   int position) {
  if (direction != kPageForward && direction != kPageBack) return 0;
  const int total =
      std::max(g_levelFileCount, 0) + std::clamp(g_extraLevelCount, 0, kMaxExtraLevels);
  const int64_t step = direction == kPageForward ? kLevelPreviewCount : -kLevelPreviewCount;
  const int first = static_cast<int>(
      std::clamp<int64_t>(int64_t{position} + step, 0, std::max(0, total - kLevelPreviewCount)));

  // The maps are drawn from the previews' corners; the caller restores its origin afterwards.
  OriginX = 0;
  OriginY = 0;
  for (int k = 0; k < kLevelPreviewCount; ++k) {
    Sprite* preview = previews ? previews[k] : nullptr;
    FillPreview(preview);
    const int level = first + k;
    if (level >= total) continue;
    const int columns = std::clamp(Columns, 0, kGridColumns);
    for (int row = 0; row < kGridRows; ++row) std::fill_n(&Grid[row * kGridColumns], columns, 0);
    char name[kExtraLevelNameBytes + 16];
    if (LevelFileName(level, name, sizeof name)) LoadLevel(name, 0);
    if (!preview) continue;
    const int frames = std::min(preview->frameCount, kPreviewFrames);
    for (int frame = 0; frame < frames; ++frame)
      if (preview->frames[frame]) DrawMap(preview->frames[frame], 0, 1, 0);
  }
  return first;
}
