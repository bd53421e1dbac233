/*
 * Checks HostBlit on 16-bit surfaces: copies, keyed and mirrored draws, stretches, fills,
 * clipping, overlaps and refusals. Many tests go through ExpectBlitAsModel, which asks
 * ExpectedBlit for the right picture before HostBlit changes the destination, then compares the
 * two. Others hold pictures worked out by hand or a simple coordinate rule, so a mistake shared by
 * the model and the blitter can still show. Random pictures come from fixed seeds, which makes a
 * failure repeatable. The vector level is state that outlives a test, so ForEachVectorLevel puts
 * the best one back after its loop.
 */
#include <gtest/gtest.h>

#include <climits>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "HostBlit.h"
#include "HostBlitVectors.h"
#include "HostTestSupport.h"

namespace {

// The transparent colour given to most source surfaces here. It is passed both when the surface is
// created and to FillSpriteLike, and the two must agree for keyed blits to find transparent
// pixels.
constexpr uint16_t kKey = 0xF81F;
// Fills destinations before a blit, so a pixel that should have been left alone can be recognised
// afterwards. It differs from the key and from the fill colours used below.
constexpr uint16_t kGuard = 0x0841;
// Written into the unused space at the end of each row, where a copy or fill that runs past the
// width would overwrite it.
constexpr uint16_t kPaddingMarker = 0xDEAD;

// Builds the trace text for a failing blit. A null rectangle prints as "whole", since HostBlit
// takes null to mean the entire surface.
std::string Describe(const HostRect* dstRect, const HostRect* srcRect, unsigned flags) {
  auto rect = [](const HostRect* r) {
    return r ? "(" + std::to_string(r->left) + "," + std::to_string(r->top) + "," + std::to_string(r->right) +
                   "," + std::to_string(r->bottom) + ")"
             : std::string("whole");
  };
  return "dst " + rect(dstRect) + " src " + rect(srcRect) + " flags " + std::to_string(flags);
}

// Runs one blit that must succeed and compares every destination pixel with the per-pixel model.
void ExpectBlitAsModel(HostSurface* dst, const HostRect* dstRect, HostSurface* src, const HostRect* srcRect,
                       unsigned flags, uint16_t fillColour = 0) {
  SCOPED_TRACE(Describe(dstRect, srcRect, flags));
  // The model has to run first: it reads the destination's old pixels for those the blit leaves
  // alone, and when dst and src are the same surface the blit also changes its own source.
  const std::vector<uint16_t> expected = ExpectedBlit(dst, dstRect, src, srcRect, flags, fillColour);
  // A failed ASSERT returns from this helper only. The calling test carries on with its next case,
  // so callers must not rely on the blit having succeeded.
  ASSERT_EQ(HostBlit(dst, dstRect, src, srcRect, flags, fillColour), 1);
  EXPECT_EQ(FirstDifference(PixelsOf(dst), expected, dst->width), "");
}

// Every combination of key and mirrors.
const unsigned kFlagSets[] = {0,
                              kBlitKeyed,
                              kBlitMirrorX,
                              kBlitMirrorY,
                              kBlitMirrorX | kBlitMirrorY,
                              kBlitKeyed | kBlitMirrorX,
                              kBlitKeyed | kBlitMirrorY,
                              kBlitKeyed | kBlitMirrorX | kBlitMirrorY};

// Runs `body` once with each vector level the processor offers, so every path must give the same
// pixels; the best level is left in use.
template <typename Body>
void ForEachVectorLevel(Body body) {
  for (int level : {kBlitVectorsAvx2, kBlitVectorsSse2, kBlitVectorsNone}) {
    // The call returns the level really in force. Asking for AVX2 on a processor with only SSE2
    // gives back another value, and the level is skipped rather than tested twice under the wrong
    // name.
    if (HostLimitBlitVectors(level) != level) continue;  // not on this processor
    SCOPED_TRACE("vector level " + std::to_string(level));
    body();
  }
  // Later tests would otherwise run at the lowest level only. An ASSERT that fails inside `body`
  // leaves just that lambda, so control still gets here.
  HostLimitBlitVectors(kBlitVectorsAvx2);
}

// Gives a rectangle with at least one pixel that lies wholly inside, as HostBlit demands of a
// source rectangle. Width and height must be at least 1. Braced initialisers are evaluated left to
// right, so the same seed gives the same rectangle with every compiler.
HostRect RandomRectInside(CTestRandom& random, int width, int height) {
  int left = random.Below(width), top = random.Below(height);
  return HostRect{left, top, random.Between(left + 1, width), random.Between(top + 1, height)};
}

// A destination rectangle of the given size somewhere on, across or just off a surface.
HostRect RandomPlacement(CTestRandom& random, int width, int height, int surfaceWidth, int surfaceHeight) {
  // For width 5 on a surface 10 wide, left runs from -7 to 11. At -7 the right edge is -2, and at
  // 11 the rectangle starts past the last column, so both near misses occur along with the partial
  // overlaps.
  int left = random.Between(-width - 2, surfaceWidth + 1),
      top = random.Between(-height - 2, surfaceHeight + 1);
  return HostRect{left, top, left + width, top + height};
}

// ---------------------------------------------------------------------------------------------------
// Worked by hand, independent of the model.

struct HandCase {
  // The table below fills this struct with braced lists, so the order of the fields is the order
  // of the values there.
  const char* name;
  HostRect dstRect;
  unsigned flags;
  std::vector<uint16_t> expected;  // the 6 x 4 destination after the blit
};

// The key colour 2 leaves a 9 behind in the keyed cases. In the last case the doubled picture
// starts at column -1 and ends at row 5: each row loses its first pixel and shows 1 2 2 3 3, and
// the second copy of the row 4 5 6 falls below the surface.
TEST(BlitByHand, SmallPictureCopiedMirroredKeyedAndStretched) {
  // Source 3 x 2: 1 2 3 / 4 5 6, key 2. Destination 6 x 4 of 9s.
  // clang-format off
  const std::vector<HandCase> cases = {
      {"plain", {0, 0, 3, 2}, 0,
       {1, 2, 3, 9, 9, 9,
        4, 5, 6, 9, 9, 9,
        9, 9, 9, 9, 9, 9,
        9, 9, 9, 9, 9, 9}},
      {"left-right", {1, 1, 4, 3}, kBlitMirrorX,
       {9, 9, 9, 9, 9, 9,
        9, 3, 2, 1, 9, 9,
        9, 6, 5, 4, 9, 9,
        9, 9, 9, 9, 9, 9}},
      {"up-down", {0, 0, 3, 2}, kBlitMirrorY,
       {4, 5, 6, 9, 9, 9,
        1, 2, 3, 9, 9, 9,
        9, 9, 9, 9, 9, 9,
        9, 9, 9, 9, 9, 9}},
      {"both", {3, 2, 6, 4}, kBlitMirrorX | kBlitMirrorY,
       {9, 9, 9, 9, 9, 9,
        9, 9, 9, 9, 9, 9,
        9, 9, 9, 6, 5, 4,
        9, 9, 9, 3, 2, 1}},
      {"keyed", {0, 0, 3, 2}, kBlitKeyed,
       {1, 9, 3, 9, 9, 9,
        4, 5, 6, 9, 9, 9,
        9, 9, 9, 9, 9, 9,
        9, 9, 9, 9, 9, 9}},
      {"keyed left-right", {0, 0, 3, 2}, kBlitKeyed | kBlitMirrorX,
       {3, 9, 1, 9, 9, 9,
        6, 5, 4, 9, 9, 9,
        9, 9, 9, 9, 9, 9,
        9, 9, 9, 9, 9, 9}},
      {"doubled", {0, 0, 6, 4}, 0,
       {1, 1, 2, 2, 3, 3,
        1, 1, 2, 2, 3, 3,
        4, 4, 5, 5, 6, 6,
        4, 4, 5, 5, 6, 6}},
      {"doubled keyed left-right", {0, 0, 6, 4}, kBlitKeyed | kBlitMirrorX,
       {3, 3, 9, 9, 1, 1,
        3, 3, 9, 9, 1, 1,
        6, 6, 5, 5, 4, 4,
        6, 6, 5, 5, 4, 4}},
      // Cell centres 0.75 and 2.25 across, 1.0 down: columns 0 and 2 of row 1.
      {"shrunk", {0, 0, 2, 1}, 0,
       {4, 6, 9, 9, 9, 9,
        9, 9, 9, 9, 9, 9,
        9, 9, 9, 9, 9, 9,
        9, 9, 9, 9, 9, 9}},
      {"doubled, cut by the left and bottom edges", {-1, 1, 5, 5}, 0,
       {9, 9, 9, 9, 9, 9,
        1, 2, 2, 3, 3, 9,
        1, 2, 2, 3, 3, 9,
        4, 5, 5, 6, 6, 9}},
  };
  // clang-format on
  ForEachVectorLevel([&] {
    for (const HandCase& c : cases) {
      SCOPED_TRACE(c.name);
      // The source has its key set in every case, so the ones without kBlitKeyed also prove that a
      // key alone does not make 2 transparent.
      CTestSurface src(3, 2, 2), dst(6, 4);
      const uint16_t picture[] = {1, 2, 3, 4, 5, 6};
      // Row by row: i = 4 lands in column 1 of row 1 and gets the value 5.
      for (int i = 0; i < 6; ++i) SetPixel(src, i % 3, i / 3, picture[i]);
      FillPixels(dst, 9);
      ASSERT_EQ(HostBlit(dst, &c.dstRect, src, nullptr, c.flags), 1);
      EXPECT_EQ(PixelsOf(dst), c.expected);
    }
  });
}

// ---------------------------------------------------------------------------------------------------
// Colour fill.

TEST(BlitFill, FillsTheRectangleOrTheWholeSurfaceAndNothingElse) {
  struct Case {
    const char* name;
    // Zero passes a null rectangle to the blit, which fills the whole surface; `rect` is then
    // ignored.
    int useRect;
    HostRect rect;
  };
  const Case cases[] = {
      {"whole surface", 0, {}},
      {"inside", 1, {1, 1, 4, 3}},
      {"across top-left", 1, {-3, -2, 2, 2}},
      {"across bottom-right", 1, {5, 3, 20, 20}},
      {"wider than the surface", 1, {-5, 2, 100, 3}},
      {"one pixel", 1, {6, 4, 7, 5}},
      {"off the surface", 1, {10, 10, 12, 12}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CTestSurface surface(7, 5);  // odd width: the row padding must stay as it was
    FillPixels(surface, kGuard);
    MarkRowPadding(surface, kPaddingMarker);
    // A fill takes no source, so both source arguments are null. The case that lies off the
    // surface must still return 1 and change nothing.
    ExpectBlitAsModel(surface, c.useRect ? &c.rect : nullptr, nullptr, nullptr, kBlitFill, 0x1234);
    EXPECT_TRUE(RowPaddingIntact(surface, kPaddingMarker));
  }
  // One fill checked without the model. On a surface 4 wide the rectangle covers columns 1 and 2
  // of rows 1 and 2, which are indices 5, 6, 9 and 10 of the pixel list.
  CTestSurface surface(4, 3);
  const HostRect rect{1, 1, 3, 3};
  ASSERT_EQ(HostBlit(surface, &rect, nullptr, nullptr, kBlitFill, 0xFFFF), 1);
  EXPECT_EQ(PixelsOf(surface),
            (std::vector<uint16_t>{0, 0, 0, 0, 0, 0xFFFF, 0xFFFF, 0, 0, 0xFFFF, 0xFFFF, 0}));
}

// ---------------------------------------------------------------------------------------------------
// Same-size copies, plain and keyed, on random pictures and rectangles.

TEST(BlitCopy, SameSizeCopiesMatchThePerPixelModel) {
  ForEachVectorLevel([] {
    // Seeded inside the lambda, so every vector level draws the same pictures and rectangles.
    CTestRandom random(7);
    for (int trial = 0; trial < 120; ++trial) {
      // Widths up to 70 cover rows shorter than one vector as well as several full vectors with a
      // remainder; AVX2 holds 16 of these pixels and SSE2 holds 8.
      const int srcWidth = random.Between(1, 70), srcHeight = random.Between(1, 17);
      const int dstWidth = random.Between(1, 75), dstHeight = random.Between(1, 19);
      CTestSurface src(srcWidth, srcHeight, kKey), dst(dstWidth, dstHeight);
      FillSpriteLike(src, random, kKey, random.Between(5, 90));
      const HostRect srcRect = RandomRectInside(random, srcWidth, srcHeight);
      // The destination takes its size from the source rectangle, which keeps the scale at one to
      // one. Only its position varies, so clipping at the edges is covered too.
      const HostRect dstRect = RandomPlacement(random, srcRect.right - srcRect.left,
                                               srcRect.bottom - srcRect.top, dstWidth, dstHeight);
      for (unsigned flags : kFlagSets) {
        // Refilled for each flag set, so that pixels left by the previous blit cannot hide one
        // that this blit failed to write.
        FillSpriteLike(dst, random, 0x0000);
        MarkRowPadding(dst, kPaddingMarker);
        ExpectBlitAsModel(dst, &dstRect, src, &srcRect, flags);
        ASSERT_TRUE(RowPaddingIntact(dst, kPaddingMarker));
      }
    }
  });
}

// Null rectangles on surfaces of equal size give a plain one-to-one copy, with each combination of
// flags.
TEST(BlitCopy, WholeSurfaceCopiesWithNullRectangles) {
  CTestRandom random(3);
  CTestSurface src(9, 6, kKey), dst(9, 6);
  FillSpriteLike(src, random, kKey);
  for (unsigned flags : kFlagSets) {
    FillPixels(dst, kGuard);
    ExpectBlitAsModel(dst, nullptr, src, nullptr, flags);
  }
  // Into a larger surface, a null destination rectangle stretches over all of it.
  CTestSurface large(18, 12);
  ExpectBlitAsModel(large, nullptr, src, nullptr, kBlitKeyed);
}

// ---------------------------------------------------------------------------------------------------
// The run-length form of keyed sources must follow every change of pixels or key.

TEST(BlitKeyed, ChangedSourcesAreNeverDrawnFromOldRuns) {
  struct Change {
    const char* name;
    // A plain function pointer is enough because the lambdas below capture nothing. They return
    // void, which ASSERT needs in order to leave early.
    void (*apply)(HostSurface* src, CTestRandom& random);
  };
  const Change changes[] = {
      {"pixels written under a lock",
       [](HostSurface* src, CTestRandom& random) {
         int pitch = 0;
         // The pitch is in bytes and the pixels are two bytes each, so rows are stepped by pitch /
         // 2. A pitch of 48 would put row 1 at element 24.
         uint16_t* pixels = HostLockSurface(src, &pitch);
         ASSERT_NE(pixels, nullptr);
         // Changes roughly one pixel in three, to the key or to 0x1111, so opaque runs are both
         // broken up and extended.
         for (int y = 0; y < src->height; ++y)
           for (int x = 0; x < src->width; ++x)
             if (random.Below(3) == 0) pixels[y * (pitch / 2) + x] = random.Below(2) ? kKey : 0x1111;
         // The lock must be released before the redraw, because HostBlit refuses a locked source.
         ASSERT_EQ(HostUnlockSurface(src), 1);
       }},
      {"key changed",
       [](HostSurface* src, CTestRandom&) {
         // Takes the new key from the picture itself, the pixel at column 11 of row 4 for the 23 x
         // 9 source, so the key is a colour that really occurs in it.
         HostSetColourKey(src, PixelAt(src, src->width / 2, src->height / 2));
       }},
      {"key changed and changed back after a keyed blit",
       [](HostSurface* src, CTestRandom&) {
         CTestSurface scratch(src->width, src->height);
         HostSetColourKey(src, 0x1111);
         // Drawing between the two key changes gives the blitter a chance to build runs for
         // 0x1111. Once the key is back, those runs must not be used.
         HostBlit(scratch, nullptr, src, nullptr, kBlitKeyed);
         HostSetColourKey(src, kKey);
       }},
      {"written outside the lock and touched",
       [](HostSurface* src, CTestRandom& random) { FillSpriteLike(src, random, kKey, 30); }},
      {"drawn into by a fill",
       [](HostSurface* src, CTestRandom&) {
         // Turns rows 1 and 2 into key. The next fill then makes columns 2 to 4 opaque over the
         // full height, so row 1 ends up as two key pixels, three opaque ones and key to its end.
         const HostRect band{0, 1, src->width, 3};
         HostBlit(src, &band, nullptr, nullptr, kBlitFill, kKey);
         const HostRect block{2, 0, 5, src->height};
         HostBlit(src, &block, nullptr, nullptr, kBlitFill, 0x2222);
       }},
      {"drawn into by a keyed blit",
       [](HostSurface* src, CTestRandom& random) {
         // The other surface has its own key, 0x3333, so this blit changes only some of the
         // source's pixels and leaves the rest as they were.
         CTestSurface other(src->width, src->height, 0x3333);
         FillSpriteLike(other, random, 0x3333);
         HostBlit(src, nullptr, other, nullptr, kBlitKeyed);
       }},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.name);
    // A fresh generator for each change, so every case starts from the same picture whatever the
    // earlier ones drew.
    CTestRandom random(11);
    CTestSurface src(23, 9, kKey), dst(23, 9);
    FillSpriteLike(src, random, kKey);
    // Build the runs with a first keyed blit, then change the source and draw again, same size and
    // stretched, mirrored and not.
    ASSERT_EQ(HostBlit(dst, nullptr, src, nullptr, kBlitKeyed), 1);
    change.apply(src, random);
    // 46 x 18, exactly twice the source, and placed so that the 23 x 9 destination cuts it on all
    // four sides. Runs then have to be entered and left in the middle.
    const HostRect doubled{-5, -3, 41, 15};
    for (unsigned flags : kFlagSets) {
      // Runs matter only to keyed blits, so the other flag sets are passed over.
      if (!(flags & kBlitKeyed)) continue;
      FillPixels(dst, kGuard);
      ExpectBlitAsModel(dst, nullptr, src, nullptr, flags);
      FillPixels(dst, kGuard);
      ExpectBlitAsModel(dst, &doubled, src, nullptr, flags);
    }
  }
}

TEST(BlitKeyed, RunsOfEveryShapeInWideRows) {
  // Each row is opaque over the listed half-open column ranges and key elsewhere.
  struct Row {
    const char* name;
    // Pairs of first column and one past the last. An end of 1000 simply means the row's end,
    // since columns stop at the width.
    std::vector<std::pair<int, int>> opaque;
  };
  const Row rows[] = {
      {"all key", {}},
      {"all opaque", {{0, 1000}}},
      {"across 64 and 128", {{60, 70}, {120, 130}}},
      {"ending at 64, starting at 64", {{10, 64}, {64, 65}, {128, 190}}},
      {"ending at 63 and starting at 65", {{0, 63}, {65, 127}, {129, 130}}},
      {"single pixels", {{0, 1}, {2, 3}, {63, 64}, {64, 65}, {66, 67}, {127, 128}, {199, 200}}},
      {"to the row's end", {{100, 1000}}},
  };
  for (int width : {200, 100, 64, 128, 37}) {  // narrower after wider, too
    // One source row for each entry of the table, so one blit covers all the shapes.
    CTestSurface src(width, static_cast<int>(std::size(rows)), kKey);
    for (size_t y = 0; y < std::size(rows); ++y) {
      for (int x = 0; x < width; ++x) {
        int opaque = 0;
        for (const auto& range : rows[y].opaque) opaque |= x >= range.first && x < range.second;
        // Neighbouring opaque pixels differ by 3, so a run drawn one column off is noticed. The
        // largest value is 199 * 3 + 6 = 603, below both the guard and the key, so no opaque pixel
        // can be taken for either.
        SetPixel(src, x, static_cast<int>(y), opaque ? static_cast<uint16_t>(x * 3 + y) : kKey);
      }
    }
    SCOPED_TRACE("width " + std::to_string(width));
    const HostRect doubled{0, 0, 2 * width, 2 * static_cast<int>(std::size(rows))};
    for (unsigned flags : kFlagSets) {
      if (!(flags & kBlitKeyed)) continue;
      CTestSurface dst(2 * width, 2 * static_cast<int>(std::size(rows)));
      FillPixels(dst, kGuard);
      ExpectBlitAsModel(dst, nullptr, src, nullptr, flags);
      ExpectBlitAsModel(dst, &doubled, src, nullptr, flags);
    }
  }
}

TEST(BlitKeyed, KeyOnlyAndOpaqueOnlySources) {
  CTestSurface src(5, 3, kKey), dst(5, 3);
  // With nothing opaque the blit must still succeed and leave all 15 guard pixels.
  FillPixels(src, kKey);
  FillPixels(dst, kGuard);
  ASSERT_EQ(HostBlit(dst, nullptr, src, nullptr, kBlitKeyed), 1);
  EXPECT_EQ(PixelsOf(dst), std::vector<uint16_t>(15, kGuard));
  // The source goes from all key to all opaque after a keyed blit, so drawing from the earlier
  // runs would leave guard pixels here.
  FillPixels(src, 0x0001);
  ASSERT_EQ(HostBlit(dst, nullptr, src, nullptr, kBlitKeyed), 1);
  EXPECT_EQ(PixelsOf(dst), std::vector<uint16_t>(15, 0x0001));
}

// ---------------------------------------------------------------------------------------------------
// Stretching.

TEST(BlitStretch, DoublingRepeatsEveryPixelAsATwoByTwoBlock) {
  CTestRandom random(5);
  CTestSurface src(7, 5, kKey), dst(14, 10);
  FillSpriteLike(src, random, kKey);
  // Both values must be of type unsigned, because a braced list in a range-for needs a single
  // element type.
  for (unsigned flags : {0u, unsigned(kBlitKeyed)}) {
    FillPixels(dst, kGuard);
    ASSERT_EQ(HostBlit(dst, nullptr, src, nullptr, flags), 1);
    for (int y = 0; y < 10; ++y) {
      for (int x = 0; x < 14; ++x) {
        // The rule is stated here without the model: destination pixel (13, 9) comes from source
        // pixel (6, 4), the last one.
        uint16_t source = PixelAt(src, x / 2, y / 2);
        uint16_t expected = (flags & kBlitKeyed) && source == kKey ? kGuard : source;
        ASSERT_EQ(PixelAt(dst, x, y), expected) << "at " << x << "," << y << " flags " << flags;
      }
    }
  }
}

// The centre of destination cell x lies at (x + 0.5) * 2 = 2x + 1 in the source. Column 5
// therefore reads source column 11, the last one, and rows follow the same rule.
TEST(BlitStretch, HalvingTakesTheSecondPixelOfEachPair) {
  CTestRandom random(6);
  CTestSurface src(12, 8), dst(6, 4);
  FillSpriteLike(src, random, kKey);
  ASSERT_EQ(HostBlit(dst, nullptr, src, nullptr, 0), 1);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 6; ++x) ASSERT_EQ(PixelAt(dst, x, y), PixelAt(src, 2 * x + 1, 2 * y + 1));
}

