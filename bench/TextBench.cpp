// One frame's worth of text on a 1024 x 768 back buffer: 100 DrawText calls of 20 characters at
// mixed sizes (12 to 50) and styles, then 40 rendered slots drawn (30 plain, 10 on boxes), beside
// SDL2_ttf doing the same frame the usual way in the same run (each text rendered with
// TTF_RenderText_Blended into a new surface and blitted with SDL_BlitSurface; the slots kept as
// rendered surfaces and blitted). A third case times the measuring that the shrink-to-fit loops do:
// 100 TextWidth calls of 20 characters.
//
// After the benchmarks a summary gives each case's time per frame, its share of a 16 ms frame and
// SDL2_ttf's time divided by ours (above 1: ours is faster).
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <string>

#include "Display.h"
#include "Host.h"
#include "HostBlit.h"
#include "HostSurface.h"
#include "Sprite.h"
#include "TextLayer.h"

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;
constexpr int kTexts = 100;
// Text i takes entry i % kSizeCount here, and the SDL2_ttf case opens its fonts in this same
// order, so one index serves both sides.
constexpr int kSizes[] = {12, 15, 18, 21, 24, 26, 30, 36, 42, 50};
constexpr int kSizeCount = sizeof(kSizes) / sizeof(kSizes[0]);
constexpr int kSlotSize = 26;
const char* const kFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Gathers nanoseconds per frame by case name and prints the table from its destructor. The names
// passed to TimeLoop must match the strings looked up there, or the row is left out.
class CSummary {
 public:
  ~CSummary() {
    // A case that was filtered out or skipped has no entry and reads as 0, which the tests below
    // take as "not run".
    auto find = [this](const char* name) { return frames_.count(name) ? frames_.at(name) : 0.0; };
    const double ours = find("BM_TextFrameOurs"), sdl = find("BM_TextFrameSdlTtf"), widths = find("BM_TextWidths");
    if (ours <= 0) return;
    std::printf("\n%-48s %12s %12s\n", "text frame, 1024 x 768", "us / frame", "of 16 ms");
    // Times are held in nanoseconds: 800,000 prints as 800.0 us and, over 16e6, as 5.0% of the
    // frame.
    std::printf("%-48s %12.1f %11.1f%%\n", "ours: 100 DrawText + 40 slots", ours / 1e3, ours / 16e6 * 100);
    if (sdl > 0) {
      std::printf("%-48s %12.1f %11.1f%%\n", "SDL2_ttf: render + blit per text, 40 blits", sdl / 1e3, sdl / 16e6 * 100);
      std::printf("%-48s %12.2f\n", "SDL2_ttf / ours (above 1: ours is faster)", sdl / ours);
    }
    if (widths > 0) std::printf("%-48s %12.1f %11.1f%%\n", "100 TextWidth of 20 characters", widths / 1e3, widths / 16e6 * 100);
  }
  void Record(const std::string& name, double seconds, int64_t iterations) {
    // The library may call a case several times with growing iteration counts; each call
    // overwrites the entry, so the last run is the one reported. Half a second over 1,000
    // iterations stores 500,000.
    if (iterations > 0) frames_[name] = seconds * 1e9 / static_cast<double>(iterations);
  }

 private:
  std::map<std::string, double> frames_;
};

CSummary& Summary() {
  // Built on first use and destroyed at normal program exit, which is what puts the table after
  // the library's own report.
  static CSummary summary;
  return summary;
}

// Takes wall-clock time around the whole loop, so setup done before the call and cleanup after it
// stay out of the figure.
template <typename Work>
void TimeLoop(benchmark::State& state, const char* name, Work work) {
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) work();
  const auto end = std::chrono::steady_clock::now();
  Summary().Record(name, std::chrono::duration<double>(end - start).count(), state.iterations());
}

// The frame's texts: 20 characters each, all different, at a size and a place.
struct FrameText {
  char text[21];
  int size;
  int x, y;
  int style;
};

void MakeFrameTexts(FrameText texts[kTexts]) {
  const char* words = "Player Score Rows Level Time Best Round Table Speed Match ";
  const int wordsLength = static_cast<int>(std::char_traits<char>::length(words));
  for (int i = 0; i < kTexts; ++i) {
    FrameText& t = texts[i];
    // The 58-character word list is read as a ring, starting 7 further on for each text. Text 58
    // starts at 0 again like text 0, so the two digits written below are what keep all the texts
    // different.
    for (int c = 0; c < 20; ++c) t.text[c] = words[(i * 7 + c) % wordsLength];
    t.text[17] = static_cast<char>('0' + i / 10);
    t.text[18] = static_cast<char>('0' + i % 10);
    t.text[20] = 0;
    t.size = kSizes[i % kSizeCount];
    t.x = (i % 4) * 250 - 20;  // the right column runs past the edge
    // The modulus keeps each top edge within 0..727: text 20 gives 740 % 728 = 12.
    t.y = (i * 37) % (kHeight - 40);
    t.style = i % 7 == 0 ? 3 : 1;
  }
}

void SlotText(int slot, char out[32]) { std::snprintf(out, 32, "Menu item number %d", slot); }

