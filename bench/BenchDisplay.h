// The stage the game-level benchmarks run on: the game folder's generated art, a headless display
// of the given size and the frame-rate and scale words a frame reads. Header-only.
#pragma once

#include <cstdio>

#include "Display.h"
#include "GameFlow.h"
#include "Host.h"
#include "HostFiles.h"

inline void OpenBenchDisplay(int width, int height) {
  if (!HostChangeFolder(VARNHOLT_BENCH_GAME_DIR)) std::fprintf(stderr, "no game folder: no pictures\n");
  HostInit(kHostHeadless);
  InitDisplay(width, height, 16, 1);
  g_drawRect = HostRect{0, 0, width, height};
  g_uiScale = static_cast<float>(width) / 800.0f;
  g_smallGraphics = 0;
  g_frameRate = 60.0f;
}

inline void CloseBenchDisplay() {
  ShutdownDisplay();
  HostShutdown();
}
