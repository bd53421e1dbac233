/*
 * Opens the 16-bit display, keeps its size and back buffer in globals, and shows finished frames.
 * ShutdownDisplay undoes InitDisplay, also after one that stopped halfway. A clipper stays tied to
 * the surface it was made for, so it has to be released before that surface. PresentFrame also
 * refreshes the client size and the pointer scale.
 */
#include "Display.h"

#include <cstdlib>
#include <cstring>

#include "HostDisplay.h"
#include "Log.h"

HostSurface* g_backBuffer = nullptr;
Clipper* g_backBufferClipper = nullptr;
int32_t g_windowed = 1;
int32_t g_displayWidth = 0, g_displayHeight = 0, g_displayBits = 0;
int32_t g_pixelBits = 16;
HostRect g_clipRect = {0, 0, 0, 0};
HostRect g_drawRect = {0, 0, 0, 0};
uint16_t* g_backBufferPixels = nullptr;
int32_t g_backBufferPitch = 0;
int32_t g_clientSize[2] = {0, 0};
float g_pointerScale[2] = {1.0f, 1.0f};
int32_t g_windowOffset[2] = {0, 0};
int32_t g_displaySuspended = 0;
uint8_t g_paletteEntries[1024];

int InitDisplay(int width, int height, int bitsPerPixel, int windowed) {
  if (bitsPerPixel != 16) {
    WriteLog("display: only 16 bits per pixel are offered, not %d", bitsPerPixel);
    return 0;
  }
  if (!HostOpenDisplay(width, height, windowed ? 0 : 1)) {
    WriteLog("display: %d x %d could not be opened", width, height);
    return 0;
  }
  g_displayWidth = width;
  g_displayHeight = height;
  g_displayBits = bitsPerPixel;
  g_windowed = windowed;
  g_pixelBits = 16;
  WriteLog("display: %d x %d, %d bits per pixel", width, height, g_pixelBits);
  g_backBuffer = CreateOffscreenSurface(width, height, 0, 0);
  if (!g_backBuffer) return 0;
  // Right and bottom name the last pixel here, while the clipper's rectangle below ends one past
  // it: at 640 x 480, 639 and 479 against 640 and 480.
  g_clipRect = HostRect{0, 0, width - 1, height - 1};
  const HostRect whole{0, 0, width, height};
  g_backBufferClipper = CreateClipperFromRects(g_backBuffer, 1, &whole);
  ResetClientSize();
  return g_backBufferClipper != nullptr;
}

int ShutdownDisplay() {
  // The clipper goes first because releasing it takes the clip list off the back buffer, which
  // must still exist then.
  ReleaseClipper(g_backBufferClipper);
  g_backBufferClipper = nullptr;
  if (g_backBuffer) {
    if (g_backBuffer->locked) HostUnlockSurface(g_backBuffer);
    ReleaseSurface(g_backBuffer);
    g_backBuffer = nullptr;
  }
  g_backBufferPixels = nullptr;
  g_backBufferPitch = 0;
  // Counted after the back buffer is gone and before the display closes, so a count above 0 means
  // surfaces held elsewhere.
  int live = HostLiveSurfaceCount();
  if (live != 0) WriteLog("display: %d surfaces still live at shutdown", live);
  else WriteLog("display: shut down with no live surfaces");
  HostCloseDisplay();
  return 1;
}

Clipper* CreateClipperFromRects(HostSurface* surface, int count, const HostRect* rects) {
  if (!surface || !rects || count < 1 || count > 4) return nullptr;
  Clipper* clipper = static_cast<Clipper*>(std::calloc(1, sizeof(Clipper)));
  if (!clipper) return nullptr;
  clipper->header.headerSize = sizeof(ClipRegionHeader);
  clipper->header.type = 1;
  clipper->header.count = static_cast<uint32_t>(count);
  clipper->header.regionSize = static_cast<uint32_t>(count) * 16;
  // Starts inside out so that the first rectangle sets all four edges; 0, 0, 100, 50 and 80, 20,
  // 200, 40 give 0, 0, 200, 50.
  HostRect bound{64000, 64000, -64000, -64000};
  for (int i = 0; i < count; ++i) {
    clipper->rects[i] = rects[i];
    if (rects[i].left < bound.left) bound.left = rects[i].left;
    if (rects[i].top < bound.top) bound.top = rects[i].top;
    if (rects[i].right > bound.right) bound.right = rects[i].right;
    if (rects[i].bottom > bound.bottom) bound.bottom = rects[i].bottom;
  }
  clipper->header.bound = bound;
  if (!HostSetClipRects(surface, clipper->rects, count)) {
    std::free(clipper);
    return nullptr;
  }
  clipper->surface = surface;
  return clipper;
}

void ReleaseClipper(Clipper* clipper) {
  if (!clipper) return;
  if (clipper->surface) HostSetClipRects(clipper->surface, nullptr, 0);
  std::free(clipper);
}

HostSurface* CreateOffscreenSurface(int width, int height, uint32_t memoryCaps, uint16_t colourKey) {
  // Video wins when both bits are set.
  HostMemoryKind kind = (memoryCaps & kMemoryVideo)    ? kHostMemoryVideo
                        : (memoryCaps & kMemorySystem) ? kHostMemorySystem
                                                       : kHostMemoryAny;
  return HostCreateSurface(width, height, kind, colourKey);
}

void ReleaseSurface(HostSurface* surface) { HostReleaseSurface(surface); }

int PresentFrame() {
  // A non-null pixel pointer means the back buffer is still locked; the sizes below then stay as
  // they were.
  if (g_displaySuspended || g_backBufferPixels || !g_backBuffer) return 0;
  int clientWidth = 0, clientHeight = 0;
  HostClientSize(&clientWidth, &clientHeight);
  // An empty client area keeps the last scale, which avoids dividing by zero. A 640-wide display
  // in a 1280-wide client gives 0.5, so window pixel 300 becomes 150.
  if (clientWidth > 0 && clientHeight > 0) {
    g_clientSize[0] = clientWidth;
    g_clientSize[1] = clientHeight;
    g_pointerScale[0] = static_cast<float>(g_displayWidth) / clientWidth;
    g_pointerScale[1] = static_cast<float>(g_displayHeight) / clientHeight;
  }
  return HostPresent(g_backBuffer);
}

void ResetClientSize() {
  g_clientSize[0] = g_displayWidth;
  g_clientSize[1] = g_displayHeight;
}
