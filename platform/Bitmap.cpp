#include "Bitmap.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Display.h"
#include "Log.h"

BitmapFile g_sharedBitmap;

namespace {

constexpr uint16_t kBitmapMagic = 0x4D42;  // "BM"
constexpr uint32_t kCompressionNone = 0;
constexpr uint32_t kCompressionBitFields = 3;
constexpr uint32_t kFileHeaderBytes = 14;
constexpr uint32_t kInfoHeaderBytes = 40;
constexpr uint32_t kMaskBytes = 12;  // red, green and blue masks right after the 40-byte header
constexpr int32_t kMaxSide = 4096;
constexpr uint8_t kPaletteNoCollapse = 4;

uint16_t Read16(const uint8_t* bytes) { return static_cast<uint16_t>(bytes[0] | bytes[1] << 8); }

uint32_t Read32(const uint8_t* bytes) {
  return static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
         static_cast<uint32_t>(bytes[2]) << 16 | static_cast<uint32_t>(bytes[3]) << 24;
}

// An open file and its size; the file is closed on every way out of the loader.
class CBitmapReader {
 public:
  explicit CBitmapReader(const char* path) : file_(std::fopen(path, "rb")), size_(-1) {
    if (file_ && std::fseek(file_, 0, SEEK_END) == 0) size_ = std::ftell(file_);
  }
  ~CBitmapReader() {
    if (file_) std::fclose(file_);
  }
  CBitmapReader(const CBitmapReader&) = delete;
  CBitmapReader& operator=(const CBitmapReader&) = delete;

  int Opened() const { return file_ != nullptr && size_ >= 0; }
  uint64_t Size() const { return static_cast<uint64_t>(size_); }
  // Reads exactly `count` bytes at `offset`; 0 when the file holds fewer.
  int ReadAt(uint64_t offset, void* out, size_t count) {
    if (offset + count > Size() || std::fseek(file_, static_cast<long>(offset), SEEK_SET) != 0)
      return 0;
    return std::fread(out, 1, count, file_) == count;
  }
  int SeekTo(uint64_t offset) {
    return offset <= Size() && std::fseek(file_, static_cast<long>(offset), SEEK_SET) == 0;
  }
  // Reads the next `count` bytes from where the last read or seek ended.
  int ReadNext(void* out, size_t count) { return std::fread(out, 1, count, file_) == count; }

 private:
  FILE* file_;
  long size_;
};

// One colour channel of a 16-bit pixel: where its bits sit and how many there are.
struct Channel {
  int shift;
  int bits;
};

// 0 for a mask that is empty, wider than 16 bits or not one run of bits.
int ChannelOfMask(uint32_t mask, Channel* channel) {
  if (mask == 0 || mask > 0xFFFF) return 0;
  int shift = 0;
  while (!(mask & 1u)) {
    mask >>= 1;
    ++shift;
  }
  int bits = 0;
  while (mask & 1u) {
    mask >>= 1;
    ++bits;
  }
  if (mask != 0) return 0;
  *channel = Channel{shift, bits};
  return 1;
}

uint32_t ScaleChannel(uint32_t value, int from, int to) {
  return from >= to ? value >> (from - to) : value << (to - from);
}

// The display's packing: 5-6-5, or 5-5-5 when the display reports 15 bits. A channel with fewer
// bits than the display's gets zeros below, as the 24-bit packing gives green.
struct Packing {
  Channel red, green, blue;
};

Packing DisplayPacking() {
  if (g_pixelBits == 15) return Packing{{10, 5}, {5, 5}, {0, 5}};
  return Packing{{11, 5}, {5, 6}, {0, 5}};
}

uint16_t PackRgb24(uint8_t red, uint8_t green, uint8_t blue) {
  if (g_pixelBits == 15)
    return static_cast<uint16_t>((red >> 3) << 10 | (green >> 3) << 5 | blue >> 3);
  // Green's five bits fill the upper five of the six green bits; its lowest bit stays 0.
  return static_cast<uint16_t>((red >> 3) << 11 | (green >> 3) << 6 | blue >> 3);
}

struct MaskConverter {
  Channel from[3];
  Channel to[3];

