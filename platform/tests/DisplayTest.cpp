/*
 * Checks the display layer on a headless host: opening and closing the back buffer, presenting,
 * locking, clip lists and offscreen surfaces. CHeadlessDisplay brings the display up for a scope
 * and releases it at the end, which matters because the back buffer, its lock and the suspended
 * flag are globals shared by the tests. Results are judged by return values, by those globals and
 * by the host's counts of live surfaces and presented frames.
 */
#include <gtest/gtest.h>

#include "Display.h"
#include "HostDisplay.h"
#include "HostSurface.h"
#include "Pixels.h"
#include "TestFixtures.h"

TEST(Display, OpensTheBackBufferAtEachDisplaySize) {
  const int sizes[3][2] = {{640, 480}, {800, 600}, {1024, 768}};
  for (const auto& size : sizes) {
    CHeadlessDisplay display(size[0], size[1]);
    ASSERT_TRUE(display.ok());
    ASSERT_NE(g_backBuffer, nullptr);
    EXPECT_EQ(g_backBuffer->width, size[0]);
    EXPECT_EQ(g_backBuffer->height, size[1]);
    EXPECT_EQ(g_clipRect.left, 0);
    // The two clip forms differ by one: g_clipRect holds the last pixel inside, 799 for a width of
    // 800, while the clip list's right and bottom are exclusive and hold 800.
    EXPECT_EQ(g_clipRect.right, size[0] - 1);
    EXPECT_EQ(g_clipRect.bottom, size[1] - 1);
    // The back buffer's clip list is the whole display.
    ASSERT_EQ(g_backBuffer->clipCount, 1);
    EXPECT_EQ(g_backBuffer->clipRects[0].right, size[0]);
    EXPECT_EQ(g_backBuffer->clipRects[0].bottom, size[1]);
  }
}

TEST(Display, RefusesAnyDepthButSixteenBits) {
  CHeadlessDisplay host(800, 600);
  // The display opened by the scope is closed first so that each InitDisplay starts from none. The
  // last call also shows that two refusals do not block a valid depth.
  ShutdownDisplay();
  EXPECT_EQ(InitDisplay(800, 600, 8, 1), 0);
  EXPECT_EQ(InitDisplay(800, 600, 32, 1), 0);
  EXPECT_EQ(InitDisplay(800, 600, 16, 1), 1);
}

TEST(Display, ShutdownReleasesTheBackBuffer) {
  // Counts are compared with the value at the start, so surfaces alive before the test do not
  // disturb it.
  const int before = HostLiveSurfaceCount();
  {
    CHeadlessDisplay display;
    EXPECT_EQ(HostLiveSurfaceCount(), before + 1);
  }
  EXPECT_EQ(HostLiveSurfaceCount(), before);
  EXPECT_EQ(g_backBuffer, nullptr);
}

TEST(Display, PresentRefusesWhileLockedOrSuspended) {
  CHeadlessDisplay display;
  const int64_t frames = HostPresentedFrames();
  EXPECT_EQ(PresentFrame(), 1);
  EXPECT_EQ(HostPresentedFrames(), frames + 1);

  LockBackBuffer();
  EXPECT_EQ(PresentFrame(), 0);
  EXPECT_EQ(UnlockBackBuffer(), 1);

  // The flag is a global that outlives this display, so it is cleared again before the test goes
  // on. The count that follows proves that neither refused call presented a frame.
  g_displaySuspended = 1;
  EXPECT_EQ(PresentFrame(), 0);
  g_displaySuspended = 0;
  EXPECT_EQ(HostPresentedFrames(), frames + 1);
  EXPECT_EQ(PresentFrame(), 1);
}

TEST(Display, BackBufferLockIsTakenOnce) {
  CHeadlessDisplay display;
  EXPECT_EQ(UnlockBackBuffer(), 0);
  LockBackBuffer();
  uint16_t* pixels = g_backBufferPixels;
  ASSERT_NE(pixels, nullptr);
  EXPECT_EQ(g_backBufferPitch, g_backBuffer->pitch);
  // Locks do not nest: a second lock keeps the same pixels, and one unlock ends both. The unlock
  // after that returns 0, as does one without any lock.
  LockBackBuffer();
  EXPECT_EQ(g_backBufferPixels, pixels);
  EXPECT_EQ(UnlockBackBuffer(), 1);
  EXPECT_EQ(g_backBufferPixels, nullptr);
  EXPECT_EQ(g_backBufferPitch, 0);
  EXPECT_EQ(UnlockBackBuffer(), 0);
}

TEST(Display, ClipperBoundsTheRectangles) {
  CHeadlessDisplay display;
  HostSurface* surface = MakeSurface(64, 64);
  const HostRect rects[2] = {{10, 20, 30, 40}, {5, 50, 15, 60}};
  Clipper* clipper = CreateClipperFromRects(surface, 2, rects);
  ASSERT_NE(clipper, nullptr);
  EXPECT_EQ(clipper->header.headerSize, 32u);
  EXPECT_EQ(clipper->header.count, 2u);
  EXPECT_EQ(clipper->header.regionSize, 32u);
  // The bound is the union of both rectangles: left min(10, 5) = 5, top min(20, 50) = 20, right
  // max(30, 15) = 30, bottom max(40, 60) = 60.
  EXPECT_EQ(clipper->header.bound.left, 5);
  EXPECT_EQ(clipper->header.bound.top, 20);
  EXPECT_EQ(clipper->header.bound.right, 30);
  EXPECT_EQ(clipper->header.bound.bottom, 60);
  EXPECT_EQ(surface->clipCount, 2);
  EXPECT_EQ(CreateClipperFromRects(surface, 0, rects), nullptr);
  EXPECT_EQ(CreateClipperFromRects(nullptr, 1, rects), nullptr);
  // Releasing the clipper also empties the surface's clip list, so it is done while the surface
  // still exists.
  ReleaseClipper(clipper);
  EXPECT_EQ(surface->clipCount, 0);
  HostReleaseSurface(surface);
}

TEST(Display, OffscreenSurfacesRecordTheirMemoryAndKey) {
  CHeadlessDisplay display;
  HostSurface* video = CreateOffscreenSurface(8, 4, kMemoryVideo, 0xF81F);
  HostSurface* system = CreateOffscreenSurface(8, 4, kMemorySystem, 0);
  ASSERT_NE(video, nullptr);
  ASSERT_NE(system, nullptr);
  EXPECT_EQ(video->memoryKind, kHostMemoryVideo);
  EXPECT_EQ(video->colourKey, 0xF81F);
  EXPECT_EQ(system->memoryKind, kHostMemorySystem);
  // One video allocation is made to fail. The request must return null instead of quietly using
  // system memory; falling back is the caller's step, shown by the next call.
  HostFailNextSurfaces(1, kHostMemoryVideo);
  EXPECT_EQ(CreateOffscreenSurface(8, 4, kMemoryVideo, 0), nullptr);
  HostSurface* fallback = CreateOffscreenSurface(8, 4, kMemorySystem, 0);
  EXPECT_NE(fallback, nullptr);
  ReleaseSurface(video);
  ReleaseSurface(system);
  ReleaseSurface(fallback);
}
