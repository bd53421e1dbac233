// The blit engine over 1024 x 768 RGB565 surfaces, each case beside SDL2's own surface blitter
// doing the same work on the same pixels in the same run:
//
//   keyed copy            SDL_BlitSurface with a colour key and RLE acceleration
//   keyed copy, changed   the same after the source changed (our runs and SDL's RLE rebuilt)
//   64 x 64 keyed sprites 192 frame surfaces cut from the sheet, each blitted keyed (SDL: and RLE)
//   keyed stretch         512 x 384 -> 1024 x 768, SDL_BlitScaled with a colour key
//   mirrored copy         ours mirrored; SDL has no mirror, so its plain SDL_BlitSurface copy
//   plain copy, fill      SDL_BlitSurface without a key, SDL_FillRect
//
// The keyed sources are a sprite sheet: shapes of shaded colour on a key-coloured background, about
// half key. After the benchmarks a summary gives each pair's times and SDL2's time divided by ours
// (above 1: ours is faster). Both sides are bound by memory traffic, so on a busy machine run
//   varnholt_bench --benchmark_filter='BM_(Ours|Sdl)[A-Z]' --benchmark_repetitions=10
//                  --benchmark_enable_random_interleaving=true
// and the summary takes the fastest repetition of each.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "HostBlit.h"
#include "HostSurface.h"

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;
constexpr int kCell = 64;
constexpr uint16_t kKey = 0xF81F;

// ---------------------------------------------------------------------------------------------------
// Timings kept per benchmark for the summary printed when the program ends.

struct Timing {
  double nanoseconds = 0;  // per iteration
  int64_t iterations = 0;
};

class CSummary {
 public:
  ~CSummary() { Print(); }
  // Keeps the fastest of the longest runs: the short runs that size the loop are left out, and
  // of repeated runs (--benchmark_repetitions) the least disturbed one counts.
  void Record(const std::string& name, double seconds, int64_t iterations) {
    if (iterations <= 0) return;
    Timing& t = timings_[name];
    const double nanoseconds = seconds * 1e9 / static_cast<double>(iterations);
    if (iterations < t.iterations) return;
    if (iterations == t.iterations && nanoseconds >= t.nanoseconds) return;
    t.iterations = iterations;
    t.nanoseconds = nanoseconds;
  }

 private:
  void Print() const {
    struct Pair {
      const char* work;
      const char* ours;
      const char* sdl;
    };
    const Pair pairs[] = {
        {"keyed copy 1024x768", "BM_OursKeyed", "BM_SdlKeyedRle"},
        {"keyed copy after a change", "BM_OursKeyedChanged", "BM_SdlKeyedRleChanged"},
        {"192 keyed 64x64 sprite frames", "BM_OursKeyedSprites", "BM_SdlKeyedRleSprites"},
        {"keyed stretch 512x384 -> 1024x768", "BM_OursKeyedStretch", "BM_SdlKeyedBlitScaled"},
        {"mirrored left-right (SDL: plain copy)", "BM_OursMirrorLeftRight", "BM_SdlCopy"},
        {"mirrored up-down (SDL: plain copy)", "BM_OursMirrorUpDown", "BM_SdlCopy"},
        {"mirrored both ways (SDL: plain copy)", "BM_OursMirrorBoth", "BM_SdlCopy"},
        {"plain copy 1024x768", "BM_OursCopy", "BM_SdlCopy"},
        {"colour fill 1024x768", "BM_OursFill", "BM_SdlFillRect"},
    };
    int printed = 0;
    for (const Pair& p : pairs) {
      auto ours = timings_.find(p.ours), sdl = timings_.find(p.sdl);
      if (ours == timings_.end() || sdl == timings_.end()) continue;
      if (!printed++) {
        std::printf("\n%-40s %12s %12s %10s\n", "blit", "ours (us)", "SDL2 (us)", "SDL2/ours");
      }
      std::printf("%-40s %12.1f %12.1f %10.2f\n", p.work, ours->second.nanoseconds / 1e3,
                  sdl->second.nanoseconds / 1e3, sdl->second.nanoseconds / ours->second.nanoseconds);
    }
    if (printed) std::printf("(SDL2/ours above 1: ours is faster)\n");
  }

  std::map<std::string, Timing> timings_;
};

CSummary& Summary() {
  static CSummary summary;
  return summary;
}

