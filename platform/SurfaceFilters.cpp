#include "SurfaceFilters.h"

#include <cstddef>
#include <cstdint>

namespace {

constexpr uint16_t kHalfMask = 0x7BEF;  // each channel's top bit after a shift right by one

struct Channels {
  int red, green, blue;  // 5, 6 and 5 bits
};

Channels Split(uint16_t pixel) { return Channels{pixel >> 11, (pixel >> 5) & 0x3F, pixel & 0x1F}; }

uint16_t Join(int red, int green, int blue) {
  return static_cast<uint16_t>((red << 11) | (green << 5) | blue);
}

// The brightness on the green channel's six bits, red and blue counted at six bits too; the weights
// add up to 256.
uint16_t Grey(uint16_t pixel) {
  const Channels c = Split(pixel);
  const int level = (c.red * 2 * 77 + c.green * 150 + c.blue * 2 * 29 + 128) >> 8;
  return Join(level >> 1, level, level >> 1);
}

class CLockedPixels {
 public:
  explicit CLockedPixels(HostSurface* surface) : surface_(surface) {
    int pitch = 0;
    pixels_ = surface ? HostLockSurface(surface, &pitch) : nullptr;
    stride_ = pitch / 2;
  }
  ~CLockedPixels() {
    if (pixels_) HostUnlockSurface(surface_);
  }
  CLockedPixels(const CLockedPixels&) = delete;
  CLockedPixels& operator=(const CLockedPixels&) = delete;
  int ok() const { return pixels_ != nullptr; }
  uint16_t& At(int x, int y) { return pixels_[static_cast<size_t>(y) * stride_ + x]; }

 private:
  HostSurface* surface_;
  uint16_t* pixels_;
  int stride_ = 0;
};

template <typename Filter>
int FilterEachPixel(HostSurface* surface, Filter filter) {
  CLockedPixels pixels(surface);
  if (!pixels.ok()) return 0;
  const uint16_t key = surface->colourKey;
  for (int y = 0; y < surface->height; ++y)
    for (int x = 0; x < surface->width; ++x)
      if (pixels.At(x, y) != key) pixels.At(x, y) = filter(pixels.At(x, y));
  return 1;
}

// Top to bottom, left to right: the pixels right of and below the one written are still the
// originals when it is averaged.
int Soften(HostSurface* surface) {
  CLockedPixels pixels(surface);
  if (!pixels.ok()) return 0;
  const uint16_t key = surface->colourKey;
  const int width = surface->width, height = surface->height;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const uint16_t own = pixels.At(x, y);
      if (own == key) continue;
      int red = 0, green = 0, blue = 0;
      for (int dy = 0; dy < 2; ++dy) {
        for (int dx = 0; dx < 2; ++dx) {
          uint16_t pixel = own;
          if (x + dx < width && y + dy < height && pixels.At(x + dx, y + dy) != key) pixel = pixels.At(x + dx, y + dy);
          const Channels c = Split(pixel);
          red += c.red;
          green += c.green;
          blue += c.blue;
        }
      }
      pixels.At(x, y) = Join(red / 4, green / 4, blue / 4);
    }
  }
  return 1;
}

}  // namespace

int FilterSurface(HostSurface* surface) {
  return FilterEachPixel(surface, [](uint16_t pixel) { return static_cast<uint16_t>((pixel >> 1) & kHalfMask); });
}

int FilterSurfaceEx(HostSurface* surface, int flag) {
  if (flag) return FilterEachPixel(surface, Grey);
  return Soften(surface);
}
