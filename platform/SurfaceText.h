// Text on a surface in a given colour with a transparent background, and the palette text file.
//
// Colours are 0x00BBGGRR words, converted to the back buffer's RGB565.
#pragma once

#include <cstdint>

#include "HostSurface.h"

// The size and face of the plain surface text (the text layer has its own sizes).
constexpr int kSurfaceTextSize = 14;

// Reads 256 entries of four numbers (red, green, blue, flags), each 0..255. 1 when all 1,024
// numbers were read; 0 when the file is missing or short, or a number lies outside 0..255 (the
// palette is then left as it was).
int LoadPaletteText(const char* fileName, uint8_t palette[1024]);
// Draws the text at x, y; 0 while the surface is locked, else 1.
int DrawTextOnSurface(const char* text, int x, int y, uint32_t colour, HostSurface* surface);
// The width of the text DrawTextOnSurface draws; 0 for an empty or null text.
int SurfaceTextWidth(const char* text);
// The same in the colour of a palette entry of g_paletteEntries (index 0..255).
int DrawTextPaletteColour(const char* text, int x, int y, int paletteIndex, HostSurface* surface);

uint16_t ColourToPixel(uint32_t colour);
