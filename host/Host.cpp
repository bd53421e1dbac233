#include "Host.h"

#include <SDL.h>

#include <cstdio>

#include "HostAudio.h"
#include "HostClock.h"
#include "HostDisplay.h"
#include "HostInput.h"
#include "HostProcess.h"
#include "HostText.h"

namespace {
HostBackend g_backend = kHostHeadless;
int g_started = 0;
}  // namespace

int HostInit(HostBackend backend) {
  if (g_started) HostShutdown();
  g_backend = backend;
  if (backend == kHostSdl) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER) != 0) {
      SDL_Log("SDL could not start: %s", SDL_GetError());
      return 0;
    }
    HostUseRealClock();
  } else {
    // Each clock read moves the fake clock by one microsecond, so a busy wait ends.
    HostUseFakeClock(0, 1);
  }
  // A game without text cannot be played well: say why at once (the log is not open yet).
  const int textShown = HostOpenFonts();
  const char* fontFile = "";
  if (const char* why = HostFontProblem(&fontFile)) {
    std::fprintf(stderr, "varnholt: a font did not open: %s%s%s; %s\n", fontFile, fontFile[0] ? " " : "", why,
                 textShown ? "its text is drawn in the other face" : "the game shows no text");
  }
  // Headless runs start nothing outside the program: they record what they would start.
  HostRecordStarts(backend == kHostHeadless);
  HostClearRecordedStarts();
  g_started = 1;
  return 1;
}

void HostShutdown() {
  if (!g_started) return;
  HostCloseAudio();  // the music first, then the voices and the device
  HostCloseInput();
  HostCloseDisplay();
  HostCloseFonts();
  if (g_backend == kHostSdl) SDL_Quit();
  g_started = 0;
}

HostBackend HostCurrentBackend() { return g_backend; }
int HostIsHeadless() { return g_backend == kHostHeadless; }
