#include "HostText.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int kMinSize = 4;
constexpr int kMaxSize = 200;

const char* const kFaceFiles[2][2] = {
    {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "/usr/share/fonts/dejavu/DejaVuSans.ttf"},
    {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
     "/usr/share/fonts/dejavu/DejaVuSans-Bold.ttf"},
};

struct Glyph {
  int rendered;
  int offsetX;  // left column of the coverage box, relative to the pen
  int width;    // coverage box (height: the font's line height)
  int advance;
  uint8_t* coverage;  // width x lineHeight, 0..255
};

struct SizedFont {
  TTF_Font* font;
  int lineHeight;
  Glyph glyphs[256];
};

struct Fonts {
  int started;
  const char* faceFile[2];
  SizedFont* sized[2][kMaxSize + 1];
};

Fonts g_fonts;

SizedFont* FontFor(int size, HostFontStyle style) {
  if (!g_fonts.started || size < kMinSize || size > kMaxSize) return nullptr;
  int face = style == kHostFontBold && g_fonts.faceFile[1] ? 1 : 0;
  if (!g_fonts.faceFile[face]) return nullptr;
  SizedFont*& slot = g_fonts.sized[face][size];
  if (slot) return slot->font ? slot : nullptr;
  slot = static_cast<SizedFont*>(std::calloc(1, sizeof(SizedFont)));
  if (!slot) return nullptr;
  slot->font = TTF_OpenFont(g_fonts.faceFile[face], size);
  if (!slot->font) return nullptr;
  slot->lineHeight = TTF_FontHeight(slot->font);
  return slot;
}

// Renders one glyph's coverage once; a glyph the face lacks keeps an empty box and its advance.
const Glyph& GlyphFor(SizedFont* font, unsigned char ch) {
  Glyph& glyph = font->glyphs[ch];
  if (glyph.rendered) return glyph;
  glyph.rendered = 1;
  int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
  if (ch < 32 || TTF_GlyphMetrics32(font->font, ch, &minx, &maxx, &miny, &maxy, &advance) != 0) {
    return glyph;
  }
  glyph.advance = advance;
  glyph.offsetX = std::min(0, minx);
  SDL_Surface* rendered = TTF_RenderGlyph32_Blended(font->font, ch, SDL_Color{255, 255, 255, 255});
  if (!rendered) return glyph;
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(rendered);
  if (!argb) return glyph;
  const int h = std::min(argb->h, font->lineHeight);
  glyph.coverage = static_cast<uint8_t*>(std::calloc(static_cast<size_t>(argb->w) * font->lineHeight, 1));
  if (glyph.coverage) {
    glyph.width = argb->w;
    SDL_LockSurface(argb);
    for (int y = 0; y < h; ++y) {
      const uint32_t* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
      for (int x = 0; x < argb->w; ++x) glyph.coverage[y * argb->w + x] = static_cast<uint8_t>(row[x] >> 24);
    }
    SDL_UnlockSurface(argb);
  }
  SDL_FreeSurface(argb);
  return glyph;
}

int Kerning(SizedFont* font, unsigned char previous, unsigned char ch) {
  if (!previous) return 0;
  return TTF_GetFontKerningSizeGlyphs32(font->font, previous, ch);
}

// The columns a text's glyph boxes cover, relative to a pen starting at 0.
void MeasureText(SizedFont* font, const char* text, int* left, int* right) {
  int pen = 0, lo = 0, hi = 0;
  unsigned char previous = 0;
  int first = 1;
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) {
    const Glyph& glyph = GlyphFor(font, *p);
    pen += Kerning(font, previous, *p);
    int boxLeft = pen + glyph.offsetX;
    int boxRight = pen + std::max(glyph.width + glyph.offsetX, glyph.advance);
    if (first) {
      lo = boxLeft;
      hi = boxRight;
      first = 0;
    } else {
      lo = std::min(lo, boxLeft);
      hi = std::max(hi, boxRight);
    }
    pen += glyph.advance;
    previous = *p;
  }
  *left = lo;
  *right = hi;
}

inline uint16_t BlendCoverage(uint16_t dst, uint16_t colour, int a) {
  int dr = dst >> 11, dg = (dst >> 5) & 63, db = dst & 31;
  int cr = colour >> 11, cg = (colour >> 5) & 63, cb = colour & 31;
  dr += (cr - dr) * a / 255;
  dg += (cg - dg) * a / 255;
  db += (cb - db) * a / 255;
  return static_cast<uint16_t>((dr << 11) | (dg << 5) | db);
}

void DrawGlyph(HostSurface* surface, const Glyph& glyph, int lineHeight, int x, int y, uint16_t colour) {
  if (!glyph.coverage) return;
  const int x0 = std::max(0, x), x1 = std::min(surface->width, x + glyph.width);
  const int y0 = std::max(0, y), y1 = std::min(surface->height, y + lineHeight);
  for (int py = y0; py < y1; ++py) {
    const uint8_t* cover = glyph.coverage + static_cast<size_t>(py - y) * glyph.width;
    uint16_t* row = surface->pixels + static_cast<size_t>(py) * (surface->pitch / 2);
    for (int px = x0; px < x1; ++px) {
      int a = cover[px - x];
      if (a == 0) continue;
      row[px] = a == 255 ? colour : BlendCoverage(row[px], colour, a);
    }
  }
}

}  // namespace

int HostOpenFonts() {
  if (g_fonts.started) return 1;
  if (!TTF_WasInit() && TTF_Init() != 0) return 0;
  for (int face = 0; face < 2; ++face) {
    g_fonts.faceFile[face] = nullptr;
    for (const char* path : kFaceFiles[face]) {
      if (FILE* f = std::fopen(path, "rb")) {
        std::fclose(f);
        g_fonts.faceFile[face] = path;
        break;
      }
    }
  }
  g_fonts.started = 1;
  return g_fonts.faceFile[0] ? 1 : 0;
}

void HostCloseFonts() {
  if (!g_fonts.started) return;
  for (auto& faces : g_fonts.sized) {
    for (SizedFont*& font : faces) {
      if (!font) continue;
      for (Glyph& glyph : font->glyphs) std::free(glyph.coverage);
      if (font->font) TTF_CloseFont(font->font);
      std::free(font);
      font = nullptr;
    }
  }
  g_fonts.started = 0;
  TTF_Quit();
}

int HostDrawText(HostSurface* surface, const char* text, int x, int y, uint16_t colour, int pixelSize,
                 HostFontStyle style) {
  if (!surface || surface->locked || !text) return 0;
  SizedFont* font = FontFor(pixelSize, style);
  if (!font) return 0;
  int left = 0, right = 0;
  MeasureText(font, text, &left, &right);
  int pen = x - left;  // the leftmost box starts at x
  unsigned char previous = 0;
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) {
    const Glyph& glyph = GlyphFor(font, *p);
    pen += Kerning(font, previous, *p);
    DrawGlyph(surface, glyph, font->lineHeight, pen + glyph.offsetX, y, colour);
    pen += glyph.advance;
    previous = *p;
  }
  HostTouchSurface(surface);
  return 1;
}

int HostTextWidth(const char* text, int pixelSize, HostFontStyle style) {
  if (!text || !*text) return 0;
  SizedFont* font = FontFor(pixelSize, style);
  if (!font) return 0;
  int left = 0, right = 0;
  MeasureText(font, text, &left, &right);
  return right - left;
}

int HostTextHeight(int pixelSize, HostFontStyle style) {
  SizedFont* font = FontFor(pixelSize, style);
  return font ? font->lineHeight : 0;
}