TEST(BlitStretch, AnyScaleMatchesTheCellCentreMapping) {
  CTestRandom random(8);
  for (int trial = 0; trial < 120; ++trial) {
    const int srcWidth = random.Between(1, 29), srcHeight = random.Between(1, 13);
    const int dstWidth = random.Between(1, 47), dstHeight = random.Between(1, 23);
    CTestSurface src(srcWidth, srcHeight, kKey), dst(dstWidth, dstHeight);
    FillSpriteLike(src, random, kKey, random.Between(10, 90));
    const HostRect srcRect = RandomRectInside(random, srcWidth, srcHeight);
    // Sizes go up to twice the surface and are independent of the source, so shrinking, growing
    // and cutting at the edges are mixed, with a different scale across and down.
    const HostRect dstRect = RandomPlacement(random, random.Between(1, 2 * dstWidth),
                                             random.Between(1, 2 * dstHeight), dstWidth, dstHeight);
    // Every third trial adds a clip rectangle, which stays set for all the flag sets of that
    // trial.
    if (trial % 3 == 0) {
      const HostRect clip = RandomRectInside(random, dstWidth, dstHeight);
      HostSetClipRects(dst, &clip, 1);
    }
    for (unsigned flags : kFlagSets) {
      FillSpriteLike(dst, random, 0x0000);
      MarkRowPadding(dst, kPaddingMarker);
      ExpectBlitAsModel(dst, &dstRect, src, &srcRect, flags);
      ASSERT_TRUE(RowPaddingIntact(dst, kPaddingMarker));
    }
  }
}

