/*
 * Gives the platform tests a display without a window, direct access to 16-bit surface pixels, and
 * scratch files. The two classes tie their resource to a scope: the display is shut down and the
 * folder removed when the object goes. Pixel writes pass through SetPixel and surface reads
 * through PixelAt, so the address arithmetic is the same for both.
 */
#include "PlatformTestSupport.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "Display.h"
#include "Host.h"

CHeadlessDisplay::CHeadlessDisplay(int width, int height) {
  // InitDisplay runs only when the host has started; a failure of either leaves ok() at 0 for the
  // test to check.
  ok_ = HostInit(kHostHeadless) && InitDisplay(width, height, 16, 1);
}

CHeadlessDisplay::~CHeadlessDisplay() {
  // Taken down in the reverse order of the start, the display before the host under it.
  ShutdownDisplay();
  HostShutdown();
}

HostSurface* MakeSurface(int width, int height, uint16_t key) {
  return HostCreateSurface(width, height, kHostMemorySystem, key);
}

uint16_t PixelAt(const HostSurface* surface, int x, int y) {
  // The pitch is in bytes, so half of it is the row length in pixels: with a pitch of 16, pixel 3,
  // 2 is at index 19. Coordinates are not checked.
  return surface->pixels[static_cast<size_t>(y) * (surface->pitch / 2) + x];
}

void SetPixel(HostSurface* surface, int x, int y, uint16_t value) {
  surface->pixels[static_cast<size_t>(y) * (surface->pitch / 2) + x] = value;
  // The write bypasses the host's own drawing calls, so the surface is reported as touched after
  // each pixel.
  HostTouchSurface(surface);
}

void FillPixels(HostSurface* surface, uint16_t value) {
  for (int y = 0; y < surface->height; ++y)
    for (int x = 0; x < surface->width; ++x) SetPixel(surface, x, y, value);
}

void FillRandom(HostSurface* surface, uint32_t seed) {
  uint32_t state = seed * 2654435761u + 1;
  for (int y = 0; y < surface->height; ++y) {
    for (int x = 0; x < surface->width; ++x) {
      state = state * 1664525u + 1013904223u;
      // The upper half of the state is used because the low bits of such a generator repeat after
      // short periods. The same seed and size give the same picture.
      SetPixel(surface, x, y, static_cast<uint16_t>(state >> 16));
    }
  }
}

std::vector<uint16_t> PixelsOf(const HostSurface* surface) {
  std::vector<uint16_t> out;
  out.reserve(static_cast<size_t>(surface->width) * surface->height);
  for (int y = 0; y < surface->height; ++y)
    for (int x = 0; x < surface->width; ++x) out.push_back(PixelAt(surface, x, y));
  return out;
}

CTempFolder::CTempFolder() {
  // mkdtemp replaces the X characters in place, so this has to be a writable array.
  char pattern[] = "/tmp/varnholt-test-XXXXXX";
  const char* made = mkdtemp(pattern);
  folder_ = made ? made : "/tmp";
}

CTempFolder::~CTempFolder() {
  std::error_code ignored;
  // The fallback folder is shared with the rest of the system and must not be deleted. The error
  // code keeps the destructor from throwing.
  if (folder_ != "/tmp") std::filesystem::remove_all(folder_, ignored);
}

void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return;
  // Empty input still leaves an empty file, since opening it has created or truncated it.
  if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), file);
  std::fclose(file);
}

std::vector<uint8_t> ReadBytes(const std::string& path) {
  std::vector<uint8_t> bytes;
  FILE* file = std::fopen(path.c_str(), "rb");
  // A missing file gives the same result as an empty one, so tests that care ask HostFileExists as
  // well.
  if (!file) return bytes;
  // An int, so that a byte of 0xFF is not taken for EOF.
  int c;
  while ((c = std::fgetc(file)) != EOF) bytes.push_back(static_cast<uint8_t>(c));
  std::fclose(file);
  return bytes;
}
