/*
 * Draws text on RGB565 surfaces by turning glyphs rendered with SDL_ttf into coverage masks and
 * blending a colour through them. HostOpenFonts fills the two faces in g_fonts; each face keeps a
 * table per size, whose metrics and shapes are made on demand and live until HostCloseFonts.
 * LayOut walks a text with those metrics and serves measuring, direct drawing and picture
 * rendering alike, so all three agree on the box. Direct drawing blends glyph by glyph, while a
 * HostTextPicture merges the glyphs into one mask that can be drawn again in other colours.
 * Metrics are settled from small sizes upwards, so the first use of a large size may render many
 * smaller ones.
 */
#include "HostText.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

constexpr int kFaceCount = 2;
// Being 2 to the power of 5, it lets the blend divide with a shift by 5.
constexpr int kCoverageFull = 32;
constexpr int kCoverageFloor = 4;     // fainter coverage is dropped: it would not show
constexpr int kKeptShapeSize = 64;    // pictures met while settling smaller sizes are kept up to here
constexpr int kLegacyMaxLength = 4096;

const char* const kFaceNames[kFaceCount] = {"DejaVu Sans", "DejaVu Sans Bold"};
const char* const kFaceFiles[kFaceCount][2] = {
    {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "/usr/share/fonts/dejavu/DejaVuSans.ttf"},
    {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
     "/usr/share/fonts/dejavu/DejaVuSans-Bold.ttf"},
};

}  // namespace

// A coverage mask: values 0..32, the share of the colour each pixel takes.
struct HostTextCoverage {
  int width, height;
  // Rows follow each other without padding. Null means an empty mask.
  uint8_t* values;  // width x height
};