void BM_TextFrameOurs(benchmark::State& state) {
  if (!HostInit(kHostHeadless) || !InitDisplay(kWidth, kHeight, 16, 1)) {
    state.SkipWithError("no headless display");
    return;
  }
  FrameText texts[kTexts];
  MakeFrameTexts(texts);
  Sprite panel{};
  CreateSprite(&panel, 0, 0, 32, 16, 1, kSpriteVisible, kMemorySystem, 0xF81F, 16);
  if (panel.frames[0]) HostBlit(panel.frames[0], nullptr, nullptr, nullptr, kBlitFill, 0x2945);
  {
    // The inner scope ends the layer's life before the display and host are shut down.
    CTextLayer layer;
    layer.LoadGlyphs();
    layer.BuildGlyphs();
    layer.slotTextSize = kSlotSize;
    for (int slot = 0; slot < kTextSlotCount; ++slot) {
      char text[32];
      SlotText(slot, text);
      // Four columns and 60-pixel rows: slot 39 lands at x 768, y 640. The SDL2_ttf case repeats
      // this formula for its slots.
      const int x = (slot % 4) * 256, y = (slot / 4) * 60 + 100;
      if (slot % 4 == 3) layer.RenderSlotBoxed(text, x, y, &panel, 10, 10, 200, 50, 1, slot, -1);
      else layer.RenderSlot(text, x, y, 1, slot);
    }
    // The last index is inclusive, hence the minus one.
    layer.EnableSlots(1, 0, kTextSlotCount - 1);
    for (int slot = 0; slot < kTextSlotCount; slot += 5) layer.slots[slot]->highlighted = 1;
    TimeLoop(state, "BM_TextFrameOurs", [&] {
      for (const FrameText& t : texts) layer.DrawText(t.text, t.x, t.y, t.size, t.style, 1, 0);
      layer.DrawSlots(-1);
      benchmark::DoNotOptimize(g_backBuffer->pixels[0]);
    });
    layer.Release();
  }
  ReleaseSprite(&panel);
  ShutdownDisplay();
  HostShutdown();
}
BENCHMARK(BM_TextFrameOurs)->Unit(benchmark::kMicrosecond);

void BM_TextWidths(benchmark::State& state) {
  // Measuring needs only the host and the loaded glyphs, so no display is opened and BuildGlyphs
  // is not called.
  if (!HostInit(kHostHeadless)) {
    state.SkipWithError("no host");
    return;
  }
  FrameText texts[kTexts];
  MakeFrameTexts(texts);
  {
    CTextLayer layer;
    layer.LoadGlyphs();
    TimeLoop(state, "BM_TextWidths", [&] {
      int total = 0;
      for (const FrameText& t : texts) total += layer.TextWidth(t.text, t.size);
      benchmark::DoNotOptimize(total);
    });
  }
  HostShutdown();
}
BENCHMARK(BM_TextWidths)->Unit(benchmark::kMicrosecond);

void BM_TextFrameSdlTtf(benchmark::State& state) {
  if (TTF_Init() != 0) {
    state.SkipWithError("no SDL2_ttf");
    return;
  }
  // One font per text size plus a last one for the slots; zeroed so that a font that fails to open
  // is caught by the check below.
  TTF_Font* fonts[kSizeCount + 1] = {};
  for (int i = 0; i < kSizeCount; ++i) fonts[i] = TTF_OpenFont(kFontFile, kSizes[i]);
  fonts[kSizeCount] = TTF_OpenFont(kFontFile, kSlotSize);
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 16, SDL_PIXELFORMAT_RGB565);
  SDL_Surface* slots[kTextSlotCount] = {};
  int ok = target != nullptr;
  for (TTF_Font* font : fonts) ok = ok && font;
  if (ok) {
    FrameText texts[kTexts];
    MakeFrameTexts(texts);
    const SDL_Color ink{246, 242, 230, 255};
    for (int slot = 0; slot < kTextSlotCount; ++slot) {
      char text[32];
      SlotText(slot, text);
      // Rendered once outside the timing, as RenderSlot is in our case, so a frame pays only for
      // the slot blits.
      slots[slot] = TTF_RenderText_Blended(fonts[kSizeCount], text, ink);
    }
    TimeLoop(state, "BM_TextFrameSdlTtf", [&] {
      for (const FrameText& t : texts) {
        // The pointer difference recovers the text's index: text 13 gives 3, the 21-point font,
        // which equals its t.size.
        SDL_Surface* rendered = TTF_RenderText_Blended(fonts[(&t - texts) % kSizeCount], t.text, ink);
        if (!rendered) continue;
        // SDL_BlitSurface ignores the width and height here and writes the clipped rectangle back,
        // so each blit gets a fresh one.
        SDL_Rect at{t.x, t.y, 0, 0};
        SDL_BlitSurface(rendered, nullptr, target, &at);
        SDL_FreeSurface(rendered);
      }
      for (int slot = 0; slot < kTextSlotCount; ++slot) {
        SDL_Rect at{(slot % 4) * 256, (slot / 4) * 60 + 100, 0, 0};
        if (slots[slot]) SDL_BlitSurface(slots[slot], nullptr, target, &at);
      }
      benchmark::DoNotOptimize(static_cast<uint16_t*>(target->pixels)[0]);
    });
  } else {
    state.SkipWithError("font or surface missing");
  }
  // SDL_FreeSurface accepts null, so this also serves the path where no slot was rendered. The
  // fonts must be closed before TTF_Quit.
  for (SDL_Surface* slot : slots) SDL_FreeSurface(slot);
  SDL_FreeSurface(target);
  for (TTF_Font* font : fonts)
    if (font) TTF_CloseFont(font);
  TTF_Quit();
}
BENCHMARK(BM_TextFrameSdlTtf)->Unit(benchmark::kMicrosecond);

}  // namespace
