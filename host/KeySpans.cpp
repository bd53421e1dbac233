#include "KeySpans.h"

#include <cstdlib>

namespace {

int CountRuns(const HostSurface* surface) {
  int count = 0;
  for (int y = 0; y < surface->height; ++y) {
    const uint16_t* row = surface->pixels + static_cast<size_t>(y) * (surface->pitch / 2);
    int inside = 0;
    for (int x = 0; x < surface->width; ++x) {
      int opaque = row[x] != surface->colourKey;
      if (opaque && !inside) ++count;
      inside = opaque;
    }
  }
  return count;
}

}  // namespace

void FreeKeySpans(HostSurface* surface) {
  if (!surface || !surface->spans) return;
  std::free(surface->spans->rowFirst);
  std::free(surface->spans->runs);
  std::free(surface->spans);
  surface->spans = nullptr;
}

const HostKeySpans* GetKeySpans(HostSurface* surface) {
  if (!surface->spansStale && surface->spans && surface->spansKey == surface->colourKey) {
    return surface->spans;
  }
  FreeKeySpans(surface);
  int runCount = CountRuns(surface);
  HostKeySpans* spans = static_cast<HostKeySpans*>(std::calloc(1, sizeof(HostKeySpans)));
  if (!spans) return nullptr;
  spans->rows = surface->height;
  spans->runCount = runCount;
  spans->rowFirst = static_cast<int32_t*>(std::malloc(sizeof(int32_t) * (surface->height + 1)));
  spans->runs = static_cast<KeyRun*>(std::malloc(sizeof(KeyRun) * (runCount > 0 ? runCount : 1)));
  if (!spans->rowFirst || !spans->runs) {
    std::free(spans->rowFirst);
    std::free(spans->runs);
    std::free(spans);
    return nullptr;
  }
  int next = 0;
  for (int y = 0; y < surface->height; ++y) {
    spans->rowFirst[y] = next;
    const uint16_t* row = surface->pixels + static_cast<size_t>(y) * (surface->pitch / 2);
    int x = 0;
    while (x < surface->width) {
      while (x < surface->width && row[x] == surface->colourKey) ++x;
      if (x >= surface->width) break;
      int start = x;
      while (x < surface->width && row[x] != surface->colourKey) ++x;
      spans->runs[next++] = KeyRun{start, x - start};
    }
  }
  spans->rowFirst[surface->height] = next;
  surface->spans = spans;
  surface->spansKey = surface->colourKey;
  surface->spansStale = 0;
  return spans;
}
