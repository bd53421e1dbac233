// The alpha blend of a whole 1024 x 768 RGB565 frame at alpha 120, beside SDL2's own blitter doing
// the same work on the same pixels: an RGB565 surface with alpha modulation 120 and blend mode
// BLEND blitted onto another RGB565 surface.
//
// Each of our runs reports `vs_sdl`: SDL2's time per frame over ours (above 1 means ours is faster).
// SDL2's benchmark is registered first so that its time is known when ours run.
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "Blitters.h"
#include "HostSurface.h"

namespace {

constexpr int kWidth = 1024, kHeight = 768;
constexpr uint16_t kAlpha = 120;
constexpr uint16_t kKey = 0;

// Zero means "not timed yet", and both the ratio counter and the closing line test for it. Each
// benchmark overwrites its own figure whenever the library calls it again with another iteration
// count, so the last call's figure stays.
double g_sdlNanoseconds = 0.0;
double g_softwareNanoseconds = 0.0;
double g_vectorNanoseconds = 0.0;

// A linear congruential step whose upper half is returned, because the low bits repeat quickly:
// multiplier and increment are both odd, so the lowest bit just alternates. From state 1 the new
// state is 1015568748, and the pixel is 15496 (0x3C88).
uint16_t NextPixel(uint32_t* state) {
  *state = *state * 1664525u + 1013904223u;
  return static_cast<uint16_t>(*state >> 16);
}

// The same random pixels for a surface of ours and an SDL2 surface.
struct FramePair {
  HostSurface* ours;
  SDL_Surface* sdl;
};

// Filling needs both surfaces. If either could not be made, the pair comes back unfilled with null
// in that member, so callers test the pointers before use.
FramePair MakeFramePair(uint32_t seed) {
  FramePair pair{HostCreateSurface(kWidth, kHeight, kHostMemorySystem, 0),
                 SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 16, SDL_PIXELFORMAT_RGB565)};
  if (!pair.ours || !pair.sdl) return pair;
  uint32_t state = seed;
  for (int y = 0; y < kHeight; ++y) {
    // Our pitch is in bytes but `pixels` points to 16-bit words, hence the halving. SDL's pointer
    // is untyped, so its row is found in bytes and then cast.
    uint16_t* ourRow = pair.ours->pixels + static_cast<size_t>(y) * (pair.ours->pitch / 2);
    uint16_t* sdlRow =
        reinterpret_cast<uint16_t*>(static_cast<uint8_t*>(pair.sdl->pixels) + y * pair.sdl->pitch);
    // One generator call feeds both assignments. Two calls would advance the state twice and give
    // the surfaces different pixels.
    for (int x = 0; x < kWidth; ++x) ourRow[x] = sdlRow[x] = NextPixel(&state);
  }
  HostTouchSurface(pair.ours);
  return pair;
}

// The pair owns both surfaces. The pointers are not cleared, so it must not be used or released
// again.
void ReleaseFramePair(FramePair* pair) {
  HostReleaseSurface(pair->ours);
  SDL_FreeSurface(pair->sdl);
}

// No iterations gives 0.0, the same "not timed" value the globals start with. Half a second over
// 1,000 frames gives 500,000.
double NanosecondsPerFrame(std::chrono::steady_clock::duration elapsed, benchmark::IterationCount n) {
  return n ? std::chrono::duration<double, std::nano>(elapsed).count() / static_cast<double>(n) : 0.0;
}

// Items are pixels, 786,432 a frame. The ratio is left out when SDL2's benchmark was filtered away
// or has not run yet.
void ReportRatio(benchmark::State& state, double oursNanoseconds) {
  state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
  if (g_sdlNanoseconds > 0.0 && oursNanoseconds > 0.0)
    state.counters["vs_sdl"] = g_sdlNanoseconds / oursNanoseconds;
}

