/*
 * Holds the software and vector alpha blends to a slow per-pixel model. Most tests build a source
 * and a start image, let BlendBothWays run both paths on separate copies of that start, and
 * compare the two results with hand-worked values or with ReferenceBlend. The vector path depends
 * on the global g_mmxAvailable, which is raised just around its calls and then set back to 0. The
 * random tests seed GameRandom first, so a failing width or trial can be run again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "BlendSupport.h"
#include "Blitters.h"
#include "HostSurface.h"
#include "TestFixtures.h"
#include "Random.h"

namespace {

// The blend of `rect` of source placed at x, y, pixel by pixel with every bounds test spelled out.
std::vector<uint16_t> ReferenceBlend(const HostSurface* source, const HostSurface* destination, int x, int y,
                                     HostRect rect, int alpha, uint16_t key, int format) {
  // Starting from a full copy of the destination means skipped pixels keep their old value. Writes
  // go to this copy while reads go to the source surface, so the result also holds when both
  // arguments are the same surface.
  std::vector<uint16_t> out = PixelsOf(destination);
  for (int sy = rect.top; sy < rect.bottom; ++sy) {
    for (int sx = rect.left; sx < rect.right; ++sx) {
      // Cut pixels are skipped without moving the rest: with rect.left = -2 and x = 0, source
      // column 0 still lands on destination column 2.
      if (sx < 0 || sy < 0 || sx >= source->width || sy >= source->height) continue;
      const int dx = x + sx - rect.left, dy = y + sy - rect.top;
      if (dx < 0 || dy < 0 || dx >= destination->width || dy >= destination->height) continue;
      const uint16_t s = PixelAt(source, sx, sy);
      if (s == key || alpha == 0) continue;
      uint16_t& d = out[static_cast<size_t>(dy) * destination->width + dx];
      d = ReferencePixel(s, d, alpha, format);
    }
  }
  return out;
}

// Both ends are included: RandomIn(1, 300) gives 1 + r % 300. high must not be below low, since
// high = low - 1 would divide by zero.
int RandomIn(int low, int high) { return low + GameRandom() % (high - low + 1); }

// Runs one blend through both paths on copies of the same destination.
struct BothPaths {
  std::vector<uint16_t> software, vector;
  int softwareResult, vectorResult;
};

// `start` holds width x height pixels row by row without gaps. Both paths read the same source
// surface, so the second result is only comparable if the first call leaves the source unchanged.
BothPaths BlendBothWays(HostSurface* source, const std::vector<uint16_t>& start, int width, int height, int x,
                        int y, HostRect rect, int alpha, uint16_t key, uint16_t format) {
  BothPaths out{};
  HostSurface* a = MakeSurface(width, height);
  HostSurface* b = MakeSurface(width, height);
  for (int py = 0; py < height; ++py)
    for (int px = 0; px < width; ++px) {
      SetPixel(a, px, py, start[static_cast<size_t>(py) * width + px]);
      SetPixel(b, px, py, start[static_cast<size_t>(py) * width + px]);
    }
  // The two signatures differ in order: the software path takes the position and then a rectangle
  // pointer, the vector path the four edges and then the position.
  out.softwareResult = AlphaBlendSoftware(source, a, x, y, &rect, static_cast<uint16_t>(alpha), key, format);
  g_mmxAvailable = 1;
  out.vectorResult = AlphaBlendMmx(source, b, rect.left, rect.top, rect.right, rect.bottom, x, y, 0,
                                   static_cast<uint16_t>(alpha), key, format);
  g_mmxAvailable = 0;
  out.software = PixelsOf(a);
  out.vector = PixelsOf(b);
  HostReleaseSurface(a);
  HostReleaseSurface(b);
  return out;
}

}  // namespace

// One channel at a time holds a value while the others are 0, so a carry or borrow into a
// neighbour fails the whole-pixel compare. Values stay within 0..31, so one table also serves the
// six-bit green of format 16, and no source pixel can equal the key.
TEST(AlphaBlend, ChannelTableHoldsOnEveryChannelInBothFormats) {
  struct Case {
    int s, d, alpha, expected;
  };
  // Negative differences tell floor from truncation: S 0, D 31, alpha 128 is 31 + floor(-15.5) =
  // 15, where truncation would give 16. In the last case 10 x 100 / 256 = 3.9 adds 3 to 10.
  const Case cases[] = {
      {31, 0, 256, 31},  // 256 reproduces the source
      {31, 0, 0, 0},     // 0 leaves the destination
      {31, 0, 300, 31},  // above 256 acts as 256
      {0, 31, 128, 15},  // floor of 31 - 15.5
      {31, 0, 128, 15}, {20, 10, 100, 13},
  };
  CHeadlessDisplay display;
  const uint16_t key = 0xFFFF;
  for (const uint16_t format : {uint16_t{16}, uint16_t{15}}) {
    const int shifts[3] = {format == 15 ? 10 : 11, 5, 0};
    for (const int shift : shifts) {
      for (const Case& c : cases) {
        // Nine pixels in a row, so the vector path blends eight in a group and one in its tail.
        HostSurface* source = MakeSurface(9, 1);
        FillPixels(source, static_cast<uint16_t>(c.s << shift));
        std::vector<uint16_t> start(9, static_cast<uint16_t>(c.d << shift));
        const BothPaths result =
            BlendBothWays(source, start, 9, 1, 0, 0, HostRect{0, 0, 9, 1}, c.alpha, key, format);
        const std::vector<uint16_t> expected(9, static_cast<uint16_t>(c.expected << shift));
        EXPECT_EQ(result.software, expected)
            << "format " << format << " shift " << shift << " S " << c.s << " D " << c.d << " a " << c.alpha;
        EXPECT_EQ(result.vector, expected)
            << "format " << format << " shift " << shift << " S " << c.s << " D " << c.d << " a " << c.alpha;
        HostReleaseSurface(source);
      }
    }
  }
}

TEST(AlphaBlend, BothPathsMatchTheReferenceOnRandomRowsWithKeys) {
  CHeadlessDisplay display;
  SeedGameRandom(7);
  for (const int width : {1, 2, 3, 5, 6, 7, 8, 9, 17}) {
    for (int trial = 0; trial < 6; ++trial) {
      const int height = 3;
      // Trials 2 and 5 run in 5-5-5, the other four in 5-6-5.
      const uint16_t format = trial % 3 == 2 ? 15 : 16;
      HostSurface* source = MakeSurface(width, height);
      FillRandom(source, static_cast<uint32_t>(width * 100 + trial));
      // About a quarter of the source pixels are the key: alone, in pairs and in halves of pairs.
      const uint16_t key = static_cast<uint16_t>(GameRandom() * 2 + 1);
      for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
          if (GameRandom() % 4 == 0) SetPixel(source, x, y, key);
      HostSurface* start = MakeSurface(width, height);
      FillRandom(start, static_cast<uint32_t>(width * 100 + trial + 50));
      const int alpha = trial == 0 ? 256 : RandomIn(1, 300);
      const HostRect whole{0, 0, width, height};
      const BothPaths result =
          BlendBothWays(source, PixelsOf(start), width, height, 0, 0, whole, alpha, key, format);
      const std::vector<uint16_t> expected = ReferenceBlend(source, start, 0, 0, whole, alpha, key, format);
      EXPECT_EQ(result.software, expected) << "width " << width << " alpha " << alpha;
      EXPECT_EQ(result.vector, expected) << "width " << width << " alpha " << alpha;
      HostReleaseSurface(source);
      HostReleaseSurface(start);
    }
  }
}

// At alpha 256 a drawn pixel becomes exactly the ink, so the expected row is ink with ground at 0
// and 3. Width 4 makes the pairs key-ink and ink-key; width 5 leaves pixel 0 alone and makes the
// pairs ink-ink and key-ink.
TEST(AlphaBlend, KeyPixelsLeaveTheDestinationAlsoAsHalfOfAPair) {
  CHeadlessDisplay display;
  const uint16_t key = 0xF81F, ink = 0x07E0, ground = 0x0000;
  // Widths 4 and 5: the pairs start at pixel 0 in the even row and at pixel 1 in the odd one.
  for (const int width : {4, 5}) {
    HostSurface* source = MakeSurface(width, 1);
    FillPixels(source, ink);
    SetPixel(source, 0, 0, key);
    SetPixel(source, 3, 0, key);
    const BothPaths result = BlendBothWays(source, std::vector<uint16_t>(width, ground), width, 1, 0, 0,
                                           HostRect{0, 0, width, 1}, 256, key, 16);
    std::vector<uint16_t> expected(width, ink);
    expected[0] = expected[3] = ground;
    EXPECT_EQ(result.software, expected) << width;
    EXPECT_EQ(result.vector, expected) << width;
    HostReleaseSurface(source);
  }
}

TEST(AlphaBlend, ClipsToBothSurfacesAtEveryEdge) {
  struct Case {
    const char* name;
    // The rectangle is in source coordinates; x, y is where its top-left corner lands, even when
    // that corner lies outside the source. For {-3, -3, 9, 9} at -1, -1, source pixel (0, 0) lands
    // on (2, 2), and a 3 x 2 block remains visible.
    HostRect rect;
    int x, y;
  };
  // A 4 x 3 source onto a 5 x 4 destination.
  const Case cases[] = {
      {"inside", {0, 0, 4, 3}, 1, 1},
      {"off the destination's left", {0, 0, 4, 3}, -2, 0},
      {"off the destination's top", {0, 0, 4, 3}, 0, -2},
      {"off the destination's right", {0, 0, 4, 3}, 3, 0},
      {"off the destination's bottom", {0, 0, 4, 3}, 0, 2},
      {"past the source's left", {-2, 0, 4, 3}, 0, 0},
      {"past the source's top", {0, -2, 4, 3}, 0, 0},
      {"past the source's right", {1, 0, 9, 3}, 0, 0},
      {"past the source's bottom", {0, 1, 4, 8}, 0, 0},
      {"past every edge of both", {-3, -3, 9, 9}, -1, -1},
      {"wholly off the destination", {0, 0, 4, 3}, 5, 0},
      {"wholly outside the source", {4, 0, 6, 3}, 0, 0},
      {"empty rectangle", {2, 1, 2, 3}, 0, 0},
  };
  CHeadlessDisplay display;
  HostSurface* source = MakeSurface(4, 3);
  FillRandom(source, 11);
  HostSurface* start = MakeSurface(5, 4);
  FillRandom(start, 12);
  for (const Case& c : cases) {
    const BothPaths result = BlendBothWays(source, PixelsOf(start), 5, 4, c.x, c.y, c.rect, 200, 0, 16);
    const std::vector<uint16_t> expected = ReferenceBlend(source, start, c.x, c.y, c.rect, 200, 0, 16);
    EXPECT_EQ(result.software, expected) << c.name;
    EXPECT_EQ(result.vector, expected) << c.name;
    // Clipping to nothing still counts as success: the cases that draw no pixel return 1 as well,
    // unlike a refusal, which returns 0.
    EXPECT_EQ(result.softwareResult, 1) << c.name;
    EXPECT_EQ(result.vectorResult, 1) << c.name;
  }
  HostReleaseSurface(source);
  HostReleaseSurface(start);
}

TEST(AlphaBlend, RandomRectanglesAndPositionsMatchTheReference) {
  CHeadlessDisplay display;
  SeedGameRandom(99);
  for (int trial = 0; trial < 60; ++trial) {
    const int sw = RandomIn(1, 20), sh = RandomIn(1, 6), dw = RandomIn(1, 20), dh = RandomIn(1, 6);
    HostSurface* source = MakeSurface(sw, sh);
    FillRandom(source, static_cast<uint32_t>(trial));
    // Taking the key from the source's first row guarantees at least one keyed pixel, though the
    // rectangle may miss it.
    const uint16_t key = PixelAt(source, RandomIn(0, sw - 1), 0);
    HostSurface* start = MakeSurface(dw, dh);
    FillRandom(start, static_cast<uint32_t>(trial + 1000));
    const int left = RandomIn(-4, sw), top = RandomIn(-2, sh);
    const HostRect rect{left, top, left + RandomIn(0, 24), top + RandomIn(0, 8)};
    const int x = RandomIn(-10, dw), y = RandomIn(-4, dh), alpha = RandomIn(0, 260);
    const BothPaths result = BlendBothWays(source, PixelsOf(start), dw, dh, x, y, rect, alpha, key, 16);
    const std::vector<uint16_t> expected = ReferenceBlend(source, start, x, y, rect, alpha, key, 16);
    EXPECT_EQ(result.software, expected) << "trial " << trial;
    EXPECT_EQ(result.vector, expected) << "trial " << trial;
    HostReleaseSurface(source);
    HostReleaseSurface(start);
  }
}

TEST(AlphaBlend, RefusesWithoutDrawing) {
  CHeadlessDisplay display;
  HostSurface* source = MakeSurface(4, 2);
  // With key 0 and alpha 256 this source would overwrite the whole destination with 0xFFFF, so a
  // mistaken draw shows against `before`.
  FillPixels(source, 0xFFFF);
  HostSurface* destination = MakeSurface(4, 2);
  const std::vector<uint16_t> before = PixelsOf(destination);
  const HostRect whole{0, 0, 4, 2};

  // The vector path refuses while the processor's vector blend is not switched on.
  g_mmxAvailable = 0;
  EXPECT_EQ(AlphaBlendMmx(source, destination, 0, 0, 4, 2, 0, 0, 0, 256, 0, 16), 0);
  EXPECT_EQ(PixelsOf(destination), before);

  EXPECT_EQ(AlphaBlendSoftware(nullptr, destination, 0, 0, &whole, 256, 0, 16), 0);
  EXPECT_EQ(AlphaBlendSoftware(source, nullptr, 0, 0, &whole, 256, 0, 16), 0);

  // A surface locked by someone else is not touched.
  for (HostSurface* locked : {source, destination}) {
    ASSERT_NE(HostLockSurface(locked, nullptr), nullptr);
    EXPECT_EQ(AlphaBlendSoftware(source, destination, 0, 0, &whole, 256, 0, 16), 0);
    g_mmxAvailable = 1;
    EXPECT_EQ(AlphaBlendMmx(source, destination, 0, 0, 4, 2, 0, 0, 0, 256, 0, 16), 0);
    g_mmxAvailable = 0;
    // The test's own lock is undone first. Both `locked` fields must then read 0, so a refused
    // blend has to hand back a lock it had already taken on the other surface.
    HostUnlockSurface(locked);
    EXPECT_EQ(PixelsOf(destination), before);
    EXPECT_EQ(source->locked, 0);
    EXPECT_EQ(destination->locked, 0);
  }
  HostReleaseSurface(source);
  HostReleaseSurface(destination);
}

TEST(AlphaBlend, OntoItselfReadsTheRectangleAsItWas) {
  CHeadlessDisplay display;
  HostSurface* surface = MakeSurface(6, 3);
  FillRandom(surface, 5);
  // The expected pixels must be computed before the call, because ReferenceBlend reads the live
  // surface. The areas overlap: (0, 0) is blended onto (1, 1), which is itself read for (2, 2), so
  // blending in place from the top would read changed pixels.
  const std::vector<uint16_t> expected =
      ReferenceBlend(surface, surface, 1, 1, HostRect{0, 0, 5, 2}, 150, 0, 16);
  const HostRect rect{0, 0, 5, 2};
  EXPECT_EQ(AlphaBlendSoftware(surface, surface, 1, 1, &rect, 150, 0, 16), 1);
  EXPECT_EQ(PixelsOf(surface), expected);
  EXPECT_EQ(surface->locked, 0);
  HostReleaseSurface(surface);
}