namespace {

// A glyph's picture at the size it was rendered: its ink's bounding box, cut to the line.
struct Shape {
  // 1 once a rendering was tried, even if it gave no ink, so a blank glyph is not rendered again
  // at each use.
  int made;
  int top;                   // the first row, relative to the baseline (negative: above it)
  HostTextCoverage fill;     // the ink's bounding box
  HostTextCoverage outline;  // the fill grown by one pixel all round, made on first use
};

// A glyph as it is laid out at one size (see the header on why it may show a smaller size's shape).
struct Metrics {
  int known;
  int inked;
  int advance;
  int left, right;  // ink columns relative to the pen, right excluded; without ink 0 and advance
  int source;       // the size whose shape is drawn
};

// Both arrays are indexed by the drawn character, after the mapping in Face::drawn. The table
// comes zeroed from calloc, so its entries start as not known and not made.
struct SizeTable {
  int ascent, lineHeight;
  Metrics metrics[256];
  Shape shapes[256];
};

struct Face {
  const char* file;
  void* fileBytes;  // the font file, read once: the renderer reads it from memory
  TTF_Font* font;
  // The size last set on the font, which lets SetFontSize skip a repeated call.
  int fontSize;
  uint8_t drawn[256];  // the character drawn for each byte
  // Indexed by the pixel size itself; an entry is null until TableFor makes it.
  SizeTable* sizes[kHostTextMaxSize + 1];
};

struct Fonts {
  int started;
  // 1 only when HostOpenFonts started SDL_ttf itself, so closing does not shut down a library that
  // was already running.
  int ttfStarted;
  long renders;
  Face faces[kFaceCount];
};

Fonts g_fonts;
// Files tried before the system's (HostUseFontFiles), and the first face that would not open.
std::string g_chosenFontFiles[kFaceCount];
std::string g_fontProblem, g_fontProblemFile;

// The first problem is kept, and later ones do not replace it.
void NoteFontProblem(const std::string& file, const std::string& why) {
  if (!g_fontProblem.empty()) return;
  g_fontProblem = why;
  g_fontProblemFile = file;
}

struct Margins {
  int left, right, top, bottom;
};

// The shadow falls to the right and down, so only those sides grow. An outline turns ink 10 pixels
// wide into a box of 12, and a line of 20 rows into 22.
Margins MarginsOf(HostTextEdge edge) {
  switch (edge) {
    case kHostEdgeShadow: return {0, 1, 0, 1};
    case kHostEdgeOutline: return {1, 1, 1, 1};
    default: return {0, 0, 0, 0};
  }
}

// 0 stands for a size too small to draw, which callers treat as nothing to show. Sizes above the
// limit are drawn at the limit.
int ClampSize(int size) {
  if (size < kHostTextMinSize) return 0;
  return std::min(size, kHostTextMaxSize);
}

// All sizes of a face share one font object, so the size must be set before each reading or
// rendering.
void SetFontSize(Face& face, int size) {
  if (face.fontSize == size) return;
  TTF_SetFontSize(face.font, size);
  face.fontSize = size;
}

// The face of the style, or the other face when that one did not open.
Face* FaceFor(HostFontStyle style) {
  if (!g_fonts.started) return nullptr;
  Face& wanted = g_fonts.faces[style == kHostFontBold ? 1 : 0];
  if (wanted.font) return &wanted;
  Face& other = g_fonts.faces[style == kHostFontBold ? 0 : 1];
  return other.font ? &other : nullptr;
}

int AnyFaceOpen() { return g_fonts.faces[0].font || g_fonts.faces[1].font ? 1 : 0; }

// The size indexes the array unchecked, so it must already lie between the smallest and the
// largest text size.
SizeTable* TableFor(Face& face, int size) {
  SizeTable*& table = face.sizes[size];
  if (table) return table;
  table = static_cast<SizeTable*>(std::calloc(1, sizeof(SizeTable)));
  if (!table) return nullptr;
  SetFontSize(face, size);
  table->ascent = TTF_FontAscent(face.font);
  table->lineHeight = std::max(1, TTF_FontHeight(face.font));
  return table;
}

// Rounds 0..255 to 0..32: 255 gives 32 and 128 gives 16. An alpha of 28 gives 4 and is kept, while
// 27 gives 3 and becomes 0.
int Quantize(uint32_t alpha) {
  const int level = static_cast<int>((alpha * kCoverageFull + 127) / 255);
  return level >= kCoverageFloor ? level : 0;
}

void FreeCoverage(HostTextCoverage& coverage) {
  std::free(coverage.values);
  coverage = HostTextCoverage{};
}

// Overwrites the mask without freeing it, so it must hold nothing yet. On failure it stays empty
// with a width and height of 0.
int AllocateCoverage(HostTextCoverage& coverage, int width, int height) {
  coverage = HostTextCoverage{};
  coverage.values = static_cast<uint8_t*>(std::calloc(static_cast<size_t>(width) * height, 1));
  if (!coverage.values) return 0;
  coverage.width = width;
  coverage.height = height;
  return 1;
}

// `out` := the values of `in` spread over the offsets dx, dy in [reach, 1] (max where they meet),
// in a mask that is 1 - reach larger each way; so reach 1 moves the values one pixel right and down
// and reach -1 grows them by one pixel all round. Without a result `out` stays empty.
void SpreadCoverage(const HostTextCoverage& in, int reach, int width, int height, int originX, int originY,
                    HostTextCoverage& out) {
  if (!AllocateCoverage(out, width, height)) return;
  for (int y = 0; y < in.height; ++y) {
    for (int x = 0; x < in.width; ++x) {
      const uint8_t a = in.values[static_cast<size_t>(y) * in.width + x];
      if (!a) continue;
      // Reach 1 visits the single offset (1, 1); reach -1 visits the nine pixels around and
      // including the source. With an origin of 1, the source pixel 0, 0 then lands on columns and
      // rows 0 to 2.
      for (int ey = y + reach; ey <= y + 1; ++ey) {
        for (int ex = x + reach; ex <= x + 1; ++ex) {
          const int px = ex + originX, py = ey + originY;
          if (px < 0 || px >= width || py < 0 || py >= height) continue;
          uint8_t& value = out.values[static_cast<size_t>(py) * width + px];
          // The larger value wins instead of the sum, so the result cannot pass 32 where
          // neighbours meet.
          value = std::max(value, a);
        }
      }
    }
  }
}

// Renders the character at the size and reads its metrics; stores the picture in `shape` when it
// is not null.
void RenderGlyph(Face& face, SizeTable* table, int size, int ch, Metrics* metrics, Shape* shape) {
  *metrics = Metrics{};
  if (shape) *shape = Shape{};
  // Set before anything can fail, so a glyph that cannot be rendered is not tried again at every
  // draw.
  if (shape) shape->made = 1;
  SetFontSize(face, size);
  int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
  if (TTF_GlyphMetrics32(face.font, static_cast<Uint32>(ch), &minx, &maxx, &miny, &maxy, &advance) != 0) return;
  metrics->advance = std::max(0, advance);
  // A glyph without ink, such as a space, takes up its advance; ink found below replaces this
  // edge.
  metrics->right = metrics->advance;
  ++g_fonts.renders;
  SDL_Surface* rendered = TTF_RenderGlyph32_Blended(face.font, static_cast<Uint32>(ch), SDL_Color{255, 255, 255, 255});
  if (!rendered) return;
  // alphaAt reads the alpha from the top byte of a 32-bit pixel, so any other format is converted
  // first.
  SDL_Surface* argb = rendered->format->format == SDL_PIXELFORMAT_ARGB8888
                          ? rendered
                          : SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!argb) {
    SDL_FreeSurface(rendered);
    return;
  }
  // The pen sits at column -min(0, minx); the baseline at the ascent, lower when the glyph rises
  // above the ascent. Rows outside the line are cut.
  const int penColumn = std::max(0, -minx);
  // With an ascent of 18 and a glyph that rises 20, the baseline is row 20 and the line starts at
  // row 2, so two rows are cut at the top.
  const int baseRow = std::max(0, maxy - table->ascent) + table->ascent;
  const int rowFirst = std::max(0, baseRow - table->ascent);
  const int rowEnd = std::min(argb->h, baseRow - table->ascent + table->lineHeight);
  SDL_LockSurface(argb);
  auto alphaAt = [argb](int x, int y) {
    const uint8_t* row = static_cast<const uint8_t*>(argb->pixels) + static_cast<size_t>(y) * argb->pitch;
    return reinterpret_cast<const uint32_t*>(row)[x] >> 24;
  };
  // The bounds start inside out: the first inked pixel sets all four, and x1 stays -1 when there
  // is none.
  int x0 = argb->w, x1 = -1, y0 = rowEnd, y1 = -1;
  for (int y = rowFirst; y < rowEnd; ++y) {
    for (int x = 0; x < argb->w; ++x) {
      // Tested after rounding, so coverage too faint to be kept does not widen the box.
      if (!Quantize(alphaAt(x, y))) continue;
      x0 = std::min(x0, x);
      x1 = std::max(x1, x);
      y0 = std::min(y0, y);
      y1 = std::max(y1, y);
    }
  }
  if (x1 >= x0) {
    metrics->inked = 1;
    metrics->left = x0 - penColumn;
    metrics->right = x1 + 1 - penColumn;
    if (shape) {
      const int w = x1 + 1 - x0, h = y1 + 1 - y0;
      if (AllocateCoverage(shape->fill, w, h)) {
        // An ink box that starts at row 5 over a baseline at row 18 gets a top of -13.
        shape->top = y0 - baseRow;
        for (int y = 0; y < h; ++y)
          for (int x = 0; x < w; ++x) shape->fill.values[y * w + x] = static_cast<uint8_t>(Quantize(alphaAt(x0 + x, y0 + y)));
      }
    }
  }
  SDL_UnlockSurface(argb);
  // Without a conversion both names mean the same surface, which must be freed once.
  if (argb != rendered) SDL_FreeSurface(argb);
  SDL_FreeSurface(rendered);
}

