// One placement search of the computer player (CPiece::SearchPlacement) for a tee three rows above
// a ragged 28-row stack, on wells of 10, 14 and 42 columns; with a computer seat the search goes on
// to choose a target. Beside it, the textbook way of scoring the same candidates (a column-height
// drop over the grid with no piece routines), which shows what the piece's own tests cost.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "ControlBindings.h"
#include "GameFlow.h"
#include "Piece.h"
#include "Playfield.h"
#include "Random.h"
#include "ShapeTable.h"

namespace {

constexpr int kRows = 28;

// A well with a ragged stack in its lower half and seat 0's tee above it.
struct SearchStage {
  std::unique_ptr<CPlayfield> playfield = std::make_unique<CPlayfield>();
  std::unique_ptr<CPiece> piece = std::make_unique<CPiece>();
  CControlBindings controls;

  SearchStage(int columns, int computer) {
    g_frameRate = 60.0f;
    playfield->Rows = kRows;
    playfield->Columns = columns;
    playfield->CellSize = 20;
    playfield->Settings->Seats = 1;
    SeedGameRandom(5);
    for (int row = 14; row < kRows; ++row)
      for (int column = 0; column < columns; ++column)
        if (GameRandom() % 10 < 4 + (row - 14) / 3)
          playfield->Grid[row * kGridColumns + column] = 1;
    controls.enabled = 1;
    controls.computerControlled = computer;
    CPiece& p = *piece;
    p.Playfield = playfield.get();
    p.Controls = &controls;
    p.Pieces[0] = &p;
    std::memcpy(p.RotationMasks, g_shapeTable[2], sizeof p.RotationMasks);
    CopyShapeRotation(2, 0, p.Mask);
    p.ComputeColumnBottom();
    p.Type = 2;
    p.SetCell(-3, columns / 2, 0, 0);
    p.Active = 1;
    p.AlignedX = p.AlignedY = 1;
  }
};

void BM_SearchPlacement(benchmark::State& state) {
  SearchStage stage(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  for (auto _ : state) {
    stage.piece->SearchPlacement(0, -1);
    benchmark::DoNotOptimize(stage.piece->TargetColumn);
  }
  state.SetLabel(state.range(1) ? "search and target choice" : "search");
}
BENCHMARK(BM_SearchPlacement)->ArgsProduct({{10, 14, 42}, {0, 1}})->Unit(benchmark::kMicrosecond);

// The same candidates by column heights: each rotation's lowest cell per mask column rests on the
// highest tile below it; the landed cells are counted for contacts like the search does.
void BM_ColumnHeightReference(benchmark::State& state) {
  const int columns = static_cast<int>(state.range(0));
  SearchStage stage(columns, 0);
  const int32_t* grid = stage.playfield->Grid;
  for (auto _ : state) {
    int best = 0;
    int heights[kSearchColumns];
    for (int c = 0; c < columns; ++c) {
      heights[c] = kRows;
      for (int r = 0; r < kRows; ++r)
        if (grid[r * kGridColumns + c]) {
          heights[c] = r;
          break;
        }
    }
    for (int rotation = 0; rotation < 4; ++rotation) {
      int32_t mask[16];
      CopyShapeRotation(2, rotation, mask);
      for (int n = 0; n < columns; ++n) {
        int row = kRows;
        for (int j = 0; j < 4; ++j) {
          int bottom = -1;
          for (int i = 0; i < 4; ++i)
            if (mask[i * 4 + j]) bottom = i;
          if (bottom >= 0) row = std::min(row, heights[(n + j) % columns] - 1 - bottom);
        }
        int contacts = 0;
        for (int i = 0; i < 4; ++i)
          for (int j = 0; j < 4; ++j) {
            if (!mask[i * 4 + j]) continue;
            const int below = row + i + 1;
            const int c = (n + j) % columns;
            contacts += below >= kRows || (below >= 0 && grid[below * kGridColumns + c]) ||
                        (i < 3 && mask[(i + 1) * 4 + j]);
          }
        best = std::max(best, contacts * 100 + row);
      }
    }
    benchmark::DoNotOptimize(best);
  }
}
BENCHMARK(BM_ColumnHeightReference)->Arg(10)->Arg(14)->Arg(42)->Unit(benchmark::kMicrosecond);

}  // namespace
