/*
 * Writes small BMP files built in memory to a temporary folder, loads them with LoadBitmapFile and
 * checks the pixels, palette and state left in the record. MakeBmp lays out a file, and the
 * refusal test then damages such files at known header offsets. The fixture's record lives through
 * all loads of a test, so both replacing a picture and keeping it after a failed load can be seen.
 * The global g_pixelBits picks the 5-6-5 or 5-5-5 result and must be set before a load.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "Bitmap.h"
#include "Display.h"
#include "Log.h"
#include "TestFixtures.h"

namespace {

// The image part of the record, which a refused load must leave as it was.
constexpr size_t kImageBytes = offsetof(BitmapFile, sourcePath);

// Low byte first, bits above 16 dropped: 0x1234 goes out as 0x34, 0x12.
void Put16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(v & 0xFF);
  out.push_back((v >> 8) & 0xFF);
}

void Put32(std::vector<uint8_t>& out, uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

void Set32(std::vector<uint8_t>& bytes, size_t offset, uint32_t v) {
  for (int i = 0; i < 4; ++i) bytes[offset + i] = static_cast<uint8_t>(v >> (8 * i));
}

// Header field offsets in a file.
constexpr size_t kOffBits = 10, kInfoSize = 14, kWidth = 18, kHeight = 22, kPlanes = 26,
                 kBitCount = 28, kCompression = 30, kClrUsed = 46;

// A BMP from top-down rows of width x bits / 8 bytes. A positive height stores the rows bottom-up,
// a negative one top-down. Row padding is filled with 0xAB, so a reader that keeps it shows a skew.
std::vector<uint8_t> MakeBmp(int width, int height, int bits, const std::vector<uint8_t>& rows,
                             uint32_t compression = 0, const std::vector<uint32_t>& masks = {},
                             const std::vector<uint8_t>& palette = {}) {
  // INT_MIN has no positive counterpart, so it cannot be passed here; that height is patched into
  // a finished file with Set32 instead.
  const int rowCount = height < 0 ? -height : height;
  const size_t rowBytes = static_cast<size_t>(width) * bits / 8;
  // Rounds up to a multiple of four: 9 bytes become 12, 6 become 8, 3 become 4.
  const size_t padded = (rowBytes + 3) & ~size_t{3};
  // Pixel data starts at 54 for plain 24-bit, at 66 with three masks and at 1078 with a 1024-byte
  // palette.
  const uint32_t offset = static_cast<uint32_t>(14 + 40 + masks.size() * 4 + palette.size());
  std::vector<uint8_t> out;
  out.push_back('B');
  out.push_back('M');
  Put32(out, static_cast<uint32_t>(offset + padded * rowCount));
  Put32(out, 0);
  Put32(out, offset);
  Put32(out, 40);
  Put32(out, static_cast<uint32_t>(width));
  Put32(out, static_cast<uint32_t>(height));
  Put16(out, 1);
  Put16(out, static_cast<uint32_t>(bits));
  Put32(out, compression);
  Put32(out, static_cast<uint32_t>(padded * rowCount));
  Put32(out, 2835);
  Put32(out, 2835);
  Put32(out, 0);
  Put32(out, 0);
  for (uint32_t mask : masks) Put32(out, mask);
  out.insert(out.end(), palette.begin(), palette.end());
  for (int i = 0; i < rowCount; ++i) {
    // With height 2 the first row written is picture row 1, the bottom one; with -2 it is row 0.
    const int row = height < 0 ? i : rowCount - 1 - i;
    const uint8_t* data = rows.data() + row * rowBytes;
    out.insert(out.end(), data, data + rowBytes);
    out.insert(out.end(), padded - rowBytes, 0xAB);
  }
  return out;
}

std::vector<uint8_t> Rows16(const std::vector<uint16_t>& pixels) {
  std::vector<uint8_t> out;
  for (uint16_t p : pixels) Put16(out, p);
  return out;
}

// Needs a record loaded to 16 bits: it relies on a positive height and on rows packed without
// padding, and checks neither.
std::vector<uint16_t> Pixels16(const BitmapFile& bitmap) {
  const uint16_t* p = static_cast<const uint16_t*>(bitmap.pixels);
  return std::vector<uint16_t>(p, p + bitmap.infoHeader.biWidth * bitmap.infoHeader.biHeight);
}

class BitmapTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Zeroing comes before the assertion because gtest runs TearDown even when SetUp fails, and
    // FreeBitmapPixels must then find a null pointer, not a stray one.
    std::memset(&bitmap_, 0, sizeof(bitmap_));
    ASSERT_TRUE(OpenLogFile(folder_.Path("test.log").c_str()));
  }
  void TearDown() override {
    FreeBitmapPixels(&bitmap_);
    CloseLogFile();
    g_pixelBits = 16;
  }
  // Reads the file while the log is still open, so it sees a message only once the logger has
  // passed it on to the file.
  std::string LogText() const {
    const std::vector<uint8_t> bytes = ReadBytes(folder_.Path("test.log"));
    return std::string(bytes.begin(), bytes.end());
  }
  int Load(const std::vector<uint8_t>& bytes) {
    const std::string path = folder_.Path("picture.bmp");
    WriteBytes(path, bytes);
    return LoadBitmapFile(&bitmap_, path.c_str());
  }

  CTempFolder folder_;
  BitmapFile bitmap_;
};

// Three 24-bit pixels a row: nine bytes padded to twelve.
const std::vector<uint8_t> kRgbRows = {
    // blue, green, red
    0,   0,   255, 0, 255, 0, 255, 0, 0,  //
    255, 255, 255, 0, 0,   0, 255, 0, 255,
};
// Red, green, blue, then white, black, magenta. Green 255 becomes 31 << 6 = 0x07C0, so white is
// 0xFFDF rather than 0xFFFF.
const std::vector<uint16_t> kRgbPixels = {0xF800, 0x07C0, 0x001F, 0xFFDF, 0x0000, 0xF81F};

}  // namespace

TEST_F(BitmapTest, Loads24BitRowsOfOddWidthInBothOrders) {
  for (int height : {2, -2}) {
    SCOPED_TRACE(height);
    ASSERT_EQ(Load(MakeBmp(3, height, 24, kRgbRows)), 1);
    EXPECT_EQ(bitmap_.infoHeader.biWidth, 3);
    EXPECT_EQ(bitmap_.infoHeader.biHeight, 2);
    EXPECT_EQ(bitmap_.infoHeader.biBitCount, 16);
    EXPECT_EQ(Pixels16(bitmap_), kRgbPixels);
  }
}

// A channel keeps its top five bits: 8, 8, 8 is 1, 1, 1, which packs to 0x0800 + 0x0040 + 0x0001 =
// 0x0841 at 16 bits and 0x0400 + 0x0020 + 0x0001 = 0x0421 at 15.
TEST_F(BitmapTest, Packs24BitColoursByTheDisplaysBits) {
  struct Case {
    uint8_t red, green, blue;
    uint16_t at16, at15;
  };
  const Case cases[] = {
      {255, 255, 255, 0xFFDF, 0x7FFF},  // green's lowest bit stays 0 at 16 bits
      {255, 0, 255, 0xF81F, 0x7C1F},    // the artwork's key
      {8, 8, 8, 0x0841, 0x0421},       {8, 4, 8, 0x0801, 0x0401},  // 4 >> 3 leaves no green
      {0, 255, 0, 0x07C0, 0x03E0},
  };
  std::vector<uint8_t> row;
  for (const Case& c : cases) row.insert(row.end(), {c.blue, c.green, c.red});
  const int width = static_cast<int>(std::size(cases));
  for (int bits : {16, 15}) {
    SCOPED_TRACE(bits);
    g_pixelBits = bits;
    ASSERT_EQ(Load(MakeBmp(width, 1, 24, row)), 1);
    const std::vector<uint16_t> pixels = Pixels16(bitmap_);
    for (int i = 0; i < width; ++i)
      EXPECT_EQ(pixels[i], bits == 16 ? cases[i].at16 : cases[i].at15) << i;
  }
}

// Going from 5-6-5 to 5-5-5 drops green's lowest bit: 0x1234 has red 2, green 17, blue 20, and
// green becomes 8, giving 0x0914. The other way green gains a low zero bit, so 0x0020 becomes
// 0x0040. The unused top bit of 0x8421 is dropped in both results.
TEST_F(BitmapTest, Converts16BitPixelsByTheirMasks) {
  const std::vector<uint32_t> masks565 = {0xF800, 0x07E0, 0x001F};
  const std::vector<uint32_t> masks555 = {0x7C00, 0x03E0, 0x001F};
  struct Case {
    const char* name;
    uint32_t compression;
    std::vector<uint32_t> masks;
    std::vector<uint16_t> file;
    std::vector<uint16_t> at16, at15;
  };
  const Case cases[] = {
      {"5-6-5 bit fields",
       3,
       masks565,
       {0xFFFF, 0xF800, 0x07E0, 0x0020, 0x001F, 0x1234},
       {0xFFFF, 0xF800, 0x07E0, 0x0020, 0x001F, 0x1234},
       {0x7FFF, 0x7C00, 0x03E0, 0x0000, 0x001F, 0x0914}},
      {"plain 5-5-5",
       0,
       {},
       {0x7FFF, 0x7C00, 0x03E0, 0x0020, 0x001F, 0x8421},
       {0xFFDF, 0xF800, 0x07C0, 0x0040, 0x001F, 0x0841},
       {0x7FFF, 0x7C00, 0x03E0, 0x0020, 0x001F, 0x0421}},
      {"5-5-5 bit fields",
       3,
       masks555,
       {0x7FFF, 0x7C00, 0x03E0, 0x0020, 0x001F, 0x8421},
       {0xFFDF, 0xF800, 0x07C0, 0x0040, 0x001F, 0x0841},
       {0x7FFF, 0x7C00, 0x03E0, 0x0020, 0x001F, 0x0421}},
  };
  for (const Case& c : cases) {
    for (int bits : {16, 15}) {
      for (int height : {2, -2}) {
        SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(bits) + " height " +
                     std::to_string(height));
        g_pixelBits = bits;
        // Three pixels a row: six bytes padded to eight.
        ASSERT_EQ(Load(MakeBmp(3, height, 16, Rows16(c.file), c.compression, c.masks)), 1);
        EXPECT_EQ(bitmap_.infoHeader.biHeight, 2);
        EXPECT_EQ(bitmap_.infoHeader.biBitCount, 16);
        EXPECT_EQ(Pixels16(bitmap_), bits == 16 ? c.at16 : c.at15);
      }
    }
  }
}

// The file stores blue, green, red and a fourth byte; entry 200 must load as red 55, green 100,
// blue 200. The fourth byte, 99 in the file, must not come through, as flags has to be 4. Indices
// stay 8 bits wide.
TEST_F(BitmapTest, Loads8BitIndicesAndTheSwappedPalette) {
  std::vector<uint8_t> palette(1024, 0);
  for (int i = 0; i < 256; ++i) {
    palette[4 * i + 0] = static_cast<uint8_t>(i);        // blue
    palette[4 * i + 1] = static_cast<uint8_t>(i / 2);    // green
    palette[4 * i + 2] = static_cast<uint8_t>(255 - i);  // red
    palette[4 * i + 3] = 99;
  }
  const std::vector<uint8_t> rows = {1, 2, 3, 250, 251, 252};  // three bytes padded to four
  for (int height : {2, -2}) {
    SCOPED_TRACE(height);
    ASSERT_EQ(Load(MakeBmp(3, height, 8, rows, 0, {}, palette)), 1);
    EXPECT_EQ(bitmap_.infoHeader.biBitCount, 8);
    EXPECT_EQ(bitmap_.infoHeader.biHeight, 2);
    const uint8_t* pixels = static_cast<const uint8_t*>(bitmap_.pixels);
    EXPECT_EQ(std::vector<uint8_t>(pixels, pixels + 6), rows);
    for (int i : {0, 1, 200, 255}) {
      EXPECT_EQ(bitmap_.palette[i].red, 255 - i);
      EXPECT_EQ(bitmap_.palette[i].green, i / 2);
      EXPECT_EQ(bitmap_.palette[i].blue, i);
      EXPECT_EQ(bitmap_.palette[i].flags, 4);
    }
  }
}

TEST_F(BitmapTest, RefusedFilesLeaveTheRecordAsItWasAndAreLogged) {
  using Bytes = std::vector<uint8_t>;
  const Bytes good = MakeBmp(3, 2, 24, kRgbRows);
  // Both helpers copy the good file on each call, so damage made for one case does not reach the
  // next.
  auto with32 = [&](size_t offset, uint32_t value) {
    Bytes bytes = good;
    Set32(bytes, offset, value);
    return bytes;
  };
  auto with16 = [&](size_t offset, uint16_t value) {
    Bytes bytes = good;
    bytes[offset] = value & 0xFF;
    bytes[offset + 1] = value >> 8;
    return bytes;
  };
  std::vector<uint8_t> palette(1024, 7);
  const Bytes good8 = MakeBmp(3, 2, 8, {1, 2, 3, 4, 5, 6}, 0, {}, palette);
  Bytes rle8 = good8;
  Set32(rle8, kCompression, 1);
  Bytes tooManyColours = good8;
  Set32(tooManyColours, kClrUsed, 300);
  Bytes badMagic = good;
  badMagic[0] = 'M';
  badMagic[1] = 'B';
  // Just one byte is missing, and it is padding of the last row, so the padded size must be
  // present in full.
  const Bytes truncated(good.begin(), good.end() - 1);
  const Bytes headerOnly(good.begin(), good.begin() + 30);
  const Bytes zeroMask = MakeBmp(3, 2, 16, Rows16({1, 2, 3, 4, 5, 6}), 3, {0xF800, 0, 0x001F});
  // 0x05E0 sets bits 5 to 8 and bit 10 but not bit 9.
  const Bytes splitMask =
      MakeBmp(3, 2, 16, Rows16({1, 2, 3, 4, 5, 6}), 3, {0xF800, 0x05E0, 0x001F});
  // 60 bytes are the 54 header bytes, the first mask and half of the second.
  const Bytes noMasks(zeroMask.begin(), zeroMask.begin() + 60);
  struct Case {
    const char* name;
    Bytes bytes;
  };
  const Case cases[] = {
      {"bad magic", badMagic},
      {"zero width", with32(kWidth, 0)},
      {"zero height", with32(kHeight, 0)},
      {"negative width", with32(kWidth, static_cast<uint32_t>(-3))},
      {"huge width", with32(kWidth, 4097)},
      {"huge height", with32(kHeight, 4097)},
      {"huge top-down height", with32(kHeight, static_cast<uint32_t>(-4097))},
      {"most negative height", with32(kHeight, static_cast<uint32_t>(INT_MIN))},
      {"data offset past the end", with32(kOffBits, static_cast<uint32_t>(good.size()))},
      {"data offset far past the end", with32(kOffBits, 0xFFFFFFF0)},
      {"data offset inside the headers", with32(kOffBits, 20)},
      {"truncated pixels", truncated},
      {"cut inside the headers", headerOnly},
      {"empty file", {}},
      {"RLE8", rle8},
      {"bit fields on 24 bits", with32(kCompression, 3)},
      {"32 bits per pixel", with16(kBitCount, 32)},
      {"4 bits per pixel", with16(kBitCount, 4)},
      {"two planes", with16(kPlanes, 2)},
      {"core header", with32(kInfoSize, 12)},
      {"info header past the end", with32(kInfoSize, 0xFFFFFFF0)},
      {"a zero mask", zeroMask},
      {"a mask of two runs", splitMask},
      {"masks cut off", noMasks},
      {"300 palette entries", tooManyColours},
  };

  // A picture already in the record must survive every refusal untouched.
  ASSERT_EQ(Load(MakeBmp(3, 2, 24, kRgbRows)), 1);
  bitmap_.extra[0] = 42;
  BitmapFile before;
  // A byte copy keeps padding bytes too, which memcmp needs. It is shallow: it holds the pixels
  // pointer, not the pixels, so those are compared with kRgbPixels separately, and `before` must
  // not be freed.
  std::memcpy(&before, &bitmap_, sizeof(BitmapFile));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The size before the load marks where new text starts; without it a message from an earlier
    // case would satisfy the search.
    const size_t logged = LogText().size();
    EXPECT_EQ(Load(c.bytes), 0);
    EXPECT_EQ(std::memcmp(&bitmap_, &before, kImageBytes), 0);
    EXPECT_EQ(Pixels16(bitmap_), kRgbPixels);
    EXPECT_NE(LogText().substr(logged).find("bitmap: "), std::string::npos)
        << LogText().substr(logged);
    EXPECT_EQ(std::string(bitmap_.sourcePath), folder_.Path("picture.bmp"));
    EXPECT_EQ(bitmap_.loadFailed, 1);
  }
  const size_t logged = LogText().size();
  EXPECT_EQ(LoadBitmapFile(&bitmap_, folder_.Path("missing.bmp").c_str()), 0);
  EXPECT_EQ(std::memcmp(&bitmap_, &before, kImageBytes), 0);
  EXPECT_NE(LogText().substr(logged).find("missing.bmp"), std::string::npos);
}

// A failed load sits between two good ones, so the last must both swap 3 x 2 pixels for 1 x 1 and
// reset loadFailed. TearDown later calls FreeBitmapPixels again, by then on a null pointer.
TEST_F(BitmapTest, ALoadReplacesThePixelsAndClearsTheFailure) {
  ASSERT_EQ(Load(MakeBmp(3, 2, 24, kRgbRows)), 1);
  EXPECT_EQ(LoadBitmapFile(&bitmap_, folder_.Path("missing.bmp").c_str()), 0);
  ASSERT_EQ(Load(MakeBmp(1, 1, 24, {255, 0, 0})), 1);
  EXPECT_EQ(Pixels16(bitmap_), std::vector<uint16_t>{0x001F});
  EXPECT_EQ(bitmap_.loadFailed, 0);
  EXPECT_EQ(FreeBitmapPixels(&bitmap_), 1);
  EXPECT_EQ(bitmap_.pixels, nullptr);
}

// The row size comes before the row count: 9, 1 is a single row and changes nothing, while 1, 9
// would bring the 3 to the front. An odd count leaves the middle row in place.
TEST(FlipRowsVertically, ReversesTheRowOrder) {
  std::vector<uint8_t> rows = {1, 2, 3, 4, 5, 6, 7, 8, 9};
  EXPECT_EQ(FlipRowsVertically(rows.data(), 3, 3), 1);
  EXPECT_EQ(rows, (std::vector<uint8_t>{7, 8, 9, 4, 5, 6, 1, 2, 3}));
  EXPECT_EQ(FlipRowsVertically(rows.data(), 9, 1), 1);
  EXPECT_EQ(rows[0], 7);
  EXPECT_EQ(FlipRowsVertically(nullptr, 3, 3), 0);
}
