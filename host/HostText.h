// Text on surfaces, rendered with SDL2_ttf from the DejaVu Sans faces (regular and bold) of
// fonts-dejavu-core.
//
// Glyphs (one byte per character, read as Latin-1) are rendered once per face and pixel size into a
// cache of coverage masks; drawing blends the coverage in a colour over the destination, so the
// background shows through. A draw or a measure whose glyphs are cached renders nothing and makes
// no font, no surface and no allocation.
//
// The box of a text. A character's edges are those of its ink (the pixels it covers, the shadow or
// outline of the look included) or, for a character without ink such as a space, its pen position
// and its advance. The box runs from the left edge of the first character to the rightmost right
// edge of any character, and from the top of the line to its bottom (the line height plus the rows
// that the shadow or outline adds). So leading and trailing spaces count with their advance, and a
// glyph that overhangs its advance counts with its overhang. A text is drawn with its box's
// top-left corner at the given point and never touches a pixel outside the box (a later character
// that would reach left of the first one is cut at the box); when the first and the last character
// have ink, the leftmost and rightmost columns it touches are the box's first and last.
//
// Ink is coverage of at least 4/32 (fainter edge pixels are dropped): every ink pixel takes at
// least an eighth of its colour, so it changes any background pixel that differs from that colour
// by 8 or more levels in one of its RGB565 channels.
//
// Widths never shrink as the size grows. At each size a character's advance, its right edge, its
// ink width and its advance less its left edge are made no smaller than at the size below: the
// advance is padded where needed, and where hinting would make the glyph's ink narrower (or move
// it left) it keeps the picture of the size below. A caller that lowers the size until a text fits
// therefore finds the largest size that fits. Kerning is not applied.
//
// Sizes are the font's em size in pixels. Below kHostTextMinSize a text has no width and draws
// nothing; above kHostTextMaxSize it is drawn and measured at that size. At most maxLength bytes of
// a text are read; a NUL ends it earlier. A control code or a character the face lacks is drawn as
// "?", the soft hyphen as "-".
#pragma once

#include <cstdint>

#include "HostSurface.h"

enum HostFontStyle { kHostFontRegular = 0, kHostFontBold = 1 };

// What surrounds the glyphs: nothing, a one-pixel shadow to the lower right, or a one-pixel
// outline all round. The edge adds its pixels to the text's box.
enum HostTextEdge { kHostEdgeNone = 0, kHostEdgeShadow = 1, kHostEdgeOutline = 2 };

constexpr int kHostTextMinSize = 4;
constexpr int kHostTextMaxSize = 200;

struct HostTextLook {
  HostFontStyle face;
  HostTextEdge edge;
  uint16_t colour;      // the glyphs, RGB565
  uint16_t edgeColour;  // the shadow or outline
};

// Finds the faces. 1, or 0 when neither face can be opened (text then draws nothing and measures
// 0); while one of them cannot be opened, its text is drawn in the other.
int HostOpenFonts();
// Why the last HostOpenFonts could not open a face (the first one that failed), and the file it
// tried ("" when none was found); null when both faces opened. HostInit reports it on stderr; the
// start-up writes it to the log once the log is open.
const char* HostFontProblem(const char** file);
// The font files HostOpenFonts tries first, for a face each (null: only the system's DejaVu Sans
// files); the tests give it a damaged font. Takes effect at the next HostOpenFonts.
void HostUseFontFiles(const char* regular, const char* bold);
// Frees the cache; every later call works as before HostOpenFonts.
void HostCloseFonts();

// Does the caching work ahead of use: the printable ASCII characters of the face at every size up
// to lastSize. 0 when the face is missing.
int HostPrepareGlyphs(HostFontStyle face, int lastSize);

// The width of the text's box; stores its height (0 when the size is below the minimum) when
// `height` is not null. 0 for a null or empty text.
int HostMeasureText(const char* text, int maxLength, int pixelSize, HostFontStyle face,
                    HostTextEdge edge, int* height);
// Draws the text with its box's top-left corner at x, y, clipped to the surface, its clip list and
// `clip` (null: no further clip). 0 for a null or locked surface, a null text or a missing face;
// else 1.
int HostDrawStyledText(HostSurface* surface, const char* text, int maxLength, int x, int y,
                       int pixelSize, const HostTextLook& look, const HostRect* clip);

// A coverage mask with its runs, owned by the text service.
struct HostTextCoverage;

// A text rendered once into coverage masks, to be drawn many times in any colours.
struct HostTextPicture {
  int width, height;       // the text's box
  HostTextCoverage* fill;  // the glyphs; null for a text without a box
  HostTextCoverage* edge;  // the shadow or outline; null without an edge
};

// Renders the text into the picture (whatever the picture held is freed first). 1, or 0 when
// memory runs out or the face is missing (the picture is then empty).
int HostRenderTextPicture(HostTextPicture* picture, const char* text, int maxLength, int pixelSize,
                          HostFontStyle face, HostTextEdge edge);
// Draws the picture with its top-left corner at x, y: the edge in edgeColour, then the glyphs in
// colour, clipped as HostDrawStyledText clips. 0 for a null or locked surface or a null picture.
int HostDrawTextPicture(HostSurface* surface, const HostTextPicture* picture, int x, int y,
                        uint16_t colour, uint16_t edgeColour, const HostRect* clip);
void HostFreeTextPicture(HostTextPicture* picture);

// Plain text without an edge, for the start screen and the surface text: draws with the box's
// top-left at x, y; 0 for a null or locked surface, a null text or no font, else 1.
int HostDrawText(HostSurface* surface, const char* text, int x, int y, uint16_t colour,
                 int pixelSize, HostFontStyle style);
// The width of the same text's box. 0 for an empty or null text.
int HostTextWidth(const char* text, int pixelSize, HostFontStyle style);
// Line height for the size (ascent + descent), without an edge.
int HostTextHeight(int pixelSize, HostFontStyle style);

// The number of glyph renders made so far: tests read it to see that drawing reuses the cache.
long HostTextRenderCount();
