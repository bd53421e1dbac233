// CGame: the idle board animation. Behind a screen that has nothing else to show in the well, the
// main playfield's well fills tile by tile with random tiles that join their neighbours, waits,
// and then bursts the tiles one by one with particle effects, over and over.
//
// Only the 50 x 50 corner of the grid takes part: each of its cells has a particle effect of its
// own (CPlayfield::CellEffect), and a larger well would burst another cell's effect.
#include <algorithm>

#include "Backdrop.h"
#include "Game.h"
#include "GameFlow.h"
#include "Playfield.h"
#include "Random.h"
#include "Timing.h"

int32_t g_idleStepDue = 0;
int32_t g_idleClearing = 0;

namespace {

constexpr int kFillByRows = 0, kFillByColumns = 1, kFillByWholeColumns = 2;
constexpr int kTopRowsLeftEmpty = 10;  // on the taller boards rows 0..10 stay empty
// The wait before the clear counts kWaitPerSecond a second up to waitTarget (100..3599).
constexpr float kWaitPerSecond = 1000.0f;
constexpr int kWaitSpread = 3500, kWaitBase = 100;
// The clear bursts a cell only while fewer effects than this run (or none at all).
constexpr int kEffectLimit = 350;
constexpr int kBurstGrid = 20;
constexpr int kPlaceDelaySpread = 30, kRestartSpread = 30000, kRestartBase = 90000;
constexpr int64_t kDelayTicks = 1000;

int ExplosionKind(int mode) { return mode == 1 || mode == 3 ? 1 : mode == 2 ? 6 : 2; }

int FillRows(const CPlayfield& field) { return std::clamp(field.Rows, 0, kCellEffectSide); }
int FillColumns(const CPlayfield& field) { return std::clamp(field.Columns, 0, kCellEffectSide); }

int Skipped(const CPlayfield& field, int row) {
  return field.Settings && field.Settings->BoardHeight != 0 && row <= kTopRowsLeftEmpty;
}

SpriteInstance& CellRecord(int row, int column) { return g_cellSprites[row * kGridColumns + column]; }

// The next tile of the fill at (row, column). At the start of each row (by columns: in the top
// row) the kind may change at random, when the random kinds are on. The tile is bound to the kind,
// occupied, and continues the tile placed before it in the fill (its upper neighbour at the start
// of a row, else its left one; by columns the other way round), so the tiles join without seams.
void FillIdleTile(CGame& game, int row, int column, int byColumns) {
  CPlayfield& field = *game.playfield;
  const int leads = byColumns ? row == 0 : column == 0;
  const int along = byColumns ? column : row;
  const int spread = byColumns ? 4 : 6;
  if (game.randomTileKinds && leads && along % (GameRandom() % spread + 3) == 0)
    game.tileKind = GameRandom() % kTileSprites;
  const int kind = std::clamp(static_cast<int>(game.tileKind), 0, kTileSprites - 1);
  SpriteInstance& cell = CellRecord(row, column);
  InitSpriteInstance(&field.TileSprites[kind], &cell);
  cell.cellState = 0;
  field.Grid[row * kGridColumns + column] = 1;
  int variant = 0;
  const int fromAbove = byColumns ? row > 0 : column == 0;
  if (row != 0 || column != 0)
    variant = fromAbove ? ContinuationTile(1, CellRecord(row - 1, column).frameId)
                        : ContinuationTile(4, CellRecord(row, column - 1).frameId);
  SetSpriteInstanceFrame(&cell, variant);
}

}  // namespace

void CGame::IdleFillStep() {
  if (!playfield) return;
  CPlayfield& field = *playfield;
  if (pickTileKind) {
    tileKind = GameRandom() % kTileSprites;
    pickTileKind = 0;
  }
  nowTime = ReadTimeStampValue();
  if (nowTime - lastPlaceTime > placeDelay) g_idleStepDue = 1;
  const int rows = FillRows(field), columns = FillColumns(field);

  if (fillOrder == kFillByRows) {
    while (g_idleStepDue && fillRow < rows) {
      while (g_idleStepDue && fillColumn < columns) {
        if (!Skipped(field, fillRow)) {
          FillIdleTile(*this, fillRow, fillColumn, 0);
          lastPlaceTime = ReadTimeStampValue();
          g_idleStepDue = 0;
        }
        ++fillColumn;
      }
      if (fillColumn >= columns) {
        fillColumn = fillColumnStart;
        ++fillRow;
      }
    }
  } else {
    // By columns: one tile a step, or (order 2) a whole column, counted as it is placed.
    const int wholeColumns = fillOrder == kFillByWholeColumns;
    int placed = 0;
    while (g_idleStepDue && fillColumn < columns) {
      while (g_idleStepDue && fillRow < rows) {
        if (!Skipped(field, fillRow)) {
          FillIdleTile(*this, fillRow, fillColumn, 1);
          ++placed;
          if (!wholeColumns || placed == rows) {
            lastPlaceTime = ReadTimeStampValue();
            g_idleStepDue = 0;
            placed = 0;
          }
        }
        ++fillRow;
      }
      if (fillRow >= rows) {
        fillRow = fillRowStart;
        ++fillColumn;
      }
    }
  }

  const int full = fillOrder == kFillByRows ? fillRow >= rows : fillColumn >= columns;
  if (!full) return;
  waitElapsed = 0.0f;
  fillRow = fillColumn = fillColumnStart = fillRowStart = 0;
  idleState = 2;
  waitTarget = static_cast<float>(GameRandom() % kWaitSpread + kWaitBase);
}

void CGame::IdleBoardAnimation(int mode) {
  if (!playfield) return;
  CPlayfield& field = *playfield;
  if (mode == 0 && backdrop) backdrop->Draw(1);
  field.DrawMap(nullptr, 1, 0, 0);

  if (idleState == 1) {
    IdleFillStep();
    return;
  }
  if (idleState != 2) return;
  waitElapsed += kWaitPerSecond / g_frameRate;
  if (g_idleClearing == 0 && (waitElapsed > waitTarget || mode > 0)) g_idleClearing = 1;

  if (g_idleClearing == 1) {
    const int effectsFree = (field.ActiveCellEffects < kEffectLimit && field.LowestEffectCount >= 0) ||
                            field.ActiveCellEffects == 0;
    if (effectsFree) {
      const int rows = FillRows(field), columns = FillColumns(field);
      int burst = 0;
      for (int row = 0; row < rows && !burst; ++row)
        for (int column = 0; column < columns && !burst; ++column) {
          const int index = row * kGridColumns + column;
          if (field.Grid[index] <= 0) continue;
          SpriteInstance& cell = g_cellSprites[index];
          CParticleEffect* effect = field.CellEffect(row, column);
          if (cell.templateSprite && effect) {
            PrepareSpriteInstance(&cell);  // the burst shows the cell's own frame
            effect->Explode(cell.templateSprite, ExplosionKind(mode), 0, kBurstGrid, 0, 0, 0, 0);
          }
          field.Grid[index] = 0;
          burst = 1;
        }
      if (!burst) g_idleClearing = 2;
    }
  }
  if (g_idleClearing == 2 && field.ActiveCellEffects == 0) {
    idleState = 1;
    pickTileKind = 1;
    placeDelay = static_cast<int64_t>(GameRandom() % kPlaceDelaySpread) * kDelayTicks;
    restartDelay = static_cast<int64_t>(GameRandom() % kRestartSpread + kRestartBase) * kDelayTicks;
    randomTileKinds = 0;
    fillOrder = GameRandom() % 2;
    g_idleClearing = 0;
  }
}