// Runs the benchmark loop around `work` and records the time it took.
template <typename Work>
void TimeLoop(benchmark::State& state, const char* name, int64_t pixelsPerIteration, Work work) {
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) work();
  const auto end = std::chrono::steady_clock::now();
  Summary().Record(name, std::chrono::duration<double>(end - start).count(), state.iterations());
  state.SetBytesProcessed(state.iterations() * pixelsPerIteration * 2);
}

// ---------------------------------------------------------------------------------------------------
// The art: a sheet of 64 x 64 cells, each holding one shaded shape on the key colour.

int InsideShape(int shape, int x, int y) {
  const int cx = x - kCell / 2, cy = y - kCell / 2;  // from the cell's centre
  switch (shape) {
    case 0:
      return cx * cx + cy * cy < 28 * 28;  // disc
    case 1:
      return (cx < 0 ? -cx : cx) + (cy < 0 ? -cy : cy) < 30;  // diamond
    case 2:
      return cx * cx + cy * cy < 30 * 30 && cx * cx + cy * cy >= 16 * 16;  // ring
    case 3:
      return y >= 6 && y < 60 && (x - 4) * 54 >= (60 - y) * 27 && (60 - x) * 54 >= (60 - y) * 27;  // triangle
    default:
      return x >= 10 && x < 54 && y >= 10 && y < 54 && !(x >= 26 && x < 38 && y < 30);  // notched block
  }
}

uint16_t ShadeOf(int shape, int x, int y) {
  const int r = (x * 31) / kCell, g = (y * 63) / kCell, b = (shape * 7 + 3) & 31;
  const uint16_t colour = static_cast<uint16_t>(r << 11 | g << 5 | b);
  return colour == kKey ? static_cast<uint16_t>(kKey ^ 1) : colour;
}

// Draws the sheet into `pixels` and returns the share of key pixels.
double DrawSpriteSheet(uint16_t* pixels, int pitchPixels, int width, int height) {
  int64_t keyed = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const int shape = ((x / kCell) * 3 + (y / kCell) * 5) % 5;
      const int inside = InsideShape(shape, x % kCell, y % kCell);
      pixels[static_cast<size_t>(y) * pitchPixels + x] = inside ? ShadeOf(shape, x % kCell, y % kCell) : kKey;
      keyed += !inside;
    }
  }
  return static_cast<double>(keyed) / (static_cast<double>(width) * height);
}

// One picture as our surface and as an SDL surface with the same pixels.
struct PicturePair {
  HostSurface* ours = nullptr;
  SDL_Surface* sdl = nullptr;
  double keyShare = 0;
};

PicturePair MakeSheet(int width, int height) {
  PicturePair pair;
  pair.ours = HostCreateSurface(width, height, kHostMemoryVideo, kKey);
  pair.sdl = SDL_CreateRGBSurfaceWithFormat(0, width, height, 16, SDL_PIXELFORMAT_RGB565);
  if (!pair.ours || !pair.sdl) return pair;
  int pitch = 0;
  uint16_t* pixels = HostLockSurface(pair.ours, &pitch);
  pair.keyShare = DrawSpriteSheet(pixels, pitch / 2, width, height);
  HostUnlockSurface(pair.ours);
  for (int y = 0; y < height; ++y) {
    std::memcpy(static_cast<uint8_t*>(pair.sdl->pixels) + static_cast<size_t>(y) * pair.sdl->pitch,
                pair.ours->pixels + static_cast<size_t>(y) * (pair.ours->pitch / 2),
                static_cast<size_t>(width) * 2);
  }
  return pair;
}

void FreePair(PicturePair& pair) {
  HostReleaseSurface(pair.ours);
  SDL_FreeSurface(pair.sdl);
  pair = PicturePair{};
}

// A background for the destination: a plain pattern, the same for both.
PicturePair MakeDestination() {
  PicturePair pair;
  pair.ours = HostCreateSurface(kWidth, kHeight, kHostMemoryVideo, 0);
  pair.sdl = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 16, SDL_PIXELFORMAT_RGB565);
  if (!pair.ours || !pair.sdl) return pair;
  for (int y = 0; y < kHeight; ++y) {
    uint16_t* ours = pair.ours->pixels + static_cast<size_t>(y) * (pair.ours->pitch / 2);
    uint16_t* sdl = reinterpret_cast<uint16_t*>(static_cast<uint8_t*>(pair.sdl->pixels) +
                                                static_cast<size_t>(y) * pair.sdl->pitch);
    for (int x = 0; x < kWidth; ++x) ours[x] = sdl[x] = static_cast<uint16_t>((x ^ y) * 0x0821);
  }
  HostTouchSurface(pair.ours);
  return pair;
}

