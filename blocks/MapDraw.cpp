// The map drawer and the view's scrolling.
#include <algorithm>
#include <climits>
#include <cstdint>

#include "Blitters.h"
#include "Display.h"
#include "GameFlow.h"
#include "Playfield.h"

int32_t g_drawEnabled = 1;

namespace {

// The glide of a removed row or a falling cell: its offset shrinks at a speed in pixels per second
// that grows with the offset (counted in quarter cells), so a deep fall starts fast and every fall
// settles gently; above the limit the speed is held at the top speed.
constexpr float kGlidePerQuarterCell = 400.0f;
constexpr float kGlideBaseSpeed = 60.0f;
constexpr float kGlideSpeedLimit = 900.0f;
constexpr float kGlideTopSpeed = 900.0f;

// The grid size the cells' explosions run and draw with.
constexpr int kCellEffectGrid = 20;

// How often FinishCellEffects steps one effect at most: a lingering burst may never end by itself.
constexpr int kFinishStepLimit = 10000;

// The effect list entries FinishCellEffects(40) runs: rows 1..49 and columns 1..49 at a row stride
// of seven effects, which overlap.
constexpr int kOverlapParameter = 40;
constexpr int kOverlapStride = 7;

void ShrinkFallOffset(float* offset, int cellSize) {
  float speed = *offset / (4.0f * static_cast<float>(cellSize)) * kGlidePerQuarterCell + kGlideBaseSpeed;
  if (speed > kGlideSpeedLimit) speed = kGlideTopSpeed;
  *offset -= speed / std::max(g_frameRate, 1.0f);
  if (!(*offset > 0.0f)) *offset = 0.0f;
}

int RunEffectToEnd(CParticleEffect* effect, int gridSize) {
  for (int step = 0; step < kFinishStepLimit; ++step)
    if (!effect->Active || !effect->UpdateExplosion(gridSize)) return 1;
  return 0;
}

// g_drawRect narrowed for one scope, put back as it was when the scope ends.
class CNarrowedDrawRect {
 public:
  explicit CNarrowedDrawRect(const HostRect& rect) : saved_(g_drawRect) { g_drawRect = rect; }
  ~CNarrowedDrawRect() { g_drawRect = saved_; }
  CNarrowedDrawRect(const CNarrowedDrawRect&) = delete;
  CNarrowedDrawRect& operator=(const CNarrowedDrawRect&) = delete;

 private:
  HostRect saved_;
};

}  // namespace

HostRect WellScreenRect(const CPlayfield& field) {
  const int64_t cell = std::max(field.CellSize, 1);
  const int64_t left = int64_t{field.OriginX} - field.ScrollColumn * cell - field.ScrollSubX;
  const int64_t top = int64_t{field.OriginY} - field.ScrollRow * cell - field.ScrollSubY;
  const int64_t right = left + std::clamp(field.Columns, 0, kGridColumns) * cell;
  const int64_t bottom = top + std::clamp(field.Rows, 0, kGridRows) * cell;
  auto bounded = [](int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, INT32_MIN / 2, INT32_MAX / 2)); };
  return HostRect{bounded(left), bounded(top), bounded(right), bounded(bottom)};
}

HostRect WellClipRect(const CPlayfield& field) {
  const HostRect well = WellScreenRect(field);
  HostRect clip{std::max(well.left, g_drawRect.left), g_drawRect.top, std::min(well.right, g_drawRect.right),
                std::min(well.bottom, g_drawRect.bottom)};
  if (clip.right < clip.left) clip.right = clip.left;
  if (clip.bottom < clip.top) clip.bottom = clip.top;
  return clip;
}

