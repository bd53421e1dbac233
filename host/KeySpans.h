// The run-length form of a keyed surface: for each row, the runs of pixels that differ from the
// colour key, and a packed copy of those pixels. Built lazily the first time a keyed blit reads a
// surface whose pixels or key changed, and used by every keyed blit until they change again, so a
// keyed copy is one memory copy per run, read from one dense block, with no per-pixel key test.
// Internal to the host layer.
#pragma once

#include <cstddef>
#include <cstdint>

#include "HostSurface.h"

// Eight bytes, so the runs of a frame stay a small part of what a keyed blit reads (a surface is
// at most 16,384 pixels wide).
struct KeyRun {
  uint16_t start;   // first column of the run
  uint16_t length;  // pixels in the run, at least 1
  int32_t pixel;    // index of its first pixel in the packed pixels
};
static_assert(sizeof(KeyRun) == 8);

// The row index, the runs and the packed pixels sit one after the other in one block, so the
// blit of a small sprite frame reads one short stretch of memory.
struct HostKeySpans {
  int rows;
  int32_t* rowFirst;  // rows + 1 entries: runs of row y are runs[rowFirst[y] .. rowFirst[y + 1])
  KeyRun* runs;
  int runCount;
  uint16_t* pixels;  // the pixels of every run, run after run
  void* block;       // holds all three
  size_t blockSize;  // bytes; a rebuild that fits reuses the block
};

// The surface's spans for its current key, rebuilt when stale; null when memory runs out.
const HostKeySpans* GetKeySpans(HostSurface* surface);
void FreeKeySpans(HostSurface* surface);
