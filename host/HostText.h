// Text on surfaces, rendered with SDL2_ttf from the DejaVu Sans faces of fonts-dejavu-core.
//
// Glyphs (Latin-1, one byte per character) are rendered once per face and pixel size into a cache;
// drawing blends each glyph's coverage in the given colour over the destination, so the background
// stays as it was.
#pragma once

#include <cstdint>

#include "HostSurface.h"

enum HostFontStyle { kHostFontRegular = 0, kHostFontBold = 1 };

// Loads the faces. 1, or 0 when no font file is found (text then draws nothing).
int HostOpenFonts();
void HostCloseFonts();

// Draws text with its top-left corner at x, y, clipped to the surface; `pixelSize` 4..200.
// 0 for a locked or null surface, a null text or no font; else 1.
int HostDrawText(HostSurface* surface, const char* text, int x, int y, uint16_t colour,
                 int pixelSize, HostFontStyle style);
// Width in pixels from the left of the first character's box to the right of the last one's:
// exactly the columns HostDrawText may touch. 0 for an empty or null text.
int HostTextWidth(const char* text, int pixelSize, HostFontStyle style);
// Line height for the size (ascent + descent).
int HostTextHeight(int pixelSize, HostFontStyle style);
