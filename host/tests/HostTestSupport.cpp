/*
 * Gives the host tests scratch folders, whole-file reading and writing, repeatable random numbers,
 * and surfaces with helpers to fill and read their pixels. ExpectedBlit works out a blit's result
 * from plain copies of the pixels, and FirstDifference turns a mismatch with the real result into
 * a message. Surface rows may be longer than the picture is wide, so the pixel helpers step by the
 * pitch, while the lists they return are packed by width.
 */
#include "HostTestSupport.h"

#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>

CScratchFolder::CScratchFolder(const char* tag) {
  // mkdtemp writes the final name over the X's, so it needs this writable copy. If it fails, path_
  // stays empty, which the tests check before they use the folder.
  std::string pattern = std::string("/tmp/varnholt-") + tag + "-XXXXXX";
  if (mkdtemp(pattern.data())) path_ = pattern;
}

CScratchFolder::~CScratchFolder() {
  // With an error code given, remove_all reports failures there instead of throwing out of the
  // destructor.
  std::error_code ignored;
  if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
}

std::string ReadText(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

void WriteText(const std::filesystem::path& path, const std::string& text) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(text.data(), static_cast<std::streamsize>(text.size()));
}

CTestSurface::CTestSurface(int width, int height, uint16_t key)
    : surface_(HostCreateSurface(width, height, kHostMemorySystem, key)) {}

CTestSurface::~CTestSurface() { HostReleaseSurface(surface_); }

uint32_t CTestRandom::Next() {
  // The arithmetic wraps at 32 bits. The low bits of such a generator repeat after a few steps,
  // the lowest simply alternating, so the shift drops eight of them and leaves values of 24 bits.
  state_ = state_ * 1664525u + 1013904223u;
  return state_ >> 8;
}

// For n of 0 or less the answer is 0 and the generator does not advance.
int CTestRandom::Below(int n) { return n > 0 ? static_cast<int>(Next() % static_cast<uint32_t>(n)) : 0; }

// Between(1, 9) adds 0..8 to 1. If high is below low, the result is low.
int CTestRandom::Between(int low, int high) { return low + Below(high - low + 1); }

uint16_t PixelAt(const HostSurface* surface, int x, int y) {
  // The pitch is in bytes and a pixel takes two, so a pitch of 16 means 8 pixels from one row to
  // the next, even if only 5 are visible.
  return surface->pixels[static_cast<size_t>(y) * (surface->pitch / 2) + x];
}

void SetPixel(HostSurface* surface, int x, int y, uint16_t value) {
  surface->pixels[static_cast<size_t>(y) * (surface->pitch / 2) + x] = value;
  HostTouchSurface(surface);
}

void FillPixels(HostSurface* surface, uint16_t value) {
  for (int y = 0; y < surface->height; ++y)
    for (int x = 0; x < surface->width; ++x) SetPixel(surface, x, y, value);
}

