#include "KeySpans.h"

#include <bit>
#include <cstdlib>
#include <cstring>

#include "HostScratchBuffer.h"

namespace {

// Scratch for the builder: one row's flags and bits, and the runs and pixels found so far.
CScratchBuffer<uint8_t> g_rowFlags;
CScratchBuffer<uint64_t> g_rowBits;
CScratchBuffer<int32_t> g_rowFirst;
CScratchBuffer<KeyRun> g_runs;
CScratchBuffer<uint16_t> g_pixels;

// Bit i of word k is set when pixel 64 k + i differs from the key; bits past the row end are clear.
// The comparison runs as a plain byte loop that the compiler turns into vector compares, and each
// eight flag bytes (0 or 1) fold into eight bits with one multiplication, since every product term
// lands on its own bit.
void FindOpaquePixels(const uint16_t* row, int width, uint16_t key, uint8_t* flags, uint64_t* bits) {
  for (int x = 0; x < width; ++x) flags[x] = row[x] != key;
  const int words = (width + 63) / 64;
  std::memset(flags + width, 0, static_cast<size_t>(words) * 64 - width);
  for (int k = 0; k < words; ++k) {
    uint64_t word = 0;
    for (int j = 0; j < 8; ++j) {
      uint64_t eight;
      std::memcpy(&eight, flags + k * 64 + j * 8, 8);
      word |= ((eight * 0x0102040810204080ull) >> 56) << (8 * j);
    }
    bits[k] = word;
  }
}

// Appends the runs of one row and their pixels (room for a whole row is there): every change
// between key and non-key pixels starts or ends a run.
void AddRowRuns(const uint16_t* row, const uint64_t* bits, int width, KeyRun* runs, int* runCount,
                uint16_t* pixels, size_t* pixelCount) {
  KeyRun* out = runs + *runCount;
  uint16_t* packed = pixels + *pixelCount;
  int inside = 0, start = 0;
  uint64_t carry = 0;
  auto addRun = [&](int end) {
    *out++ = KeyRun{static_cast<uint16_t>(start), static_cast<uint16_t>(end - start),
                    static_cast<int32_t>(packed - pixels)};
    std::memcpy(packed, row + start, static_cast<size_t>(end - start) * 2);
    packed += end - start;
  };
  const int words = (width + 63) / 64;
  for (int k = 0; k < words; ++k) {
    const uint64_t word = bits[k];
    uint64_t changes = word ^ ((word << 1) | carry);
    carry = word >> 63;
    while (changes) {
      const int x = k * 64 + std::countr_zero(changes);
      if (inside) {
        addRun(x);
      } else {
        start = x;
      }
      inside ^= 1;
      changes &= changes - 1;
    }
  }
  if (inside) addRun(width);
  *runCount = static_cast<int>(out - runs);
  *pixelCount = static_cast<size_t>(packed - pixels);
}

size_t AlignUp(size_t bytes) { return (bytes + 15) & ~size_t{15}; }

// Builds the spans of the surface into `spans`, reusing its block when the new form fits.
int BuildKeySpans(const HostSurface* surface, HostKeySpans* spans) {
  const int width = surface->width, height = surface->height;
  const size_t words = static_cast<size_t>(width + 63) / 64;
  uint8_t* flags = g_rowFlags.Reserve(words * 64);
  uint64_t* bits = g_rowBits.Reserve(words);
  int32_t* rowFirst = g_rowFirst.Reserve(static_cast<size_t>(height) + 1);
  if (!flags || !bits || !rowFirst) return 0;
  int runCount = 0;
  size_t pixelCount = 0;
  KeyRun* runs = nullptr;
  uint16_t* pixels = nullptr;
  for (int y = 0; y < height; ++y) {
    // A row holds at most one run per two pixels and at most `width` opaque pixels.
    runs = g_runs.Reserve(static_cast<size_t>(runCount) + (width + 1) / 2);
    pixels = g_pixels.Reserve(pixelCount + width);
    if (!runs || !pixels) return 0;
    rowFirst[y] = runCount;
    const uint16_t* row = surface->pixels + static_cast<size_t>(y) * (surface->pitch / 2);
    FindOpaquePixels(row, width, surface->colourKey, flags, bits);
    AddRowRuns(row, bits, width, runs, &runCount, pixels, &pixelCount);
  }
  rowFirst[height] = runCount;

  const size_t rowBytes = AlignUp(sizeof(int32_t) * (static_cast<size_t>(height) + 1));
  const size_t runBytes = AlignUp(sizeof(KeyRun) * static_cast<size_t>(runCount));
  const size_t size = rowBytes + runBytes + sizeof(uint16_t) * pixelCount;
  // A block that has become far too large is given back.
  if (!spans->block || spans->blockSize < size || spans->blockSize / 2 > size) {
    void* block = std::malloc(size);
    if (!block) return 0;
    std::free(spans->block);
    spans->block = block;
    spans->blockSize = size;
  }
  uint8_t* base = static_cast<uint8_t*>(spans->block);
  spans->rows = height;
  spans->rowFirst = reinterpret_cast<int32_t*>(base);
  spans->runs = reinterpret_cast<KeyRun*>(base + rowBytes);
  spans->pixels = reinterpret_cast<uint16_t*>(base + rowBytes + runBytes);
  spans->runCount = runCount;
  std::memcpy(spans->rowFirst, rowFirst, sizeof(int32_t) * (static_cast<size_t>(height) + 1));
  if (runCount > 0) std::memcpy(spans->runs, runs, sizeof(KeyRun) * static_cast<size_t>(runCount));
  if (pixelCount > 0) std::memcpy(spans->pixels, pixels, sizeof(uint16_t) * pixelCount);
  return 1;
}

}  // namespace

void FreeKeySpans(HostSurface* surface) {
  if (!surface || !surface->spans) return;
  std::free(surface->spans->block);
  std::free(surface->spans);
  surface->spans = nullptr;
}

const HostKeySpans* GetKeySpans(HostSurface* surface) {
  if (!surface->spansStale && surface->spans && surface->spansKey == surface->colourKey) {
    return surface->spans;
  }
  if (!surface->spans) {
    surface->spans = static_cast<HostKeySpans*>(std::calloc(1, sizeof(HostKeySpans)));
    if (!surface->spans) return nullptr;
  }
  if (!BuildKeySpans(surface, surface->spans)) {
    FreeKeySpans(surface);
    return nullptr;
  }
  surface->spansKey = surface->colourKey;
  surface->spansStale = 0;
  return surface->spans;
}