int CPlayfield::DrawMap(HostSurface* target, int update, int stopAnimation, int allColumns) {
  if (!g_drawEnabled) return 1;
  // The tiles and their particles draw within the well (both go by g_drawRect).
  const CNarrowedDrawRect inWell(WellClipRect(*this));
  LowestEffectCount = 9999;
  ActiveCellEffects = 0;
  HostSurface* surface = target ? target : g_backBuffer;
  const int cell = std::max(CellSize, 1);
  const int visible = g_displayWidth / cell;
  const int rows = std::clamp(Rows, 0, kGridRows);
  const int columns = std::clamp(Columns, 0, kGridColumns);
  const int restart = Settings ? Settings->RestartCellAnimation : 1;
  const float tileSpeed = Settings ? Settings->TileAnimationSpeed : 0.0f;

  // The columns walked, and among them the ones drawn.
  int first = 0, last = -1;
  int drawFrom = 0, drawTo = -1;
  if (allColumns == 1) {
    first = 0;
    last = columns - 1;
    drawFrom = ScrollColumn - 1;
    drawTo = ScrollColumn + visible + 14;
  } else if (allColumns == 0) {
    first = std::max(ScrollColumn - 2, 0);
    last = std::min(ScrollColumn + visible + 14, columns - 1);
    drawFrom = first;
    drawTo = last;
  }

  float y = static_cast<float>((rows + 2) * cell - ScrollSubY + OriginY);
  for (int row = ScrollRow + rows + 2; row >= ScrollRow - 2; --row, y -= static_cast<float>(cell)) {
    if (row >= 0 && row < kCellEffectSide && RowFallOffset[row] > 0.0f) {
      // Rows removed together glide as one: the offsets of the rows right above gather here.
      for (int above = row - 1; above >= 0 && RowFallOffset[above] > 0.0f; --above) {
        RowFallOffset[row] += RowFallOffset[above];
        RowFallOffset[above] = 0.0f;
      }
      y -= RowFallOffset[row];
      if (update) ShrinkFallOffset(&RowFallOffset[row], cell);
    }
    if (row < 0 || row >= rows) continue;

    const int effectY = (row - ScrollRow) * cell - ScrollSubY + OriginY;
    for (int column = first; column <= last; ++column) {
      const int index = row * kGridColumns + column;
      CParticleEffect* effect = CellEffect(row, column);
      const int effectRunning = effect && effect->Active;
      if (Grid[index] <= 0 && !effectRunning) continue;
      const int x = (column - ScrollColumn) * cell - ScrollSubX + OriginX;

      if (Grid[index] > 0) {
        SpriteInstance& record = g_cellSprites[index];
        if (stopAnimation) record.animationSpeed = 0.0f;
        float* fall = CellFallOffsetAt(row, column);
        record.x = x;
        record.y = static_cast<int>(y - (fall ? *fall : 0.0f));
        if (fall && update && *fall > 0.0f) ShrinkFallOffset(fall, cell);
        Sprite* tile = record.templateSprite;
        if (tile) {
          if (restart)
            RestartSpriteInstance(&record, 0);
          else
            record.frameCounter = 0;
          PrepareSpriteInstance(&record);
          if (record.cellState == 1 && record.frameOverride >= 0 && record.frameOverride < tile->frameCount)
            tile->frame = record.frameOverride;
          if (column >= drawFrom && column <= drawTo)
            DrawSpriteScaledInRect(tile, surface, cell, cell, g_drawRect.left, g_drawRect.top,
                                   g_drawRect.right, g_drawRect.bottom, 0);
        }
        record.animationSpeed = tileSpeed;
      }

      if (effectRunning) {
        ++ActiveCellEffects;
        effect->OriginX = x;
        effect->OriginY = effectY;
        if (update) effect->UpdateExplosion(kCellEffectGrid);
        if (effect->Active) {
          effect->Draw(surface, kCellEffectGrid);
          LowestEffectCount = std::min(LowestEffectCount, effect->DrawMark);
        }
      }
    }
  }
  return 1;
}

int CPlayfield::ScrollBy(int direction, int pixels) {
  const int cell = std::max(CellSize, 1);
  switch (direction) {
    case 1:
      ScrollSubY += pixels;
      if (ScrollSubY >= cell) {
        ++ScrollRow;
        ScrollSubY %= cell;
      }
      return 1;
    case 2:
      ScrollSubY -= pixels;
      if (ScrollSubY <= -cell) {
        --ScrollRow;
        ScrollSubY %= cell;
      }
      return 1;
    case 3:
      ScrollSubX -= pixels;
      if (ScrollSubX <= -cell) {
        --ScrollColumn;
        ScrollSubX %= cell;
      }
      return 1;
    case 4:
      ScrollSubX += pixels;
      if (ScrollSubX >= cell) {
        ++ScrollColumn;
        ScrollSubX %= cell;
      }
      return 1;
    case 5: {
      // The cells never shrink below one pixel: a zero cell size would divide by zero.
      const int zoom = std::max(pixels, 1 - cell);
      if (zoom > 0) {
        ScrollBy(4, zoom / 2);
        ScrollBy(1, zoom / 2);
      } else if (zoom < 0) {
        ScrollBy(3, -zoom / 2);
        ScrollBy(2, -zoom / 2);
      }
      CellSize = cell + zoom;
      // Smaller cells: whole cells of the sub-cell offsets move into the row and column, which
      // keeps every cell where it was drawn.
      ScrollColumn += ScrollSubX / CellSize;
      ScrollSubX %= CellSize;
      ScrollRow += ScrollSubY / CellSize;
      ScrollSubY %= CellSize;
      return 1;
    }
    default:
      return 0;
  }
}

int CPlayfield::SetScroll(int row, int column, int subX, int subY) {
  ScrollRow = row;
  ScrollColumn = column;
  ScrollSubX = subX;
  ScrollSubY = subY;
  return 1;
}

int CPlayfield::SaveOrRestoreScroll(int op, int slot) {
  if (slot < 0 || slot >= kScrollSlots) return 1;
  int32_t* const words[kScrollWords] = {&ScrollColumn,   &ScrollRow,      &ScrollSubX,     &ScrollSubY,
                                        &ScrollExtra[0], &ScrollExtra[1], &ScrollExtra[2], &ScrollExtra[3],
                                        &ScrollExtra[4], &ScrollExtra[5]};
  if (op == 2)
    for (int i = 0; i < kScrollWords; ++i) ScrollSaves[slot][i] = *words[i];
  else if (op == 1)
    for (int i = 0; i < kScrollWords; ++i) *words[i] = ScrollSaves[slot][i];
  return 1;
}

int CPlayfield::FinishCellEffects(int parameter) {
  if (parameter == kOverlapParameter) {
    for (int i = 1; i < kCellEffectSide; ++i)
      for (int j = 1; j < kCellEffectSide; ++j) RunEffectToEnd(&Effects[i * kOverlapStride + j], parameter);
    return 1;
  }
  for (int cellIndex = 0; cellIndex < kCellEffects; ++cellIndex) {
    CParticleEffect& effect = Effects[kGeneralEffects + cellIndex];
    if (!effect.Active) continue;
    RunEffectToEnd(&effect, parameter);
    effect.Active = 0;
  }
  return 1;
}
