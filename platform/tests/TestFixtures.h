// Fixtures shared by the platform and falling-block tests: a headless display, small surfaces and
// pixel access, scratch folders and whole-file bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "HostSurface.h"

// Starts the headless backend with a display of width x height for the life of the object. The
// drawing rectangle covers the display, the frame rate is 60, the graphics are the normal size and
// the scale is width / 800.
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

// A fresh folder under /tmp, removed with the object; with `enter` the test works inside it until
// the object goes.
class CTempFolder {
 public:
  explicit CTempFolder(const char* tag = "test", bool enter = false);
  ~CTempFolder();
  CTempFolder(const CTempFolder&) = delete;
  CTempFolder& operator=(const CTempFolder&) = delete;
  std::string Path(const std::string& name) const { return folder_ + "/" + name; }
  // Makes the named folders inside this one (for art laid out as in the game folder).
  void MakeSubfolders(std::initializer_list<const char*> names) const;
  const std::string& folder() const { return folder_; }
  // The names of the entries in the folder, sorted.
  std::vector<std::string> Entries() const;

 private:
  std::string folder_;
  std::string previous_;
};

// Input-script lines (host/HostInput.h) for a click of the left button at x, y (down in `frame`,
// up in the next) and for a key pressed in `frame` and let go in the next.
std::string ClickScript(long long frame, int x, int y);
std::string KeyScript(long long frame, int code);

void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes);
void WriteBytes(const std::string& path, const void* bytes, size_t size);
std::vector<uint8_t> ReadBytes(const std::string& path);
// Makes a replacing write of `path` fail: a folder stands at the temporary file's name (tests may
// run as root, where permissions stop nothing).
void BlockReplacingWrite(const std::string& path);
