// BMP images loaded into memory, from which sprite frames are cut.
#pragma once

#include <cstdint>

struct BitmapFileHeader {
  uint16_t bfType;  // "BM"
  uint32_t bfSize;
  uint16_t bfReserved1, bfReserved2;
  uint32_t bfOffBits;
};

struct BitmapInfoHeader {
  uint32_t biSize;
  int32_t biWidth;
  int32_t biHeight;  // after loading: the positive row count (the pixels run top to bottom)
  uint16_t biPlanes;
  uint16_t biBitCount;  // 8 or 16 after loading (24-bit images are converted to 16)
  uint32_t biCompression;
  uint32_t biSizeImage;
  int32_t biXPelsPerMeter, biYPelsPerMeter;
  uint32_t biClrUsed, biClrImportant;
};

struct PaletteEntry {
  uint8_t red, green, blue, flags;
};

struct BitmapFile {
  BitmapFileHeader fileHeader;
  BitmapInfoHeader infoHeader;
  PaletteEntry palette[256];  // 8-bit images only; flags 4
  void* pixels;               // rows top to bottom, width x bytes per pixel each, no padding
  uint8_t extra[100];         // copied into every frame built from the bitmap
  // The last load into this record: a refused load keeps the image above but is remembered here,
  // so frames cut afterwards name the missing picture instead of cutting the previous one.
  char sourcePath[128];
  int32_t loadFailed;
};

extern BitmapFile g_sharedBitmap;

// Reads an uncompressed 8-, 16- or 24-bit BMP (16-bit through its bit-field masks or as 5-5-5),
// converting 24- and 16-bit pixels to the display's packing (g_pixelBits 15 or 16). Every header
// field is checked against the file; on any failure 0 is returned, the reason is logged and the
// record is left as it was.
int LoadBitmapFile(BitmapFile* bitmap, const char* path);
int FreeBitmapPixels(BitmapFile* bitmap);
// Reverses the row order in place; 0 when memory runs out.
int FlipRowsVertically(void* pixels, int rowBytes, int rowCount);
