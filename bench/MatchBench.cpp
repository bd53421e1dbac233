// One full frame of the falling-block match on a headless 1024 x 768 display: four computer seats
// on the 48-row well with the camera on (the Showcase variant), the generated tile set and
// characters, the bottom 16 rows filled but for a hole each. A frame is the scenery step's clear
// of the back buffer, the multi-seat update (input, steering, the moves, the camera, the pieces,
// their previews and characters, the sounds' requests) and the well drawn over them. The well
// plays on from frame to frame; a top-out starts the match again outside the timing.
//
// Beside it, SDL2 does the raw pixel work of such a frame in the same run: a clear of a 1024 x 768
// RGB565 surface and 392 keyed blits of 25 x 25 cells (a full 14 x 28 view), so the figure reads
// as a multiple of the bare drawing.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>

#include "BenchDisplay.h"
#include "Display.h"
#include "FrameStep.h"
#include "GameFlow.h"
#include "Host.h"
#include "HostFiles.h"
#include "Match.h"
#include "Piece.h"
#include "Pixels.h"
#include "Playfield.h"
#include "Random.h"
#include "SpriteInstance.h"
#include "Timing.h"

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;
constexpr int kShowcaseVariant = 9;  // four computer seats, the 48-row well, the camera
constexpr int kWarmUpFrames = 600;   // ten seconds of play on the part-filled well
constexpr int kViewCells = 14 * 28;
constexpr int kCellSide = 25;        // 20 x 1.28
constexpr uint16_t kKey = 0xF81F;
constexpr int kFilledRows = 16;
constexpr int kPlacedCell = 6;  // the cell state of a plain placed tile

void ClearStage() { FillSurface(g_backBuffer, 0x18C6, nullptr); }

struct MatchStage {
  CPlayfield* playfield = nullptr;
  CBlockMatch* match = nullptr;
  int ready = 0;

  MatchStage() {
    OpenBenchDisplay(kWidth, kHeight);
    BuildSinCosTables();
    SeedGameRandom(11);
    playfield = new CPlayfield;
    playfield->Settings->DisplayMode = kDisplayModeLarge;
    const int cell = static_cast<int>(kDesignCellSize * g_uiScale);
    playfield->OriginX = (kWidth - kStandardColumns * cell) / 2;
    playfield->OriginY = cell;
    playfield->LoadTileSet(0);
    match = new CBlockMatch;
    match->Playfield = playfield;
    ready = match->Load();
    SetSceneryHooks(SceneryHooks{ClearStage, nullptr});
    Restart();
    for (int i = 0; i < kWarmUpFrames; ++i) Frame();
  }
  ~MatchStage() {
    SetSceneryHooks(SceneryHooks{});
    match->ReleaseMatchSprites();
    playfield->FreeTileSet();
    for (int s = 0; s < kMatchSeats; ++s) {
      if (match->Pieces[s]) delete match->Pieces[s]->Shadow;
      delete match->Pieces[s];
      delete match->Players[s];
    }
    delete match;
    delete playfield;
    CloseBenchDisplay();
  }

  // A new match on a well part filled: the bottom kFilledRows rows full but for one hole each, so
  // the seats play on a stack as a match in its middle does.
  void Restart() {
    playfield->ScreenMode = 1;
    match->Variant = kShowcaseVariant;
    match->StartMatch(1, 1, 0, 0);
    const int rows = playfield->Rows, columns = playfield->Columns;
    for (int r = rows - kFilledRows; r < rows; ++r) {
      const int hole = (r * 5) % columns;
      for (int c = 0; c < columns; ++c) {
        if (c == hole) continue;
        const int value = 1 + (r * 3 + c * 7) % kTileSprites;
        playfield->Grid[r * kGridColumns + c] = value;
        SpriteInstance* cell = &g_cellSprites[r * kGridColumns + c];
        InitSpriteInstance(&playfield->TileSprites[value - 1], cell);
        cell->cellState = kPlacedCell;
      }
    }
  }
  void Frame() {
    if (playfield->ScreenMode != 1) Restart();
    match->UpdateMulti();
  }
};

void BM_MatchFrameFourSeats48Rows(benchmark::State& state) {
  MatchStage stage;
  if (!stage.ready) {
    state.SkipWithError("the match could not be loaded");
    return;
  }
  int restarts = 0;
  for (auto _ : state) {
    if (stage.playfield->ScreenMode != 1) {
      state.PauseTiming();
      stage.Restart();
      ++restarts;
      state.ResumeTiming();
    }
    stage.match->UpdateMulti();
    benchmark::ClobberMemory();
  }
  int cells = 0;
  for (int r = 0; r < stage.playfield->Rows; ++r)
    for (int c = 0; c < stage.playfield->Columns; ++c)
      cells += stage.playfield->Grid[r * kGridColumns + c] > 0;
  state.counters["seats"] = stage.playfield->Settings->Seats;
  state.counters["rows"] = stage.playfield->Rows;
  state.counters["camera"] = stage.match->CameraMode;
  state.counters["filledCells"] = cells;
  state.counters["restarts"] = restarts;
}

// SDL2's clear and keyed cell blits of a frame's view, on the same display size.
void BM_SdlFrameDrawingReference(benchmark::State& state) {
  SDL_Surface* screen = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 16, SDL_PIXELFORMAT_RGB565);
  SDL_Surface* tile = SDL_CreateRGBSurfaceWithFormat(0, kCellSide, kCellSide, 16, SDL_PIXELFORMAT_RGB565);
  auto* pixels = static_cast<uint16_t*>(tile->pixels);
  for (int y = 0; y < kCellSide; ++y)
    for (int x = 0; x < kCellSide; ++x)
      pixels[y * (tile->pitch / 2) + x] =
          (x + y) % 11 == 0 ? kKey : static_cast<uint16_t>(0x3186 + x * 33 + y);
  SDL_SetColorKey(tile, SDL_TRUE, kKey);
  SDL_SetSurfaceRLE(tile, 1);
  const int left = (kWidth - 14 * kCellSide) / 2;
  for (auto _ : state) {
    SDL_FillRect(screen, nullptr, 0x18C6);
    for (int i = 0; i < kViewCells; ++i) {
      SDL_Rect at{left + (i % 14) * kCellSide, kCellSide + (i / 14) * kCellSide, kCellSide, kCellSide};
      SDL_BlitSurface(tile, nullptr, screen, &at);
    }
    benchmark::ClobberMemory();
  }
  state.counters["cells"] = kViewCells;
  SDL_FreeSurface(tile);
  SDL_FreeSurface(screen);
}

}  // namespace

BENCHMARK(BM_MatchFrameFourSeats48Rows)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SdlFrameDrawingReference)->Unit(benchmark::kMicrosecond);
