/*
 * Compares the dim, grey and soft filters with expected 16-bit pixels on a 3 x 2 surface, and
 * checks that a surface that cannot be locked is refused. The filters work in place, so a fresh
 * fixture is made for each one.
 */
#include <gtest/gtest.h>

#include "TestFixtures.h"
#include "SurfaceFilters.h"

namespace {

constexpr uint16_t kKey = 0xF81F;
constexpr uint16_t kRed = 0xF800, kGreen = 0x07E0, kBlue = 0x001F, kWhite = 0xFFFF, kBlack = 0x0000;

// 3 x 2: red, white, key / blue, black, white.
HostSurface* MakeFixture() {
  HostSurface* surface = MakeSurface(3, 2, kKey);
  const uint16_t pixels[2][3] = {{kRed, kWhite, kKey}, {kBlue, kBlack, kWhite}};
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) SetPixel(surface, x, y, pixels[y][x]);
  return surface;
}

void ExpectPixels(HostSurface* surface, const uint16_t (&expected)[2][3], const char* filter) {
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x)
      EXPECT_EQ(PixelAt(surface, x, y), expected[y][x]) << filter << " at " << x << ", " << y;
}

}  // namespace

TEST(SurfaceFiltersTest, EachFilterGivesItsPixelsAndLeavesTheKeyAlone) {
  HostSurface* surface = MakeFixture();
  ASSERT_EQ(FilterSurface(surface), 1);
  // Each channel is halved and rounded down: red 31 becomes 15, which is 0x7800.
  ExpectPixels(surface, {{0x7800, 0x7BEF, kKey}, {0x000F, kBlack, 0x7BEF}}, "dim");
  HostReleaseSurface(surface);

  surface = MakeFixture();
  // Replaces black so that grey is tested on pure red, green and blue; green must come out
  // lightest.
  SetPixel(surface, 1, 1, kGreen);
  ASSERT_EQ(FilterSurfaceEx(surface, 1), 1);
  ExpectPixels(surface, {{0x4A69, kWhite, kKey}, {0x18E3, 0x94B2, kWhite}}, "grey");
  HostReleaseSurface(surface);

  // Each pixel averages the 2 x 2 block it starts; the edges and the key count as the pixel itself.
  surface = MakeFixture();
  ASSERT_EQ(FilterSurfaceEx(surface, 0), 1);
  // The first pixel averages red, white, blue and black: 62 / 4, 63 / 4 and 62 / 4 all give 15, so
  // 0x79EF.
  ExpectPixels(surface, {{0x79EF, 0xBDF7, kKey}, {0x0017, 0x39E7, kWhite}}, "soft");
  HostReleaseSurface(surface);
}

TEST(SurfaceFiltersTest, RefusesWhatItCannotLock) {
  EXPECT_EQ(FilterSurface(nullptr), 0);
  EXPECT_EQ(FilterSurfaceEx(nullptr, 1), 0);
  HostSurface* surface = MakeFixture();
  int pitch = 0;
  // Holding the lock here makes the filters' own lock fail.
  ASSERT_NE(HostLockSurface(surface, &pitch), nullptr);
  EXPECT_EQ(FilterSurface(surface), 0);
  EXPECT_EQ(FilterSurfaceEx(surface, 0), 0);
  HostUnlockSurface(surface);
  EXPECT_EQ(PixelAt(surface, 0, 0), kRed);
  HostReleaseSurface(surface);
}
