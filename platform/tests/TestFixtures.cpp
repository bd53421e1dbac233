/*
 * Shared helpers for the tests: a headless display, direct access to surface pixels, temporary
 * folders, whole-file reads and writes, and input script text. The display and folder objects undo
 * their setup in their destructors, so a test only has to keep them in scope.
 */
#include "TestFixtures.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "Display.h"
#include "GameFlow.h"
#include "Host.h"
#include "HostFiles.h"

namespace fs = std::filesystem;

CHeadlessDisplay::CHeadlessDisplay(int width, int height) {
  ok_ = HostInit(kHostHeadless) && InitDisplay(width, height, 16, 1);
  // These globals are set on each construction, so values changed by an earlier test do not carry
  // over. A width of 64 gives a scale of 0.08.
  g_drawRect = HostRect{0, 0, width, height};
  g_frameRate = 60.0f;
  g_smallGraphics = 0;
  g_uiScale = static_cast<float>(width) / 800.0f;
}

CHeadlessDisplay::~CHeadlessDisplay() {
  ShutdownDisplay();
  HostShutdown();
}

HostSurface* MakeSurface(int width, int height, uint16_t key) {
  return HostCreateSurface(width, height, kHostMemorySystem, key);
}

uint16_t PixelAt(const HostSurface* surface, int x, int y) {
  // The pitch is in bytes, so half of it is the row length in 16-bit pixels. Coordinates are not
  // checked.
  return surface->pixels[static_cast<size_t>(y) * (surface->pitch / 2) + x];
}

void SetPixel(HostSurface* surface, int x, int y, uint16_t value) {
  surface->pixels[static_cast<size_t>(y) * (surface->pitch / 2) + x] = value;
  HostTouchSurface(surface);
}

void FillPixels(HostSurface* surface, uint16_t value) {
  for (int y = 0; y < surface->height; ++y)
    for (int x = 0; x < surface->width; ++x) surface->pixels[static_cast<size_t>(y) * (surface->pitch / 2) + x] = value;
  HostTouchSurface(surface);
}

void FillRandom(HostSurface* surface, uint32_t seed) {
  // Unsigned wrap-around makes a seed give the same picture everywhere. The upper 16 bits are used
  // because the low bits of such a generator repeat quickly. Seed 0 starts with 0x3C88.
  uint32_t state = seed * 2654435761u + 1;
  for (int y = 0; y < surface->height; ++y) {
    for (int x = 0; x < surface->width; ++x) {
      state = state * 1664525u + 1013904223u;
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

CTempFolder::CTempFolder(const char* tag, bool enter) {
  std::string pattern = std::string("/tmp/varnholt-") + (tag ? tag : "test") + "-XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  // mkdtemp writes the final name into this buffer, so it must be writable and end in 0.
  name.push_back(0);
  const char* made = mkdtemp(name.data());
  folder_ = made ? made : "/tmp";
  if (enter && made) {
    previous_ = HostCurrentFolder();
    HostChangeFolder(folder_.c_str());
  }
}

CTempFolder::~CTempFolder() {
  // Leaves the folder before deleting it. An empty previous_ means it was never entered, and the
  // fallback /tmp is not removed.
  if (!previous_.empty()) HostChangeFolder(previous_.c_str());
  std::error_code ignored;
  if (folder_ != "/tmp") fs::remove_all(folder_, ignored);
}

void CTempFolder::MakeSubfolders(std::initializer_list<const char*> names) const {
  std::error_code ignored;
  for (const char* name : names) fs::create_directories(Path(name), ignored);
}

std::vector<std::string> CTempFolder::Entries() const {
  std::vector<std::string> names;
  std::error_code ignored;
  for (const auto& entry : fs::directory_iterator(folder_, ignored))
    names.push_back(entry.path().filename().string());
  // Directory order is unspecified, so sorting makes comparisons stable.
  std::sort(names.begin(), names.end());
  return names;
}

void WriteBytes(const std::string& path, const void* bytes, size_t size) {
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return;
  if (size > 0) std::fwrite(bytes, 1, size, file);
  std::fclose(file);
}

void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  WriteBytes(path, bytes.data(), bytes.size());
}

std::vector<uint8_t> ReadBytes(const std::string& path) {
  std::vector<uint8_t> bytes;
  FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return bytes;
  // An int keeps the byte 0xFF distinct from EOF.
  int c;
  while ((c = std::fgetc(file)) != EOF) bytes.push_back(static_cast<uint8_t>(c));
  std::fclose(file);
  return bytes;
}

// A folder holding the .tmp name prevents a writer from opening a file there.
void BlockReplacingWrite(const std::string& path) { fs::create_directories(path + ".tmp"); }

std::string ClickScript(long long frame, int x, int y) {
  // The release comes one frame after the press: frame 5 goes down, frame 6 up.
  const std::string down = "frame " + std::to_string(frame), up = "frame " + std::to_string(frame + 1);
  return down + " mouse at " + std::to_string(x) + " " + std::to_string(y) + "\n" + down + " mouse button 0 down\n" + up +
         " mouse button 0 up\n";
}

std::string KeyScript(long long frame, int code) {
  return "frame " + std::to_string(frame) + " key down " + std::to_string(code) + "\nframe " +
         std::to_string(frame + 1) + " key up " + std::to_string(code) + "\n";
}
