// Helpers shared by the host tests: small surfaces, test data and a per-pixel model of the blit.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "HostBlit.h"
#include "HostSurface.h"

// A fresh folder under /tmp, removed with everything in it when the object goes.
class CScratchFolder {
 public:
  explicit CScratchFolder(const char* tag);
  ~CScratchFolder();
  CScratchFolder(const CScratchFolder&) = delete;
  CScratchFolder& operator=(const CScratchFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::string Path(const char* name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

// A whole file as text ("" when it cannot be read), and text written as a whole file.
std::string ReadText(const std::filesystem::path& path);
void WriteText(const std::filesystem::path& path, const std::string& text);

// A surface that releases itself.
class CTestSurface {
 public:
  CTestSurface(int width, int height, uint16_t key = 0);
  ~CTestSurface();
  CTestSurface(const CTestSurface&) = delete;
  CTestSurface& operator=(const CTestSurface&) = delete;
  HostSurface* get() const { return surface_; }
  HostSurface* operator->() const { return surface_; }
  operator HostSurface*() const { return surface_; }

 private:
  HostSurface* surface_;
};

// Test data from a fixed generator, so every run sees the same cases.
class CTestRandom {
 public:
  explicit CTestRandom(uint32_t seed) : state_(seed * 2654435761u + 12345u) {}
  uint32_t Next();
  int Below(int n);                // 0..n-1
  int Between(int low, int high);  // low..high, both included

 private:
  uint32_t state_;
};

uint16_t PixelAt(const HostSurface* surface, int x, int y);
// Writes straight into the pixels and marks the surface changed, as the text service does.
void SetPixel(HostSurface* surface, int x, int y, uint16_t value);
void FillPixels(HostSurface* surface, uint16_t value);
// Rows of runs, alternately of the key and of random colours, like a sprite sheet's cells;
// keyShare of 0..100 sets roughly how much of it is key.
void FillSpriteLike(HostSurface* surface, CTestRandom& random, uint16_t key, int keyShare = 50);
// The visible pixels row by row (width x height, the row padding left out).
std::vector<uint16_t> PixelsOf(const HostSurface* surface);
// Sets every pixel between the end of each row and the next row (the padding) to a marker, and
// checks that it is still there.
void MarkRowPadding(HostSurface* surface, uint16_t marker);
int RowPaddingIntact(const HostSurface* surface, uint16_t marker);

// What a blit must leave in the destination, worked out pixel by pixel from the surfaces as they
// are now: every destination pixel inside the destination rectangle, the surface and (when the
// destination has one) its clip list takes the source pixel at the centre of its cell through the
// unclipped rectangles, mirrored as asked, unless the blit is keyed and that pixel is the key.
// Call it before the blit, and only for blits that are not refused.
std::vector<uint16_t> ExpectedBlit(const HostSurface* dst, const HostRect* dstRect, const HostSurface* src,
                                   const HostRect* srcRect, unsigned flags, uint16_t fillColour = 0);

// Where two pixel lists first differ, as text for a failure message ("" when they are equal).
std::string FirstDifference(const std::vector<uint16_t>& actual, const std::vector<uint16_t>& expected,
                            int width);