TEST(BlitStretch, HugeStretchesDrawTheirVisiblePartQuickly) {
  CTestRandom random(10);
  CTestSurface src(9, 7, kKey), dst(20, 15);
  FillSpriteLike(src, random, kKey);
  // The first rectangle is 2^29 pixels on each side, far too many to visit one by one, so the cost
  // has to depend on the visible part. Unmirrored, it shows only source pixel (4, 3), because the
  // surface sits just past its centre. The coordinates go as far as 1 << 29 either way, the
  // furthest the blit accepts.
  const HostRect huge[] = {
      {-(1 << 28), -(1 << 28), 1 << 28, 1 << 28}, {-(1 << 29), 3, 19, 9}, {0, 0, 1 << 29, 2}};
  for (const HostRect& rect : huge) {
    for (unsigned flags : kFlagSets) ExpectBlitAsModel(dst, &rect, src, nullptr, flags);
  }
}

TEST(BlitStretch, ClippedStretchDrawsExactlyTheUnclippedPixelsInsideTheClip) {
  CTestRandom random(9);
  CTestSurface src(7, 5, kKey);
  FillSpriteLike(src, random, kKey);
  const HostRect dstRect{1, 2, 24, 15};  // 23 x 13: an uneven scale both ways
  const HostRect clips[] = {{0, 0, 30, 20},   {5, 4, 11, 9},   {0, 0, 3, 30},
                            {20, 10, 30, 20}, {12, 0, 13, 20}, {1, 2, 24, 3}};
  for (unsigned flags : kFlagSets) {
    CTestSurface whole(30, 20);
    FillPixels(whole, kGuard);
    // The reference is HostBlit's own unclipped result. Clipping may hide pixels but must not
    // shift the scale: with the clip that starts at column 5, the first visible cell is number 4,
    // and 4.5 * 7 / 23 = 1.37 selects source column 1 rather than 0.
    ASSERT_EQ(HostBlit(whole, &dstRect, src, nullptr, flags), 1);
    for (const HostRect& clip : clips) {
      SCOPED_TRACE(Describe(&clip, nullptr, flags));
      CTestSurface clipped(30, 20);
      FillPixels(clipped, kGuard);
      HostSetClipRects(clipped, &clip, 1);
      ASSERT_EQ(HostBlit(clipped, &dstRect, src, nullptr, flags), 1);
      for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 30; ++x) {
          // Right and bottom are exclusive, as for every rectangle here.
          const int inside = x >= clip.left && x < clip.right && y >= clip.top && y < clip.bottom;
          ASSERT_EQ(PixelAt(clipped, x, y), inside ? PixelAt(whole, x, y) : kGuard) << "at " << x << "," << y;
        }
      }
    }
  }
}

