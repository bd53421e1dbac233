/*
 * Checks that CTextLayer measures, draws and stores text consistently, by drawing on g_backBuffer
 * and reading the pixels back. The fixture shares one display across the suite and repaints the
 * buffer red before a test, so whatever is not red was drawn by that test; InkOn turns those
 * pixels into a box to compare with TextWidth and TextHeight. Tests that render slots set
 * slotTextSize first, since the render calls take no size. The glyph cache outlives a test, so
 * renders and live surfaces are compared before and after a step, not with fixed numbers.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "Display.h"
#include "HostText.h"
#include "Pixels.h"
#include "TestFixtures.h"
#include "Sprite.h"
#include "TextEntryKeys.h"
#include "TextLayer.h"

namespace {

constexpr uint16_t kRed = 0xF800;  // differs from every ink and edge colour in some channel by 8+
// Channels are packed as 5-6-5 bits: 246, 242 and 230 shift down to 30, 60 and 28, which makes
// 0xF79C. It must equal what the drawing code writes, as CountPixels looks for exact matches.
constexpr uint16_t kNormalInk = (246 >> 3) << 11 | (242 >> 2) << 5 | (230 >> 3);
constexpr uint16_t kHighlightInk = (255 >> 3) << 11 | (206 >> 2) << 5 | (64 >> 3);

// The empty box is inverted, left above right, so the first pixel found replaces all four limits
// and any() is false until then. Both ends belong to the box: columns 20 to 24 give a width of 5.
struct Ink {
  int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;  // inclusive
  int any() const { return right >= left; }
  int width() const { return any() ? right - left + 1 : 0; }
};

// The bounding box of the pixels that differ from the background, within `area` (null: all).
Ink InkOn(const HostSurface* surface, uint16_t background, const HostRect* area = nullptr) {
  const HostRect r = area ? *area : HostRect{0, 0, surface->width, surface->height};
  Ink ink;
  for (int y = r.top; y < r.bottom; ++y) {
    for (int x = r.left; x < r.right; ++x) {
      if (PixelAt(surface, x, y) == background) continue;
      ink.left = std::min(ink.left, x);
      ink.right = std::max(ink.right, x);
      ink.top = std::min(ink.top, y);
      ink.bottom = std::max(ink.bottom, y);
    }
  }
  return ink;
}

int CountPixels(const HostSurface* surface, uint16_t value) {
  int n = 0;
  for (int y = 0; y < surface->height; ++y)
    for (int x = 0; x < surface->width; ++x) n += PixelAt(surface, x, y) == value;
  return n;
}

// One display for the whole suite, so that the glyph cache is built once.
class TextLayerTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { display_ = new CHeadlessDisplay(1024, 768); }
  static void TearDownTestSuite() {
    delete display_;
    display_ = nullptr;
  }
  void SetUp() override {
    ASSERT_TRUE(display_->ok());
    Clear();
  }
  static void Clear() { FillPixels(g_backBuffer, kRed); }

  static CHeadlessDisplay* display_;
};

CHeadlessDisplay* TextLayerTest::display_ = nullptr;

const char* const kTexts[] = {
    "Varnholt", "W", "j", "i", ".", "fjord", "Tiling", "Mixed Case 0123", "%!?@&", "WWWWWWWWWWWW",
    "\xC5\xC9\xC7 \xE6\xF8\xFF", "y_J(T)",
};

// The ink must start at x itself and span exactly TextWidth columns, so that text can be aligned
// by its measure alone. The 12 texts at 53 sizes make 636 passes, each repainting 120 rows instead
// of all 768.
TEST_F(TextLayerTest, TextWidthIsTheWidthDrawTextDraws) {
  CTextLayer layer;
  const HostRect band{0, 0, 1024, 120};  // holds every text of the table at up to size 60
  for (const char* text : kTexts) {
    for (int size = 8; size <= 60; ++size) {
      FillSurface(g_backBuffer, kRed, &band);
      const int width = layer.TextWidth(text, size);
      const int height = layer.TextHeight(size);
      layer.DrawText(text, 20, 30, size, 1, 1, 0);
      const Ink ink = InkOn(g_backBuffer, kRed, &band);
      ASSERT_TRUE(ink.any()) << text << " at " << size;
      EXPECT_EQ(ink.left, 20) << text << " at " << size;
      EXPECT_EQ(ink.width(), width) << text << " at " << size;
      EXPECT_GE(ink.top, 30);
      EXPECT_LT(ink.bottom, 30 + height) << text << " at " << size;
    }
  }
}

TEST_F(TextLayerTest, EveryStyleDrawsTheWidthItMeasures) {
  CTextLayer layer;
  // The list takes in 9 and a negative number, so measuring and drawing must settle on the same
  // look for those style numbers too.
  const int styles[] = {0, 1, 3, 4, 9, -2};
  for (int style : styles) {
    for (const char* text : {"Score table", "j.W"}) {
      for (int size : {9, 21, 42}) {
        Clear();
        layer.DrawText(text, 40, 40, size, style, 3, 15);
        const Ink ink = InkOn(g_backBuffer, kRed);
        EXPECT_EQ(ink.left, 40) << "style " << style << " " << text << " at " << size;
        EXPECT_EQ(ink.width(), layer.StyledTextWidth(text, size, style)) << "style " << style << " " << text;
      }
    }
  }
  // The outline and the bold face make styles 0, 3 and 4 look unlike the standard style 1.
  EXPECT_NE(layer.StyledTextWidth("Score table", 30, 3), layer.TextWidth("Score table", 30));
  EXPECT_EQ(layer.StyledTextWidth("Score table", 30, 0), layer.TextWidth("Score table", 30) + 1);
}

TEST_F(TextLayerTest, SpacesCountWithTheirAdvanceAndInkStaysInTheBox) {
  CTextLayer layer;
  for (int size : {12, 26, 50}) {
    const int bare = layer.TextWidth("Name", size);
    const int leading = layer.TextWidth("  Name", size), trailing = layer.TextWidth("Name  ", size);
    EXPECT_GT(leading, bare);
    EXPECT_GT(trailing, bare);
    EXPECT_GT(layer.TextWidth(" ", size), 0);
    Clear();
    layer.DrawText("  Name  ", 100, 100, size, 1, 1, 0);
    const Ink ink = InkOn(g_backBuffer, kRed);
    // Leading spaces push the ink right of 100 and trailing ones widen the measure beyond it. As
    // neither leaves a pixel, the ink is as wide as the bare word.
    EXPECT_GT(ink.left, 100);
    EXPECT_LT(ink.right, 100 + layer.TextWidth("  Name  ", size));
    EXPECT_EQ(ink.width(), bare);
  }
  Clear();
  layer.DrawText("   ", 100, 100, 30, 1, 1, 0);
  EXPECT_FALSE(InkOn(g_backBuffer, kRed).any());
}

TEST_F(TextLayerTest, WidthNeverGrowsAsTheSizeDrops) {
  CTextLayer layer;
  std::vector<std::string> texts(std::begin(kTexts), std::end(kTexts));
  // The counter is an int because an 8-bit char could not reach 256 and end the loop. The
  // character stands on both sides of the mark, "A!A" for 65, so its spacing counts at the start
  // and at the end.
  for (int c = 32; c < 256; ++c) texts.push_back(std::string(1, static_cast<char>(c)) + "!" + static_cast<char>(c));
  for (const std::string& text : texts) {
    int previous = 0;
    for (int size = -3; size <= 100; ++size) {
      const int width = layer.TextWidth(text.c_str(), size);
      ASSERT_GE(width, previous) << "\"" << text << "\" at " << size;
      previous = width;
    }
  }
  EXPECT_EQ(layer.TextWidth("Name", 0), 0);
  EXPECT_EQ(layer.TextWidth("Name", -3), 0);
  EXPECT_EQ(layer.TextWidth("", 26), 0);
  EXPECT_EQ(layer.TextWidth(nullptr, 26), 0);
  EXPECT_EQ(layer.TextWidth("Name", 300), layer.TextWidth("Name", kHostTextMaxSize));
}

// The loop ends because the width is 0 at size 0. Walking down from 26, the first size that fits
// is the largest one only because widths do not grow as the size drops, which
// WidthNeverGrowsAsTheSizeDrops checks.
TEST_F(TextLayerTest, ShrinkToFitEndsAtTheLargestSizeThatFits) {
  CTextLayer layer;
  const char* name = "WWWWWWWWWWWWWWWWWWW";
  int size = 26;
  while (layer.TextWidth(name, size) >= 180) --size;
  ASSERT_GT(size, 4);
  EXPECT_GE(layer.TextWidth(name, size + 1), 180);
  layer.DrawText(name, 300, 200, size, 1, 1, 0);
  const Ink ink = InkOn(g_backBuffer, kRed);
  EXPECT_GE(ink.left, 300);
  EXPECT_LT(ink.right, 300 + 180);
  // An empty name keeps the starting size.
  int emptySize = 26;
  while (layer.TextWidth("", emptySize) >= 180) --emptySize;
  EXPECT_EQ(emptySize, 26);
}

TEST_F(TextLayerTest, DrawingReusesTheGlyphCache) {
  CTextLayer layer;
  layer.DrawText("Cached glyphs 123", 10, 10, 33, 1, 1, 0);
  layer.DrawText("Cached glyphs 123", 10, 10, 33, 4, 3, 0);
  const long renders = HostTextRenderCount();
  const int surfaces = HostLiveSurfaceCount();
  for (int i = 0; i < 5; ++i) {
    layer.DrawText("Cached glyphs 123", 10 + i, 10, 33, 1, 1, 0);
    layer.DrawText("Cached glyphs 123", 10, 10 + i, 33, 4, 3, 0);
    // The characters of this text all occur in the line drawn above, in another order, so the
    // render count stays put only if glyphs are cached one by one and not as whole texts.
    EXPECT_GT(layer.TextWidth("glyphs 321", 33), 0);
  }
  EXPECT_EQ(HostTextRenderCount(), renders);
  EXPECT_EQ(HostLiveSurfaceCount(), surfaces);
}

TEST_F(TextLayerTest, PreparationCachesThePrintableCharacters) {
  CTextLayer layer;
  layer.LoadGlyphs();
  layer.BuildGlyphs();
  // The cache is shared, so an earlier test may have filled part of it; counting after the
  // preparation makes the result independent of the order of tests.
  const long renders = HostTextRenderCount();
  for (int size = 4; size <= kTextPreparedSize; size += 5) {
    layer.DrawText("The quick brown fox, 0123456789!", 0, 0, size, 1, 1, 0);
    layer.DrawText("JUMPS over the lazy dog?", 0, 100, size, 3, 3, 0);
  }
  EXPECT_EQ(HostTextRenderCount(), renders);
  // A second layer's preparation finds the shared cache filled.
  CTextLayer second;
  second.LoadGlyphs();
  second.BuildGlyphs();
  EXPECT_EQ(HostTextRenderCount(), renders);
}

TEST_F(TextLayerTest, TextPastTheEdgesIsCutAtTheBackBuffer) {
  CTextLayer layer;
  // The far positions test the arithmetic as well as the cutting: from INT_MAX - 10 an x can
  // advance by only 10 before an int overflows, so the extent of the text cannot simply be added
  // to it.
  const int positions[][2] = {{1000, 740}, {-40, -20}, {-5000, 300}, {300, 5000}, {INT_MAX - 10, 0}, {0, INT_MIN + 10}};
  for (const auto& at : positions) layer.DrawText("Wide text past the edge", at[0], at[1], 60, 0, 1, 0);
  layer.DrawTextBox("Box text past the edge and on", 1000, 740, 40, 300, 1);
  // A small surface is never written outside (AddressSanitizer watches its pixels).
  HostSurface* small = MakeSurface(3, 2);
  FillPixels(small, kRed);
  // Starting at -4, -6 with size 30 on a 3 x 2 surface puts the glyphs across the left and top
  // edges and lets them reach past the right and bottom ones.
  HostDrawStyledText(small, "Wj", 2, -4, -6, 30, HostTextLook{kHostFontBold, kHostEdgeOutline, 0xFFFF, 0}, nullptr);
  HostReleaseSurface(small);
  Clear();
  layer.DrawText("Edge", 1010, 10, 30, 1, 1, 0);
  const Ink ink = InkOn(g_backBuffer, kRed);
  EXPECT_EQ(ink.right, 1023);
}

TEST_F(TextLayerTest, UnterminatedNameIsReadNoFurtherThanTheLineLimit) {
  CTextLayer layer;
  // A 256-byte name field with no terminating 0, on the heap so that a read past it is caught.
  std::unique_ptr<char[]> name(new char[256]);
  std::memset(name.get(), 'M', 256);
  const int width = layer.TextWidth(name.get(), 8);
  // The reference text is the first kTextLineMax characters with a terminator of its own, so an
  // equal width shows where reading stops. kTextLineMax must not exceed 256 here, or this copy
  // would itself read past the field.
  std::string bounded(name.get(), kTextLineMax);
  EXPECT_EQ(width, layer.TextWidth(bounded.c_str(), 8));
  layer.DrawText(name.get(), 0, 0, 8, 1, 1, 0);
  layer.slotTextSize = 8;
  layer.RenderSlot(name.get(), 0, 40, 1, 3);
  layer.RenderSlotBoxed(name.get(), 0, 80, nullptr, 2, 2, 300, 30, 1, 4, -1);
  EXPECT_EQ(layer.slots[3]->width, width);
  layer.DrawSlots(3);
  layer.DrawSlots(4);
  layer.DrawText(nullptr, 0, 0, 20, 1, 1, 0);
  layer.DrawTextBox(nullptr, 0, 0, 20, 100, 1);
}

TEST_F(TextLayerTest, SlotNumbersOutsideTheTableChangeNothing) {
  CTextLayer layer;
  layer.slotTextSize = 20;
  std::vector<TextSlot> before;
  // Copies the slots by value, because layer.slots holds pointers and a copy of those would follow
  // later changes.
  for (TextSlot* s : layer.slots) before.push_back(*s);
  for (int slot : {-1, 40, 41, 1000, INT_MIN, INT_MAX}) {
    layer.RenderSlot("Out", 10, 10, 1, slot);
    layer.RenderSlotBoxed("Out", 10, 10, nullptr, 5, 5, 100, 40, 1, slot, -1);
    layer.DrawSlots(slot);
  }
  layer.DrawSlots(-1);
  layer.EnableSlots(1, -100, 1000);
  EXPECT_EQ(layer.slotTextSize, 20);
  for (int i = 0; i < kTextSlotCount; ++i) {
    ASSERT_EQ(layer.slots[i], layer.slots[0] + i);
    EXPECT_EQ(std::memcmp(layer.slots[i], &before[i], sizeof(TextSlot)), 0) << i;
    EXPECT_EQ(layer.slotEnabled[i], 1);
  }
  EXPECT_FALSE(InkOn(g_backBuffer, kRed).any());
  // The widest range has to be cut to the table before looping, since an int counter cannot pass
  // INT_MAX. The reversed range 5 to 2 that follows sets no flag.
  layer.EnableSlots(0, INT_MIN, INT_MAX);
  layer.EnableSlots(1, 5, 2);
  for (int flag : layer.slotEnabled) EXPECT_EQ(flag, 0);
}

TEST_F(TextLayerTest, ConstructedLayerHasEmptyDisabledSlots) {
  CTextLayer layer;
  for (int i = 0; i < kTextSlotCount; ++i) {
    ASSERT_NE(layer.slots[i], nullptr);
    EXPECT_EQ(layer.slots[i]->shown, 0);
    EXPECT_EQ(layer.slots[i]->highlighted, 0);
    EXPECT_EQ(layer.slotEnabled[i], 0);
  }
}

// Rendering stores the place and measure in the slot, and drawing is a separate step.
// DrawSlots(-1) goes through the enabled slots, while a slot number draws that slot even when it
// is disabled; both need shown to be 1.
TEST_F(TextLayerTest, SlotsRenderOnceAndDrawWhenEnabledAndShown) {
  CTextLayer layer;
  layer.slotTextSize = 30;
  layer.RenderSlot("New game", 200, 150, 1, 5);
  const TextSlot& slot = *layer.slots[5];
  EXPECT_EQ(slot.shown, 1);
  EXPECT_EQ(slot.x, 200);
  EXPECT_EQ(slot.y, 150);
  EXPECT_EQ(slot.width, layer.TextWidth("New game", 30));
  EXPECT_EQ(slot.height, layer.TextHeight(30));
  EXPECT_FALSE(InkOn(g_backBuffer, kRed).any()) << "rendering draws nothing";

  layer.DrawSlots(-1);
  EXPECT_FALSE(InkOn(g_backBuffer, kRed).any()) << "a disabled slot is not drawn by -1";
  layer.DrawSlots(5);
  Ink ink = InkOn(g_backBuffer, kRed);
  EXPECT_EQ(ink.left, 200);
  EXPECT_EQ(ink.width(), slot.width);
  EXPECT_GE(ink.top, 150);
  EXPECT_LT(ink.bottom, 150 + slot.height);
  EXPECT_GT(CountPixels(g_backBuffer, kNormalInk), 0);
  EXPECT_EQ(CountPixels(g_backBuffer, kHighlightInk), 0);

  // The slot draws the columns and the ink colour DrawText draws.
  const std::vector<uint16_t> fromSlot = PixelsOf(g_backBuffer);
  Clear();
  layer.DrawText("New game", 200, 150, 30, 1, 1, 0);
  EXPECT_EQ(InkOn(g_backBuffer, kRed).width(), ink.width());
  EXPECT_EQ(CountPixels(g_backBuffer, kNormalInk), static_cast<int>(std::count(fromSlot.begin(), fromSlot.end(), kNormalInk)));

  Clear();
  layer.EnableSlots(1, 0, 7);
  // The highlight is set without rendering again, so the ink colour has to be chosen when the slot
  // is drawn.
  layer.slots[5]->highlighted = 1;
  layer.DrawSlots(-1);
  EXPECT_GT(CountPixels(g_backBuffer, kHighlightInk), 0);
  EXPECT_EQ(CountPixels(g_backBuffer, kNormalInk), 0);
  EXPECT_EQ(layer.slots[5]->highlighted, 1) << "only the screens change the highlight";

  Clear();
  // After this even a draw by number gives nothing, as shown is 0. The slot needs a new RenderSlot
  // call to come back, but no new EnableSlots.
  layer.ClearSlots();
  EXPECT_EQ(layer.slots[5]->shown, 0);
  layer.DrawSlots(-1);
  layer.DrawSlots(5);
  EXPECT_FALSE(InkOn(g_backBuffer, kRed).any());
  EXPECT_EQ(layer.slotEnabled[5], 1) << "the enabled flags stay";
  EXPECT_EQ(layer.slots[5]->highlighted, 1);
}

TEST_F(TextLayerTest, EnableSlotsSetsTheRangeBothEndsIncluded) {
  CTextLayer layer;
  layer.EnableSlots(1, 0, 7);
  for (int i = 0; i < kTextSlotCount; ++i) EXPECT_EQ(layer.slotEnabled[i], i <= 7 ? 1 : 0) << i;
  layer.EnableSlots(1, 9, 10);
  // Equal ends mean one slot: 9 to 10 is switched on, then 9 alone off, which leaves 10 on.
  layer.EnableSlots(0, 9, 9);
  EXPECT_EQ(layer.slotEnabled[9], 0);
  EXPECT_EQ(layer.slotEnabled[10], 1);
  EXPECT_EQ(layer.slotEnabled[8], 0);
}

// The 20 x 10 background is stretched to the 200 x 50 box, 10 times across and 5 times down. Its
// keyed left half covers columns 100 to 199 and lets the buffer through, so the leftmost drawn
// pixel is text at 100 + 10 = 110. The right half fills columns 200 to 299 and rows 300 to 349.
TEST_F(TextLayerTest, BoxedSlotFillsItsBoxFromTheBackgroundAndCutsTheText) {
  const uint16_t panel = 0x0410, key = 0xF81F;
  Sprite background{};
  ASSERT_EQ(CreateSprite(&background, 0, 0, 20, 10, 1, kSpriteVisible, kMemorySystem, key, 16), 1);
  FillPixels(background.frames[0], panel);
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x) SetPixel(background.frames[0], x, y, key);  // the left half keyed

  CTextLayer layer;
  layer.slotTextSize = 30;
  layer.RenderSlotBoxed("A caption much wider than its box", 100, 300, &background, 10, 10, 200, 50, 1, 2, -1);
  const TextSlot& slot = *layer.slots[2];
  EXPECT_EQ(slot.width, 200);
  EXPECT_EQ(slot.height, 50);
  EXPECT_EQ(slot.shown, 1);
  // Counted while the slot holds its box surface, so rendering again must swap one surface for
  // another and Release must lower the count by one. The background lives until the end and does
  // not disturb the count.
  const int surfaces = HostLiveSurfaceCount();
  layer.DrawSlots(2);
  EXPECT_EQ(HostLiveSurfaceCount(), surfaces);

  const Ink ink = InkOn(g_backBuffer, kRed);
  EXPECT_EQ(ink.left, 110) << "the text at its margin";
  EXPECT_EQ(ink.right, 299) << "the text is cut at the box";
  EXPECT_EQ(ink.top, 300);
  EXPECT_EQ(ink.bottom, 349);
  EXPECT_EQ(PixelAt(g_backBuffer, 200, 300), panel);
  EXPECT_EQ(PixelAt(g_backBuffer, 299, 349), panel);
  EXPECT_EQ(PixelAt(g_backBuffer, 105, 305), kRed) << "the keyed left half shows the back buffer";
  EXPECT_EQ(PixelAt(g_backBuffer, 199, 349), kRed);
  EXPECT_GT(CountPixels(g_backBuffer, kNormalInk), 0);

  // Rendering the slot again frees the old box; releasing frees the new one.
  layer.RenderSlotBoxed("Again", 100, 300, &background, 10, 10, 200, 50, 1, 2, -1);
  EXPECT_EQ(HostLiveSurfaceCount(), surfaces);
  layer.Release();
  EXPECT_EQ(HostLiveSurfaceCount(), surfaces - 1);
  EXPECT_EQ(layer.slots[2]->shown, 0);
  ReleaseSprite(&background);
}

TEST_F(TextLayerTest, SlotUnderBoxFindsTheFirstEnabledShownSlot) {
  CTextLayer layer;
  layer.slotTextSize = 24;
  layer.RenderSlot("Play", 100, 100, 1, 0);
  layer.RenderSlot("Options", 100, 140, 1, 1);
  layer.RenderSlot("Hidden", 100, 100, 1, 2);  // under slot 0 but disabled
  // Slot 2 stays disabled. The case touching the right edge of "Play" depends on that, since the
  // longer "Hidden" lies under the box there and the answer must still be -1.
  layer.EnableSlots(1, 0, 1);
  const TextSlot& play = *layer.slots[0];

  struct Case {
    const char* name;
    int x, y;
    int expected;
  };
  // Boxes hit when they share a pixel, not when they merely touch. A box 10 wide at x = 91 covers
  // 91 to 100 and meets the first column of the slot; at x = 90 it ends at 99 and misses. The box
  // at y = 145 reaches slot 1 only if slot 0 is at most 45 high, because the first match wins.
  const Case cases[] = {
      {"inside the first", 105, 105, 0},
      {"inside the second", 110, 145, 1},
      {"one pixel over the left edge", 91, 105, 0},
      {"touching the left edge", 90, 105, -1},
      {"one pixel over the right edge", 100 + play.width - 1, 105, 0},
      {"touching the right edge", 100 + play.width, 105, -1},
      {"touching the top edge", 105, 90, -1},
      {"far away", 600, 600, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(layer.SlotUnderBox(c.x, c.y, 10, 10), c.expected) << c.name;

  layer.HighlightSlots(layer.SlotUnderBox(110, 145, 10, 10));
  EXPECT_EQ(layer.slots[0]->highlighted, 0);
  EXPECT_EQ(layer.slots[1]->highlighted, 1);
  EXPECT_EQ(layer.slots[2]->highlighted, 0);
  layer.HighlightSlots(-1);
  EXPECT_EQ(layer.slots[1]->highlighted, 0);

  layer.ClearSlots();
  EXPECT_EQ(layer.SlotUnderBox(105, 105, 10, 10), -1) << "a dropped slot is not hit";
}

TEST_F(TextLayerTest, NumbersAreDrawnAsTheirDecimalText) {
  CTextLayer layer;
  // The pixels of the band the numbers are drawn in.
  auto drawnBy = [](auto draw) {
    const HostRect band{0, 40, 1024, 100};
    FillSurface(g_backBuffer, kRed, &band);
    draw();
    std::vector<uint16_t> pixels;
    for (int y = band.top; y < band.bottom; ++y)
      for (int x = band.left; x < band.right; ++x) pixels.push_back(PixelAt(g_backBuffer, x, y));
    return pixels;
  };
  struct IntCase {
    int value;
    const char* text;
  };
  // INT_MIN is the hard case: its digits cannot be had by negating the int, as 2147483648 does not
  // fit.
  for (const IntCase& c : {IntCase{0, "0"}, IntCase{-42, "-42"}, IntCase{INT_MIN, "-2147483648"},
                           IntCase{1234567, "1234567"}}) {
    EXPECT_EQ(drawnBy([&] { layer.DrawNumber(c.value, 50, 60, 26, 3); }),
              drawnBy([&] { layer.DrawText(c.text, 50, 60, 26, 1, 3, 0); }))
        << c.text;
  }
  struct RealCase {
    float value;
    int decimals, flag;
    const char* text;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  // The decimals are held between 0 and 6, so -3 gives "8" for 7.5 and 9 gives six places. With
  // the flag at 1 a positive value gets a plus sign and zero gets none; -0.04 rounded to one place
  // loses its minus. 2.345f lies slightly above 2.345 and so rounds up. NaN and both infinities
  // become "--", and 1e20f is written out in full, 24 characters long.
  const RealCase reals[] = {
      {2.345f, 2, 0, "2.35"},  {12.34f, 1, 0, "12.3"},   {3.0f, 0, 0, "3"},      {-0.04f, 1, 0, "0.0"},
      {1.26f, 1, 1, "+1.3"},   {-1.26f, 1, 1, "-1.3"},   {0.0f, 2, 1, "0.00"},   {7.5f, -3, 0, "8"},
      {0.5f, 9, 0, "0.500000"}, {nan, 2, 0, "--"},       {inf, 1, 0, "--"},      {-inf, 1, 0, "--"},
      {1e20f, 2, 0, "100000002004087734272.00"},
  };
  for (const RealCase& c : reals) {
    EXPECT_EQ(drawnBy([&] { layer.DrawReal(c.value, 50, 60, 22, 1, c.decimals, c.flag, 0); }),
              drawnBy([&] { layer.DrawText(c.text, 50, 60, 22, 1, 1, 0); }))
        << c.text;
  }
}

TEST_F(TextLayerTest, TextBoxWrapsInsideItsWidth) {
  CTextLayer layer;
  const char* text = "Three players sit at the table and each takes a turn; the first to empty the hand wins.";
  layer.DrawTextBox(text, 100, 100, 20, 200, 1);
  const Ink ink = InkOn(g_backBuffer, kRed);
  EXPECT_EQ(ink.left, 100);
  EXPECT_LT(ink.right, 300);
  EXPECT_GT(ink.bottom - ink.top, 3 * layer.TextHeight(20)) << "several lines";

  // A word longer than the box is broken between characters; an explicit line break starts a line.
  Clear();
  layer.DrawTextBox("Unbreakablewordthatisverylong", 10, 10, 20, 60, 1);
  EXPECT_LT(InkOn(g_backBuffer, kRed).right, 70);
  Clear();
  // At a width of 500 both words would fit on one line, so the second line can come from the line
  // break alone.
  layer.DrawTextBox("One\nTwo", 10, 10, 20, 500, 1);
  const Ink lines = InkOn(g_backBuffer, kRed);
  EXPECT_GE(lines.bottom - lines.top, layer.TextHeight(20));

  // A box as narrow as its x with a designer-sized text ends, drawing nothing past the buffer.
  std::string longText;
  while (longText.size() < 7500) longText += "pile text ";
  Clear();
  // A glyph may be wider than the 5 columns of this box. Wrapping must still take at least one
  // character a line, or the 7500 characters would never be used up.
  layer.DrawTextBox(longText.c_str(), 5, 0, 12, 5, 1);
  EXPECT_TRUE(InkOn(g_backBuffer, kRed).any());
}

TEST_F(TextLayerTest, ScanCodesOfTheLetterRowsGiveCapitals) {
  CTextLayer layer;
  struct Row {
    int first;
    const char* letters;
  };
  for (const Row& row : {Row{16, "QWERTYUIOP"}, Row{30, "ASDFGHJKL"}, Row{44, "ZXCVBNM"}}) {
    for (int i = 0; row.letters[i]; ++i) {
      EXPECT_EQ(layer.ScanCodeToChar(row.first + i), row.letters[i]) << row.first + i;
      EXPECT_EQ(TextEntryCharacter(row.first + i), row.letters[i]);
    }
  }
  // Holds codes just outside the letter rows, such as 15, 26, 39 and 51, and values unfit as a
  // table index, such as -1 and INT_MIN. The digit keys 2 and 11 give 0 here, although
  // TextEntryCharacter translates them.
  for (int code : {-1, 0, 1, 2, 11, 15, 26, 29, 39, 43, 51, 57, 256, INT_MIN}) {
    EXPECT_EQ(layer.ScanCodeToChar(code), 0) << code;
  }
  const char* digits = "1234567890";
  for (int i = 0; i < 10; ++i) EXPECT_EQ(TextEntryCharacter(2 + i), digits[i]);
  EXPECT_EQ(TextEntryCharacter(kKeyCodeSpace), ' ');
  EXPECT_EQ(TextEntryCharacter(kKeyCodeComma), ',');
  EXPECT_EQ(TextEntryCharacter(kKeyCodePeriod), '.');
  EXPECT_EQ(TextEntryCharacter(kKeyCodeMinus), '-');
  for (int code : {kKeyCodeBackspace, kKeyCodeEnter, kKeyCodeLeftShift, kKeyCodeRightShift, 13, 200, -5, 1000}) {
    EXPECT_EQ(TextEntryCharacter(code), 0) << code;
  }
}

TEST_F(TextLayerTest, WithoutABackBufferNothingIsDrawn) {
  CTextLayer layer;
  HostSurface* saved = g_backBuffer;
  // The pointer is global and other tests draw through it, so nothing may return between here and
  // the restore. Rendering still measures and fills the slot meanwhile; drawing alone needs the
  // buffer.
  g_backBuffer = nullptr;
  layer.DrawText("x", 0, 0, 20, 1, 1, 0);
  layer.DrawNumber(5, 0, 0, 20, 1);
  layer.DrawReal(5.0f, 0, 0, 20, 1, 1, 0, 0);
  layer.DrawTextBox("x y", 0, 0, 20, 100, 1);
  layer.slotTextSize = 20;
  layer.RenderSlot("x", 0, 0, 1, 0);
  layer.EnableSlots(1, 0, 0);
  layer.DrawSlots(-1);
  g_backBuffer = saved;
  EXPECT_EQ(layer.slots[0]->shown, 1);
  EXPECT_EQ(layer.TextWidth("x", 20), layer.slots[0]->width);
  EXPECT_FALSE(InkOn(g_backBuffer, kRed).any());
}

}  // namespace
