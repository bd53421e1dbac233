// The run-length form of a keyed surface: for each row, the runs of pixels that differ from the
// colour key. Built lazily the first time a keyed blit reads a surface whose pixels or key changed,
// and used by every keyed blit until they change again. Internal to the host layer.
#pragma once

#include <cstdint>

#include "HostSurface.h"

struct KeyRun {
  int32_t start;   // first column of the run
  int32_t length;  // pixels in the run
};

struct HostKeySpans {
  int rows;
  int32_t* rowFirst;  // rows + 1 entries: runs of row y are runs[rowFirst[y] .. rowFirst[y + 1])
  KeyRun* runs;
  int runCount;
};

// The surface's spans for its current key, rebuilt when stale; null when memory runs out.
const HostKeySpans* GetKeySpans(HostSurface* surface);
void FreeKeySpans(HostSurface* surface);
