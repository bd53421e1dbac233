// One frame of the backdrop at 1024 x 768 for each built-in scene and theme, with the generated art
// from the game folder: the scene's animations, scrolls and particle effects stepped and everything
// drawn into the back buffer, as the match screen does each frame.
//
// Beside each, SDL2 blits the same pictures: one frame's blits are recorded (every blit into the
// back buffer, through the host blit's observer), their source surfaces turned into SDL surfaces
// with their colour keys and RLE, and the frame replayed with SDL_FillRect, SDL_BlitSurface and
// SDL_BlitScaled. The replay does the pixel work of the pictures only: it steps nothing, and the
// particles (plotted, not blitted) are left out, so the ratio is what the backdrop costs over the
// bare blits. A summary at the end gives each pair.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "Backdrop.h"
#include "BackdropChoice.h"
#include "BenchDisplay.h"
#include "Display.h"
#include "GameFlow.h"
#include "Host.h"
#include "HostBlit.h"
#include "HostFiles.h"
#include "Playfield.h"
#include "Random.h"

namespace {

constexpr int kWidth = 1024, kHeight = 768;
constexpr int kWarmUpFrames = 240;  // four seconds: the effects' particles are under way

struct RecordedBlit {
  const HostSurface* source;  // null for a fill
  HostRect to, from;
  unsigned flags;
  uint16_t colour;
};
std::vector<RecordedBlit> g_recorded;

void RecordBlit(const HostSurface* dst, const HostRect& to, const HostSurface* src, const HostRect& from,
                unsigned flags, uint16_t colour) {
  if (dst == g_backBuffer) g_recorded.push_back(RecordedBlit{src, to, from, flags, colour});
}

// The backdrop of one choice, built over the main playfield's well at 1024 x 768.
struct BackdropStage {
  CPlayfield* playfield = nullptr;
  CBackdrop* backdrop = nullptr;

  explicit BackdropStage(int choice) {
    OpenBenchDisplay(kWidth, kHeight);
    SeedGameRandom(7);
    playfield = new CPlayfield;
    playfield->Settings->DisplayMode = kDisplayModeLarge;
    backdrop = new CBackdrop;
    backdrop->playfield = playfield;
    backdrop->SetLayoutForResolution();
    ShowBackdropChoice(backdrop, choice);
    for (int i = 0; i < kWarmUpFrames; ++i) backdrop->Draw(1);
  }
  ~BackdropStage() {
    backdrop->Release(0, -1);
    delete backdrop;
    delete playfield;
    CloseBenchDisplay();
  }
};

struct Timing {
  double microseconds = 0;
  int64_t iterations = 0;
};
std::map<std::string, Timing> g_timings;

double SecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void Record(const std::string& name, const benchmark::State& state, double seconds) {
  const int64_t n = state.iterations();
  if (n <= 0) return;
  Timing& t = g_timings[name];
  const double us = seconds * 1e6 / static_cast<double>(n);
  if (n < t.iterations || (n == t.iterations && us >= t.microseconds)) return;
  t = Timing{us, n};
}

std::string Key(const char* kind, int choice) { return std::string(kind) + kBackdropChoices[choice].name; }

void BM_BackdropFrame(benchmark::State& state) {
  const int choice = static_cast<int>(state.range(0));
  BackdropStage stage(choice);
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    stage.backdrop->Draw(1);
    benchmark::ClobberMemory();
  }
  Record(Key("ours ", choice), state, SecondsSince(start));
  state.SetLabel(kBackdropChoices[choice].name);
}

void BM_SdlBackdropBlits(benchmark::State& state) {
  const int choice = static_cast<int>(state.range(0));
  BackdropStage stage(choice);
  g_recorded.clear();
  HostSetBlitObserver(RecordBlit);
  stage.backdrop->Draw(1);
  HostSetBlitObserver(nullptr);
  // Every source once, as an SDL surface with the same pixels and key.
  std::map<const HostSurface*, SDL_Surface*> surfaces;
  for (const RecordedBlit& blit : g_recorded) {
    if (!blit.source || surfaces.count(blit.source)) continue;
    const HostSurface* from = blit.source;
    SDL_Surface* copy = SDL_CreateRGBSurfaceWithFormat(0, from->width, from->height, 16, SDL_PIXELFORMAT_RGB565);
    for (int y = 0; y < from->height; ++y)
      std::memcpy(static_cast<uint8_t*>(copy->pixels) + y * copy->pitch,
                  reinterpret_cast<const uint8_t*>(from->pixels) + y * from->pitch, from->width * 2u);
    SDL_SetColorKey(copy, SDL_TRUE, from->colourKey);
    SDL_SetSurfaceRLE(copy, 1);
    surfaces[from] = copy;
  }
  SDL_Surface* screen = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 16, SDL_PIXELFORMAT_RGB565);
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    for (const RecordedBlit& blit : g_recorded) {
      SDL_Rect to{blit.to.left, blit.to.top, blit.to.right - blit.to.left, blit.to.bottom - blit.to.top};
      if (!blit.source) {
        SDL_FillRect(screen, &to, blit.colour);
        continue;
      }
      SDL_Surface* source = surfaces[blit.source];
      SDL_SetColorKey(source, (blit.flags & kBlitKeyed) ? SDL_TRUE : SDL_FALSE, blit.source->colourKey);
      SDL_Rect from{blit.from.left, blit.from.top, blit.from.right - blit.from.left, blit.from.bottom - blit.from.top};
      if (from.w == to.w && from.h == to.h)
        SDL_BlitSurface(source, &from, screen, &to);
      else
        SDL_BlitScaled(source, &from, screen, &to);
    }
    benchmark::ClobberMemory();
  }
  Record(Key("sdl ", choice), state, SecondsSince(start));
  state.counters["blits"] = static_cast<double>(g_recorded.size());
  state.SetLabel(kBackdropChoices[choice].name);
  for (auto& [from, surface] : surfaces) SDL_FreeSurface(surface);
  SDL_FreeSurface(screen);
}

struct Summary {
  ~Summary() {
    if (g_timings.empty()) return;
    std::printf("\nbackdrop frame at 1024 x 768: ours (stepped and drawn) against SDL2 blitting the same pictures\n");
    std::printf("%-10s %12s %12s %8s\n", "backdrop", "ours (us)", "SDL2 (us)", "ours/SDL");
    for (int choice = 0; choice < kBackdropChoiceCount; ++choice) {
      const auto ours = g_timings.find(Key("ours ", choice)), sdl = g_timings.find(Key("sdl ", choice));
      if (ours == g_timings.end() || sdl == g_timings.end()) continue;
      std::printf("%-10s %12.1f %12.1f %8.2f\n", kBackdropChoices[choice].name, ours->second.microseconds,
                  sdl->second.microseconds, ours->second.microseconds / sdl->second.microseconds);
    }
  }
};
Summary g_summary;

}  // namespace

BENCHMARK(BM_BackdropFrame)->DenseRange(0, kBackdropChoiceCount - 1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SdlBackdropBlits)->DenseRange(0, kBackdropChoiceCount - 1)->Unit(benchmark::kMicrosecond);
