/*
 * Draws plain text by converting the colour to RGB565 and handing it to the host's text routine,
 * and reads palettes from text. A palette index is resolved to a colour word first, then takes the
 * same drawing path.
 */
#include "SurfaceText.h"

#include <cstdio>
#include <cstring>

#include "Display.h"
#include "HostText.h"
#include "Log.h"

uint16_t ColourToPixel(uint32_t colour) {
  // Red is the low byte. 0x0040CEFF splits into 255, 206 and 64, which become 31, 51 and 8, joined
  // as 0xFE68.
  const uint32_t red = colour & 0xFF, green = (colour >> 8) & 0xFF, blue = (colour >> 16) & 0xFF;
  return static_cast<uint16_t>((red >> 3) << 11 | (green >> 2) << 5 | (blue >> 3));
}

int LoadPaletteText(const char* fileName, uint8_t palette[1024]) {
  if (!fileName || !palette) return 0;
  FILE* file = std::fopen(fileName, "r");
  if (!file) return 0;
  // Read into a local array first, so a failure halfway cannot leave the caller's palette half
  // replaced.
  uint8_t values[1024];
  int ok = 1;
  for (int i = 0; i < 1024 && ok; ++i) {
    int value = -1;
    if (std::fscanf(file, "%d", &value) != 1 || value < 0 || value > 255) ok = 0;
    else values[i] = static_cast<uint8_t>(value);
  }
  std::fclose(file);
  if (!ok) {
    WriteLog("palette: %s is short or holds a value outside 0..255", fileName);
    return 0;
  }
  std::memcpy(palette, values, sizeof(values));
  return 1;
}

int DrawTextOnSurface(const char* text, int x, int y, uint32_t colour, HostSurface* surface) {
  if (!surface || surface->locked) return 0;
  if (!text) return 1;
  HostDrawText(surface, text, x, y, ColourToPixel(colour), kSurfaceTextSize, kHostFontRegular);
  return 1;
}

int SurfaceTextWidth(const char* text) { return text ? HostTextWidth(text, kSurfaceTextSize, kHostFontRegular) : 0; }

int DrawTextPaletteColour(const char* text, int x, int y, int paletteIndex, HostSurface* surface) {
  if (paletteIndex < 0 || paletteIndex > 255) return 0;
  const uint8_t* entry = g_paletteEntries + paletteIndex * 4;
  // The entry's fourth byte, the flags, is left out of the colour.
  return DrawTextOnSurface(text, x, y, entry[0] | entry[1] << 8 | entry[2] << 16, surface);
}
