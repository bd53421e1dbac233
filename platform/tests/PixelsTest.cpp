/*
 * Checks the fill, line and triangle routines pixel by pixel on surfaces of a few pixels. A test
 * draws in one ink colour, collects the coordinates of that colour into a set and compares it with
 * a set written out by hand, so a missing pixel and a surplus one both fail. The line and triangle
 * routines write to raw memory, so the surface is locked for the call and unlocked before it is
 * read back. The triangle routines also obey the global clip rectangle.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "Display.h"
#include "Pixels.h"
#include "TestFixtures.h"

namespace {

using PixelSet = std::set<std::pair<int, int>>;

// The tests rely on a new surface holding none of this value, since they do not clear it first.
constexpr uint16_t kInk = 0xFFFF;

PixelSet InkedPixels(const HostSurface* surface) {
  PixelSet set;
  for (int y = 0; y < surface->height; ++y)
    for (int x = 0; x < surface->width; ++x)
      if (PixelAt(surface, x, y) == kInk) set.insert({x, y});
  return set;
}

}  // namespace

TEST(Pixels, FillSurfaceFillsTheRectangleOrEverything) {
  CHeadlessDisplay display;
  HostSurface* surface = MakeSurface(6, 4);
  // Right and bottom are excluded, so columns 1 and 2 of rows 1 and 2 are filled, four pixels in
  // all.
  const HostRect rect{1, 1, 3, 3};
  EXPECT_EQ(FillSurface(surface, kInk, &rect), 1);
  EXPECT_EQ(InkedPixels(surface), (PixelSet{{1, 1}, {2, 1}, {1, 2}, {2, 2}}));
  EXPECT_EQ(FillSurface(surface, kInk, nullptr), 1);
  EXPECT_EQ(InkedPixels(surface).size(), 24u);
  // Of this rectangle only pixel 0, 0 lies on the surface. The ink left at 1, 1 shows that its
  // right and bottom edges are excluded as well.
  EXPECT_EQ(FillRectangle(-5, -5, 1, 1, 0x1234, surface), 1);
  EXPECT_EQ(PixelAt(surface, 0, 0), 0x1234);
  EXPECT_EQ(PixelAt(surface, 1, 1), kInk);
  HostReleaseSurface(surface);
}

TEST(Pixels, LineTakesEveryPixelOfBresenhamsPath) {
  struct Case {
    const char* name;
    int x1, y1, x2, y2;
    PixelSet expected;
  };
  // Both end points belong to the line. In the shallow case y rises by a third per column, 0,
  // 0.33, 0.67, 1, which rounds to rows 0, 0, 1, 1; the steep case is the same with x and y
  // swapped.
  const Case cases[] = {
      {"shallow", 0, 0, 3, 1, {{0, 0}, {1, 0}, {2, 1}, {3, 1}}},
      {"steep", 0, 0, 1, 3, {{0, 0}, {0, 1}, {1, 2}, {1, 3}}},
      {"backwards diagonal", 3, 3, 0, 0, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
      {"single point", 2, 2, 2, 2, {{2, 2}}},
      {"clipped at the edges", -2, 1, 7, 1, {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}}},
      {"wholly outside", -5, -5, -1, -9, {}},
  };
  CHeadlessDisplay display;
  for (const Case& c : cases) {
    HostSurface* surface = MakeSurface(5, 4);
    int pitch = 0;
    uint16_t* pixels = LockSurface(surface, &pitch);
    EXPECT_EQ(DrawPixelLine(c.x1, c.y1, c.x2, c.y2, kInk, pixels, pitch, 5, 4), 1);
    UnlockSurface(surface);
    EXPECT_EQ(InkedPixels(surface), c.expected) << c.name;
    HostReleaseSurface(surface);
  }
  // Without pixels there is nothing to draw on, and the call still returns 1.
  EXPECT_EQ(DrawPixelLine(0, 0, 3, 3, kInk, nullptr, 10, 5, 4), 1);
}

TEST(Pixels, TrianglesFillTheirSpansInsideTheClip) {
  // With flatTop the edge runs from x1 to x2 on row y1 and the apex is x3, y3. Without it the apex
  // is x1, y1 and the edge runs from x2 to x3 on row y3.
  struct Case {
    const char* name;
    int flatTop;
    int x1, y1, x2, x3, y3;
    HostRect clip;  // inclusive
    PixelSet expected;
  };
  const HostRect all{0, 0, 7, 7};
  // The first triangle narrows by one pixel on each side per row: columns 0 to 4, then 1 to 3,
  // then 2. Shifted left by two, its rows end at columns 2, 1 and 0 and start at the clip's edge.
  const Case cases[] = {
      {"edge on top", 1, 0, 0, 4, 2, 2, all,
       {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {1, 1}, {2, 1}, {3, 1}, {2, 2}}},
      {"apex on top", 0, 2, 0, 0, 4, 2, all,
       {{2, 0}, {1, 1}, {2, 1}, {3, 1}, {0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 2}}},
      {"zero height draws nothing", 1, 0, 3, 4, 2, 3, all, {}},
      {"wholly above the clip", 1, 0, 0, 4, 2, 2, HostRect{0, 3, 7, 7}, {}},
      // Clipped at the top, the rows below start where the whole triangle has them.
      {"top cut off", 1, 0, 0, 4, 2, 2, HostRect{0, 1, 7, 7}, {{1, 1}, {2, 1}, {3, 1}, {2, 2}}},
      {"left cut off", 1, -2, 0, 2, 0, 2, all, {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {0, 2}}},
  };
  CHeadlessDisplay display;
  // The clip rectangle is global and each case replaces it, so the old one is put back after the
  // loop.
  const HostRect saved = g_clipRect;
  for (const Case& c : cases) {
    HostSurface* surface = MakeSurface(8, 8);
    g_clipRect = c.clip;
    int pitch = 0;
    uint16_t* pixels = LockSurface(surface, &pitch);
    if (c.flatTop) FillTriangleSpansA(c.x1, c.y1, c.x2, 0, c.x3, c.y3, kInk, pixels, pitch, 8, 8);
    else FillTriangleSpansB(c.x1, c.y1, c.x2, 0, c.x3, c.y3, kInk, pixels, pitch, 8, 8);
    UnlockSurface(surface);
    EXPECT_EQ(InkedPixels(surface), c.expected) << c.name;
    HostReleaseSurface(surface);
  }
  g_clipRect = saved;
}

TEST(Pixels, TrianglesNeverLeaveTheirPixels) {
  CHeadlessDisplay display;  // clip rectangle 800 x 600, far larger than the pixels
  HostSurface* surface = MakeSurface(4, 3);
  int pitch = 0;
  uint16_t* pixels = LockSurface(surface, &pitch);
  // Both triangles reach far past all four sides and cover the whole surface, so the size passed
  // in has to bound the spans; 4 x 3 gives the 12 pixels expected below.
  FillTriangleSpansA(-50, -10, 90, 0, 20, 40, kInk, pixels, pitch, 4, 3);
  FillTriangleSpansB(2, -30, -90, 0, 80, 90, kInk, pixels, pitch, 4, 3);
  UnlockSurface(surface);
  EXPECT_EQ(InkedPixels(surface).size(), 12u);
  HostReleaseSurface(surface);
}