// ---------------------------------------------------------------------------------------------------
// Clipping: a clip rectangle inside the destination leaves a guard border that must stay untouched.

TEST(BlitClip, NothingIsWrittenOutsideTheClipRectangleOrTheSurface) {
  struct Placement {
    const char* name;
    // The sprite's top-left corner. The names describe the sprite at its own size against the
    // clip: "just off left" covers columns -3 to 1 and the clip begins at 2, while against the
    // bounds alone two of its columns are visible.
    int x, y;
  };
  // The sprite is 5 x 4; the destination 13 x 9 with the clip (2, 2, 11, 7).
  const Placement placements[] = {
      {"inside", 4, 3},
      {"across left", 0, 3},
      {"across right", 9, 3},
      {"across top", 4, 0},
      {"across bottom", 4, 6},
      {"across top-left", -1, -1},
      {"across bottom-right", 9, 6},
      {"just off left", -3, 3},
      {"just off right", 11, 3},
      {"just off top", 4, -2},
      {"just off bottom", 4, 7},
      {"off the surface", -6, 3},
      {"far off", 1000, -1000},
      {"over everything", -20, -20},
  };
  const HostRect clip{2, 2, 11, 7};
  CTestRandom random(12);
  CTestSurface src(5, 4, kKey);
  FillSpriteLike(src, random, kKey);
  for (int useClip = 0; useClip < 2; ++useClip) {
    for (const Placement& p : placements) {
      SCOPED_TRACE(std::string(p.name) + (useClip ? " in the clip" : " in the bounds"));
      const HostRect same{p.x, p.y, p.x + 5, p.y + 4};
      const HostRect doubled{p.x, p.y, p.x + 10, p.y + 8};
      // 12 times the sprite's width and 10 times its height, so from most placements it runs past
      // the far edges of the surface.
      const HostRect huge{p.x, p.y, p.x + 60, p.y + 40};
      for (const HostRect* dstRect : {&same, &doubled, &huge}) {
        for (unsigned flags : kFlagSets) {
          CTestSurface dst(13, 9);
          FillPixels(dst, kGuard);
          MarkRowPadding(dst, kPaddingMarker);
          if (useClip) HostSetClipRects(dst, &clip, 1);
          ExpectBlitAsModel(dst, dstRect, src, nullptr, flags);
          // The fill runs over what the blit has just drawn and must keep to the same limits,
          // though it takes a path without a source.
          ExpectBlitAsModel(dst, dstRect, nullptr, nullptr, kBlitFill, 0x7777);
          ASSERT_TRUE(RowPaddingIntact(dst, kPaddingMarker));
        }
      }
    }
  }
}

