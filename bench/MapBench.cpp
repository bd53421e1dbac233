// One frame of the well and of the particle effects on a 1024 x 768 back buffer: DrawMap of a full
// 10 x 20 and a full 42 x 38 well of animated tiles, and 2,500 live particles updated and drawn.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "Display.h"
#include "GameFlow.h"
#include "Host.h"
#include "HostSurface.h"
#include "ParticleEffect.h"
#include "Playfield.h"
#include "Sprite.h"
#include "SpriteInstance.h"
#include "Timing.h"

namespace {

constexpr int kTileFrames = 12;

// A headless 1024 x 768 display with a playfield whose 112 tile sprites are plain coloured tiles.
struct MapStage {
  CPlayfield* playfield = nullptr;

  // The host and display come up before the playfield and its sprites are made, and the destructor
  // takes them down in the opposite order.
  MapStage() {
    HostInit(kHostHeadless);
    InitDisplay(1024, 768, 16, 1);
    g_drawRect = HostRect{0, 0, 1024, 768};
    g_frameRate = 60.0f;
    BuildSinCosTables();
    playfield = new CPlayfield;
    for (int v = 0; v < kTileSprites; ++v) {
      Sprite* tile = &playfield->TileSprites[v];
      CreateSprite(tile, 0, 0, 20, 20, kTileFrames, kSpriteVisible | kSpriteLoop, kMemorySystem, 0xF81F, 16);
      for (int f = 0; f < kTileFrames; ++f) {
        int pitch = 0;
        uint16_t* pixels = HostLockSurface(tile->frames[f], &pitch);
        // The base colour depends on the tile and shifts by one per frame, with a brighter top row
        // and left column: tile 0, frame 0 is 0x1082 inside and 0x4A69 on the edge. Large sums
        // wrap at 16 bits, but none lands on the key 0xF81F, so the tiles have no transparent
        // pixels.
        for (int y = 0; y < 20; ++y)
          for (int x = 0; x < 20; ++x)
            pixels[y * (pitch / 2) + x] = static_cast<uint16_t>(0x1082 * (v % 15 + 1) + f + (x == 0 || y == 0 ? 0x39E7 : 0));
        HostUnlockSurface(tile->frames[f]);
      }
    }
  }
  ~MapStage() {
    // The tile sprites live inside the playfield, so their frames are released before it is
    // deleted.
    for (Sprite& tile : playfield->TileSprites) ReleaseSprite(&tile);
    delete playfield;
    ShutdownDisplay();
    HostShutdown();
  }

  // Centres the well on the screen: 10 x 20 cells of 20 pixels start at (412, 184), and 42 x 38
  // cells of 16 at (176, 80).
  void FillWell(int columns, int rows, int cellSize) {
    playfield->Columns = columns;
    playfield->Rows = rows;
    playfield->CellSize = cellSize;
    playfield->OriginX = (1024 - columns * cellSize) / 2;
    playfield->OriginY = (768 - rows * cellSize) / 2;
    for (int r = 0; r < rows; ++r) {
      for (int c = 0; c < columns; ++c) {
        // Cell values start at 1 and the sprite index is one less. With 112 sprites, the 113th
        // cell wraps back to value 1.
        const int value = 1 + (r * columns + c) % kTileSprites;
        // Rows are kGridColumns apart whatever the well's width, in the grid and in g_cellSprites
        // alike, so `columns` must not exceed it.
        playfield->Grid[r * kGridColumns + c] = value;
        SpriteInstance* cell = &g_cellSprites[r * kGridColumns + c];
        InitSpriteInstance(&playfield->TileSprites[value - 1], cell);
        cell->cellState = 6;
      }
    }
  }
};

void DrawFullWell(benchmark::State& state, int columns, int rows, int cellSize) {
  MapStage stage;
  stage.FillWell(columns, rows, cellSize);
  for (auto _ : state) {
    stage.playfield->DrawMap(nullptr, 1, 0, 0);
    benchmark::ClobberMemory();
  }
  state.counters["cells"] = columns * rows;
}

void BM_DrawMapWell10x20(benchmark::State& state) { DrawFullWell(state, 10, 20, 20); }
void BM_DrawMapWell42x38(benchmark::State& state) { DrawFullWell(state, 42, 38, 16); }

// A 50 x 50 picture burst into one particle per pixel: 2,500 particles, restarted when they end.
void BM_Particles2500(benchmark::State& state) {
  // Declared first, so the display outlives the picture and the effect.
  MapStage stage;
  Sprite picture{};
  CreateSprite(&picture, 487, 334, 50, 50, 1, kSpriteVisible | kSpriteStill, kMemorySystem, 0xF81F, 16);
  int pitch = 0;
  uint16_t* pixels = HostLockSurface(picture.frames[0], &pitch);
  // Colours run from 0x8000 to 0x8930 and never meet the key, so no pixel of the picture is
  // transparent.
  for (int y = 0; y < 50; ++y)
    for (int x = 0; x < 50; ++x) pixels[y * (pitch / 2) + x] = static_cast<uint16_t>(0x8000 + x * 37 + y * 11);
  HostUnlockSurface(picture.frames[0]);
  CParticleEffect effect;
  effect.Explode(&picture, 2, 0, 50, 0, 2, 0, 0);
  for (auto _ : state) {
    // A finished burst is restarted before drawing, so no timed frame draws an ended effect. The
    // cost of the restart is part of the measured time.
    if (!effect.UpdateExplosion(50)) effect.Explode(&picture, 2, 0, 50, 0, 2, 0, 0);
    effect.Draw(g_backBuffer, 50);
    benchmark::ClobberMemory();
  }
  effect.Free();
  ReleaseSprite(&picture);
}

}  // namespace

BENCHMARK(BM_DrawMapWell10x20)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawMapWell42x38)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Particles2500)->Unit(benchmark::kMicrosecond);