void FreeShape(Shape& shape) {
  FreeCoverage(shape.fill);
  FreeCoverage(shape.outline);
  shape = Shape{};
}

// The glyph's metrics at the size, settled from the smallest size up so that they never shrink.
const Metrics* MetricsFor(Face& face, int size, int ch) {
  SizeTable* table = TableFor(face, size);
  if (!table) return nullptr;
  if (table->metrics[ch].known) return &table->metrics[ch];
  // Steps down to the lowest size that is not settled yet, stopping above a known one or at the
  // smallest size. The loop below then settles each size in turn, because each is compared with
  // the one before it.
  int start = size;
  while (start > kHostTextMinSize) {
    SizeTable* below = TableFor(face, start - 1);
    if (!below) return nullptr;
    if (below->metrics[ch].known) break;
    --start;
  }
  for (int k = start; k <= size; ++k) {
    SizeTable* at = TableFor(face, k);
    Metrics raw;
    Shape shape;
    // The requested size keeps its picture, and so do small sizes met on the way. Larger ones in
    // between give only their metrics, and ShapeFor renders their picture if it is needed.
    const int keep = k == size || k <= kKeptShapeSize;
    RenderGlyph(face, at, k, ch, &raw, keep ? &shape : nullptr);
    Metrics chosen = raw;
    chosen.source = k;
    int accepted = 1;
    if (k > kHostTextMinSize) {
      const Metrics& previous = face.sizes[k - 1]->metrics[ch];
      // The third term keeps the room from the ink's left edge to the next pen. If the last size
      // had advance 10 and left 2 and this one has left 3, the advance becomes at least 11, which
      // leaves 8 as before.
      const int advance = std::max({raw.advance, previous.advance, previous.advance - previous.left + raw.left});
      chosen.advance = advance;
      if (!chosen.inked) chosen.right = advance;
      // The new shape is taken only if no ink is lost and neither its right edge nor its width
      // shrinks. Ink from 2 to 9 after ink from 1 to 9 is refused: the right edge holds, but the
      // width drops from 8 to 7.
      accepted = (chosen.inked || !previous.inked) && chosen.right >= previous.right &&
                 chosen.right - chosen.left >= previous.right - previous.left;
      if (!accepted) {
        // The copy brings the earlier source along, so after several refusals in a row it still
        // names the size that was last accepted. Only the advance may grow.
        chosen = previous;
        chosen.advance = std::max(previous.advance, raw.advance);
        if (!chosen.inked) chosen.right = chosen.advance;
      }
    }
    chosen.known = 1;
    at->metrics[ch] = chosen;
    // The table takes over the masks by plain copy. A picture that is not stored has to be freed
    // here, as nothing else points to it.
    if (keep && accepted && !at->shapes[ch].made) at->shapes[ch] = shape;
    else if (keep) FreeShape(shape);
  }
  return &table->metrics[ch];
}