TEST(BlitClip, ClipListsOfSeveralRectangles) {
  struct Case {
    const char* name;
    // Rectangles may overlap, reach past the surface, or be empty or inverted. In the fourth case
    // only {4, 2, 10, 6} contains any pixels, so it alone lets anything through.
    std::vector<HostRect> clips;
  };
  const Case cases[] = {
      {"two apart", {{0, 0, 4, 4}, {9, 6, 14, 11}}},
      {"overlapping", {{1, 1, 8, 8}, {5, 5, 12, 10}, {3, 0, 6, 11}}},
      {"four, one beyond the surface", {{0, 0, 4, 4}, {6, 1, 9, 11}, {2, 8, 14, 10}, {12, -5, 40, 3}}},
      {"empty and inverted ones", {{3, 3, 3, 9}, {8, 8, 2, 2}, {4, 2, 10, 6}}},
      {"wholly outside", {{-9, -9, -1, -1}, {20, 0, 30, 12}}},
  };
  CTestRandom random(13);
  CTestSurface src(6, 5, kKey);
  FillSpriteLike(src, random, kKey);
  // For the 6 x 5 source these are a same-size copy, a stretch to 14 x 10 and one to 17 x 17, each
  // cut by at least one edge of the surface.
  const HostRect rects[] = {{-2, -1, 4, 4}, {1, 1, 15, 11}, {3, -4, 20, 13}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const HostRect& dstRect : rects) {
      for (unsigned flags : kFlagSets) {
        CTestSurface dst(14, 11);
        FillPixels(dst, kGuard);
        // Setting the list must succeed even when some or all of its rectangles let nothing
        // through.
        ASSERT_EQ(HostSetClipRects(dst, c.clips.data(), static_cast<int>(c.clips.size())), 1);
        ExpectBlitAsModel(dst, &dstRect, src, nullptr, flags);
        ExpectBlitAsModel(dst, &dstRect, nullptr, nullptr, kBlitFill, 0x7777);
      }
    }
  }
  // Removing the list makes the bounds the limit again.
  CTestSurface dst(14, 11);
  const HostRect clip{0, 0, 1, 1};
  HostSetClipRects(dst, &clip, 1);
  ASSERT_EQ(HostSetClipRects(dst, nullptr, 0), 1);
  ExpectBlitAsModel(dst, nullptr, nullptr, nullptr, kBlitFill, 0x7777);
  // The last pixel of the surface, which the one-pixel clip set earlier would have kept out.
  EXPECT_EQ(PixelAt(dst, 13, 10), 0x7777);
}

