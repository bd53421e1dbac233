/*
 * Builds the complete BMP in one byte vector (headers, then masks or palette, then padded rows)
 * and writes it with a single fwrite. HostWriteSurfaceBmp widens RGB565 pixels to 24 bits in a
 * temporary buffer and hands that to HostWriteBmp, so the file layout is decided in one place.
 */
#include "HostBmp.h"

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// Appends the low byte first, as BMP wants, whatever the machine's own byte order.
void Put16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(v & 0xFF);
  out.push_back((v >> 8) & 0xFF);
}

void Put32(std::vector<uint8_t>& out, uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

}  // namespace

int HostWriteBmp(const char* path, int width, int height, int bitsPerPixel, const void* rows,
                 int rowBytes, const uint8_t* palette) {
  if (!path || !rows || width <= 0 || height <= 0) return 0;
  if (bitsPerPixel != 8 && bitsPerPixel != 16 && bitsPerPixel != 24) return 0;
  if (bitsPerPixel == 8 && !palette) return 0;
  const uint32_t dataRow = static_cast<uint32_t>(width) * (bitsPerPixel / 8);
  // BMP rows fill whole 4-byte units: 5 pixels at 24 bits are 15 bytes, padded to 16.
  const uint32_t paddedRow = (dataRow + 3) & ~3u;
  const uint32_t masks = bitsPerPixel == 16 ? 12 : 0;
  const uint32_t paletteBytes = bitsPerPixel == 8 ? 1024 : 0;
  // The pixels start after both headers and the extras: at 54 for 24 bits, 66 for 16 and 1078 for
  // 8.
  const uint32_t offset = 14 + 40 + masks + paletteBytes;
  const uint32_t imageBytes = paddedRow * height;

  std::vector<uint8_t> out;
  out.reserve(offset + imageBytes);
  out.push_back('B');
  out.push_back('M');
  Put32(out, offset + imageBytes);
  Put32(out, 0);
  Put32(out, offset);
  Put32(out, 40);
  Put32(out, width);
  Put32(out, height);
  Put16(out, 1);
  Put16(out, bitsPerPixel);
  Put32(out, bitsPerPixel == 16 ? 3 : 0);  // BI_BITFIELDS for 5-6-5, else BI_RGB
  Put32(out, imageBytes);
  Put32(out, 2835);
  Put32(out, 2835);
  Put32(out, 0);
  Put32(out, 0);
  if (bitsPerPixel == 16) {
    Put32(out, 0xF800);
    Put32(out, 0x07E0);
    Put32(out, 0x001F);
  }
  if (paletteBytes) out.insert(out.end(), palette, palette + 1024);
  const uint8_t* source = static_cast<const uint8_t*>(rows);
  // A positive height in the header means bottom-up, so the last row goes out first. rowBytes is
  // the step between source rows; only dataRow bytes of each are copied.
  for (int y = height - 1; y >= 0; --y) {
    const uint8_t* row = source + static_cast<size_t>(y) * rowBytes;
    out.insert(out.end(), row, row + dataRow);
    out.insert(out.end(), paddedRow - dataRow, 0);
  }
  FILE* file = std::fopen(path, "wb");
  if (!file) return 0;
  size_t written = std::fwrite(out.data(), 1, out.size(), file);
  // Closing flushes what stdio still holds, so a full disk may show only here.
  int closed = std::fclose(file) == 0;
  return written == out.size() && closed ? 1 : 0;
}

int HostWriteSurfaceBmp(const char* path, const HostSurface* surface) {
  if (!surface || !surface->pixels) return 0;
  std::vector<uint8_t> rows(static_cast<size_t>(surface->width) * 3 * surface->height);
  for (int y = 0; y < surface->height; ++y) {
    // The pitch counts bytes, the pointer 16-bit pixels, hence the half.
    const uint16_t* src = surface->pixels + static_cast<size_t>(y) * (surface->pitch / 2);
    uint8_t* dst = rows.data() + static_cast<size_t>(y) * surface->width * 3;
    for (int x = 0; x < surface->width; ++x) {
      uint16_t p = src[x];
      uint8_t r = (p >> 11) & 31, g = (p >> 5) & 63, b = p & 31;
      // The top bits are repeated below so that full intensity stays full: 31 gives 248 | 7 = 255,
      // and 16 gives 128 | 4 = 132.
      dst[3 * x + 0] = static_cast<uint8_t>((b << 3) | (b >> 2));
      dst[3 * x + 1] = static_cast<uint8_t>((g << 2) | (g >> 4));
      dst[3 * x + 2] = static_cast<uint8_t>((r << 3) | (r >> 2));
    }
  }
  return HostWriteBmp(path, surface->width, surface->height, 24, rows.data(), surface->width * 3,
                      nullptr);
}
