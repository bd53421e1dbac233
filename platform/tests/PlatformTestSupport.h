// Helpers shared by the platform tests: a headless display, small surfaces and pixel access.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "HostSurface.h"

// Starts the headless backend with a display of width x height for the life of the object.
class CHeadlessDisplay {
 public:
  explicit CHeadlessDisplay(int width = 800, int height = 600);
  ~CHeadlessDisplay();
  int ok() const { return ok_; }

 private:
  int ok_;
};

HostSurface* MakeSurface(int width, int height, uint16_t key = 0);
uint16_t PixelAt(const HostSurface* surface, int x, int y);
void SetPixel(HostSurface* surface, int x, int y, uint16_t value);
void FillPixels(HostSurface* surface, uint16_t value);
// Fills the surface with values from a seeded generator.
void FillRandom(HostSurface* surface, uint32_t seed);
// The surface's pixels row by row (width x height, no padding).
std::vector<uint16_t> PixelsOf(const HostSurface* surface);

// A file in a fresh temporary folder that is removed with the object.
class CTempFolder {
 public:
  CTempFolder();
  ~CTempFolder();
  std::string Path(const std::string& name) const { return folder_ + "/" + name; }
  const std::string& folder() const { return folder_; }

 private:
  std::string folder_;
};

void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes);
std::vector<uint8_t> ReadBytes(const std::string& path);