// Looks in the table of the source size, which may be smaller than the size laid out. Null when
// there is no ink or the mask could not be allocated.
Shape* ShapeFor(Face& face, const Metrics& metrics, int ch) {
  SizeTable* table = face.sizes[metrics.source];
  if (!table) return nullptr;
  Shape& shape = table->shapes[ch];
  if (!shape.made) {
    // These raw metrics are dropped, because the settled ones in the table may differ and the
    // layout depends on them.
    Metrics ignored;
    RenderGlyph(face, table, metrics.source, ch, &ignored, &shape);
  }
  return shape.fill.values ? &shape : nullptr;
}

// The outline is kept with the shape after its first use. A fill of 5 x 7 gives a mask of 7 x 9,
// so it has to be drawn one pixel further left and up than the fill.
const HostTextCoverage* OutlineOf(Shape& shape) {
  if (!shape.outline.values && shape.fill.values) {
    SpreadCoverage(shape.fill, -1, shape.fill.width + 2, shape.fill.height + 2, 1, 1, shape.outline);
  }
  return shape.outline.values ? &shape.outline : nullptr;
}

// One character of a laid-out text.
struct Placed {
  const Metrics* metrics;
  int ch;
  // Counted from the pen of the first character, which is 0.
  int pen;
};

// Walks the text, calling `visit` with each character's placement; returns the box's left edge
// and right edge relative to the first pen position (both 0 for an empty text).
template <typename Visit>
void LayOut(Face& face, int size, const char* text, int maxLength, const Margins& margins, int* left,
            int* right, Visit visit) {
  *left = 0;
  *right = 0;
  int pen = 0, first = 1;
  // Read as unsigned, so bytes from 128 up index the upper half of the drawn table instead of
  // going negative.
  const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
  // The length is tested before the byte is read, so a text without a terminator is not read past
  // maxLength.
  for (int i = 0; i < maxLength && p[i]; ++i) {
    const int ch = face.drawn[p[i]];
    const Metrics* metrics = MetricsFor(face, size, ch);
    if (!metrics) return;
    // Used for the first character only, whose pen is 0, so no pen is added.
    const int boxLeft = metrics->inked ? metrics->left - margins.left : 0;
    // A blank character reaches to its advance and gets no margin, since it has no edge to draw.
    const int boxRight = pen + (metrics->inked ? metrics->right + margins.right : metrics->right);
    if (first) {
      *left = boxLeft;
      *right = boxRight;
      first = 0;
    } else {
      *right = std::max(*right, boxRight);
    }
    visit(Placed{metrics, ch, pen});
    pen += metrics->advance;
  }
}

// Moves green to the upper half and leaves red and blue in the lower, with enough free bits above
// each to multiply all three by up to 32 at once. 0xFFFF becomes 0x07E0F81F.
inline uint32_t Spread(uint16_t pixel) { return (pixel | static_cast<uint32_t>(pixel) << 16) & 0x07E0F81Fu; }

inline uint16_t Fold(uint32_t spread) {
  return static_cast<uint16_t>((spread & 0xF81Fu) | ((spread >> 16) & 0x07E0u));
}

// Rectangles that do not meet give one turned inside out, which IsEmpty recognises.
HostRect Intersect(const HostRect& a, const HostRect& b) {
  return HostRect{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                  std::min(a.bottom, b.bottom)};
}

int IsEmpty(const HostRect& r) { return r.left >= r.right || r.top >= r.bottom; }

// The rectangles a draw of `box` may write: the box cut to the surface, to its clip list and to
// `clip`.
int ClipList(const HostSurface* surface, const HostRect* clip, const HostRect& box, HostRect out[4]) {
  // The cut to the surface comes first and later cuts only shrink it, so the blend loops need no
  // bounds test of their own.
  HostRect base = Intersect(box, HostRect{0, 0, surface->width, surface->height});
  if (clip) base = Intersect(base, *clip);
  if (IsEmpty(base)) return 0;
  if (surface->clipCount <= 0) {
    out[0] = base;
    return 1;
  }
  int count = 0;
  for (int i = 0; i < surface->clipCount && i < 4; ++i) {
    const HostRect r = Intersect(base, surface->clipRects[i]);
    // Empty results are left out, so a position in the output need not match one in the surface's
    // list.
    if (!IsEmpty(r)) out[count++] = r;
  }
  return count;
}

