/*
 * Owns the one display, held in g_display, and moves finished frames and window events between the
 * game and SDL. Opening makes window, renderer and texture in that order; presenting uploads the
 * back buffer to the texture and draws it. HostPumpEvents drains SDL's queue, feeds the input
 * service and keeps the suspended state between calls. Headless, the window handles stay null, and
 * presenting only counts frames and moves a fake clock.
 */
#include "HostDisplay.h"

#include <SDL.h>

#include "Host.h"
#include "HostClock.h"
#include "HostInputEvents.h"

namespace {

struct Display {
  int open;
  int width, height;
  int fullscreen;
  int64_t frames;
  // In clock ticks, rounded down: 1000000 / 60 = 16666.
  int64_t headlessFrameTicks = kHostTickFrequency / 60;
  int suspended;
  SDL_Window* window;
  SDL_Renderer* renderer;
  SDL_Texture* texture;
};

// Static storage starts the members without an initialiser at zero, so the display begins closed.
Display g_display;

// On failure the handles made so far stay in g_display; HostOpenDisplay then calls CloseWindow to
// release them.
int OpenWindow(int width, int height, int fullscreen) {
  Uint32 flags = SDL_WINDOW_RESIZABLE | (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  g_display.window = SDL_CreateWindow("Varnholt", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      width, height, flags);
  if (!g_display.window) return 0;
  g_display.renderer = SDL_CreateRenderer(g_display.window, -1, SDL_RENDERER_PRESENTVSYNC);
  // A renderer that cannot wait for the vertical sync is better than none, so the second try drops
  // that demand.
  if (!g_display.renderer) g_display.renderer = SDL_CreateRenderer(g_display.window, -1, 0);
  if (!g_display.renderer) return 0;
  // Full screen keeps the picture's shape; a window is filled by one stretch of the back buffer.
  if (fullscreen) SDL_RenderSetLogicalSize(g_display.renderer, width, height);
  g_display.texture = SDL_CreateTexture(g_display.renderer, SDL_PIXELFORMAT_RGB565,
                                        SDL_TEXTUREACCESS_STREAMING, width, height);
  return g_display.texture != nullptr;
}

// Releases in reverse order of making, since the texture belongs to the renderer and the renderer
// to the window. Null handles are skipped and all are nulled afterwards, so it also suits a
// half-opened window or a second call.
void CloseWindow() {
  if (g_display.texture) SDL_DestroyTexture(g_display.texture);
  if (g_display.renderer) SDL_DestroyRenderer(g_display.renderer);
  if (g_display.window) SDL_DestroyWindow(g_display.window);
  g_display.texture = nullptr;
  g_display.renderer = nullptr;
  g_display.window = nullptr;
}

}  // namespace

int HostOpenDisplay(int width, int height, int fullscreen) {
  // The earlier display is closed first, even when the new size is then refused. The frame count
  // runs on across openings.
  HostCloseDisplay();
  if (width <= 0 || height <= 0) return 0;
  if (!HostIsHeadless() && !OpenWindow(width, height, fullscreen)) {
    // The error is logged before CloseWindow, whose SDL calls could replace it.
    SDL_Log("The window could not be opened: %s", SDL_GetError());
    CloseWindow();
    return 0;
  }
  g_display.open = 1;
  g_display.width = width;
  g_display.height = height;
  g_display.fullscreen = fullscreen;
  g_display.suspended = 0;
  return 1;
}

void HostCloseDisplay() {
  CloseWindow();
  g_display.open = 0;
}

int HostDisplayIsOpen() { return g_display.open; }

int HostSetWindowLook(const char* caption, const HostSurface* icon, int resizable) {
  if (!g_display.open) return 0;
  // An open display without a window is the headless one: nothing to dress, yet a success.
  if (!g_display.window) return 1;
  if (caption) SDL_SetWindowTitle(g_display.window, caption);
  SDL_SetWindowResizable(g_display.window, resizable ? SDL_TRUE : SDL_FALSE);
  if (icon && icon->pixels) {
    // The SDL surface borrows the icon's pixels instead of copying them, so freeing it below
    // leaves the caller's surface intact.
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormatFrom(icon->pixels, icon->width, icon->height, 16,
                                                               icon->pitch, SDL_PIXELFORMAT_RGB565);
    if (picture) {
      SDL_SetColorKey(picture, SDL_TRUE, icon->colourKey);
      SDL_SetWindowIcon(g_display.window, picture);
      SDL_FreeSurface(picture);
    }
  }
  return 1;
}

int HostPresent(const HostSurface* backBuffer) {
  if (!g_display.open || !backBuffer || backBuffer->locked) return 0;
  ++g_display.frames;
  if (HostIsHeadless()) {
    if (HostClockIsFake()) HostAdvanceFakeClock(g_display.headlessFrameTicks);
    return 1;
  }
  // The texture has the size given at opening, and the update reads that many rows and columns; a
  // smaller buffer would be read past its end.
  if (backBuffer->width != g_display.width || backBuffer->height != g_display.height) return 0;
  SDL_UpdateTexture(g_display.texture, nullptr, backBuffer->pixels, backBuffer->pitch);
  SDL_RenderClear(g_display.renderer);
  SDL_RenderCopy(g_display.renderer, g_display.texture, nullptr, nullptr);
  SDL_RenderPresent(g_display.renderer);
  return 1;
}

int64_t HostPresentedFrames() { return g_display.frames; }

void HostBackBufferSize(int* width, int* height) {
  if (width) *width = g_display.open ? g_display.width : 0;
  if (height) *height = g_display.open ? g_display.height : 0;
}

void HostClientSize(int* width, int* height) {
  int w = g_display.width, h = g_display.height;
  if (g_display.window) SDL_GetWindowSize(g_display.window, &w, &h);
  if (width) *width = w;
  if (height) *height = h;
}

void HostPumpEvents(HostWindowEvents* events) {
  // Suspension starts from the stored state because SDL reports a minimise once, not on every
  // pump. Quit and focus loss start at 0 and tell only of this pump.
  HostWindowEvents result{0, g_display.suspended, 0};
  if (!HostIsHeadless()) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      // Input sees each event before the filter below, window events included.
      HostInputTakeEvent(event);
      if (event.type == SDL_QUIT) result.quitRequested = 1;
      if (event.type != SDL_WINDOWEVENT) continue;
      switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: g_display.suspended = 1; break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED: g_display.suspended = 0; break;
        case SDL_WINDOWEVENT_FOCUS_LOST: result.focusLost = 1; break;
        case SDL_WINDOWEVENT_CLOSE: result.quitRequested = 1; break;
        default: break;
      }
    }
    result.suspended = g_display.suspended;
  }
  // A null pointer still drains the queue and updates the stored state.
  if (events) *events = result;
}

void HostWindowToBackBuffer(int windowX, int windowY, int* x, int* y) {
  float bx = static_cast<float>(windowX), by = static_cast<float>(windowY);
  if (g_display.renderer && g_display.fullscreen) {
    // Full screen keeps the picture's shape: the renderer knows the borders around it.
    SDL_RenderWindowToLogical(g_display.renderer, windowX, windowY, &bx, &by);
  } else if (g_display.window) {
    int w = 0, h = 0;
    SDL_GetWindowSize(g_display.window, &w, &h);
    if (w > 0 && h > 0) {
      // Scales by back buffer over window: with a 640-wide buffer in a 1280-wide window, x = 301
      // gives 150.5, which the floor below makes 150.
      bx = static_cast<float>(windowX) * g_display.width / w;
      by = static_cast<float>(windowY) * g_display.height / h;
    }
  }
  // Floor rather than a plain cast, which rounds towards zero: -0.5 must become -1, outside the
  // picture, not column 0.
  if (x) *x = static_cast<int>(SDL_floorf(bx));
  if (y) *y = static_cast<int>(SDL_floorf(by));
}

void HostSetHeadlessFrameTicks(int64_t ticks) { g_display.headlessFrameTicks = ticks; }