int SamePixels(const HostSurface* ours, const SDL_Surface* sdl) {
  for (int y = 0; y < ours->height; ++y) {
    const void* a = ours->pixels + static_cast<size_t>(y) * (ours->pitch / 2);
    const void* b = static_cast<const uint8_t*>(sdl->pixels) + static_cast<size_t>(y) * sdl->pitch;
    if (std::memcmp(a, b, static_cast<size_t>(ours->width) * 2) != 0) return 0;
  }
  return 1;
}

// The sheet and the destination for one benchmark, released at its end.
struct Scene {
  PicturePair sheet;
  PicturePair dst;
  Scene(int sheetWidth, int sheetHeight, int keyed, int rle) {
    sheet = MakeSheet(sheetWidth, sheetHeight);
    dst = MakeDestination();
    if (!ok()) return;
    if (keyed) SDL_SetColorKey(sheet.sdl, SDL_TRUE, kKey);
    if (rle) SDL_SetSurfaceRLE(sheet.sdl, 1);
  }
  ~Scene() {
    FreePair(sheet);
    FreePair(dst);
  }
  int ok() const { return sheet.ours && sheet.sdl && dst.ours && dst.sdl; }
};

// ---------------------------------------------------------------------------------------------------
// Keyed copies.

void BM_OursKeyed(benchmark::State& state) {
  Scene scene(kWidth, kHeight, 1, 1);
  if (!scene.ok()) return state.SkipWithError("no surfaces");
  // Both blitters must leave the same picture; SDL's is the reference here.
  HostBlit(scene.dst.ours, nullptr, scene.sheet.ours, nullptr, kBlitKeyed);
  SDL_BlitSurface(scene.sheet.sdl, nullptr, scene.dst.sdl, nullptr);
  if (!SamePixels(scene.dst.ours, scene.dst.sdl)) return state.SkipWithError("keyed copy differs from SDL's");
  TimeLoop(state, "BM_OursKeyed", int64_t{kWidth} * kHeight,
           [&] { HostBlit(scene.dst.ours, nullptr, scene.sheet.ours, nullptr, kBlitKeyed); });
  state.counters["key_share"] = scene.sheet.keyShare;
}
BENCHMARK(BM_OursKeyed)->Unit(benchmark::kMicrosecond);

void BM_SdlKeyedRle(benchmark::State& state) {
  Scene scene(kWidth, kHeight, 1, 1);
  if (!scene.ok()) return state.SkipWithError("no surfaces");
  SDL_BlitSurface(scene.sheet.sdl, nullptr, scene.dst.sdl, nullptr);  // encodes the RLE form
  TimeLoop(state, "BM_SdlKeyedRle", int64_t{kWidth} * kHeight,
           [&] { SDL_BlitSurface(scene.sheet.sdl, nullptr, scene.dst.sdl, nullptr); });
  state.counters["key_share"] = scene.sheet.keyShare;
}
BENCHMARK(BM_SdlKeyedRle)->Unit(benchmark::kMicrosecond);

// The source changes before every blit, so both rebuild their run-length form each time.
void BM_OursKeyedChanged(benchmark::State& state) {
  Scene scene(kWidth, kHeight, 1, 1);
  if (!scene.ok()) return state.SkipWithError("no surfaces");
  TimeLoop(state, "BM_OursKeyedChanged", int64_t{kWidth} * kHeight, [&] {
    HostLockSurface(scene.sheet.ours, nullptr);
    HostUnlockSurface(scene.sheet.ours);
    HostBlit(scene.dst.ours, nullptr, scene.sheet.ours, nullptr, kBlitKeyed);
  });
}
BENCHMARK(BM_OursKeyedChanged)->Unit(benchmark::kMicrosecond);

void BM_SdlKeyedRleChanged(benchmark::State& state) {
  Scene scene(kWidth, kHeight, 1, 1);
  if (!scene.ok()) return state.SkipWithError("no surfaces");
  SDL_BlitSurface(scene.sheet.sdl, nullptr, scene.dst.sdl, nullptr);
  TimeLoop(state, "BM_SdlKeyedRleChanged", int64_t{kWidth} * kHeight, [&] {
    SDL_LockSurface(scene.sheet.sdl);  // undoes the RLE form; unlocking encodes it again
    SDL_UnlockSurface(scene.sheet.sdl);
    SDL_BlitSurface(scene.sheet.sdl, nullptr, scene.dst.sdl, nullptr);
  });
}
BENCHMARK(BM_SdlKeyedRleChanged)->Unit(benchmark::kMicrosecond);