// Blends `count` pixels with the colour, each taking its coverage value (0..32) in 32nds of it:
// every channel becomes (C x a + D x (32 - a)) / 32, rounded down, so 0 keeps the pixel and 32
// gives the colour. Eight pixels at a time where the processor has SSE2, with the same results.
void BlendRow(uint16_t* pixels, const uint8_t* values, int count, uint16_t colour) {
  int x = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128(), full = _mm_set1_epi16(kCoverageFull);
  const __m128i five = _mm_set1_epi16(31), six = _mm_set1_epi16(63);
  // Each channel gets 16-bit lanes; the largest sum is 63 x 32 = 2016, which fits.
  const __m128i red = _mm_set1_epi16(static_cast<int16_t>(colour >> 11));
  const __m128i green = _mm_set1_epi16(static_cast<int16_t>((colour >> 5) & 63));
  const __m128i blue = _mm_set1_epi16(static_cast<int16_t>(colour & 31));
  for (; x + 8 <= count; x += 8) {
    const __m128i a = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(values + x)), zero);
    // Eight pixels without coverage are skipped without being read or written, which is common in
    // the gaps of a text.
    if (_mm_movemask_epi8(_mm_cmpeq_epi16(a, zero)) == 0xFFFF) continue;
    const __m128i keep = _mm_sub_epi16(full, a);
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels + x));
    const __m128i r = _mm_srli_epi16(
        _mm_add_epi16(_mm_mullo_epi16(red, a), _mm_mullo_epi16(_mm_srli_epi16(d, 11), keep)), 5);
    const __m128i g = _mm_srli_epi16(
        _mm_add_epi16(_mm_mullo_epi16(green, a), _mm_mullo_epi16(_mm_and_si128(_mm_srli_epi16(d, 5), six), keep)), 5);
    const __m128i b = _mm_srli_epi16(
        _mm_add_epi16(_mm_mullo_epi16(blue, a), _mm_mullo_epi16(_mm_and_si128(d, five), keep)), 5);
    const __m128i out = _mm_or_si128(_mm_or_si128(_mm_slli_epi16(r, 11), _mm_slli_epi16(g, 5)), b);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels + x), out);
  }
#endif
  // Finishes the pixels left over from the groups of eight, or does the whole row without SSE2. Of
  // 19 pixels, 16 go above and 3 here.
  const uint32_t source = Spread(colour);
  for (; x < count; ++x) {
    const uint32_t a = values[x];
    if (!a) continue;
    // The mask drops the fractions that the shift pushes into the free bits. White at 16 over
    // black gives a green of 63 x 16 / 32 = 31.
    pixels[x] = Fold(((source * a + Spread(pixels[x]) * (kCoverageFull - a)) >> 5) & 0x07E0F81Fu);
  }
}

// Blends the colour over the surface with the coverage, its top-left at dx, dy, inside clip.
void BlendCoverage(HostSurface* surface, const HostRect& clip, const HostTextCoverage& coverage, int dx, int dy,
                   uint16_t colour) {
  const int x0 = std::max(clip.left, dx), x1 = std::min(clip.right, dx + coverage.width);
  const int y0 = std::max(clip.top, dy), y1 = std::min(clip.bottom, dy + coverage.height);
  if (x0 >= x1 || y0 >= y1 || !coverage.values) return;
  // The pitch counts bytes, while the row pointer steps in 16-bit pixels.
  const int stride = surface->pitch / 2;
  for (int y = y0; y < y1; ++y) {
    // Skips the mask's cut rows and columns: at dx -3 with the clip starting at 0, reading begins
    // at mask column 3.
    const uint8_t* values = coverage.values + static_cast<size_t>(y - dy) * coverage.width + (x0 - dx);
    BlendRow(surface->pixels + static_cast<size_t>(y) * stride + x0, values, x1 - x0, colour);
  }
}

// Whether a box at x, y reaches into the surface; past this test no sum of coordinates can
// overflow.
int Touches(const HostSurface* surface, int x, int y, int width, int height) {
  // A box 40 wide at x = -40 ends at column 0 and so does not touch the surface.
  const int64_t left = x, top = y;
  return left < surface->width && top < surface->height && left + width > 0 && top + height > 0;
}

// Lays the text out without drawing. The left edge goes back to the caller, who needs it to place
// the first pen.
int MeasureBox(Face& face, int size, const char* text, int maxLength, HostTextEdge edge, int* left) {
  int boxLeft = 0, boxRight = 0;
  LayOut(face, size, text, maxLength, MarginsOf(edge), &boxLeft, &boxRight, [](const Placed&) {});
  *left = boxLeft;
  return std::max(0, boxRight - boxLeft);
}

int LineHeight(Face& face, int size) {
  SizeTable* table = TableFor(face, size);
  return table ? table->lineHeight : 0;
}