  // 1 when every channel keeps its place and width and the three fill all 16 bits: each pixel
  // is its own conversion (the generated 5-6-5 pictures on a 5-6-5 display).
  int Identity() const {
    int bits = 0;
    for (int c = 0; c < 3; ++c) {
      if (from[c].shift != to[c].shift || from[c].bits != to[c].bits) return 0;
      bits += from[c].bits;
    }
    return bits == 16;
  }

  uint16_t Convert(uint16_t pixel) const {
    uint32_t out = 0;
    for (int c = 0; c < 3; ++c) {
      uint32_t value = (pixel >> from[c].shift) & ((1u << from[c].bits) - 1);
      out |= ScaleChannel(value, from[c].bits, to[c].bits) << to[c].shift;
    }
    return static_cast<uint16_t>(out);
  }
};

// Remembers the last load into the record, refused or not.
void NoteLoad(BitmapFile* bitmap, const char* path, int failed) {
  std::snprintf(bitmap->sourcePath, sizeof(bitmap->sourcePath), "%s", path ? path : "");
  bitmap->loadFailed = failed;
}

// Reads the picture into the given headers, palette and a new pixel block; 0 with a logged reason.
int ReadBitmap(const char* path, BitmapFileHeader* fileHeader, BitmapInfoHeader* infoHeader,
               PaletteEntry* palette, void** pixelsOut) {
  CBitmapReader reader(path);
  if (!reader.Opened()) {
    WriteLog("bitmap: cannot open %s", path);
    return 0;
  }
  uint8_t header[kFileHeaderBytes + kInfoHeaderBytes];
  if (!reader.ReadAt(0, header, sizeof(header))) {
    WriteLog("bitmap: %s is too short for its headers", path);
    return 0;
  }
  fileHeader->bfType = Read16(header);
  fileHeader->bfSize = Read32(header + 2);
  fileHeader->bfReserved1 = Read16(header + 6);
  fileHeader->bfReserved2 = Read16(header + 8);
  fileHeader->bfOffBits = Read32(header + 10);
  const uint8_t* info = header + kFileHeaderBytes;
  infoHeader->biSize = Read32(info);
  infoHeader->biWidth = static_cast<int32_t>(Read32(info + 4));
  infoHeader->biHeight = static_cast<int32_t>(Read32(info + 8));
  infoHeader->biPlanes = Read16(info + 12);
  infoHeader->biBitCount = Read16(info + 14);
  infoHeader->biCompression = Read32(info + 16);
  infoHeader->biSizeImage = Read32(info + 20);
  infoHeader->biXPelsPerMeter = static_cast<int32_t>(Read32(info + 24));
  infoHeader->biYPelsPerMeter = static_cast<int32_t>(Read32(info + 28));
  infoHeader->biClrUsed = Read32(info + 32);
  infoHeader->biClrImportant = Read32(info + 36);

  if (fileHeader->bfType != kBitmapMagic) {
    WriteLog("bitmap: %s is not a BM file", path);
    return 0;
  }
  const uint64_t headerEnd = uint64_t{kFileHeaderBytes} + infoHeader->biSize;
  if (infoHeader->biSize < kInfoHeaderBytes || headerEnd > reader.Size() ||
      infoHeader->biPlanes != 1) {
    WriteLog("bitmap: %s has a bad info header", path);
    return 0;
  }
  const int bits = infoHeader->biBitCount;
  if (bits != 8 && bits != 16 && bits != 24) {
    WriteLog("bitmap: %s has %d bits per pixel", path, bits);
    return 0;
  }
  const uint32_t compression = infoHeader->biCompression;
  if (compression != kCompressionNone && !(bits == 16 && compression == kCompressionBitFields)) {
    WriteLog("bitmap: %s is compressed (%u)", path, compression);
    return 0;
  }
  const int32_t width = infoHeader->biWidth;
  const int32_t height = infoHeader->biHeight;
  if (width <= 0 || width > kMaxSide || height == 0 || height < -kMaxSide || height > kMaxSide) {
    WriteLog("bitmap: %s has a bad size %d x %d", path, width, height);
    return 0;
  }
  const int topDown = height < 0;
  const int rows = topDown ? -height : height;

  // Where the headers, masks and palette end: the pixel data may not start before that.
  uint64_t tablesEnd = headerEnd;
  MaskConverter converter{};
  const Packing packing = DisplayPacking();
  converter.to[0] = packing.red;
  converter.to[1] = packing.green;
  converter.to[2] = packing.blue;
  if (bits == 16) {
    uint32_t masks[3] = {0x7C00, 0x03E0, 0x001F};  // plain 16-bit data is X1R5G5B5
    if (compression == kCompressionBitFields) {
      // Behind a 40-byte header the masks follow it; larger headers hold them at the same place.
      uint8_t maskBytes[kMaskBytes];
      if (!reader.ReadAt(kFileHeaderBytes + kInfoHeaderBytes, maskBytes, sizeof(maskBytes))) {
        WriteLog("bitmap: %s is too short for its bit-field masks", path);
        return 0;
      }
      for (int c = 0; c < 3; ++c) masks[c] = Read32(maskBytes + 4 * c);
      const uint64_t masksEnd = kFileHeaderBytes + kInfoHeaderBytes + kMaskBytes;
      if (masksEnd > tablesEnd) tablesEnd = masksEnd;
    }
    for (int c = 0; c < 3; ++c) {
      if (!ChannelOfMask(masks[c], &converter.from[c])) {
        WriteLog("bitmap: %s has a bad bit-field mask %x", path, masks[c]);
        return 0;
      }
    }
  }
  PaletteEntry newPalette[256] = {};
  if (bits == 8) {
    const uint32_t entries = infoHeader->biClrUsed ? infoHeader->biClrUsed : 256;
    if (entries > 256) {
      WriteLog("bitmap: %s has %u palette entries", path, entries);
      return 0;
    }
    uint8_t table[1024];
    if (!reader.ReadAt(headerEnd, table, entries * 4)) {
      WriteLog("bitmap: %s is too short for its palette", path);
      return 0;
    }
    // The file stores blue, green, red, reserved.
    for (uint32_t i = 0; i < 256; ++i) {
      if (i < entries)
        newPalette[i] = PaletteEntry{table[4 * i + 2], table[4 * i + 1], table[4 * i], 0};
      newPalette[i].flags = kPaletteNoCollapse;
    }
    tablesEnd += uint64_t{entries} * 4;
  }

  const uint64_t fileRowBytes = (uint64_t(width) * (bits / 8) + 3) & ~uint64_t{3};
  const uint64_t dataStart = fileHeader->bfOffBits;
  if (dataStart < tablesEnd || dataStart >= reader.Size()) {
    WriteLog("bitmap: %s has its pixel data offset %u outside the file", path,
             fileHeader->bfOffBits);
    return 0;
  }
  if (dataStart + fileRowBytes * rows > reader.Size()) {
    WriteLog("bitmap: %s is truncated: %d rows need %llu bytes", path, rows,
             static_cast<unsigned long long>(fileRowBytes * rows));
    return 0;
  }

  const size_t outPixelBytes = bits == 8 ? 1 : 2;
  const size_t outRowBytes = static_cast<size_t>(width) * outPixelBytes;
  uint8_t* pixels = static_cast<uint8_t*>(std::malloc(outRowBytes * rows));
  uint8_t* rowBuffer = static_cast<uint8_t*>(std::malloc(fileRowBytes));
  if (!pixels || !rowBuffer) {
    std::free(pixels);
    std::free(rowBuffer);
    WriteLog("bitmap: out of memory for %s", path);
    return 0;
  }
  int ok = reader.SeekTo(dataStart);
  const int copy16 = bits == 16 && converter.Identity();
  for (int fileRow = 0; ok && fileRow < rows; ++fileRow) {
    ok = reader.ReadNext(rowBuffer, fileRowBytes);
    if (!ok) break;
    // Bottom-up files store the last row first; the pixel block runs from top to bottom.
    const int row = topDown ? fileRow : rows - 1 - fileRow;
    uint8_t* out = pixels + static_cast<size_t>(row) * outRowBytes;
    if (bits == 8 || copy16) {
      std::memcpy(out, rowBuffer, outRowBytes);
    } else if (bits == 16) {
      for (int x = 0; x < width; ++x) {
        const uint16_t pixel = converter.Convert(Read16(rowBuffer + 2 * x));
        std::memcpy(out + 2 * x, &pixel, 2);
      }
    } else {
      for (int x = 0; x < width; ++x) {
        const uint8_t* bgr = rowBuffer + 3 * x;
        const uint16_t pixel = PackRgb24(bgr[2], bgr[1], bgr[0]);
        std::memcpy(out + 2 * x, &pixel, 2);
      }
    }
  }
  std::free(rowBuffer);
  if (!ok) {
    std::free(pixels);
    WriteLog("bitmap: %s could not be read", path);
    return 0;
  }
  infoHeader->biHeight = rows;
  infoHeader->biBitCount = static_cast<uint16_t>(bits == 8 ? 8 : 16);
  if (bits == 8) std::memcpy(palette, newPalette, sizeof(newPalette));
  *pixelsOut = pixels;
  return 1;
}

}  // namespace