// ---------------------------------------------------------------------------------------------------
// Within one surface.

TEST(BlitOverlap, OverlappingRectanglesInOneSurfaceReadTheSourceAsItWasBefore) {
  struct Case {
    const char* name;
    HostRect srcRect, dstRect;
  };
  // Moves in each direction, because an order of copying that suits one spoils another. Going left
  // to right while moving right by one would turn 1 2 3 into 1 1 1.
  const Case cases[] = {
      {"right by one", {2, 2, 9, 7}, {3, 2, 10, 7}},      {"left by one", {2, 2, 9, 7}, {1, 2, 8, 7}},
      {"down by one", {2, 2, 9, 7}, {2, 3, 9, 8}},        {"up by one", {2, 2, 9, 7}, {2, 1, 9, 6}},
      {"diagonally", {2, 2, 9, 7}, {4, 4, 11, 9}},        {"onto itself", {2, 2, 9, 7}, {2, 2, 9, 7}},
      {"stretched over", {2, 2, 9, 7}, {0, 1, 12, 9}},    {"shrunk inside", {0, 0, 12, 9}, {3, 2, 9, 7}},
      {"across the edge", {0, 0, 12, 9}, {4, 3, 16, 12}}, {"side by side", {0, 0, 6, 9}, {6, 0, 12, 9}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (unsigned flags : kFlagSets) {
      CTestRandom random(14);
      CTestSurface surface(12, 9, kKey);
      FillSpriteLike(surface, random, kKey);
      // Counted after the test surface exists, so a temporary surface left behind by a blit shows
      // up as a higher number.
      const int live = HostLiveSurfaceCount();
      ExpectBlitAsModel(surface, &c.dstRect, surface, &c.srcRect, flags);
      // Twice, so a second blit reads what the first one left.
      ExpectBlitAsModel(surface, &c.dstRect, surface, &c.srcRect, flags);
      EXPECT_EQ(HostLiveSurfaceCount(), live);
    }
  }
}

TEST(BlitOverlap, InjectedSurfaceFaultsDoNotReachBlits) {
  CTestRandom random(15);
  CTestSurface surface(12, 9, kKey);
  FillSpriteLike(surface, random, kKey);
  const HostRect from{0, 0, 8, 6}, to{2, 1, 10, 7};
  // Armed only after the test surface has been created, since that creation would otherwise be the
  // one to fail.
  HostFailNextSurfaces(1, kHostMemoryAny);
  ExpectBlitAsModel(surface, &to, surface, &from, kBlitKeyed);
  // The armed fault is still there for the next creation.
  EXPECT_EQ(HostCreateSurface(4, 4, kHostMemoryVideo, 0), nullptr);
  // Clears the fault in case it was not used up, so it cannot fail a surface in a later test. The
  // check above is an EXPECT, which lets control reach this line.
  HostFailNextSurfaces(0, kHostMemoryAny);
}

// ---------------------------------------------------------------------------------------------------
// Refusals.

TEST(BlitRefusals, RefusedBlitsReturnZeroAndDrawNothing) {
  CTestRandom random(16);
  CTestSurface src(8, 6, kKey), dst(10, 7), locked(8, 6);
  FillSpriteLike(src, random, kKey);
  struct Case {
    const char* name;
    HostSurface* dst;
    HostRect* dstRect;
    HostSurface* src;
    HostRect* srcRect;
    unsigned flags;
  };
  // `good` matches the 8 x 6 source exactly, so it also serves as the accepted rectangle at the
  // end of the test.
  HostRect emptyWidth{2, 2, 2, 5}, emptyHeight{2, 2, 5, 2}, inverted{5, 5, 2, 2}, good{0, 0, 8, 6};
  // Each goes one pixel past a single edge of the 8 x 6 source. A destination rectangle may hang
  // over its surface and is clipped, but a source rectangle that does so is refused.
  HostRect outsideLeft{-1, 0, 4, 4}, outsideTop{0, -1, 4, 4}, outsideRight{4, 0, 9, 4},
      outsideBottom{0, 2, 4, 7};
  // `beyondReach` is one past the -(1 << 29) accepted in the stretch test. For `extreme`, right
  // minus left does not fit in an int, so the coordinates have to be checked before a width is
  // computed that way.
  HostRect farOutside{20, 20, 24, 24}, beyondReach{-(1 << 29) - 1, 0, 4, 4},
      extreme{INT_MIN, INT_MIN, INT_MAX, INT_MAX};
  const Case cases[] = {
      {"null destination", nullptr, nullptr, src, nullptr, 0},
      {"null destination of a fill", nullptr, nullptr, nullptr, nullptr, kBlitFill},
      {"null source", dst, nullptr, nullptr, nullptr, kBlitKeyed},
      {"empty destination width", dst, &emptyWidth, src, nullptr, 0},
      {"empty destination height", dst, &emptyHeight, src, nullptr, kBlitKeyed},
      {"inverted destination", dst, &inverted, src, nullptr, 0},
      {"empty fill", dst, &emptyWidth, nullptr, nullptr, kBlitFill},
      {"inverted fill", dst, &inverted, nullptr, nullptr, kBlitFill},
      {"empty source", dst, &good, src, &emptyWidth, 0},
      {"inverted source", dst, &good, src, &inverted, kBlitKeyed},
      {"source beyond the left", dst, &good, src, &outsideLeft, 0},
      {"source beyond the top", dst, &good, src, &outsideTop, 0},
      {"source beyond the right", dst, &good, src, &outsideRight, 0},
      {"source beyond the bottom", dst, &good, src, &outsideBottom, 0},
      {"source off the surface", dst, &good, src, &farOutside, 0},
      {"destination beyond reach", dst, &beyondReach, src, nullptr, 0},
      {"destination of extreme coordinates", dst, &extreme, src, nullptr, kBlitKeyed},
      {"fill of extreme coordinates", dst, &extreme, nullptr, nullptr, kBlitFill},
      {"locked source", dst, nullptr, locked, nullptr, 0},
      {"locked destination", locked, nullptr, src, nullptr, kBlitKeyed},
      {"fill of a locked destination", locked, nullptr, nullptr, nullptr, kBlitFill},
  };
  // Stays locked through the whole loop, which only the last three cases depend on. The pitch is
  // not needed here, so its pointer is null.
  ASSERT_NE(HostLockSurface(locked, nullptr), nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FillPixels(dst, kGuard);
    EXPECT_EQ(HostBlit(c.dst, c.dstRect, c.src, c.srcRect, c.flags, 0x5555), 0);
    // 70 is 10 x 7, and the 48 below is 8 x 6. Both surfaces are checked after each case, because
    // some cases name the locked one as their destination.
    EXPECT_EQ(PixelsOf(dst), std::vector<uint16_t>(70, kGuard));
    EXPECT_EQ(PixelsOf(locked), std::vector<uint16_t>(48, 0));
  }
  // A source rectangle on the surface's edges, a destination wholly off the surface and a fill
  // without a source are all accepted.
  EXPECT_EQ(HostBlit(dst, &good, src, &good, 0), 1);
  // Having nothing visible to draw counts as success, unlike an empty or inverted rectangle.
  EXPECT_EQ(HostBlit(dst, &farOutside, src, nullptr, 0), 1);
  EXPECT_EQ(HostBlit(dst, nullptr, nullptr, nullptr, kBlitFill, 1), 1);
  HostUnlockSurface(locked);
  // The surface refused as a source while locked is accepted once unlocked, so the lock was the
  // reason for the refusal.
  EXPECT_EQ(HostBlit(dst, nullptr, locked, nullptr, 0), 1);
}

}  // namespace