// Reads the face's file into memory and opens the font from there; null when it cannot.
TTF_Font* OpenFromMemory(Face& face, std::string* why) {
  FILE* file = std::fopen(face.file, "rb");
  if (!file) {
    *why = "cannot be read";
    return nullptr;
  }
  long size = -1;
  if (std::fseek(file, 0, SEEK_END) == 0) size = std::ftell(file);
  std::rewind(file);
  // The memory stream takes its size as an int, hence the upper limit.
  void* bytes = size > 0 && size <= INT32_MAX ? std::malloc(static_cast<size_t>(size)) : nullptr;
  const int read = bytes && std::fread(bytes, 1, static_cast<size_t>(size), file) == static_cast<size_t>(size);
  std::fclose(file);
  SDL_RWops* stream = read ? SDL_RWFromConstMem(bytes, static_cast<int>(size)) : nullptr;
  // The 1 hands the stream to SDL_ttf to close. The size 16 must match the fontSize that
  // HostOpenFonts notes.
  TTF_Font* font = stream ? TTF_OpenFontRW(stream, 1, 16) : nullptr;
  if (!font) {
    *why = size == 0 ? "is empty" : !read ? "cannot be read" : std::string("is no font: ") + TTF_GetError();
    // Freed only on failure; an open font goes on reading glyphs from these bytes.
    std::free(bytes);
    return nullptr;
  }
  face.fileBytes = bytes;
  return font;
}

}  // namespace

int HostOpenFonts() {
  if (g_fonts.started) return AnyFaceOpen();
  g_fontProblem.clear();
  g_fontProblemFile.clear();
  if (!TTF_WasInit()) {
    if (TTF_Init() != 0) {
      NoteFontProblem("", std::string("the font renderer did not start: ") + TTF_GetError());
      // Leaves started at 0, so the next call tries again.
      return 0;
    }
    g_fonts.ttfStarted = 1;
  }
  for (int f = 0; f < kFaceCount; ++f) {
    Face& face = g_fonts.faces[f];
    face = Face{};
    const char* candidates[] = {g_chosenFontFiles[f].empty() ? nullptr : g_chosenFontFiles[f].c_str(),
                                kFaceFiles[f][0], kFaceFiles[f][1]};
    for (const char* path : candidates) {
      if (!path) continue;
      // The first candidate that can be read is the one used; if it turns out to be no font, the
      // remaining ones are not tried.
      if (FILE* file = std::fopen(path, "rb")) {
        std::fclose(file);
        face.file = path;
        break;
      }
    }
    if (!face.file) {
      NoteFontProblem("", std::string("no ") + kFaceNames[f] + " font file is installed (fonts-dejavu-core)");
      // The other face may still open, and FaceFor then uses it for both styles.
      continue;
    }
    std::string why;
    face.font = OpenFromMemory(face, &why);
    if (!face.font) {
      NoteFontProblem(face.file, why);
      continue;
    }
    face.fontSize = 16;
    // LayOut adds up the advances of single glyphs, so pair kerning has no part in the widths.
    TTF_SetFontKerning(face.font, 0);
    for (int c = 0; c < 256; ++c) {
      // Each byte is taken as the Unicode character of the same number, as in Latin-1. Control
      // codes and characters the font lacks show as a question mark.
      const int control = c < 32 || (c >= 127 && c < 160);
      face.drawn[c] = static_cast<uint8_t>(!control && TTF_GlyphIsProvided32(face.font, static_cast<Uint32>(c)) ? c : '?');
    }
    // The soft hyphen is always drawn as a plain hyphen, whatever the font provides.
    face.drawn[0xAD] = '-';
  }
  // Set even when neither face opened; further calls then return 0 until HostCloseFonts has run.
  g_fonts.started = 1;
  return AnyFaceOpen();
}

const char* HostFontProblem(const char** file) {
  if (file) *file = g_fontProblemFile.c_str();
  return g_fontProblem.empty() ? nullptr : g_fontProblem.c_str();
}

// Takes effect when the fonts are next opened after being closed. Null goes back to the system's
// files.
void HostUseFontFiles(const char* regular, const char* bold) {
  g_chosenFontFiles[0] = regular ? regular : "";
  g_chosenFontFiles[1] = bold ? bold : "";
}

void HostCloseFonts() {
  if (!g_fonts.started) return;
  for (Face& face : g_fonts.faces) {
    for (SizeTable*& table : face.sizes) {
      if (!table) continue;
      for (Shape& shape : table->shapes) FreeShape(shape);
      std::free(table);
      table = nullptr;
    }
    if (face.font) TTF_CloseFont(face.font);
    // Comes after closing the font, which reads from these bytes.
    std::free(face.fileBytes);
    face = Face{};
  }
  g_fonts.started = 0;
  if (g_fonts.ttfStarted) TTF_Quit();
  g_fonts.ttfStarted = 0;
}

