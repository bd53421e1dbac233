// The display: shows a 16-bit back buffer.
//
// SDL backend: a window (resizable, at the display size) or desktop full screen; the back buffer
// goes through an RGB565 streaming texture stretched over the window's client area. Headless
// backend: no window; presenting counts frames and advances the fake clock by one frame.
#pragma once

#include <cstdint>

#include "HostSurface.h"

// Opens the display for a back buffer of width x height. 0 when the window cannot be made.
int HostOpenDisplay(int width, int height, int fullscreen);
void HostCloseDisplay();
int HostDisplayIsOpen();

// Dresses the open window: its caption, its icon (a surface whose colour-key pixels are see-through;
// null keeps the icon) and whether the player may resize it. Headless: nothing. 0 when no display
// is open.
int HostSetWindowLook(const char* caption, const HostSurface* icon, int resizable);

// Shows the surface. 0 when no display is open or the surface is locked.
int HostPresent(const HostSurface* backBuffer);
int64_t HostPresentedFrames();

// The size of the back buffer the display was opened for (0 x 0 while none is open).
void HostBackBufferSize(int* width, int* height);

// The client area's size in window pixels (the back buffer's size when headless).
void HostClientSize(int* width, int* height);

struct HostWindowEvents {
  int quitRequested;  // the window was closed
  int suspended;      // minimised or hidden: nothing is seen, presenting and the frames can rest
  int focusLost;      // focus went away since the last pump: held keys are to be released
};

// A point of the window in back-buffer pixels (outside the picture it may fall outside the back
// buffer). Headless: unchanged.
void HostWindowToBackBuffer(int windowX, int windowY, int* x, int* y);

// Takes the window's pending events and hands every input event to the input service (HostInput.h).
// Headless: never quits, never suspended.
void HostPumpEvents(HostWindowEvents* events);

// Headless present advances the fake clock by this many ticks (default: one sixtieth of a second).
void HostSetHeadlessFrameTicks(int64_t ticks);