void BM_Blend120_Sdl2(benchmark::State& state) {
  // All three benchmarks use seeds 1 and 2, so they start from identical pictures. The destination
  // is not refilled between iterations, so each frame blends over the result of the one before.
  FramePair source = MakeFramePair(1), destination = MakeFramePair(2);
  if (!source.sdl || !destination.sdl) {
    state.SkipWithError("SDL2 surfaces could not be made");
    return;
  }
  // The blend mode must be set as well: an RGB565 surface has no alpha channel and starts in
  // SDL_BLENDMODE_NONE, where the alpha modulation would have no effect.
  SDL_SetSurfaceBlendMode(source.sdl, SDL_BLENDMODE_BLEND);
  SDL_SetSurfaceAlphaMod(source.sdl, static_cast<Uint8>(kAlpha));
  // This clock runs beside the library's timer so that the figure can be kept in a global for the
  // later benchmarks. Making and filling the surfaces stays outside it.
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    SDL_BlitSurface(source.sdl, nullptr, destination.sdl, nullptr);
    benchmark::DoNotOptimize(destination.sdl->pixels);
    benchmark::ClobberMemory();
  }
  g_sdlNanoseconds = NanosecondsPerFrame(std::chrono::steady_clock::now() - start, state.iterations());
  state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
  ReleaseFramePair(&source);
  ReleaseFramePair(&destination);
}

void BM_Blend120_Software(benchmark::State& state) {
  FramePair source = MakeFramePair(1), destination = MakeFramePair(2);
  if (!source.ours || !destination.ours) {
    state.SkipWithError("surfaces could not be made");
    return;
  }
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    AlphaBlendSoftware(source.ours, destination.ours, 0, 0, nullptr, kAlpha, kKey, 16);
    benchmark::DoNotOptimize(destination.ours->pixels);
    benchmark::ClobberMemory();
  }
  g_softwareNanoseconds = NanosecondsPerFrame(std::chrono::steady_clock::now() - start, state.iterations());
  ReportRatio(state, g_softwareNanoseconds);
  ReleaseFramePair(&source);
  ReleaseFramePair(&destination);
}

void BM_Blend120_Vector(benchmark::State& state) {
  FramePair source = MakeFramePair(1), destination = MakeFramePair(2);
  if (!source.ours || !destination.ours) {
    state.SkipWithError("surfaces could not be made");
    return;
  }
  // Forced on for the loop only and put back afterwards. The surface check comes first, so its
  // early return has nothing to restore.
  const int32_t saved = g_mmxAvailable;
  g_mmxAvailable = 1;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    AlphaBlendMmx(source.ours, destination.ours, 0, 0, kWidth, kHeight, 0, 0, 0, kAlpha, kKey, 16);
    benchmark::DoNotOptimize(destination.ours->pixels);
    benchmark::ClobberMemory();
  }
  g_vectorNanoseconds = NanosecondsPerFrame(std::chrono::steady_clock::now() - start, state.iterations());
  g_mmxAvailable = saved;
  ReportRatio(state, g_vectorNanoseconds);
  ReleaseFramePair(&source);
  ReleaseFramePair(&destination);
}

BENCHMARK(BM_Blend120_Sdl2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Blend120_Software)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Blend120_Vector)->Unit(benchmark::kMicrosecond);

// A closing line with both ratios, printed when the run ends.
struct CBlendSummary {
  // Runs at program exit, and prints nothing without an SDL2 time. If only one of our two was
  // skipped, that one shows as 0 us and x0.00, since the divisions are guarded.
  ~CBlendSummary() {
    if (g_sdlNanoseconds <= 0.0) return;
    std::printf(
        "blend at alpha 120, 1024 x 768 RGB565: SDL2 %.0f us; software %.0f us (x%.2f); vector %.0f us "
        "(x%.2f)\n",
        g_sdlNanoseconds / 1000.0, g_softwareNanoseconds / 1000.0,
        g_softwareNanoseconds > 0.0 ? g_sdlNanoseconds / g_softwareNanoseconds : 0.0,
        g_vectorNanoseconds / 1000.0,
        g_vectorNanoseconds > 0.0 ? g_sdlNanoseconds / g_vectorNanoseconds : 0.0);
  }
} g_blendSummary;

}  // namespace