int LoadBitmapFile(BitmapFile* bitmap, const char* path) {
  if (!bitmap || !path) {
    WriteLog("bitmap: no record or no path to load");
    return 0;
  }
  // Everything is read into locals first: a refused file leaves the record as it was.
  BitmapFileHeader fileHeader{};
  BitmapInfoHeader infoHeader{};
  PaletteEntry palette[256];
  std::memcpy(palette, bitmap->palette, sizeof(palette));
  void* pixels = nullptr;
  if (!ReadBitmap(path, &fileHeader, &infoHeader, palette, &pixels)) {
    NoteLoad(bitmap, path, 1);
    return 0;
  }
  FreeBitmapPixels(bitmap);
  bitmap->fileHeader = fileHeader;
  bitmap->infoHeader = infoHeader;
  std::memcpy(bitmap->palette, palette, sizeof(palette));
  bitmap->pixels = pixels;
  NoteLoad(bitmap, path, 0);
  return 1;
}

int FreeBitmapPixels(BitmapFile* bitmap) {
  if (!bitmap) return 0;
  std::free(bitmap->pixels);
  bitmap->pixels = nullptr;
  bitmap->loadFailed = 0;
  return 1;
}

int FlipRowsVertically(void* pixels, int rowBytes, int rowCount) {
  if (!pixels || rowBytes <= 0 || rowCount < 0) return 0;
  uint8_t* temporary = static_cast<uint8_t*>(std::malloc(static_cast<size_t>(rowBytes)));
  if (!temporary) return 0;
  uint8_t* bytes = static_cast<uint8_t*>(pixels);
  for (int top = 0, bottom = rowCount - 1; top < bottom; ++top, --bottom) {
    uint8_t* upper = bytes + static_cast<size_t>(top) * rowBytes;
    uint8_t* lower = bytes + static_cast<size_t>(bottom) * rowBytes;
    std::memcpy(temporary, upper, rowBytes);
    std::memcpy(upper, lower, rowBytes);
    std::memcpy(lower, temporary, rowBytes);
  }
  std::free(temporary);
  return 1;
}