// Covers the printable ASCII characters 32 to 126, so that drawing them later at these sizes needs
// no rendering. Outlines are still made from the fills on first use.
int HostPrepareGlyphs(HostFontStyle style, int lastSize) {
  Face* face = FaceFor(style);
  if (!face) return 0;
  const int last = std::min(lastSize, kHostTextMaxSize);
  for (int size = kHostTextMinSize; size <= last; ++size) {
    for (int c = 32; c < 127; ++c) {
      const Metrics* metrics = MetricsFor(*face, size, face->drawn[c]);
      if (metrics && metrics->inked) ShapeFor(*face, *metrics, face->drawn[c]);
    }
  }
  return 1;
}

int HostMeasureText(const char* text, int maxLength, int pixelSize, HostFontStyle style, HostTextEdge edge,
                    int* height) {
  // The height is settled before the text is looked at, so a null text still gives the line's
  // height; HostTextHeight relies on this.
  if (height) *height = 0;
  Face* face = FaceFor(style);
  const int size = ClampSize(pixelSize);
  if (!face || !size) return 0;
  if (height) {
    const Margins margins = MarginsOf(edge);
    *height = LineHeight(*face, size) + margins.top + margins.bottom;
  }
  if (!text || maxLength <= 0) return 0;
  int left = 0;
  return MeasureBox(*face, size, text, maxLength, edge, &left);
}

int HostDrawStyledText(HostSurface* surface, const char* text, int maxLength, int x, int y, int pixelSize,
                       const HostTextLook& look, const HostRect* clip) {
  // 0 means the draw was impossible. Text that is empty, too small or off the surface returns 1
  // below, as there was nothing to do.
  if (!surface || surface->locked || !surface->pixels || !text) return 0;
  Face* face = FaceFor(look.face);
  if (!face) return 0;
  const int size = ClampSize(pixelSize);
  if (!size || maxLength <= 0) return 1;
  const Margins margins = MarginsOf(look.edge);
  int left = 0;
  const int width = MeasureBox(*face, size, text, maxLength, look.edge, &left);
  SizeTable* table = TableFor(*face, size);
  if (width <= 0 || !table) return 1;
  const int height = table->lineHeight + margins.top + margins.bottom;
  if (!Touches(surface, x, y, width, height)) return 1;
  const HostRect box{x, y, x + width, y + height};
  HostRect rects[4];
  const int count = ClipList(surface, clip, box, rects);
  // Puts the box's left edge, not the pen, on x: with a left of -1 the pen starts at x + 1.
  const int penX = x - left;
  const int baseline = y + margins.top + table->ascent;
  int ignoredLeft = 0, ignoredRight = 0;
  for (int r = 0; r < count; ++r) {
    const HostRect& area = rects[r];
    // The edges of the whole text go down before any fill; otherwise the outline of one letter
    // would cover part of the letter before it.
    if (look.edge != kHostEdgeNone) {
      LayOut(*face, size, text, maxLength, margins, &ignoredLeft, &ignoredRight, [&](const Placed& placed) {
        if (!placed.metrics->inked) return;
        Shape* shape = ShapeFor(*face, *placed.metrics, placed.ch);
        if (!shape) return;
        const int gx = penX + placed.pen + placed.metrics->left, gy = baseline + shape->top;
        if (look.edge == kHostEdgeShadow) {
          // The shadow is the fill itself, one pixel right and down.
          BlendCoverage(surface, area, shape->fill, gx + 1, gy + 1, look.edgeColour);
        } else if (const HostTextCoverage* outline = OutlineOf(*shape)) {
          BlendCoverage(surface, area, *outline, gx - 1, gy - 1, look.edgeColour);
        }
      });
    }
    LayOut(*face, size, text, maxLength, margins, &ignoredLeft, &ignoredRight, [&](const Placed& placed) {
      if (!placed.metrics->inked) return;
      const Shape* shape = ShapeFor(*face, *placed.metrics, placed.ch);
      if (!shape) return;
      BlendCoverage(surface, area, shape->fill, penX + placed.pen + placed.metrics->left, baseline + shape->top,
                    look.colour);
    });
  }
  // The pixels were written without a lock, so no unlock will mark the key spans as stale.
  HostTouchSurface(surface);
  return 1;
}

// Leaves the picture empty, so freeing it twice does no harm.
void HostFreeTextPicture(HostTextPicture* picture) {
  if (!picture) return;
  for (HostTextCoverage* coverage : {picture->fill, picture->edge}) {
    if (!coverage) continue;
    FreeCoverage(*coverage);
    std::free(coverage);
  }
  *picture = HostTextPicture{};
}

