/*
 * Creates, locks and releases pixel surfaces and counts the living ones. Unlocking, touching or
 * changing the key marks the surface's key spans as stale, so spans built from older pixels are
 * not taken as current. Creation also consults the injected faults that HostFailNextSurfaces sets
 * up.
 */
#include "HostSurface.h"

#include <cstdlib>
#include <cstring>

#include "KeySpans.h"

namespace {

int g_liveSurfaces = 0;
int g_faultCount = 0;
HostMemoryKind g_faultKind = kHostMemoryAny;

constexpr int kMaxSide = 16384;

// Only a matching creation uses up a fault. With two faults set for video memory, a system surface
// is still created and the next two video ones fail.
int TakeInjectedFault(HostMemoryKind kind) {
  if (g_faultCount <= 0) return 0;
  if (g_faultKind != kHostMemoryAny && g_faultKind != kind) return 0;
  --g_faultCount;
  return 1;
}

}  // namespace

HostSurface* HostCreateSurface(int width, int height, HostMemoryKind kind, uint16_t colourKey) {
  // Checked before the faults, so a bad size does not use one up.
  if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) return nullptr;
  if (TakeInjectedFault(kind)) return nullptr;
  HostSurface* surface = static_cast<HostSurface*>(std::calloc(1, sizeof(HostSurface)));
  if (!surface) return nullptr;
  // Rows are padded to an even number of pixels so two-pixel loads never straddle a row end.
  int rowPixels = (width + 1) & ~1;
  // A width of 5 gives rows of 6 pixels and a pitch of 12 bytes.
  surface->pixels = static_cast<uint16_t*>(std::calloc(static_cast<size_t>(rowPixels) * height, 2));
  if (!surface->pixels) {
    std::free(surface);
    return nullptr;
  }
  surface->width = width;
  surface->height = height;
  surface->pitch = rowPixels * 2;
  surface->colourKey = colourKey;
  surface->memoryKind = kind;
  surface->spansStale = 1;
  ++g_liveSurfaces;
  return surface;
}

void HostReleaseSurface(HostSurface* surface) {
  if (!surface) return;
  FreeKeySpans(surface);
  std::free(surface->pixels);
  std::free(surface);
  --g_liveSurfaces;
}

int HostLiveSurfaceCount() { return g_liveSurfaces; }

uint16_t* HostLockSurface(HostSurface* surface, int* pitch) {
  if (!surface || surface->locked) return nullptr;
  surface->locked = 1;
  if (pitch) *pitch = surface->pitch;
  return surface->pixels;
}

// The spans go stale even when the holder of the lock wrote nothing.
int HostUnlockSurface(HostSurface* surface) {
  if (!surface || !surface->locked) return 0;
  surface->locked = 0;
  surface->spansStale = 1;
  return 1;
}

void HostSetColourKey(HostSurface* surface, uint16_t key) {
  if (!surface || surface->colourKey == key) return;
  surface->colourKey = key;
  surface->spansStale = 1;
}

int HostSetClipRects(HostSurface* surface, const HostRect* rects, int count) {
  // A refused call leaves the earlier list as it was.
  if (!surface || count < 0 || count > 4 || (count > 0 && !rects)) return 0;
  surface->clipCount = count;
  for (int i = 0; i < count; ++i) surface->clipRects[i] = rects[i];
  return 1;
}

void HostTouchSurface(HostSurface* surface) {
  if (surface) surface->spansStale = 1;
}

// Replaces any faults still waiting; a count of 0 cancels them.
void HostFailNextSurfaces(int count, HostMemoryKind kind) {
  g_faultCount = count;
  g_faultKind = kind;
}