// The game draws sprites whose frames are surfaces of their own: here every cell of the sheet
// becomes a 64 x 64 frame, and all 192 are drawn at places off the cell grid, the last column and
// row hanging over the destination's edges.
struct SpriteFrames {
  std::vector<HostSurface*> ours;
  std::vector<SDL_Surface*> sdl;
  explicit SpriteFrames(const PicturePair& sheet) {
    for (int cy = 0; cy < kHeight / kCell; ++cy) {
      for (int cx = 0; cx < kWidth / kCell; ++cx) {
        HostSurface* frame = HostCreateSurface(kCell, kCell, kHostMemoryVideo, kKey);
        SDL_Surface* sdlFrame = SDL_CreateRGBSurfaceWithFormat(0, kCell, kCell, 16, SDL_PIXELFORMAT_RGB565);
        if (!frame || !sdlFrame) {
          HostReleaseSurface(frame);
          SDL_FreeSurface(sdlFrame);
          continue;
        }
        const HostRect cell{cx * kCell, cy * kCell, cx * kCell + kCell, cy * kCell + kCell};
        HostBlit(frame, nullptr, sheet.ours, &cell, 0);
        SDL_Rect sdlCell{cx * kCell, cy * kCell, kCell, kCell};
        SDL_BlitSurface(sheet.sdl, &sdlCell, sdlFrame, nullptr);  // the sheet is not keyed here
        SDL_SetColorKey(sdlFrame, SDL_TRUE, kKey);
        SDL_SetSurfaceRLE(sdlFrame, 1);
        ours.push_back(frame);
        sdl.push_back(sdlFrame);
      }
    }
  }
  ~SpriteFrames() {
    for (HostSurface* frame : ours) HostReleaseSurface(frame);
    for (SDL_Surface* frame : sdl) SDL_FreeSurface(frame);
  }
  int ok() const { return ours.size() == static_cast<size_t>((kWidth / kCell) * (kHeight / kCell)); }
  // Where frame i is drawn.
  static int X(size_t i) { return static_cast<int>(i % (kWidth / kCell)) * kCell + 37; }
  static int Y(size_t i) { return static_cast<int>(i / (kWidth / kCell)) * kCell + 21; }
};

void DrawSpritesOurs(const Scene& scene, const SpriteFrames& frames) {
  for (size_t i = 0; i < frames.ours.size(); ++i) {
    const HostRect to{SpriteFrames::X(i), SpriteFrames::Y(i), SpriteFrames::X(i) + kCell,
                      SpriteFrames::Y(i) + kCell};
    HostBlit(scene.dst.ours, &to, frames.ours[i], nullptr, kBlitKeyed);
  }
}

void DrawSpritesSdl(const Scene& scene, const SpriteFrames& frames) {
  for (size_t i = 0; i < frames.sdl.size(); ++i) {
    SDL_Rect to{SpriteFrames::X(i), SpriteFrames::Y(i), kCell, kCell};
    SDL_BlitSurface(frames.sdl[i], nullptr, scene.dst.sdl, &to);
  }
}

void BM_OursKeyedSprites(benchmark::State& state) {
  Scene scene(kWidth, kHeight, 0, 0);
  SpriteFrames frames(scene.sheet);
  if (!scene.ok() || !frames.ok()) return state.SkipWithError("no surfaces");
  DrawSpritesOurs(scene, frames);
  DrawSpritesSdl(scene, frames);
  if (!SamePixels(scene.dst.ours, scene.dst.sdl)) return state.SkipWithError("sprites differ from SDL's");
  TimeLoop(state, "BM_OursKeyedSprites", int64_t{kWidth} * kHeight, [&] { DrawSpritesOurs(scene, frames); });
}
BENCHMARK(BM_OursKeyedSprites)->Unit(benchmark::kMicrosecond);

