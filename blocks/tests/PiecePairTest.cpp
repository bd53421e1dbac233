/*
 * Checks how a CPiecePair sets itself up and cleans up after itself: its starting words, the two
 * pieces and marker that Init prepares, and the surfaces it gives back. The tests that read a
 * picture enter a temporary folder first, because the picture is written under a relative path,
 * and only then build a pair on the fixture's playfield and call Init. The small test pictures
 * encode each pixel's position as a colour, so a marker cut from the wrong place shows up as a
 * wrong value.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "BlocksTestSupport.h"
#include "ControlBindings.h"
#include "TestFixtures.h"
#include "HostBmp.h"
#include "HostFiles.h"
#include "HostSurface.h"
#include "MarkerArt.h"
#include "PiecePair.h"
#include "Playfield.h"

namespace {

// A picture pixel that tells its place, exact in RGB565: red x, green y, blue x + y.
uint16_t PlaceValue(int x, int y) {
  // Green has six bits, so 2 * y here matches the 8 * y byte in the file. Every term must fit its
  // field: a 12 x 12 picture reaches x + y = 22, below blue's limit of 32. Place (1, 1) gives 2048
  // + 64 + 2 = 2114.
  return static_cast<uint16_t>(x << 11 | (2 * y) << 5 | (x + y));
}

// Writes a width x height picture of place colours at gfx/pairmarker.bmp.
void WriteMarkerPicture(int width, int height, int bits) {
  HostMakeFolder("gfx");
  std::vector<uint8_t> rows(static_cast<size_t>(width) * height * 3);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      uint8_t* pixel = &rows[(static_cast<size_t>(y) * width + x) * 3];
      // Bytes go blue, green, red. The factor 8 fills the upper five bits, so dropping the low
      // three on the way to RGB565 loses nothing.
      pixel[0] = static_cast<uint8_t>(8 * (x + y));
      pixel[1] = static_cast<uint8_t>(8 * y);
      pixel[2] = static_cast<uint8_t>(8 * x);
    }
  if (bits == 24) {
    HostWriteBmp(kPiecePairMarkerPicture, width, height, 24, rows.data(), width * 3, nullptr);
  } else {
    // Every pixel uses palette entry 1, a light grey, so a loader that accepted this picture would
    // leave a marker that is visibly not blank.
    std::vector<uint8_t> indexed(static_cast<size_t>(width) * height, 1);
    std::vector<uint8_t> palette(1024, 200);
    HostWriteBmp(kPiecePairMarkerPicture, width, height, 8, indexed.data(), width, palette.data());
  }
}

class PiecePairTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(display_.ok());
    field_ = std::make_unique<CPlayfield>();
    // The flag is global, so TearDown puts it back for the tests that follow.
    savedClock_ = g_clockRunning;
    g_clockRunning = 1;
  }
  void TearDown() override { g_clockRunning = savedClock_; }
  std::unique_ptr<CPiecePair> MakePair() {
    auto pair = std::make_unique<CPiecePair>();
    // The pair gets a borrowed pointer; field_ belongs to the fixture and outlives the pairs local
    // to a test body.
    pair->Playfield = field_.get();
    return pair;
  }
  // Reads frame 0 without checking that it exists, so callers assert the frame count first.
  static int MarkerIsBlank(const Sprite& marker) {
    for (int y = 0; y < kPiecePairMarkerSide; ++y)
      for (int x = 0; x < kPiecePairMarkerSide; ++x)
        if (PixelAt(marker.frames[0], x, y) != 0) return 0;
    return 1;
  }

  CHeadlessDisplay display_{64, 64};
  std::unique_ptr<CPlayfield> field_;
  int32_t savedClock_ = 0;
};

TEST_F(PiecePairTest, StartsWithItsStateWords) {
  CPiecePair pair;
  const int32_t expected[kPiecePairWords] = {3, 8, 7, 0, 1, 0, 0, 0, 0, 0, 500000, 0};
  for (int i = 0; i < kPiecePairWords; ++i) EXPECT_EQ(pair.State[i], expected[i]) << i;
  EXPECT_EQ(pair.Playfield, nullptr);
  EXPECT_EQ(pair.First.Active, 0);
}

TEST_F(PiecePairTest, InitPutsTheFirstPieceIntoPlayAsOneCell) {
  CTempFolder folder("pair", true);
  WriteMarkerPicture(12, 12, 24);
  auto pair = MakePair();
  ASSERT_EQ(pair->Init(), 1);

  const CPiece& first = pair->First;
  EXPECT_EQ(first.Playfield, field_.get());
  EXPECT_EQ(first.Active, 1);
  // Type 8 lies outside the seven ordinary shapes, 0 to 6.
  EXPECT_EQ(first.Type, 8);
  EXPECT_EQ(first.Row, 8);
  EXPECT_EQ(first.Column, 7);
  EXPECT_EQ(first.Seat, 0);
  ASSERT_NE(first.Controls, nullptr);
  EXPECT_EQ(first.Controls->enabled, 0);

  const CPiece& second = pair->Second;
  EXPECT_EQ(second.Playfield, field_.get());
  EXPECT_EQ(second.Active, 0);
  EXPECT_EQ(second.SpawnColumn, 7);
  EXPECT_EQ(second.SpawnRow, 4);
  EXPECT_EQ(second.Seat, 1);

  // The marker is the picture's cell inside its border.
  ASSERT_EQ(pair->Marker.width, kPiecePairMarkerSide);
  ASSERT_EQ(pair->Marker.height, kPiecePairMarkerSide);
  ASSERT_EQ(pair->Marker.frameCount, 1);
  // Marker pixel (0, 0) must equal picture pixel (1, 1), which is 2114: the one-pixel border is
  // skipped on the left and top.
  for (int y = 0; y < kPiecePairMarkerSide; ++y)
    for (int x = 0; x < kPiecePairMarkerSide; ++x)
      ASSERT_EQ(PixelAt(pair->Marker.frames[0], x, y), PlaceValue(x + 1, y + 1)) << x << ", " << y;
}

TEST_F(PiecePairTest, MarkerStaysBlankWithoutAUsablePicture) {
  struct PictureCase {
    const char* name;
    int width, height, bits;  // width 0: no picture
  };
  const PictureCase cases[] = {
      {"missing", 0, 0, 24}, {"8-bit", 12, 12, 8}, {"too small", 10, 10, 24}};
  for (const PictureCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new folder for each case keeps one case's picture from being found by the next.
    CTempFolder folder("pair-blank", true);
    if (c.width) WriteMarkerPicture(c.width, c.height, c.bits);
    auto pair = MakePair();
    // The picture is optional: Init still reports success and the first piece still enters play.
    EXPECT_EQ(pair->Init(), 1);
    ASSERT_EQ(pair->Marker.frameCount, 1);
    EXPECT_TRUE(MarkerIsBlank(pair->Marker));
    EXPECT_EQ(pair->First.Active, 1);
    if (c.width == 0) {
      EXPECT_FALSE(HostFileExists(kPiecePairMarkerPicture));  // reading made no picture
    }
  }
}

// A second set-up replaces the marker and the control record, and the pair frees both (the leak
// check of the sanitizer build sees the record).
TEST_F(PiecePairTest, InitTwiceAndTheDestructorLeakNothing) {
  CTempFolder folder("pair-twice", true);
  WriteMarkerPicture(12, 12, 24);
  // Counted before the pair exists, so surfaces the display may hold cancel out.
  const int before = HostLiveSurfaceCount();
  auto pair = MakePair();
  pair->Init();
  const CControlBindings* firstRecord = pair->First.Controls;
  ASSERT_NE(firstRecord, nullptr);
  pair->Init();
  // One surface for the single marker frame; a first marker left unreleased would make it before +
  // 2.
  EXPECT_EQ(HostLiveSurfaceCount(), before + 1);
  EXPECT_NE(pair->First.Controls, nullptr);
  pair.reset();
  EXPECT_EQ(HostLiveSurfaceCount(), before);
}

TEST_F(PiecePairTest, TheGeneratedMarkerIsARingOnSeeThrough) {
  CTempFolder folder("pair-art", true);
  ASSERT_TRUE(HostMakeFolder("gfx"));
  ASSERT_EQ(WritePiecePairMarker("."), 1);
  auto pair = MakePair();
  pair->Init();
  const Sprite& marker = pair->Marker;
  EXPECT_EQ(PixelAt(marker.frames[0], 0, 0), 0);  // the corners are see-through
  EXPECT_EQ(PixelAt(marker.frames[0], 5, 5), 0);  // and so is the middle
  // Both points lie one pixel in from an edge, on the top and left sides of the ring.
  EXPECT_NE(PixelAt(marker.frames[0], 5, 1), 0);  // the ring
  EXPECT_NE(PixelAt(marker.frames[0], 1, 5), 0);
}

}  // namespace
