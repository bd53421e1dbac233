/*
 * Checks what the host's surface functions promise: which sizes can be created, how the live count
 * follows surfaces, how armed faults make creations fail, and what locks and clip lists accept.
 * The live count and the armed faults belong to no single surface, so the tests compare with a
 * count taken beforehand and use up the faults they arm. The creation tests release their surfaces
 * by hand, while the lock and clip tests hold theirs in a CTestSurface.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HostSurface.h"
#include "HostTestSupport.h"

namespace {

TEST(Surface, CreationKeepsToTheSizeLimits) {
  struct Case {
    int width, height;
    int made;
  };
  // Each side must lie in 1..16384, so the table tries both limits and the values just outside
  // them. 2 x 2^30 is 2^31 pixels, a product that no longer fits a 32-bit int.
  const Case cases[] = {{1, 1, 1},     {16384, 1, 1}, {1, 16384, 1},  {7, 3, 1},
                        {0, 5, 0},     {5, 0, 0},     {-1, 5, 0},     {5, -1, 0},
                        {16385, 1, 0}, {1, 16385, 0}, {-70000, 2, 0}, {2, 1 << 30, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    const int live = HostLiveSurfaceCount();
    HostSurface* surface = HostCreateSurface(c.width, c.height, kHostMemoryVideo, 0xF81F);
    ASSERT_EQ(surface != nullptr, c.made == 1);
    if (!surface) {
      EXPECT_EQ(HostLiveSurfaceCount(), live);
      continue;
    }
    EXPECT_EQ(HostLiveSurfaceCount(), live + 1);
    EXPECT_EQ(surface->width, c.width);
    EXPECT_EQ(surface->height, c.height);
    // The pitch counts bytes: a width of 7 needs at least 14. It must be even because rows are
    // stepped in whole 16-bit pixels.
    EXPECT_GE(surface->pitch, 2 * c.width);
    EXPECT_EQ(surface->pitch % 2, 0);
    EXPECT_EQ(surface->colourKey, 0xF81F);
    EXPECT_EQ(surface->memoryKind, kHostMemoryVideo);
    EXPECT_EQ(surface->locked, 0);
    EXPECT_EQ(surface->clipCount, 0);
    for (int y = 0; y < c.height; ++y)
      for (int x = 0; x < c.width; ++x) ASSERT_EQ(PixelAt(surface, x, y), 0);
    HostReleaseSurface(surface);
    EXPECT_EQ(HostLiveSurfaceCount(), live);
  }
}

TEST(Surface, LiveCountFollowsCreationAndRelease) {
  const int live = HostLiveSurfaceCount();
  HostSurface* a = HostCreateSurface(4, 4, kHostMemoryAny, 0);
  HostSurface* b = HostCreateSurface(4, 4, kHostMemorySystem, 0);
  EXPECT_EQ(HostLiveSurfaceCount(), live + 2);
  HostReleaseSurface(a);
  // Releasing null must leave the count alone, so only the release of a shows below.
  HostReleaseSurface(nullptr);
  EXPECT_EQ(HostLiveSurfaceCount(), live + 1);
  HostReleaseSurface(b);
  EXPECT_EQ(HostLiveSurfaceCount(), live);
}

TEST(Surface, InjectedFaultsFailTheCreationsOfTheirKind) {
  struct Step {
    HostMemoryKind asked;
    int made;
  };
  struct Case {
    const char* name;
    int count;
    HostMemoryKind kind;
    std::vector<Step> steps;
  };
  // Only creations of the armed kind spend a fault, and arming kHostMemoryAny matches every kind.
  // In the first case the video requests take the count from 2 to 1 to 0, so the third succeeds;
  // asking for any memory does not count as video.
  const Case cases[] = {
      {"video twice; system and any pass meanwhile",
       2,
       kHostMemoryVideo,
       {{kHostMemorySystem, 1},
        {kHostMemoryVideo, 0},
        {kHostMemoryAny, 1},
        {kHostMemoryVideo, 0},
        {kHostMemoryVideo, 1}}},
      {"system once",
       1,
       kHostMemorySystem,
       {{kHostMemoryVideo, 1}, {kHostMemorySystem, 0}, {kHostMemorySystem, 1}}},
      {"any kind",
       3,
       kHostMemoryAny,
       {{kHostMemoryVideo, 0}, {kHostMemorySystem, 0}, {kHostMemoryAny, 0}, {kHostMemoryVideo, 1}}},
      {"none", 0, kHostMemoryAny, {{kHostMemoryVideo, 1}, {kHostMemorySystem, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int live = HostLiveSurfaceCount();
    // The steps spend every fault armed here, so none carries over into the next case.
    HostFailNextSurfaces(c.count, c.kind);
    for (const Step& step : c.steps) {
      HostSurface* surface = HostCreateSurface(3, 3, step.asked, 0);
      EXPECT_EQ(surface != nullptr, step.made == 1) << "asking for kind " << step.asked;
      HostReleaseSurface(surface);
    }
    EXPECT_EQ(HostLiveSurfaceCount(), live);
  }
  // A refused size does not use up an armed fault.
  HostFailNextSurfaces(1, kHostMemoryAny);
  EXPECT_EQ(HostCreateSurface(0, 3, kHostMemoryAny, 0), nullptr);
  EXPECT_EQ(HostCreateSurface(3, 3, kHostMemoryAny, 0), nullptr);
  HostSurface* surface = HostCreateSurface(3, 3, kHostMemoryAny, 0);
  EXPECT_NE(surface, nullptr);
  HostReleaseSurface(surface);
}

TEST(Surface, LockIsExclusiveAndUnlockNeedsALock) {
  CTestSurface surface(5, 3);
  int pitch = 0;
  uint16_t* pixels = HostLockSurface(surface, &pitch);
  ASSERT_NE(pixels, nullptr);
  EXPECT_EQ(pixels, surface->pixels);
  EXPECT_EQ(pitch, surface->pitch);
  // The -1 shows that a refused lock leaves the caller's pitch untouched.
  int secondPitch = -1;
  EXPECT_EQ(HostLockSurface(surface, &secondPitch), nullptr);
  EXPECT_EQ(secondPitch, -1);
  EXPECT_EQ(HostUnlockSurface(surface), 1);
  EXPECT_EQ(HostUnlockSurface(surface), 0);
  EXPECT_NE(HostLockSurface(surface, nullptr), nullptr);
  EXPECT_EQ(HostUnlockSurface(surface), 1);
  EXPECT_EQ(HostLockSurface(nullptr, &pitch), nullptr);
  EXPECT_EQ(HostUnlockSurface(nullptr), 0);
}

TEST(Surface, ClipListsTakeUpToFourRectangles) {
  CTestSurface surface(8, 8);
  const HostRect rects[5] = {{0, 0, 1, 1}, {1, 1, 2, 2}, {2, 2, 3, 3}, {3, 3, 4, 4}, {4, 4, 5, 5}};
  struct Case {
    const HostRect* rects;
    int count;
    int accepted;
    int countAfter;
  };
  // The rows run in order on one surface: a refused call must keep the earlier list, hence the 4
  // after counts 5 and -1. Null is accepted only with count 0, which empties the list.
  const Case cases[] = {{rects, 4, 1, 4}, {rects, 5, 0, 4},   {rects, -1, 0, 4}, {nullptr, 2, 0, 4},
                        {rects, 1, 1, 1}, {nullptr, 0, 1, 0}, {rects, 3, 1, 3}};
  for (const Case& c : cases) {
    EXPECT_EQ(HostSetClipRects(surface, c.rects, c.count), c.accepted) << "count " << c.count;
    EXPECT_EQ(surface->clipCount, c.countAfter);
  }
  // The last row stored three rectangles, so index 2 holds {2, 2, 3, 3}.
  EXPECT_EQ(surface->clipRects[2].left, 2);
  EXPECT_EQ(HostSetClipRects(nullptr, rects, 1), 0);
  // Null surfaces are ignored by the setters.
  HostSetColourKey(nullptr, 1);
  HostTouchSurface(nullptr);
}

}  // namespace