void BM_SdlKeyedRleSprites(benchmark::State& state) {
  Scene scene(kWidth, kHeight, 0, 0);
  SpriteFrames frames(scene.sheet);
  if (!scene.ok() || !frames.ok()) return state.SkipWithError("no surfaces");
  DrawSpritesSdl(scene, frames);  // encodes the RLE forms
  TimeLoop(state, "BM_SdlKeyedRleSprites", int64_t{kWidth} * kHeight, [&] { DrawSpritesSdl(scene, frames); });
}
BENCHMARK(BM_SdlKeyedRleSprites)->Unit(benchmark::kMicrosecond);

// ---------------------------------------------------------------------------------------------------
// Keyed stretch: a 512 x 384 sheet doubled onto the whole destination.

void BM_OursKeyedStretch(benchmark::State& state) {
  Scene scene(kWidth / 2, kHeight / 2, 1, 0);
  if (!scene.ok()) return state.SkipWithError("no surfaces");
  TimeLoop(state, "BM_OursKeyedStretch", int64_t{kWidth} * kHeight,
           [&] { HostBlit(scene.dst.ours, nullptr, scene.sheet.ours, nullptr, kBlitKeyed); });
}
BENCHMARK(BM_OursKeyedStretch)->Unit(benchmark::kMicrosecond);

void BM_SdlKeyedBlitScaled(benchmark::State& state) {
  Scene scene(kWidth / 2, kHeight / 2, 1, 0);
  if (!scene.ok()) return state.SkipWithError("no surfaces");
  TimeLoop(state, "BM_SdlKeyedBlitScaled", int64_t{kWidth} * kHeight, [&] {
    SDL_Rect to{0, 0, kWidth, kHeight};
    SDL_BlitScaled(scene.sheet.sdl, nullptr, scene.dst.sdl, &to);
  });
}
BENCHMARK(BM_SdlKeyedBlitScaled)->Unit(benchmark::kMicrosecond);

// ---------------------------------------------------------------------------------------------------
// Mirrors, plain copy and fill.

void OursPlain(benchmark::State& state, const char* name, unsigned flags) {
  Scene scene(kWidth, kHeight, 0, 0);
  if (!scene.ok()) return state.SkipWithError("no surfaces");
  TimeLoop(state, name, int64_t{kWidth} * kHeight,
           [&] { HostBlit(scene.dst.ours, nullptr, scene.sheet.ours, nullptr, flags); });
}

void BM_OursMirrorLeftRight(benchmark::State& state) {
  OursPlain(state, "BM_OursMirrorLeftRight", kBlitMirrorX);
}
void BM_OursMirrorUpDown(benchmark::State& state) { OursPlain(state, "BM_OursMirrorUpDown", kBlitMirrorY); }
void BM_OursMirrorBoth(benchmark::State& state) {
  OursPlain(state, "BM_OursMirrorBoth", kBlitMirrorX | kBlitMirrorY);
}
void BM_OursCopy(benchmark::State& state) { OursPlain(state, "BM_OursCopy", 0); }
BENCHMARK(BM_OursMirrorLeftRight)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OursMirrorUpDown)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OursMirrorBoth)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OursCopy)->Unit(benchmark::kMicrosecond);

void BM_SdlCopy(benchmark::State& state) {
  Scene scene(kWidth, kHeight, 0, 0);
  if (!scene.ok()) return state.SkipWithError("no surfaces");
  TimeLoop(state, "BM_SdlCopy", int64_t{kWidth} * kHeight,
           [&] { SDL_BlitSurface(scene.sheet.sdl, nullptr, scene.dst.sdl, nullptr); });
}
BENCHMARK(BM_SdlCopy)->Unit(benchmark::kMicrosecond);

void BM_OursFill(benchmark::State& state) {
  Scene scene(16, 16, 0, 0);
  if (!scene.ok()) return state.SkipWithError("no surfaces");
  TimeLoop(state, "BM_OursFill", int64_t{kWidth} * kHeight,
           [&] { HostBlit(scene.dst.ours, nullptr, nullptr, nullptr, kBlitFill, 0x39E7); });
}
BENCHMARK(BM_OursFill)->Unit(benchmark::kMicrosecond);

void BM_SdlFillRect(benchmark::State& state) {
  Scene scene(16, 16, 0, 0);
  if (!scene.ok()) return state.SkipWithError("no surfaces");
  TimeLoop(state, "BM_SdlFillRect", int64_t{kWidth} * kHeight,
           [&] { SDL_FillRect(scene.dst.sdl, nullptr, 0x39E7); });
}
BENCHMARK(BM_SdlFillRect)->Unit(benchmark::kMicrosecond);

}  // namespace
