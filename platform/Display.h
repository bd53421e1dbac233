// The display: its size, the back buffer every screen draws into, the clip rectangles, presenting
// a finished frame, and off-screen surfaces with a colour key.
//
// The back buffer is a 16-bit RGB565 memory surface of the display size. Presenting shows it in the
// window (stretched over the client area) or on the whole screen; the headless backend counts it.
#pragma once

#include <cstdint>

#include "HostSurface.h"

// The memory-kind words the sprite layer records (the fallback from video to system memory is
// kept so that its paths can be tested; both kinds are ordinary memory here).
constexpr uint32_t kMemoryVideo = 0x4000;
constexpr uint32_t kMemorySystem = 0x800;

// A clip list set on a surface: a region header and the rectangles, as the blits read them.
struct ClipRegionHeader {
  uint32_t headerSize;  // 32
  uint32_t type;        // 1: a list of rectangles
  uint32_t count;
  uint32_t regionSize;  // count x 16
  HostRect bound;       // the rectangles' bounding box
};
static_assert(sizeof(ClipRegionHeader) == 32);

struct Clipper {
  ClipRegionHeader header;
  HostRect rects[4];
  HostSurface* surface;
};

extern HostSurface* g_backBuffer;
extern Clipper* g_backBufferClipper;
extern int32_t g_windowed;
extern int32_t g_displayWidth, g_displayHeight, g_displayBits;
extern int32_t g_pixelBits;     // 16: the packing the bitmap loader converts 24-bit pixels to (15: RGB555)
extern HostRect g_clipRect;     // 0, 0, width - 1, height - 1: right and bottom are inclusive here
extern HostRect g_drawRect;     // the drawing rectangle the screens pass to the clipped draws
extern uint16_t* g_backBufferPixels;  // while LockBackBuffer holds the back buffer, else null
extern int32_t g_backBufferPitch;
extern int32_t g_clientSize[2];
extern float g_pointerScale[2];  // display size over the client size: window pixels to back-buffer pixels
extern int32_t g_windowOffset[2];
extern int32_t g_displaySuspended;  // 1 while the window is minimised or hidden: no present, slow frames
extern uint8_t g_paletteEntries[1024];  // red, green, blue, flags per entry

// Opens the display at width x height (16 bits per pixel; 8 is not offered) and makes the back
// buffer. 1 on success; on failure what was made stays for ShutdownDisplay.
int InitDisplay(int width, int height, int bitsPerPixel, int windowed);
// Releases the clipper, the back buffer and the display; 1.
int ShutdownDisplay();
// Gives the surface a clip list of `count` (1..4) rectangles. Null when it cannot.
Clipper* CreateClipperFromRects(HostSurface* surface, int count, const HostRect* rects);
void ReleaseClipper(Clipper* clipper);
// An off-screen surface with the colour key; memoryCaps is kMemoryVideo, kMemorySystem or 0.
HostSurface* CreateOffscreenSurface(int width, int height, uint32_t memoryCaps, uint16_t colourKey);
void ReleaseSurface(HostSurface* surface);
// Shows the back buffer. 0 while it is locked or the display is suspended.
int PresentFrame();
void ResetClientSize();
