// Memory surfaces of 16-bit RGB565 pixels: the one kind of picture the game draws on.
//
// A surface has a size, a pitch in bytes (rows may be padded), one source colour key, a lock state,
// an optional list of clip rectangles that blits into it keep to, and the memory kind it was asked
// for. The kind is recorded only: every surface lives in ordinary memory.
#pragma once

#include <cstdint>

enum HostMemoryKind { kHostMemoryAny = 0, kHostMemoryVideo = 1, kHostMemorySystem = 2 };

// Left, top, right, bottom; right and bottom are excluded.
struct HostRect {
  int left, top, right, bottom;
};

struct HostKeySpans;  // run-length form of a keyed surface, owned by the blit engine

struct HostSurface {
  int width, height;
  int pitch;  // bytes from one row to the next
  uint16_t colourKey;
  HostMemoryKind memoryKind;
  int locked;
  int clipCount;  // 0: blits into the surface keep to its bounds
  HostRect clipRects[4];
  uint16_t* pixels;  // read through HostLockSurface; the blit engine and the text service use it directly
  HostKeySpans* spans;
  uint32_t spansKey;  // key the spans were built for; spans are rebuilt when pixels or key change
  int spansStale;
};

// Creates a surface of width x height (each 1..16384) with the given key; its pixels start as 0.
// Null when memory runs out or an injected fault says so.
HostSurface* HostCreateSurface(int width, int height, HostMemoryKind kind, uint16_t colourKey);
void HostReleaseSurface(HostSurface* surface);
int HostLiveSurfaceCount();

// Locks the whole surface for direct pixel access. Null for a null or already locked surface.
uint16_t* HostLockSurface(HostSurface* surface, int* pitch);
// 1, or 0 for a null or unlocked surface. The pixels count as changed.
int HostUnlockSurface(HostSurface* surface);

void HostSetColourKey(HostSurface* surface, uint16_t key);
// At most four rectangles; count 0 removes the list. 0 for a bad count.
int HostSetClipRects(HostSurface* surface, const HostRect* rects, int count);

// Marks the pixels as changed by a writer outside the lock (the blit engine and text service do it).
void HostTouchSurface(HostSurface* surface);

// Fault injection for tests: the next `count` creations that ask for `kind` (kHostMemoryAny: any
// creation) fail as if memory ran out.
void HostFailNextSurfaces(int count, HostMemoryKind kind);