int HostRenderTextPicture(HostTextPicture* picture, const char* text, int maxLength, int pixelSize,
                          HostFontStyle style, HostTextEdge edge) {
  if (!picture) return 0;
  // Frees the old masks first, so the picture must be zeroed or filled by an earlier call, never
  // uninitialised.
  HostFreeTextPicture(picture);
  Face* face = FaceFor(style);
  if (!face) return 0;
  const int size = ClampSize(pixelSize);
  if (!size || !text || maxLength <= 0) return 1;
  const Margins margins = MarginsOf(edge);
  int left = 0;
  const int width = MeasureBox(*face, size, text, maxLength, edge, &left);
  SizeTable* table = TableFor(*face, size);
  if (!table) return 0;
  const int height = table->lineHeight + margins.top + margins.bottom;
  // Stored before the width is tested, so a text without width still reports its line's height.
  picture->height = height;
  if (width <= 0) return 1;
  HostTextCoverage* fill = static_cast<HostTextCoverage*>(std::calloc(1, sizeof(HostTextCoverage)));
  HostTextCoverage* edgeCoverage =
      edge != kHostEdgeNone ? static_cast<HostTextCoverage*>(std::calloc(1, sizeof(HostTextCoverage))) : nullptr;
  // Both pointers are stored before the test, so one free cleans up whichever allocation
  // succeeded.
  picture->fill = fill;
  picture->edge = edgeCoverage;
  if (!fill || (edge != kHostEdgeNone && !edgeCoverage) || !AllocateCoverage(*fill, width, height)) {
    HostFreeTextPicture(picture);
    return 0;
  }
  const int baseline = margins.top + table->ascent;
  int ignoredLeft = 0, ignoredRight = 0;
  LayOut(*face, size, text, maxLength, margins, &ignoredLeft, &ignoredRight, [&](const Placed& placed) {
    if (!placed.metrics->inked) return;
    const Shape* shape = ShapeFor(*face, *placed.metrics, placed.ch);
    if (!shape) return;
    const HostTextCoverage& glyph = shape->fill;
    // Subtracting left puts the box's first column at 0. With a left of -1, ink starting at -1
    // lands in column 0.
    const int gx = placed.pen + placed.metrics->left - left, gy = baseline + shape->top;
    for (int sy = 0; sy < glyph.height; ++sy) {
      const int py = gy + sy;
      // Ink keeps to the line's own rows, which leaves the margin rows free for the edge.
      if (py < margins.top || py >= margins.top + table->lineHeight) continue;
      for (int sx = 0; sx < glyph.width; ++sx) {
        const int px = gx + sx;
        if (px < 0 || px >= width) continue;
        uint8_t& out = fill->values[static_cast<size_t>(py) * width + px];
        // Overlapping glyphs keep the larger value, whereas HostDrawStyledText blends them one
        // after the other, so such pixels can differ slightly.
        out = std::max(out, glyph.values[sy * glyph.width + sx]);
      }
    }
  });
  // The shadow is the fill moved one pixel right and down; the outline the fill grown by one.
  if (edgeCoverage) SpreadCoverage(*fill, edge == kHostEdgeShadow ? 1 : -1, width, height, 0, 0, *edgeCoverage);
  if (edgeCoverage && !edgeCoverage->values) {
    HostFreeTextPicture(picture);
    return 0;
  }
  picture->width = width;
  return 1;
}

int HostDrawTextPicture(HostSurface* surface, const HostTextPicture* picture, int x, int y, uint16_t colour,
                        uint16_t edgeColour, const HostRect* clip) {
  if (!surface || surface->locked || !surface->pixels || !picture) return 0;
  if (!picture->fill || picture->width <= 0 || picture->height <= 0) return 1;
  if (!Touches(surface, x, y, picture->width, picture->height)) return 1;
  const HostRect box{x, y, x + picture->width, y + picture->height};
  HostRect rects[4];
  const int count = ClipList(surface, clip, box, rects);
  for (int r = 0; r < count; ++r) {
    // The edge goes first, so the fill covers it where the two overlap.
    if (picture->edge) BlendCoverage(surface, rects[r], *picture->edge, x, y, edgeColour);
    BlendCoverage(surface, rects[r], *picture->fill, x, y, colour);
  }
  HostTouchSurface(surface);
  return 1;
}

int HostDrawText(HostSurface* surface, const char* text, int x, int y, uint16_t colour, int pixelSize,
                 HostFontStyle style) {
  return HostDrawStyledText(surface, text, kLegacyMaxLength, x, y, pixelSize,
                            HostTextLook{style, kHostEdgeNone, colour, 0}, nullptr);
}

// Uses the same length limit and no edge, so it measures the box that HostDrawText draws.
int HostTextWidth(const char* text, int pixelSize, HostFontStyle style) {
  return HostMeasureText(text, kLegacyMaxLength, pixelSize, style, kHostEdgeNone, nullptr);
}

int HostTextHeight(int pixelSize, HostFontStyle style) {
  int height = 0;
  HostMeasureText(nullptr, 0, pixelSize, style, kHostEdgeNone, &height);
  return height;
}

// Counts on through closing and reopening the fonts, so compare two readings instead of expecting
// it to start at 0.
long HostTextRenderCount() { return g_fonts.renders; }