void FillSpriteLike(HostSurface* surface, CTestRandom& random, uint16_t key, int keyShare) {
  for (int y = 0; y < surface->height; ++y) {
    int x = 0;
    // A draw of 0..99 is compared with the share, so 0 never gives a key run and 100 always does.
    int keyRun = random.Below(100) < keyShare;
    while (x < surface->width) {
      int length = random.Between(1, 9);
      uint16_t colour = static_cast<uint16_t>(random.Next());
      for (int i = 0; i < length && x < surface->width; ++i, ++x) {
        // Opaque runs change colour now and then, and may hold the odd pixel one off the key.
        if (!keyRun && random.Below(4) == 0) colour = static_cast<uint16_t>(random.Next());
        // A random colour that happens to equal the key has its lowest bit flipped, so opaque runs
        // never contain the key by chance.
        SetPixel(surface, x, y, keyRun ? key : (colour == key ? static_cast<uint16_t>(key ^ 1) : colour));
      }
      keyRun = random.Below(100) < keyShare;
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

void MarkRowPadding(HostSurface* surface, uint16_t marker) {
  for (int y = 0; y < surface->height; ++y)
    for (int x = surface->width; x < surface->pitch / 2; ++x)
      surface->pixels[static_cast<size_t>(y) * (surface->pitch / 2) + x] = marker;
}

int RowPaddingIntact(const HostSurface* surface, uint16_t marker) {
  for (int y = 0; y < surface->height; ++y)
    for (int x = surface->width; x < surface->pitch / 2; ++x)
      if (surface->pixels[static_cast<size_t>(y) * (surface->pitch / 2) + x] != marker) return 0;
  return 1;
}

namespace {

// The right and bottom edges lie outside, so a rectangle with left equal to right holds no pixel.
int Inside(const HostRect& r, int x, int y) {
  return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

// Nearest neighbour through the cell centres: destination offset u of dstSize takes source offset
// floor((u + 1/2) * srcSize / dstSize).
int SourceOffset(int u, int dstSize, int srcSize, int mirror) {
  if (mirror) u = dstSize - 1 - u;
  // Both sides are doubled to keep the half cell in whole numbers. Shrinking 5 pixels to 2 takes
  // offsets 5 / 4 = 1 and 15 / 4 = 3. The caller asks only for pixels inside the destination
  // rectangle, so dstSize is at least 1.
  return static_cast<int>((2 * static_cast<int64_t>(u) + 1) * srcSize / (2 * static_cast<int64_t>(dstSize)));
}

}  // namespace

std::vector<uint16_t> ExpectedBlit(const HostSurface* dst, const HostRect* dstRect, const HostSurface* src,
                                   const HostRect* srcRect, unsigned flags, uint16_t fillColour) {
  // Starting from the present pixels, whatever the blit skips keeps its value. The source is
  // copied as well, so a surface blitted onto itself is read as it was before.
  std::vector<uint16_t> out = PixelsOf(dst);
  const HostRect d = dstRect ? *dstRect : HostRect{0, 0, dst->width, dst->height};
  const int fill = (flags & kBlitFill) != 0;
  // A fill does not look at the source, so src may be null then.
  const std::vector<uint16_t> source = fill ? std::vector<uint16_t>() : PixelsOf(src);
  const HostRect s = fill ? HostRect{} : (srcRect ? *srcRect : HostRect{0, 0, src->width, src->height});
  for (int y = 0; y < dst->height; ++y) {
    for (int x = 0; x < dst->width; ++x) {
      if (!Inside(d, x, y)) continue;
      // With a clip list a pixel counts as clipped until one of the rectangles contains it; with
      // an empty list nothing is clipped.
      int clipped = dst->clipCount > 0;
      for (int i = 0; i < dst->clipCount; ++i)
        if (Inside(dst->clipRects[i], x, y)) clipped = 0;
      if (clipped) continue;
      uint16_t& target = out[static_cast<size_t>(y) * dst->width + x];
      if (fill) {
        target = fillColour;
        continue;
      }
      // Offsets count from the unclipped rectangle, so clipping does not shift the picture: with
      // d.left at -4, column 0 is offset 4.
      int sx =
          s.left + SourceOffset(x - d.left, d.right - d.left, s.right - s.left, (flags & kBlitMirrorX) != 0);
      int sy =
          s.top + SourceOffset(y - d.top, d.bottom - d.top, s.bottom - s.top, (flags & kBlitMirrorY) != 0);
      uint16_t pixel = source[static_cast<size_t>(sy) * src->width + sx];
      if ((flags & kBlitKeyed) && pixel == src->colourKey) continue;
      target = pixel;
    }
  }
  return out;
}

std::string FirstDifference(const std::vector<uint16_t>& actual, const std::vector<uint16_t>& expected,
                            int width) {
  if (actual.size() != expected.size()) return "sizes differ";
  for (size_t i = 0; i < actual.size(); ++i) {
    if (actual[i] == expected[i]) continue;
    char text[96];
    // The index is turned back into a position: with a width of 5, entry 13 is (3, 2).
    std::snprintf(text, sizeof text, "first difference at (%d, %d): 0x%04X, expected 0x%04X",
                  static_cast<int>(i % width), static_cast<int>(i / width), actual[i], expected[i]);
    return text;
  }
  return "";
}
