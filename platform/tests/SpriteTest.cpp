/*
 * Exercises sprites from creation to release on a headless display: frames cut from bitmaps,
 * animation steps, movement, shallow copies and backups. A test usually fills a bitmap record, has
 * it cut into the sprite's frame surfaces and reads the pixels back with Visible or PixelsOf. The
 * fixture notes the live surface count before the test body runs, so NewSurfaces coming back to 0
 * shows that a release returned what was created. The log file is a second witness, because a
 * failed cut still returns 1. The shared bitmap and the armed surface failures are global, so
 * TearDown resets both.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "Bitmap.h"
#include "Display.h"
#include "HostBmp.h"
#include "HostSurface.h"
#include "Log.h"
#include "TestFixtures.h"
#include "Sprite.h"

namespace {

// The transparent colour for most tests here. The test of failed cuts uses 0x0123 instead, which
// shows that the fill comes from the sprite's own key.
constexpr uint16_t kKey = 0xF81F;

// Puts width x height 16-bit pixels into the record as a load would leave them.
void SetBitmap16(BitmapFile* bitmap, int width, int height, const std::vector<uint16_t>& pixels) {
  // The old pixels must go before the memset wipes their pointer. The record therefore has to be
  // zeroed or hold a valid picture on entry; a fresh local one needs its own memset first.
  FreeBitmapPixels(bitmap);
  std::memset(bitmap, 0, sizeof(BitmapFile));
  bitmap->infoHeader.biWidth = width;
  bitmap->infoHeader.biHeight = height;
  bitmap->infoHeader.biBitCount = 16;
  // The record owns this buffer from here on, and it is given back through FreeBitmapPixels.
  bitmap->pixels = std::malloc(pixels.size() * 2);
  std::memcpy(bitmap->pixels, pixels.data(), pixels.size() * 2);
}

// A distinct value for every sheet pixel, none of them the key.
uint16_t SheetValue(int x, int y) { return static_cast<uint16_t>(0x100 * y + x + 1); }

// A sheet of 2 x 2 cells of 3 x 2 pixels, each cell with a one-pixel border: 9 x 7 pixels.
void SetSheet(BitmapFile* bitmap) {
  // The size follows from the cells: 2 x (3 + 1) + 1 = 9 across and 2 x (2 + 1) + 1 = 7 down, the
  // last 1 being the closing border.
  std::vector<uint16_t> pixels;
  for (int y = 0; y < 7; ++y)
    for (int x = 0; x < 9; ++x) pixels.push_back(SheetValue(x, y));
  SetBitmap16(bitmap, 9, 7, pixels);
}

// Reads just the sprite's own width and height, so the padding on the right of a frame surface
// stays out of the comparison: a 3-pixel-wide sprite gives 3 values per row although its surface
// is 8 wide.
std::vector<uint16_t> Visible(const Sprite& sprite, int frame) {
  std::vector<uint16_t> out;
  for (int y = 0; y < sprite.height; ++y)
    for (int x = 0; x < sprite.width; ++x) out.push_back(PixelAt(sprite.frames[frame], x, y));
  return out;
}

class SpriteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(display_.ok());
    ASSERT_TRUE(OpenLogFile(folder_.Path("test.log").c_str()));
    // Taken after the display is up, so the surfaces the display itself holds do not count as new.
    live_ = HostLiveSurfaceCount();
  }
  void TearDown() override {
    // Disarms failures left over when a test stops at an ASSERT; otherwise the next test could
    // fail while creating its surfaces.
    HostFailNextSurfaces(0, kHostMemoryAny);
    FreeBitmapPixels(&g_sharedBitmap);
    CloseLogFile();
  }
  // Reads the whole file again on each call while the log is still open, so the tests depend on a
  // logged line reaching the file before CloseLogFile.
  std::string LogText() const {
    const std::vector<uint8_t> bytes = ReadBytes(folder_.Path("test.log"));
    return std::string(bytes.begin(), bytes.end());
  }
  int NewSurfaces() const { return HostLiveSurfaceCount() - live_; }

  CHeadlessDisplay display_;
  CTempFolder folder_;
  int live_ = 0;
};

}  // namespace

TEST_F(SpriteTest, FrameSurfacesArePaddedToEightPixelsAndThePaddingIsLogged) {
  // Pairs of width and expected padding up to the next multiple of 8: 27 + 5 = 32, 40 is already a
  // multiple, 1 + 7 = 8.
  const int widths[][2] = {{27, 5}, {40, 0}, {1, 7}};
  for (const auto& [width, padding] : widths) {
    SCOPED_TRACE(width);
    Sprite sprite;
    ASSERT_EQ(CreateSprite(&sprite, 0, 0, width, 3, 2, kSpriteVisible, kMemorySystem, kKey, 16), 1);
    EXPECT_EQ(sprite.rowPadding, padding);
    EXPECT_EQ(sprite.frames[1]->width, width + padding);
    EXPECT_EQ(sprite.frames[1]->colourKey, kKey);
    // The log keeps growing over the loop. The three paddings differ, so a line from an earlier
    // width cannot satisfy this search.
    EXPECT_NE(LogText().find("row padding " + std::to_string(padding)), std::string::npos);
    ReleaseSprite(&sprite);
  }
  EXPECT_EQ(NewSurfaces(), 0);
}

TEST_F(SpriteTest, FrameCountsOutsideOneToSixtyFourAreRefused) {
  Sprite sprite;
  for (int count : {0, -1, 65}) {
    EXPECT_EQ(CreateSprite(&sprite, 0, 0, 4, 4, count, 0, kMemorySystem, kKey, 16), 0) << count;
  }
  EXPECT_EQ(CreateSprite(&sprite, 0, 0, 4, 4, 64, 0, kMemorySystem, kKey, 16), 1);
  // One surface per frame, and exactly 64 also shows that the three refused calls above left none
  // behind.
  EXPECT_EQ(NewSurfaces(), 64);
  ReleaseSprite(&sprite);
  EXPECT_EQ(NewSurfaces(), 0);
}

TEST_F(SpriteTest, SheetCellsAreCutInsideTheirBorders) {
  SetSheet(&g_sharedBitmap);
  // A marker that has to arrive at the same index of the sprite's bitmapInfo.
  g_sharedBitmap.extra[3] = 77;
  // Columns and rows are read in pairs, one pair per frame: cells (0, 0), (1, 1) and (1, 0). Frame
  // 1 thus starts at pixel (5, 4), whose value is 0x406.
  const int columns[] = {0, 1, 1};
  const int rows[] = {0, 1, 0};
  Sprite sprite;
  ASSERT_EQ(CreateSpriteFromBitmap(&sprite, 10, 20, 3, 2, 3, 2, kKey, 3, columns, rows), 1);
  EXPECT_EQ(sprite.memoryCaps, kMemoryVideo);
  EXPECT_EQ(sprite.flags, uint32_t{kSpriteLoop | kSpriteVisible});
  EXPECT_EQ(sprite.x, 10);
  EXPECT_EQ(sprite.y, 20);
  EXPECT_EQ(sprite.sourceWidth, 3);
  EXPECT_EQ(sprite.sourceHeight, 2);
  EXPECT_EQ(sprite.bitmapInfo[3], 77);
  for (int frame = 0; frame < 3; ++frame) {
    SCOPED_TRACE(frame);
    // Cell (c, r) starts at c x (3 + 1) + 1, r x (2 + 1) + 1.
    const int left = columns[frame] * 4 + 1, top = rows[frame] * 3 + 1;
    std::vector<uint16_t> expected;
    for (int y = 0; y < 2; ++y)
      for (int x = 0; x < 3; ++x) expected.push_back(SheetValue(left + x, top + y));
    EXPECT_EQ(Visible(sprite, frame), expected);
  }
  ReleaseSprite(&sprite);
  EXPECT_EQ(NewSurfaces(), 0);
}

TEST_F(SpriteTest, FramesGoToSystemMemoryWhenVideoMemoryFails) {
  SetSheet(&g_sharedBitmap);
  const int columns[] = {0, 1};
  const int rows[] = {0, 0};
  Sprite sprite;
  // Only one video surface is made to fail, yet both frames must end up in system memory: the
  // frames of a sprite share one memory kind, and memoryCaps reports it.
  HostFailNextSurfaces(1, kHostMemoryVideo);
  ASSERT_EQ(CreateSpriteFromBitmap(&sprite, 0, 0, 3, 2, 3, 2, kKey, 2, columns, rows), 1);
  EXPECT_EQ(sprite.memoryCaps, kMemorySystem);
  EXPECT_EQ(sprite.frames[0]->memoryKind, kHostMemorySystem);
  EXPECT_EQ(sprite.frames[1]->memoryKind, kHostMemorySystem);
  EXPECT_EQ(Visible(sprite, 1)[0], SheetValue(5, 1));
  EXPECT_EQ(NewSurfaces(), 2);
  ReleaseSprite(&sprite);

  // With this many failures armed for either memory kind the fallback fails too. The call must
  // then return 0 and keep no half-made frames.
  HostFailNextSurfaces(1000, kHostMemoryAny);
  EXPECT_EQ(CreateSpriteFromBitmap(&sprite, 0, 0, 3, 2, 3, 2, kKey, 2, columns, rows), 0);
  HostFailNextSurfaces(0, kHostMemoryAny);
  EXPECT_EQ(NewSurfaces(), 0);
}

TEST_F(SpriteTest, KeyedRegionPixelsKeepTheFramesContent) {
  SetBitmap16(&g_sharedBitmap, 2, 1, {kKey, 0x0F0F});
  Sprite sprite;
  ASSERT_EQ(CreateSprite(&sprite, 0, 0, 2, 1, 1, 0, kMemorySystem, kKey, 16), 1);
  // Gives the frame known content first. The keyed source pixel must leave 0x1234 standing, while
  // 0x0F0F replaces its neighbour.
  SetPixel(sprite.frames[0], 0, 0, 0x1234);
  SetPixel(sprite.frames[0], 1, 0, 0x1234);
  ASSERT_EQ(BuildSpriteFrame(&sprite, &g_sharedBitmap, 0, 0, 0, 1, 2, 1), 1);
  EXPECT_EQ(Visible(sprite, 0), (std::vector<uint16_t>{0x1234, 0x0F0F}));
  ReleaseSprite(&sprite);
  EXPECT_EQ(NewSurfaces(), 0);
}

TEST_F(SpriteTest, ARegionIsStretchedToTheFrameSize) {
  SetBitmap16(&g_sharedBitmap, 3, 2, {0, 0, 0, 0, 0x1111, 0x2222});
  Sprite sprite;
  ASSERT_EQ(CreateSprite(&sprite, 0, 0, 4, 2, 1, 0, kMemorySystem, kKey, 16), 1);
  // The 2 x 1 region at (1, 1) doubled in both directions.
  ASSERT_EQ(BuildSpriteFrame(&sprite, &g_sharedBitmap, 0, 1, 1, 1, 2, 1), 1);
  EXPECT_EQ(Visible(sprite, 0), (std::vector<uint16_t>{0x1111, 0x1111, 0x2222, 0x2222,  //
                                                       0x1111, 0x1111, 0x2222, 0x2222}));
  // The source size records the region that was cut, 2 x 1, and not the 4 x 2 frame it was
  // stretched to.
  EXPECT_EQ(sprite.sourceWidth, 2);
  EXPECT_EQ(sprite.sourceHeight, 1);
  ReleaseSprite(&sprite);
}

TEST_F(SpriteTest, AFrameThatCannotBeCutIsFilledWithTheKeyAndLogged) {
  BitmapFile eightBit;
  std::memset(&eightBit, 0, sizeof(eightBit));
  eightBit.infoHeader.biWidth = 8;
  eightBit.infoHeader.biHeight = 8;
  eightBit.infoHeader.biBitCount = 8;
  eightBit.pixels = std::calloc(64, 1);
  BitmapFile empty;
  std::memset(&empty, 0, sizeof(empty));
  BitmapFile sheet;
  std::memset(&sheet, 0, sizeof(sheet));
  SetSheet(&sheet);  // 9 x 7
  struct Case {
    const char* name;
    BitmapFile* bitmap;
    int x, y, exact;
  };
  // With exact 0, x and y name a cell; with exact 1 they are pixels. On the 9 x 7 sheet, cell
  // column 2 would start at x = 2 x 4 + 1 = 9 and cell row 2 at y = 2 x 3 + 1 = 7, both just
  // outside, and a region at 7 would end at 7 + 3 = 10.
  const Case cases[] = {
      {"cell past the right edge", &sheet, 2, 0, 0},
      {"cell past the bottom edge", &sheet, 0, 2, 0},
      {"region past the edge", &sheet, 7, 0, 1},
      {"region left of the bitmap", &sheet, -1, 0, 1},
      {"8-bit pixels", &eightBit, 0, 0, 1},
      {"no pixels", &empty, 0, 0, 1},
      {"no bitmap", nullptr, 0, 0, 1},
  };
  Sprite sprite;
  ASSERT_EQ(CreateSprite(&sprite, 0, 0, 3, 2, 1, 0, kMemorySystem, 0x0123, 16), 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A colour that is neither key nor sheet content, so leftovers from the previous case cannot
    // pass for a fresh fill.
    FillPixels(sprite.frames[0], 0x4444);
    const size_t logged = LogText().size();
    // The call returns 1 although nothing could be cut; the log and the missing
    // kSpriteFramesLoaded flag are what tell the caller. The fill covers the padding as well,
    // hence 8 x 2 pixels for a 3 x 2 frame.
    EXPECT_EQ(CopyBitmapToFrame(&sprite, c.bitmap, 0, c.x, c.y, c.exact), 1);
    EXPECT_EQ(PixelsOf(sprite.frames[0]), std::vector<uint16_t>(8 * 2, 0x0123));
    EXPECT_GT(LogText().size(), logged);
  }
  EXPECT_EQ(sprite.flags & kSpriteFramesLoaded, 0u);

  // The last cell that fits, and where it came from.
  EXPECT_EQ(CopyBitmapToFrame(&sprite, &sheet, 0, 1, 1, 0), 1);
  // Cell (1, 1) starts at x = 1 x 4 + 1 = 5 and y = 1 x 3 + 1 = 4.
  EXPECT_EQ(Visible(sprite, 0)[0], SheetValue(5, 4));
  EXPECT_EQ(sprite.frameSources[0].x, 1);
  EXPECT_EQ(sprite.frameSources[0].y, 1);
  EXPECT_EQ(sprite.frameSources[0].exact, 0);
  EXPECT_NE(sprite.flags & kSpriteFramesLoaded, 0u);
  ReleaseSprite(&sprite);
  FreeBitmapPixels(&eightBit);
  FreeBitmapPixels(&sheet);
}

TEST_F(SpriteTest, FramesAreNotCutFromAPictureWhoseReloadFailed) {
  const std::string good = folder_.Path("good.bmp");
  const uint8_t white[] = {255, 255, 255, 255, 255, 255, 255, 255, 255};
  ASSERT_EQ(HostWriteBmp(good.c_str(), 3, 1, 24, white, 9, nullptr), 1);
  ASSERT_EQ(LoadBitmapFile(&g_sharedBitmap, good.c_str()), 1);
  Sprite sprite;
  ASSERT_EQ(CreateSprite(&sprite, 0, 0, 3, 1, 1, 0, kMemorySystem, kKey, 16), 1);
  ASSERT_EQ(BuildSpriteFrame(&sprite, &g_sharedBitmap, 0, 0, 0, 1, 3, 1), 1);
  // White becomes 0xFFDF and not 0xFFFF: red 31, green 62 and blue 31, with the lowest green bit
  // left clear.
  EXPECT_EQ(Visible(sprite, 0), std::vector<uint16_t>(3, 0xFFDF));

  const std::string missing = folder_.Path("gone.bmp");
  // The failed load must not leave the earlier white picture in the record, or the next cut would
  // quietly show it again. The frame has to turn to the key instead.
  EXPECT_EQ(LoadBitmapFile(&g_sharedBitmap, missing.c_str()), 0);
  ASSERT_EQ(CopyBitmapToFrame(&sprite, &g_sharedBitmap, 0, 0, 0, 1), 1);
  EXPECT_EQ(Visible(sprite, 0), std::vector<uint16_t>(3, kKey));
  EXPECT_NE(LogText().find("picture missing: " + missing), std::string::npos) << LogText();
  ReleaseSprite(&sprite);
}

TEST_F(SpriteTest, AnimationSteps) {
  struct Case {
    const char* name;
    uint32_t flags;
    int setSequence;  // 1: `sequence` is set as sequence 2
    std::vector<int> sequence;
    int select;  // sequence to select
    int ticksPerFrame;
    std::vector<int> frames;  // frame after each step
    int finished;
  };
  // A sequence starts at position 0 and steps before it shows anything, so {2, 1} gives 1 first
  // and reaches 2 only after wrapping. With hold it stays on the last entry and sets finished.
  // With ticksPerFrame 2 the first call only counts and the second one steps, while 0 steps on
  // each call. Selecting a slot that was never set succeeds, and the frame then stays where it is.
  const Case cases[] = {
      {"loop every call", kSpriteLoop, 0, {}, 0, 0, {1, 2, 0, 1}, 0},
      {"loop every second call", kSpriteLoop, 0, {}, 0, 2, {0, 1, 1, 2, 2, 0}, 0},
      {"sequence without hold", kSpriteSequence, 1, {2, 1}, 2, 0, {1, 2, 1, 2}, 0},
      {"sequence every second call", kSpriteSequence, 1, {2, 1}, 2, 2, {0, 1, 1, 2, 2, 1}, 0},
      {"sequence with hold", kSpriteSequence | kSpriteHold, 1, {2, 1}, 2, 0, {1, 1, 1}, 1},
      {"one-entry sequence", kSpriteSequence, 1, {2}, 2, 0, {2, 2}, 0},
      {"unset sequence", kSpriteSequence, 1, {2, 1}, 5, 0, {0, 0}, 0},
      {"empty sequence", kSpriteSequence, 1, {}, 2, 0, {0, 0}, 0},
      {"still", kSpriteStill | kSpriteLoop, 0, {}, 0, 0, {0, 0}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Sprite sprite;
    ASSERT_EQ(CreateSprite(&sprite, 0, 0, 2, 2, 3, c.flags, kMemorySystem, kKey, 16), 1);
    if (c.setSequence) {
      ASSERT_EQ(
          SetSpriteSequence(&sprite, 2, static_cast<int>(c.sequence.size()), c.sequence.data()), 1);
    }
    // The still case starts away from frame 0, so its expected zeros prove that AnimateSprite puts
    // the frame back and that kSpriteStill wins over kSpriteLoop.
    sprite.frame = c.flags & kSpriteStill ? 2 : 0;
    ASSERT_EQ(SelectSpriteSequence(&sprite, c.select), 1);
    sprite.ticksPerFrame = c.ticksPerFrame;
    std::vector<int> frames;
    for (size_t i = 0; i < c.frames.size(); ++i) {
      AnimateSprite(&sprite);
      frames.push_back(sprite.frame);
    }
    EXPECT_EQ(frames, c.frames);
    EXPECT_EQ(sprite.finished, c.finished);
    ReleaseSprite(&sprite);
  }
  EXPECT_EQ(AnimateSprite(nullptr), 0);
}

TEST_F(SpriteTest, BadSequencesAreRefusedAndKeepTheOldOne) {
  Sprite sprite;
  ASSERT_EQ(CreateSprite(&sprite, 0, 0, 2, 2, 3, kSpriteSequence, kMemorySystem, kKey, 16), 1);
  const int good[] = {2, 1};
  // The sprite has 3 frames, so 3 is one past the last. A single bad entry refuses the whole list,
  // even though the 1 before it is valid.
  const int outside[] = {1, 3};
  const int negative[] = {-1};
  ASSERT_EQ(SetSpriteSequence(&sprite, 0, 2, good), 1);
  EXPECT_EQ(SetSpriteSequence(&sprite, 0, 2, outside), 0);
  EXPECT_EQ(SetSpriteSequence(&sprite, 0, 1, negative), 0);
  EXPECT_EQ(SetSpriteSequence(&sprite, 16, 2, good), 0);
  EXPECT_EQ(SetSpriteSequence(&sprite, -1, 2, good), 0);
  EXPECT_EQ(SelectSpriteSequence(&sprite, 16), 0);
  EXPECT_EQ(SelectSpriteSequence(&sprite, -1), 0);
  // Frames 1 and then 2 can only come from the first list, {2, 1}, so the refused calls changed
  // nothing.
  AnimateSprite(&sprite);
  EXPECT_EQ(sprite.frame, 1);
  AnimateSprite(&sprite);
  EXPECT_EQ(sprite.frame, 2);
  // Replacing the selected sequence with a shorter one never reads past its end.
  const int single[] = {1};
  ASSERT_EQ(SetSpriteSequence(&sprite, 0, 1, single), 1);
  // Puts the position beyond the one-entry list by hand. The frame was 2 before, so the 1 checked
  // below must come from the new list.
  sprite.sequencePosition = 1;
  AnimateSprite(&sprite);
  EXPECT_EQ(sprite.frame, 1);
  ReleaseSprite(&sprite);
}

TEST_F(SpriteTest, MoveWrapsAndBouncesAtTheClipRectangle) {
  ASSERT_EQ(g_clipRect.right, 799);
  struct Case {
    const char* name;
    uint32_t flags;
    int x, y, dx, dy;
    int wantX, wantY, wantDx, wantDy;
  };
  // For a 10 x 10 sprite, wrapping happens once it is wholly outside: 795 + 10 = 805 goes to -10,
  // and -5 - 6 = -11 goes to 799, while 799 itself stays. A bounce only turns the velocity and
  // does not push the sprite back: 2 - 3 leaves y at -1, with dy now 3.
  const Case cases[] = {
      {"wrap past the right", kSpriteWrap, 795, 5, 10, 1, -10, 6, 10, 1},
      {"wrap past the left", kSpriteWrap, -5, 5, -6, 0, 799, 5, -6, 0},
      {"wrap at the very edges", kSpriteWrap, 790, 0, 9, 0, 799, 0, 9, 0},
      {"bounce at the right", kSpriteBounce, 785, 10, 6, 0, 791, 10, -6, 0},
      {"bounce at the top", kSpriteBounce, 10, 2, 0, -3, 10, -1, 0, 3},
      {"bounce at the bottom", kSpriteBounce, 10, 585, 0, 6, 10, 591, 0, -6},
      {"no bounce inside", kSpriteBounce, 10, 10, 5, 5, 15, 15, 5, 5},
      {"plain move", 0, 795, 595, 10, 10, 805, 605, 10, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Sprite sprite;
    ASSERT_EQ(CreateSprite(&sprite, c.x, c.y, 10, 10, 1, c.flags, kMemorySystem, kKey, 16), 1);
    SetSpriteVelocity(&sprite, c.dx, c.dy);
    EXPECT_EQ(MoveSprite(&sprite), 1);
    EXPECT_EQ(sprite.x, c.wantX);
    EXPECT_EQ(sprite.y, c.wantY);
    EXPECT_EQ(sprite.dx, c.wantDx);
    EXPECT_EQ(sprite.dy, c.wantDy);
    ReleaseSprite(&sprite);
  }
}

TEST_F(SpriteTest, ReleasingAShallowCopyLeavesTheOriginalWhole) {
  Sprite original;
  ASSERT_EQ(CreateSprite(&original, 0, 0, 3, 2, 2, kSpriteVisible, kMemorySystem, kKey, 16), 1);
  const int frames[] = {1, 0};
  ASSERT_EQ(SetSpriteSequence(&original, 0, 2, frames), 1);
  ASSERT_EQ(MakeBackupFrames(&original), 1);
  // Two frames and two backups.
  EXPECT_EQ(NewSurfaces(), 4);
  EXPECT_EQ(CopySpriteShallow(&original, &original), 0);
  EXPECT_EQ(CopySpriteShallow(nullptr, &original), 0);

  Sprite copy;
  ASSERT_EQ(CopySpriteShallow(&original, &copy), 1);
  EXPECT_NE(copy.flags & kSpriteShallowCopy, 0u);
  EXPECT_EQ(copy.frames[1], original.frames[1]);
  // A shallow copy owns nothing it could take a sequence or backups into.
  EXPECT_EQ(SetSpriteSequence(&copy, 0, 2, frames), 0);
  EXPECT_EQ(MakeBackupFrames(&copy), 0);
  // Releasing the copy clears its pointers but must leave the surface count at 4, because the
  // original still owns the surfaces. Writing to a frame of the original afterwards confirms that
  // it is alive.
  EXPECT_EQ(ReleaseSprite(&copy), 1);
  EXPECT_EQ(copy.frames[0], nullptr);
  EXPECT_EQ(copy.sequences[0], nullptr);
  EXPECT_EQ(copy.backups[0], nullptr);
  EXPECT_EQ(NewSurfaces(), 4);
  EXPECT_EQ(original.sequences[0][0], 1);
  FillPixels(original.frames[1], 0x2222);
  EXPECT_EQ(PixelAt(original.frames[1], 2, 1), 0x2222);

  EXPECT_EQ(ReleaseSprite(&original), 1);
  EXPECT_EQ(NewSurfaces(), 0);
  // A second release finds nothing left to give back and still returns 1; only null returns 0.
  EXPECT_EQ(ReleaseSprite(&original), 1);
  EXPECT_EQ(ReleaseSprite(&copy), 1);
  EXPECT_EQ(NewSurfaces(), 0);
  EXPECT_EQ(ReleaseSprite(nullptr), 0);
}

TEST_F(SpriteTest, BackupsHoldEachFrameKeyedOverBlack) {
  Sprite sprite;
  ASSERT_EQ(CreateSprite(&sprite, 30, 40, 2, 1, 2, kSpriteVisible, kMemorySystem, kKey, 16), 1);
  SetPixel(sprite.frames[0], 0, 0, kKey);
  SetPixel(sprite.frames[0], 1, 0, 0x1111);
  SetPixel(sprite.frames[1], 0, 0, 0x2222);
  SetPixel(sprite.frames[1], 1, 0, kKey);
  ASSERT_EQ(MakeBackupFrames(&sprite), 1);
  EXPECT_EQ(sprite.hasBackups, 1);
  // Making backups moves the sprite: it is left at the last frame and at (0, 0) instead of (30,
  // 40). A caller that needs the old place or frame has to set it again.
  EXPECT_EQ(sprite.frame, 1);
  EXPECT_EQ(sprite.x, 0);
  EXPECT_EQ(sprite.y, 0);
  // Key pixels turn into black. The backup is 2 x 1 without padding, unlike the frame surface.
  EXPECT_EQ(PixelsOf(sprite.backups[0]), (std::vector<uint16_t>{0x0000, 0x1111}));
  EXPECT_EQ(PixelsOf(sprite.backups[1]), (std::vector<uint16_t>{0x2222, 0x0000}));
  EXPECT_EQ(sprite.backups[1]->memoryKind, kHostMemorySystem);
  // Making them again replaces them.
  ASSERT_EQ(MakeBackupFrames(&sprite), 1);
  EXPECT_EQ(NewSurfaces(), 4);
  ReleaseSprite(&sprite);
  EXPECT_EQ(NewSurfaces(), 0);
}
